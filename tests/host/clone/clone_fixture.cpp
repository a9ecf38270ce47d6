#include "clone_fixture.h"

#include "host/db/dictionary.h"
#include "host/db/memfiler.h"
#include "host/db/xrecord.h"
#include "host/rx/rxclass.h"

namespace {

template <class Table, class Record>
AcDbObjectId addRecord(AcDbObjectId tableId, Record* rec, const char* name) {
  Table* table = nullptr;
  AcDbObjectId id;
  EXPECT_EQ(acdbOpenObject(table, tableId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(rec->setName(name), Acad::eOk);
  EXPECT_EQ(table->add(id, rec), Acad::eOk);
  rec->close();
  table->close();
  return id;
}

AcDbObjectId addLinetype(AcDbDatabase* db, const char* name, std::vector<double> dashes) {
  auto* lt = new AcDbLinetypeTableRecord;
  lt->setComments(name);
  lt->setNumDashes(static_cast<int>(dashes.size()));
  double length = 0;
  for (size_t i = 0; i < dashes.size(); ++i) {
    lt->setDashLengthAt(static_cast<int>(i), dashes[i]);
    length += dashes[i] < 0 ? -dashes[i] : dashes[i];
  }
  lt->setPatternLength(length);
  return addRecord<AcDbLinetypeTable>(db->linetypeTableId(), lt, name);
}

// Notes every id an object files, its owner and reactors included.
class IdCollector : public host::db::MemoryDwgFiler {
 public:
  IdCollector() : MemoryDwgFiler(AcDb::kFileFiler) {}
  std::vector<AcDbObjectId> ids;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override { return note(id); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override { return note(id); }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override { return note(id); }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return note(id); }

 private:
  Acad::ErrorStatus note(const AcDbObjectId& id) {
    if (!id.isNull()) ids.push_back(id);
    return Acad::eOk;
  }
};

}  // namespace

CloneTest::CloneTest() {
  registerCloneEntities();
  host::db::resetAccessViolations();
  target = acdbHostApplicationServices()->workingDatabase();
  src = buildSource();
}

CloneTest::~CloneTest() { EXPECT_EQ(host::db::accessViolations(), 0); }

SourceDrawing CloneTest::buildSource() {
  SourceDrawing s;
  s.db = std::make_unique<AcDbDatabase>(true, true);
  AcDbDatabase* db = s.db.get();
  s.dashed = addLinetype(db, "DASHED", {0.5, -0.25});
  s.hidden = addLinetype(db, "HIDDEN", {0.25, -0.125});
  s.wall = addLayer(db, "WALL", 1);
  s.text = addLayer(db, "TEXT", 3, s.dashed);
  s.attr = addLayer(db, "ATTR", 4);
  s.paper = addLayer(db, "PAPER", 5);
  s.unused = addLayer(db, "UNUSED", 6);
  auto* gb = new AcDbTextStyleTableRecord;
  gb->setFileName("gbenor.shx");
  gb->setBigFontFileName("gbcbig.shx");
  gb->setXScale(0.7);
  s.gb = addRecord<AcDbTextStyleTable>(db->textStyleTableId(), gb, "GB");

  s.mark = addBlock(db, "MARK", AcGePoint3d(1, 1, 0));
  append(s.mark, new CloneLine({0, 0, 0}, {2, 0, 0}), s.wall);
  append(s.mark, new CloneText({0, 1, 0}, "标记", s.gb), s.text);

  AcDbObjectId model = db->modelSpaceId();
  s.line = append(model, new CloneLine({0, 0, 0}, {10, 0, 0}), s.wall);
  s.erased = append(model, new CloneLine({0, 5, 0}, {10, 5, 0}), s.unused);
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, s.erased, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  obj->close();
  s.label = append(model, new CloneText({1, 2, 0}, "地层", s.gb), s.text);

  auto* ref = new CloneInsert(s.mark, {5, 5, 0});
  s.insert = append(model, ref, s.wall);
  EXPECT_EQ(acdbOpenObject(ref, s.insert, AcDb::kForWrite), Acad::eOk);
  auto* att = new CloneAttribute({5, 4, 0}, "A1", s.gb);
  EXPECT_EQ(ref->appendAttribute(s.attribute, att), Acad::eOk);
  att->setLayer(s.attr);
  att->close();
  ref->close();

  s.paperLine = append(db->paperSpaceId(), new CloneLine({0, 0, 0}, {1, 1, 0}), s.paper);
  s.note = append(model, new CloneNote(s.line), s.wall);
  s.paperNote = append(model, new CloneNote(s.paperLine), s.wall);
  EXPECT_EQ(acdbOpenObject(obj, s.line, AcDb::kForWrite), Acad::eOk);
  obj->addPersistentReactor(s.note);
  obj->close();
  db->setInsbase(AcGePoint3d(100, 200, 0));

  auto* veska = new AcDbDictionary;
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  nod->setAt("VESKA", veska, s.veska);
  veska->close();
  nod->close();
  double point[3] = {1, 2, 3};
  Adesk::IntPtr wallName[2] = {s.wall.asOldId(), 0};
  s.settings = addXrecord(s.veska, "SETTINGS",
                          acutBuildList(1, "值", 40, 2.5, 70, 3, 10, point, 330, wallName, RTNONE));
  s.top = addXrecord(db->namedObjectsDictionaryId(), "TOP", acutBuildList(1, "top", RTNONE));
  return s;
}

AcDbObjectId addLayer(AcDbDatabase* db, const char* name, int color, AcDbObjectId linetype) {
  auto* layer = new AcDbLayerTableRecord;
  AcCmColor c;
  c.setColorIndex(static_cast<Adesk::UInt16>(color));
  layer->setColor(c);
  layer->setLinetypeObjectId(linetype.isNull() ? db->continuousLinetype() : linetype);
  return addRecord<AcDbLayerTable>(db->layerTableId(), layer, name);
}

AcDbObjectId addBlock(AcDbDatabase* db, const char* name, AcGePoint3d origin) {
  auto* block = new AcDbBlockTableRecord;
  block->setOrigin(origin);
  return addRecord<AcDbBlockTable>(db->blockTableId(), block, name);
}

AcDbObjectId append(AcDbObjectId blockId, AcDbEntity* entity, AcDbObjectId layer) {
  AcDbBlockTableRecord* block = nullptr;
  AcDbObjectId id;
  EXPECT_EQ(acdbOpenObject(block, blockId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(block->appendAcDbEntity(id, entity), Acad::eOk);
  if (!layer.isNull()) entity->setLayer(layer);
  entity->close();
  block->close();
  return id;
}

AcDbObjectId addXrecord(AcDbObjectId dictId, const char* key, resbuf* chain) {
  AcDbDictionary* dict = nullptr;
  AcDbObjectId id;
  EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  auto* x = new AcDbXrecord;
  EXPECT_EQ(dict->setAt(key, x, id), Acad::eOk);
  x->setFromRbChain(chain);
  acutRelRb(chain);
  x->close();
  dict->close();
  return id;
}

AcDbObjectId recordId(AcDbObjectId tableId, const char* name) {
  AcDbSymbolTable* table = nullptr;
  AcDbObjectId id;
  if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

std::vector<std::string> recordNames(AcDbObjectId tableId) {
  std::vector<std::string> names;
  AcDbSymbolTable* table = nullptr;
  if (acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) return names;
  AcDbSymbolTableIterator* it = nullptr;
  table->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbSymbolTableRecord* rec = nullptr;
    if (it->getRecord(rec, AcDb::kForRead) != Acad::eOk) continue;
    names.emplace_back(rec->name());
    rec->close();
  }
  delete it;
  table->close();
  return names;
}

std::vector<AcDbObjectId> entities(AcDbObjectId blockId) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return ids;
  AcDbBlockTableRecordIterator* it = nullptr;
  block->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    ids.push_back(id);
  }
  delete it;
  block->close();
  return ids;
}

std::string className(AcDbObjectId id) {
  AcRxClass* cls = id.objectClass();
  return cls ? cls->name() : "";
}

std::string layerName(AcDbObjectId entityId) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, entityId, AcDb::kForRead) != Acad::eOk) return "?";
  char* name = entity->layer();
  std::string s = name;
  acutDelString(name);
  entity->close();
  return s;
}

