#include "drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "host/db/dictionary.h"
#include "host/db/rawobject.h"
#include "host/db/symboltables.h"
#include "host/db/xrecord.h"
#include "host/io/dxf_file_writer.h"
#include "host/rx/rxclass.h"
#include "test_entities.h"

namespace dxftest {

using host::db::RawObject;

namespace {

template <class T>
T* object(AcDbObjectId id) {
  return id.stub() && id.stub()->object ? T::cast(id.stub()->object) : nullptr;
}

AcDbObjectId addLayer(AcDbDatabase* db, const char* name, Adesk::UInt16 color, AcDbObjectId lt) {
  AcDbLayerTable* table = nullptr;
  db->getLayerTable(table, AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  AcCmColor c;
  c.setColorIndex(color);
  layer->setColor(c);
  layer->setLinetypeObjectId(lt);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, layer), Acad::eOk);
  layer->close();
  table->close();
  return id;
}

AcDbLayerTableRecord* openLayer(AcDbObjectId id) {
  AcDbLayerTableRecord* layer = nullptr;
  acdbOpenObject(layer, id, AcDb::kForWrite);
  return layer;
}

template <class Entity>
AcDbObjectId append(AcDbObjectId blockId, Entity* ent, AcDbObjectId layer = {}) {
  AcDbBlockTableRecord* block = nullptr;
  acdbOpenObject(block, blockId, AcDb::kForWrite);
  AcDbObjectId id;
  EXPECT_EQ(block->appendAcDbEntity(id, ent), Acad::eOk);
  if (!layer.isNull()) ent->setLayer(layer);
  ent->close();
  block->close();
  return id;
}

AcDbObjectId addXrecord(AcDbDictionary* dict, const char* name, resbuf* chain) {
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(name, x, id), Acad::eOk);
  x->setFromRbChain(chain);
  acutRelRb(chain);
  x->close();
  return id;
}

}  // namespace

