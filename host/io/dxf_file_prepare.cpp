// What a drawing of release 2004 holds beyond the host's own objects (see prepareForDxf).
#include <algorithm>
#include <memory>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/symboltables.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_followers.h"
#include "host/io/dxf_file_write.h"

namespace host::io {

using host::db::RawObject;
using host::db::RawTagList;

namespace detail {

std::string_view rawTableName(const RawObject* table) {
  return table->tagCount() > 0 && table->codeAt(0) == 2 ? trimBlanks(table->valueAt(0))
                                                        : std::string_view();
}

bool isLive(AcDbObjectId id) {
  return id.stub() && id.stub()->object && !id.stub()->erased;
}

DrawingIndex::DrawingIndex(const AcDbDatabase* db) {
  auto* mutableDb = const_cast<AcDbDatabase*>(db);
  // In handle order, so that where two raw objects claim one place the choice does not hang
  // on the order the objects were made in.
  std::vector<const host::db::ObjectStub*> raws;
  for (const host::db::ObjectStub& stub : db->stubs()) {
    const RawObject* raw = stub.object && !stub.erased ? RawObject::cast(stub.object) : nullptr;
    if (raw && raw->kind() != RawObject::Kind::kEntity) raws.push_back(&stub);
  }
  std::sort(raws.begin(), raws.end(), [](auto* a, auto* b) { return a->handle < b->handle; });
  for (const host::db::ObjectStub* rawStub : raws) {
    const auto* raw = static_cast<const RawObject*>(rawStub->object);
    const host::db::ObjectStub* owner = raw->ownerId().stub();
    switch (raw->kind()) {
      case RawObject::Kind::kBlockBegin: blockBegin.emplace(owner, raw); break;
      case RawObject::Kind::kBlockEnd: blockEnd.emplace(owner, raw); break;
      case RawObject::Kind::kSeqEnd: seqEnd.emplace(owner, raw); break;
      case RawObject::Kind::kTable: rawTables.push_back(raw); break;
      case RawObject::Kind::kObject: {
        if (raw->type() != "LAYOUT") break;
        // The layout's block record: the 330 group of its AcDbLayout part.
        bool inLayout = false;
        for (std::size_t i = 0; i < raw->tagCount(); ++i) {
          if (raw->codeAt(i) == 100) inLayout = trimBlanks(raw->valueAt(i)) == "AcDbLayout";
          unsigned long long h = 0;
          if (inLayout && raw->codeAt(i) == 330 && parseHex(raw->valueAt(i), h)) {
            if (auto* record = mutableDb->stubForHandle(AcDbHandle(h), false))
              layoutOf.emplace(record, raw->handle());
            break;
          }
        }
        break;
      }
      default: break;
    }
  }
}

const RawObject* DrawingIndex::rawTable(std::string_view name) const {
  for (const RawObject* t : rawTables)
    if (rawTableName(t) == name) return t;
  return nullptr;
}

}  // namespace detail

namespace {

using detail::DrawingIndex;

// Groups made as the writer formats them.
struct Tags {
  RawTagList list;
  Tags& s(int code, std::string value) {
    list.emplace_back(code, std::move(value));
    return *this;
  }
  Tags& r(int code, double value) {
    char buf[kDoubleTextSize];
    return s(code, std::string(buf, formatDouble(value, -1, buf)));
  }
  Tags& i(int code, long long value) { return s(code, std::to_string(value)); }
  Tags& xyz(int code, double x, double y, double z) { return r(code, x).r(code + 10, y).r(code + 20, z); }
};

AcDbObjectId addRaw(AcDbDatabase* db, RawObject* obj, AcDbObjectId owner) {
  AcDbObjectId id;
  db->addAcDbObject(id, obj);
  obj->setOwnerId(owner);
  obj->close();
  return id;
}

RawTagList recordHead(const char* subclass, const char* name) {
  return Tags{}.s(100, "AcDbSymbolTableRecord").s(100, subclass).s(2, name).i(70, 0).list;
}

RawTagList activeViewport(const AcDbDatabase* db) {
  const AcGePoint3d lo = db->extmin(), hi = db->extmax();
  double cx = 210.0, cy = 148.5, height = 297.0, aspect = 1.414;
  if (lo.x <= hi.x && lo.y <= hi.y) {
    cx = (lo.x + hi.x) / 2;
    cy = (lo.y + hi.y) / 2;
    const double w = hi.x - lo.x, h = hi.y - lo.y;
    height = h > 0 ? h * 1.1 : (w > 0 ? w * 1.1 : 1.0);
    aspect = h > 0 && w > 0 ? w / h : 1.0;
  }
  Tags t{recordHead("AcDbViewportTableRecord", "*Active")};
  t.r(10, 0).r(20, 0).r(11, 1).r(21, 1).r(12, cx).r(22, cy).r(13, 0).r(23, 0).r(14, 10).r(24, 10);
  t.r(15, 10).r(25, 10).xyz(16, 0, 0, 1).xyz(17, 0, 0, 0).r(40, height).r(41, aspect).r(42, 50);
  t.r(43, 0).r(44, 0).r(50, 0).r(51, 0).i(71, 0).i(72, 1000).i(73, 1).i(74, 3).i(75, 0).i(76, 0);
  t.i(77, 0).i(78, 0).i(281, 0).i(65, 1).xyz(110, 0, 0, 0).xyz(111, 1, 0, 0).xyz(112, 0, 1, 0);
  t.i(79, 0).r(146, 0);
  return t.list;
}

// A table of fixed content: its head, and each record's type and groups.
void addRawTable(AcDbDatabase* db, const char* name, std::vector<RawTagList> records) {
  Tags head;
  head.s(2, name).s(100, "AcDbSymbolTable").i(70, static_cast<long long>(records.size()));
  if (std::string_view(name) == "DIMSTYLE") head.s(100, "AcDbDimStyleTable").i(71, 0);
  auto* table = new RawObject(RawObject::Kind::kTable, "TABLE", head.list);
  const AcDbObjectId tableId = addRaw(db, table, AcDbObjectId());
  for (RawTagList& groups : records) {
    const AcDbObjectId rec =
        addRaw(db, new RawObject(RawObject::Kind::kTableRecord, name, groups), tableId);
    AcDbObject::HostAccess access(table);
    table->adoptChild(rec);
  }
}

void addStandardTables(AcDbDatabase* db, const DrawingIndex& index) {
  if (!index.rawTable("VPORT")) addRawTable(db, "VPORT", {activeViewport(db)});
  if (!index.rawTable("VIEW")) addRawTable(db, "VIEW", {});
  if (!index.rawTable("UCS")) addRawTable(db, "UCS", {});
  if (!index.rawTable("APPID"))
    addRawTable(db, "APPID", {recordHead("AcDbRegAppTableRecord", "ACAD")});
  if (!index.rawTable("DIMSTYLE"))
    addRawTable(db, "DIMSTYLE", {recordHead("AcDbDimStyleTableRecord", "Standard")});
}

std::shared_ptr<const RawTagList> layoutClass() {
  static const auto record = std::make_shared<const RawTagList>(
      Tags{}.s(1, "LAYOUT").s(2, "AcDbLayout").s(3, "ObjectDBX Classes").i(90, 0).i(91, 0)
          .i(280, 0).i(281, 0).list);
  return record;
}

RawTagList layoutGroups(const char* name, int tab, AcDbHandle block, bool model) {
  Tags t;
  t.s(100, "AcDbPlotSettings").s(1, "").s(2, "none_device").s(4, "").s(6, "");
  for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) t.r(code, 0);
  t.r(142, 1).r(143, 1).i(70, model ? 1712 : 688).i(72, 1).i(73, 0).i(74, 5).s(7, "").i(75, 16);
  t.r(147, 1).i(76, 0).i(77, 2).i(78, 300).r(148, 0).r(149, 0);
  t.s(100, "AcDbLayout").s(1, name).i(70, 1).i(71, tab).r(10, 0).r(20, 0).r(11, 420).r(21, 297);
  t.xyz(12, 0, 0, 0).xyz(14, 1e20, 1e20, 1e20).xyz(15, -1e20, -1e20, -1e20).r(146, 0);
  t.xyz(13, 0, 0, 0).xyz(16, 1, 0, 0).xyz(17, 0, 1, 0).i(76, 0).s(330, block.str());
  return t.list;
}

void addDictionaries(AcDbDatabase* db) {
  auto* nod = AcDbDictionary::cast(db->namedObjectsDictionaryId().stub()->object);
  AcDbObject::HostAccess access(nod);
  AcDbObjectId id;
  if (!nod->has("ACAD_GROUP")) {
    auto* groups = new AcDbDictionary;
    nod->setAt("ACAD_GROUP", groups, id);
    groups->close();
  }
  if (nod->has("ACAD_LAYOUT")) return;
  auto* layouts = new AcDbDictionary;
  nod->setAt("ACAD_LAYOUT", layouts, id);
  const struct {
    const char* name;
    AcDbObjectId block;
  } spaces[] = {{"Model", db->modelSpaceId()}, {"Layout1", db->paperSpaceId()}};
  int tab = 0;
  for (const auto& space : spaces) {
    if (!detail::isLive(space.block)) continue;
    auto* layout = new RawObject(RawObject::Kind::kObject, "LAYOUT",
                                 layoutGroups(space.name, tab, space.block.handle(), tab == 0));
    layout->setClassRecord(layoutClass());
    layouts->setAt(space.name, layout, id);
    layout->close();
    ++tab;
  }
  layouts->close();
}

// The handles of BLOCK, ENDBLK and SEQEND records.
void addMarkers(AcDbDatabase* db, const DrawingIndex& index) {
  auto* blocks = AcDbBlockTable::cast(db->blockTableId().stub()->object);
  for (const AcDbObjectId& recId : std::vector<AcDbObjectId>(blocks->recordIds())) {
    auto* rec = detail::isLive(recId) ? AcDbBlockTableRecord::cast(recId.stub()->object) : nullptr;
    if (!rec) continue;
    if (!index.blockBegin.count(recId.stub()))
      addRaw(db, new RawObject(RawObject::Kind::kBlockBegin, "BLOCK"), recId);
    if (!index.blockEnd.count(recId.stub()))
      addRaw(db, new RawObject(RawObject::Kind::kBlockEnd, "ENDBLK"), recId);
    for (const AcDbObjectId& entId : std::vector<AcDbObjectId>(rec->entityIds())) {
      auto* ent = detail::isLive(entId) ? AcDbEntity::cast(entId.stub()->object) : nullptr;
      const FollowerRule* rule = ent ? followerRule(ent->isA()) : nullptr;
      if (!rule || index.seqEnd.count(entId.stub())) continue;
      AcDbObject::HostAccess access(ent);
      if (!rule->followers(ent).empty())
        addRaw(db, new RawObject(RawObject::Kind::kSeqEnd, "SEQEND"), entId);
    }
  }
}

}  // namespace

Acad::ErrorStatus prepareForDxf(AcDbDatabase* db) {
  if (!db) return Acad::eNoDatabase;
  if (!detail::isLive(db->blockTableId()) || !detail::isLive(db->modelSpaceId()) ||
      !detail::isLive(db->layerTableId()) || !detail::isLive(db->linetypeTableId()) ||
      !detail::isLive(db->textStyleTableId()))
    return Acad::eInvalidDrawing;
  if (!detail::isLive(db->namedObjectsDictionaryId())) {
    auto* nod = new AcDbDictionary;
    AcDbObjectId id;
    db->addAcDbObject(id, nod);
    nod->close();
    db->setNamedObjectsDictionaryId(id);
  }
  const DrawingIndex index(db);
  addStandardTables(db, index);
  addDictionaries(db);
  addMarkers(db, index);
  return Acad::eOk;
}

}  // namespace host::io