AcDbObjectId ownerOf(AcDbObjectId id) {
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId owner = obj->ownerId();
  obj->close();
  return owner;
}

int colorOf(AcDbObjectId layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return -1;
  int c = layer->color().colorIndex();
  layer->close();
  return c;
}

int residentCount(const AcDbDatabase* db) {
  int n = 0;
  for (const auto& stub : db->stubs())
    if (stub.object && !stub.erased) ++n;
  return n;
}

void expectSelfContained(AcDbDatabase* db) {
  for (const auto& stub : db->stubs()) {
    if (!stub.object) continue;
    IdCollector ids;
    AcDbObject::HostAccess access(stub.object);
    ASSERT_EQ(stub.object->dwgOutFields(&ids), Acad::eOk) << className(stub.object->objectId());
    for (const AcDbObjectId& id : ids.ids) {
      EXPECT_EQ(id.database(), db) << className(stub.object->objectId()) << " points elsewhere";
      EXPECT_TRUE(id.isValid()) << className(stub.object->objectId()) << " names no object";
    }
  }
}

void expectUsable(AcDbDatabase* db) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableIterator* it = nullptr;
  blocks->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(it->getRecord(block, AcDb::kForRead), Acad::eOk);
    AcDbObjectId blockId = block->objectId();
    block->close();
    for (AcDbObjectId id : entities(blockId)) {
      AcDbEntity* entity = nullptr;
      ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(entity->ownerId(), blockId);
      AcDbObjectId layer = entity->layerId(), linetype = entity->linetypeId();
      entity->close();
      AcDbObject* rec = nullptr;
      ASSERT_EQ(acdbOpenObject(rec, layer, AcDb::kForRead), Acad::eOk) << className(id);
      EXPECT_TRUE(rec->isKindOf(AcDbLayerTableRecord::desc()));
      rec->close();
      if (linetype.isNull()) continue;
      ASSERT_EQ(acdbOpenObject(rec, linetype, AcDb::kForRead), Acad::eOk);
      rec->close();
    }
  }
  delete it;
  blocks->close();
  EXPECT_TRUE(db->openObjects().empty());
}