std::unique_ptr<AcDbDatabase> makeSampleDrawing() {
  registerTestEntities();
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbDatabase* d = db.get();

  AcDbTextStyleTable* styles = nullptr;
  d->getTextStyleTable(styles, AcDb::kForWrite);
  auto* hz = new AcDbTextStyleTableRecord;
  hz->setName("汉字");
  hz->setFileName("simsun.ttf");
  hz->setBigFontFileName("gbcbig.shx");
  hz->setXScale(0.8);
  hz->setObliquingAngle(0.25);
  hz->setTextSize(3.5);
  AcDbObjectId hzId;
  styles->add(hzId, hz);
  hz->close();
  styles->close();

  AcDbLinetypeTable* linetypes = nullptr;
  d->getLinetypeTable(linetypes, AcDb::kForWrite);
  auto* dashed = new AcDbLinetypeTableRecord;
  dashed->setName("DASHED");
  dashed->setComments("Dashed __ __ __");
  dashed->setPatternLength(0.75);
  dashed->setNumDashes(2);
  dashed->setDashLengthAt(0, 0.5);
  dashed->setDashLengthAt(1, -0.25);
  AcDbObjectId dashedId;
  linetypes->add(dashedId, dashed);
  dashed->close();
  auto* marked = new AcDbLinetypeTableRecord;
  marked->setName("断层线");
  marked->setPatternLength(2.0);
  marked->setNumDashes(2);
  marked->setDashLengthAt(0, 1.5);
  marked->setDashLengthAt(1, -0.5);
  LinetypeElement text;
  text.dashIndex = 1;
  text.text = "F";
  text.style = hzId;
  text.scale = 0.2;
  text.offsetY = -0.1;
  marked->setElements({text});
  AcDbObjectId markedId;
  linetypes->add(markedId, marked);
  marked->close();
  linetypes->close();

  const AcDbObjectId strata = addLayer(d, "地层", 3, dashedId);
  const AcDbObjectId hidden = addLayer(d, "钻孔_关", 1, d->continuousLinetype());
  const AcDbObjectId frozen = addLayer(d, "冻结", 5, markedId);
  const AcDbObjectId locked = addLayer(d, "Locked", 7, d->continuousLinetype());
  if (auto* l = openLayer(hidden)) { l->setIsOff(true); l->close(); }
  if (auto* l = openLayer(frozen)) { l->setIsFrozen(true); l->setIsPlottable(false); l->close(); }
  if (auto* l = openLayer(locked)) { l->setIsLocked(true); l->setLineWeight(35); l->close(); }

  // A block with custom and raw entities.
  AcDbBlockTable* blocks = nullptr;
  d->getBlockTable(blocks, AcDb::kForWrite);
  auto* zk = new AcDbBlockTableRecord;
  zk->setName("钻孔符号");
  zk->setOrigin(AcGePoint3d(1, 2, 0));
  AcDbObjectId zkId;
  blocks->add(zkId, zk);
  zk->close();
  blocks->close();
  append(zkId, new DxfTestLine(AcGePoint3d(-1, 0, 0), AcGePoint3d(1, 0, 0)), strata);
  append(zkId, new RawObject(RawObject::Kind::kEntity, "VESKA_SHAPE",
                             {{100, "AcDbEntity"}, {8, "0"}, {100, "VeskaShape"}, {10, "0.0"},
                              {20, "0.0"}, {30, "0.0"}, {40, "1.0"}}));

  // Model space.
  const AcDbObjectId model = d->modelSpaceId();
  auto* line = new DxfTestLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0));
  line->setColorIndex(1);
  append(model, line, strata);
  append(model, new DxfTestLine(AcGePoint3d(5, 5, 0), AcGePoint3d(6, 7, 0)), hidden);
  append(model, new DxfTestLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1e-7, 123456.789, -3)), frozen);
  auto* label = new DxfTestLabel;
  label->position = AcGePoint3d(10, 20, 0);
  label->text = "钻孔 ZK-1 \\ 深度";
  label->style = hzId;
  append(model, label);
  auto* ref = new DxfTestRef;
  ref->block = zkId;
  ref->position = AcGePoint3d(30, 40, 0);
  const AcDbObjectId refId = append(model, ref, strata);
  for (const char* value : {"ZK-1", "孔深 25.5"}) {
    auto* tag = new DxfTestTag;
    tag->value = value;
    AcDbObjectId tagId;
    d->addAcDbObject(tagId, tag);
    tag->setOwnerId(refId);
    tag->setLayer(strata);
    tag->setLinetype(d->byLayerLinetype());
    tag->close();
    DxfTestRef* open = nullptr;
    acdbOpenObject(open, refId, AcDb::kForWrite);
    open->tags.push_back(tagId);
    open->close();
  }
  append(model, new RawObject(RawObject::Kind::kEntity, "VESKA_UNKNOWN",
                              {{100, "AcDbEntity"}, {8, "地层"}, {100, "VeskaUnknown"},
                               {1, "未知实体"}, {10, "1.25"}, {20, "-2.5"}, {1071, "77"}}));

  // Dictionaries and xrecords.
  AcDbDictionary* nod = nullptr;
  d->getNamedObjectsDictionary(nod, AcDb::kForWrite);
  auto* kr = new AcDbDictionary;
  AcDbObjectId krId;
  nod->setAt("KR_DICT", kr, krId);
  nod->close();
  addXrecord(kr, "Scale", acutBuildList(70, 70, 0));
  addXrecord(kr, "GaoCheng", acutBuildList(40, 40.0, 0));
  const ads_point p = {1.5, -2.25, 1e10};
  addXrecord(kr, "钻孔数据", acutBuildList(1, "地质说明", 10, p, 90, 123456, 0));
  auto* inner = new AcDbDictionary;
  AcDbObjectId innerId;
  kr->setAt("子目录", inner, innerId);
  auto* rawObj = new RawObject(RawObject::Kind::kObject, "VESKA_OBJECT",
                               {{100, "VeskaObject"}, {1, "保留"}, {40, "2.5"}});
  AcDbObjectId rawObjId;
  inner->setAt("RAW", rawObj, rawObjId);
  rawObj->close();
  inner->close();
  kr->close();

  d->setLtscale(2.0);
  d->setCeltscale(0.5);
  d->setOrthomode(true);
  d->setInsunits(6);
  d->setUcs(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  d->setClayer(strata);
  d->setCeltype(dashedId);
  d->setTextstyle(hzId);
  return db;
}

std::string writeText(AcDbDatabase* db, int precision) {
  std::string text;
  host::io::DxfWriteReport report;
  EXPECT_EQ(host::io::writeDxfText(db, text, report, precision), Acad::eOk) << report.error;
  EXPECT_TRUE(report.notes.empty()) << report.notes.front();
  return text;
}

ReadResult readText(const std::string& text) {
  registerTestEntities();
  ReadResult r;
  r.db = std::make_unique<AcDbDatabase>(false, true);
  r.status = host::io::readDxfText(text, r.db.get(), r.report);
  return r;
}

std::string groups(std::initializer_list<std::pair<int, const char*>> tags) {
  std::string out;
  for (const auto& [code, value] : tags) out += std::to_string(code) + "\n" + value + "\n";
  return out;
}

namespace {

std::string h(AcDbObjectId id) { return id.isNull() ? "-" : id.handle().str(); }

std::string name(AcDbObjectId id) {
  const auto* rec = object<AcDbSymbolTableRecord>(id);
  return rec ? std::string("\"") + rec->name() + "\"" : h(id);
}

std::string pt(const AcGePoint3d& p) {
  std::ostringstream s;
  s.precision(17);
  s << "(" << p.x << "," << p.y << "," << p.z << ")";
  return s.str();
}

std::string chain(const resbuf* rb) {
  std::ostringstream s;
  s.precision(17);
  for (; rb; rb = rb->rbnext) {
    s << " " << rb->restype << ":";
    const ads_u_val& v = rb->resval;
    switch (resbufKind(rb->restype)) {
      case ResbufKind::Real: s << v.rreal; break;
      case ResbufKind::Point: s << v.rpoint[0] << "," << v.rpoint[1] << "," << v.rpoint[2]; break;
      case ResbufKind::Short: s << v.rint; break;
      case ResbufKind::Long: s << v.rlong; break;
      case ResbufKind::Int64: s << v.mnInt64; break;
      case ResbufKind::String: s << (v.rstring ? v.rstring : "(null)"); break;
      default: s << "?"; break;
    }
  }
  return s.str();
}

void entityDetails(std::ostringstream& s, const AcDbEntity* e) {
  s << " layer=" << name(e->layerId()) << " lt=" << name(e->linetypeId())
    << " color=" << e->colorIndex() << " ltscale=" << e->linetypeScale()
    << " vis=" << e->visibility();
  if (auto* l = DxfTestLine::cast(e)) s << " " << pt(l->start) << pt(l->end);
  if (auto* l = DxfTestLabel::cast(e)) s << " " << pt(l->position) << l->text << " style=" << name(l->style);
  if (auto* t = DxfTestTag::cast(e)) s << " " << t->value;
  if (auto* r = DxfTestRef::cast(e)) {
    s << " block=" << name(r->block) << pt(r->position) << " tags=";
    for (const AcDbObjectId& t : r->tags) s << h(t) << ",";
  }
}

void details(std::ostringstream& s, AcDbObject* obj) {
  if (auto* raw = RawObject::cast(obj)) {
    s << " raw kind=" << static_cast<int>(raw->kind());
    // The handle and owner groups of the head stand for the object's own handle and owner.
    bool head = true;
    for (const auto& [c, v] : raw->tags()) {
      head = head && c != 100;
      if (!(head && (c == raw->handleCode() || c == 330))) s << " " << c << "=" << v;
    }
    for (const AcDbObjectId& c : raw->children()) s << " child " << h(c);
    if (raw->classRecord()) s << " with class";
    return;
  }
  if (auto* rec = AcDbSymbolTableRecord::cast(obj)) s << " name=\"" << rec->name() << "\"";
  if (auto* l = AcDbLayerTableRecord::cast(obj))
    s << " color=" << l->color().colorIndex() << " off=" << l->isOff() << " frozen=" << l->isFrozen()
      << " locked=" << l->isLocked() << " plot=" << l->isPlottable() << " lt=" << name(l->linetypeObjectId())
      << " weight=" << l->lineWeight();
  if (auto* lt = AcDbLinetypeTableRecord::cast(obj)) {
    s << " comments=" << lt->comments() << " length=" << lt->patternLength() << " dashes=";
    for (int i = 0; i < lt->numDashes(); ++i) s << lt->dashLengthAt(i) << ",";
    for (const LinetypeElement& e : lt->elements())
      s << " element " << e.dashIndex << e.isText << e.text << name(e.style) << e.scale << e.offsetY;
  }
  if (auto* st = AcDbTextStyleTableRecord::cast(obj)) {
    const char *file = nullptr, *big = nullptr;
    st->fileName(file);
    st->bigFontFileName(big);
    s << " file=" << file << " big=" << big << " size=" << st->textSize() << " x=" << st->xScale()
      << " oblique=" << st->obliquingAngle();
  }
  if (auto* b = AcDbBlockTableRecord::cast(obj)) {
    s << " origin=" << pt(b->origin()) << " entities=";
    for (const AcDbObjectId& e : b->entityIds()) s << h(e) << ",";
  }
  if (auto* t = AcDbSymbolTable::cast(obj)) {
    s << " records=";
    for (const AcDbObjectId& r : t->recordIds()) s << h(r) << ",";
  }
  if (auto* d = AcDbDictionary::cast(obj))
    for (const auto& [key, e] : d->entries()) s << " " << e.name << "->" << h(e.id);
  if (auto* x = AcDbXrecord::cast(obj)) {
    resbuf* rb = nullptr;
    x->rbChain(&rb);
    s << chain(rb);
    acutRelRb(rb);
  }
  if (auto* e = AcDbEntity::cast(obj)) entityDetails(s, e);
}

}  // namespace

std::string describe(AcDbDatabase* db) {
  std::ostringstream s;
  s.precision(17);
  s << "clayer=" << name(db->clayer()) << " celtype=" << name(db->celtype())
    << " textstyle=" << name(db->textstyle()) << " ltscale=" << db->ltscale()
    << " celtscale=" << db->celtscale() << " ortho=" << db->orthomode()
    << " insunits=" << db->insunits() << " ucs=" << pt(db->ucsorg())
    << pt(AcGePoint3d() + db->ucsxdir()) << pt(AcGePoint3d() + db->ucsydir())
    << " ext=" << pt(db->extmin()) << pt(db->extmax()) << " handseed=" << db->handseed().str()
    << " nod=" << h(db->namedObjectsDictionaryId()) << " model=" << h(db->modelSpaceId())
    << " paper=" << h(db->paperSpaceId()) << " tables=" << h(db->blockTableId())
    << h(db->layerTableId()) << h(db->linetypeTableId()) << h(db->textStyleTableId()) << "\n";
  std::vector<const host::db::ObjectStub*> live;
  for (const host::db::ObjectStub& stub : db->stubs())
    if (stub.object && !stub.erased) live.push_back(&stub);
  std::sort(live.begin(), live.end(),
            [](auto* a, auto* b) { return a->handle < b->handle; });
  for (const host::db::ObjectStub* stub : live) {
    AcDbObject* obj = stub->object;
    AcDbObject::HostAccess access(obj);
    const AcRxClass* cls = obj->isA();
    s << stub->handle.str() << " " << (cls ? cls->name() : "?") << " owner=" << h(obj->ownerId());
    details(s, obj);
    s << "\n";
  }
  return s.str();
}

}  // namespace dxftest
