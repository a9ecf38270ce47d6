// Records of a DXF file made into objects: through their classes, or kept raw; entities
// adopted by their blocks with their followers; names of records resolved.
#include <algorithm>

#include "host/db/database.h"
#include "host/db/names.h"
#include "host/db/symboltables.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_context.h"
#include "host/io/dxf_file_followers.h"
#include "host/io/dxf_objects.h"
#include "host/io/dxf_old_release.h"
#include "host/io/raw_entity.h"

namespace host::io::detail {

using host::db::RawObject;
using host::dxf::Tag;

namespace {

// Records that give a file its shape are no entities: kept, they would break it.
bool isStructure(std::string_view type) {
  static constexpr std::string_view kStructure[] = {"SECTION", "ENDSEC", "EOF", "TABLE",
                                                     "ENDTAB", "BLOCK", "ENDBLK", "CLASS"};
  return std::find(std::begin(kStructure), std::end(kStructure), type) != std::end(kStructure);
}

AcDbBlockTableRecord* blockRecord(AcDbObjectId id) {
  return id.stub() ? AcDbBlockTableRecord::cast(id.stub()->object) : nullptr;
}

// The block an entity of the ENTITIES section belongs to: its owner's, else paper space for
// a raw entity or one of a release without owners marked so (67 = 1), else model space.
AcDbBlockTableRecord* blockOf(ReadContext& ctx, AcDbEntity* ent, bool paperSpace) {
  if (AcDbBlockTableRecord* owner = blockRecord(ent->ownerId())) return owner;
  const RawObject* raw = RawObject::cast(ent);
  if (paperSpace || (raw && trimBlanks(raw->firstValue(67)) == "1")) {
    if (AcDbBlockTableRecord* paper = blockRecord(ctx.db->paperSpaceId())) return paper;
  }
  return blockRecord(ctx.db->modelSpaceId());
}

void adopt(ReadContext& ctx, AcDbBlockTableRecord* block, AcDbEntity* ent) {
  AcDbObject::HostAccess access(ent);
  // An owner that is an object of its own (a polyline of its vertices) stays, whether it is
  // read yet or not (finishDrawing gives the block the entities of owners never read).
  const AcDbObjectId owner = ent->ownerId();
  if (owner.isNull() || blockRecord(owner)) ent->setOwnerId(block->objectId());
  if (!RawObject::cast(ent)) {
    if (ent->layerId().isNull()) ent->setLayer(lookUpName(ctx.db, NameKind::Layer, "0"));
    if (ent->linetypeId().isNull() && !ctx.db->byLayerLinetype().isNull())
      ent->setLinetype(ctx.db->byLayerLinetype());
  }
  AcDbObject::HostAccess blockAccess(block);
  block->adoptEntity(ent->objectId());
}

// The followers of a carrier up to and with their SEQEND.
bool readFollowers(ReadContext& ctx, AcDbEntity* carrier, const FollowerRule& rule,
                   const ReadRecord& carrierRecord) {
  const std::string what = "the followers of the " + carrierRecord.type + " of line " +
                           std::to_string(carrierRecord.line) + " (SEQEND missing)";
  Tag tag;
  for (;;) {
    if (!ctx.peek(tag)) return ctx.endsInside(what);
    const std::string_view type = trimBlanks(tag.value);
    if (type == "SEQEND") {
      ctx.next(tag);
      std::vector<Tag> groups;
      if (!ctx.restOfRecord(groups)) return false;
      return makeMarker(ctx, RawObject::Kind::kSeqEnd, "SEQEND", groups, tag.line,
                        carrier->objectId());
    }
    if (isStructure(type))
      return ctx.failAt(Acad::eBadDxfSequence, tag.line, std::string(type) + " in " + what);
    ctx.releaseRead();
    ReadRecord follower;
    if (!readRecord(ctx, RawObject::Kind::kEntity, follower)) return false;
    AcDbEntity* ent = AcDbEntity::cast(follower.object);
    if (!ent) {
      ctx.note(follower.line, follower.type + " among " + what.substr(0, what.find(" (")) +
                                  " is not an entity; left out");
      if (follower.object) dropObject(follower.object);
      continue;
    }
    {
      AcDbObject::HostAccess access(ent);
      ent->setOwnerId(carrier->objectId());
    }
    AcDbObject::HostAccess access(carrier);
    rule.attach(carrier, ent->objectId());
  }
}

}  // namespace

void dropObject(AcDbObject* obj) {
  if (!obj) return;
  if (host::db::ObjectStub* stub = obj->stub()) stub->object = nullptr;
  obj->attachStub(nullptr);
  delete obj;
}

bool readRecord(ReadContext& ctx, RawObject::Kind kind, ReadRecord& out) {
  out = ReadRecord{};
  Tag head;
  if (!ctx.expectRecord("a record", head)) return false;
  out.type = std::string(trimBlanks(head.value));
  out.line = head.line;
  const bool named = !out.type.empty() &&
      std::none_of(out.type.begin(), out.type.end(),
                   [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (!named) return ctx.failAt(Acad::eBadDxfSequence, head.line, "record type expected after group code 0");
  const int handleCode = out.type == "DIMSTYLE" ? 105 : 5;
  // A record without a handle (older files) gets one the file does not use.
  Tag second;
  const bool hasSecond = ctx.next(second);
  if (ctx.status != Acad::eOk) return false;
  unsigned long long h = 0;
  if (hasSecond && second.code == handleCode) {
    if (!handleOf(ctx, second, h)) return false;
    ctx.reader.pushBack(second);
  } else {
    if (hasSecond) ctx.reader.pushBack(second);
    ctx.reader.pushBack(Tag{handleCode, ctx.keep(ctx.freshHandle().str()), head.line});
  }
  // A record of a release without subclass markers is read with its markers put in; kept
  // raw, it stays as the file gave it.
  std::vector<Tag> asGiven;
  bool marked = false;
  if (ctx.releaseWithoutMarkers) {
    Tag g;
    while (ctx.reader.next(g)) {
      if (g.code == 0) {
        ctx.reader.pushBack(g);
        break;
      }
      asGiven.push_back(g);
    }
    if (ctx.reader.failed()) return ctx.readerFault();
    std::vector<Tag> folded, withMarkers;
    const bool wasFolded = withElevationFolded(out.type, asGiven, folded);
    marked = withSubclassMarkers(out.type, wasFolded ? folded : asGiven, withMarkers);
    const std::vector<Tag>& given = marked ? withMarkers : asGiven;
    for (auto g = given.rbegin(); g != given.rend(); ++g) ctx.reader.pushBack(*g);
    out.paperSpace = marked && std::any_of(asGiven.begin(), asGiven.end(), [](const Tag& t) {
      return t.code == 67 && trimBlanks(t.value) == "1";
    });
  }
  ctx.reader.pushBack(head);
  AcDbObject* made = nullptr;
  RawRecord raw;
  std::string error;
  ctx.unresolvedLinetype.clear();
  Acad::ErrorStatus es = readObjectRecord(ctx.reader, ctx.db, made, raw, error, &ctx,
                                          kind != RawObject::Kind::kTableRecord);
  if (es != Acad::eOk) return ctx.fail(es, error);
  if (marked && !made) {
    raw.tags.clear();
    for (Tag g : asGiven) {
      host::dxf::cutAtZero(g);
      raw.tags.emplace_back(g.code, std::string(g.value));
    }
  }
  if (raw.unreadLine != 0)
    ctx.note(raw.unreadLine, "the " + out.type + " of line " + std::to_string(out.line) +
                                 " has groups the host does not read; it is kept as it is");
  if (made) {
    out.object = made;
    return true;
  }
  RawObject* rawObject = nullptr;
  es = addRawObject(ctx.db, raw, kind, rawObject, error);
  if (es != Acad::eOk) return ctx.fail(es, error);
  auto cls = ctx.classes.find(out.type);
  if (cls != ctx.classes.end()) rawObject->setClassRecord(cls->second);
  out.object = rawObject;
  return true;
}

bool readEntity(ReadContext& ctx, AcDbBlockTableRecord* block) {
  Tag head;
  if (ctx.peek(head) && head.code == 0 && isStructure(trimBlanks(head.value)))
    return ctx.failAt(Acad::eBadDxfSequence, head.line,
                      std::string(trimBlanks(head.value)) + " where an entity was expected");
  ReadRecord record;
  if (head.code == 0 && trimBlanks(head.value) == "POLYLINE" &&
      !readPolylineAsLightweight(ctx, record))
    return false;
  if (!record.object && !readRecord(ctx, RawObject::Kind::kEntity, record)) return false;
  AcDbEntity* ent = AcDbEntity::cast(record.object);
  if (!ent) {
    ctx.note(record.line, record.type + " is not an entity; left out");
    dropObject(record.object);
    return true;
  }
  AcDbBlockTableRecord* target = block ? block : blockOf(ctx, ent, record.paperSpace);
  if (!target) {
    dropObject(ent);
    return ctx.failAt(Acad::eInvalidDrawing, record.line, "no block for the " + record.type);
  }
  adopt(ctx, target, ent);
  const FollowerRule* rule = followerRule(ent->isA());
  Tag tag;
  if (!rule || !ctx.peek(tag) || tag.code != 0 || trimBlanks(tag.value) != rule->firstType)
    return ctx.status == Acad::eOk;
  return readFollowers(ctx, ent, *rule, record);
}

bool makeMarker(ReadContext& ctx, RawObject::Kind kind, const char* type,
                const std::vector<Tag>& groups, int line, AcDbObjectId owner) {
  unsigned long long h = 0;
  for (const Tag& g : groups) {
    if (g.code == 100) break;
    if (g.code == 5) {
      if (!handleOf(ctx, g, h)) return false;
      break;
    }
  }
  if (h == 0) h = ctx.freshHandle().value();
  host::db::ObjectStub* stub = ctx.db->stubForHandle(AcDbHandle(h), true);
  if (stub->object) {
    return ctx.failAt(Acad::eHandleExists, line,
                      "handle " + stub->handle.str() + " of the " + type +
                          " is already used by another object");
  }
  auto* marker = new RawObject(kind, type);
  stub->object = marker;
  marker->attachStub(stub);
  AcDbObject::HostAccess access(marker);
  marker->setOwnerId(owner);
  // The marker is written again from its block or carrier; its extended data is kept.
  const auto xdata = std::find_if(groups.begin(), groups.end(),
                                  [](const Tag& g) { return g.code == 1001; });
  if (xdata != groups.end()) {
    auto& kept = ctx.db->extrasFor(stub).xdata;
    for (auto g = xdata; g != groups.end(); ++g) kept.emplace_back(g->code, std::string(g->value));
  }
  return true;
}

AcDbObjectId addTableRecord(AcDbObjectId tableId, AcDbSymbolTableRecord* record,
                            const std::string& name) {
  AcDbSymbolTable* table = tableId.stub() ? AcDbSymbolTable::cast(tableId.stub()->object) : nullptr;
  AcDbObjectId id;
  if (!table || record->setName(name.c_str()) != Acad::eOk) {
    delete record;
    return id;
  }
  AcDbObject::HostAccess access(table);
  if (table->add(id, record) != Acad::eOk) {
    delete record;
    return AcDbObjectId();
  }
  record->close();
  return id;
}

bool ReadContext::find(NameKind kind, std::string_view name, AcDbObjectId& id) {
  auto& known = resolvedNames[static_cast<int>(kind)];
  const std::string folded = host::db::foldName(std::string(name).c_str());
  if (const auto at = known.find(folded); at != known.end() && !at->second.isErased()) {
    id = at->second;
    return true;
  }
  id = lookUpName(db, kind, name);
  if (id.isNull()) return false;
  known[folded] = id;
  return true;
}

AcDbObjectId ReadContext::resolve(NameKind kind, std::string_view name, int line) {
  AcDbObjectId id;
  if (find(kind, name, id)) return id;
  const std::string quoted = "\"" + std::string(name) + "\"";
  reserveFileHandles();
  switch (kind) {
    case NameKind::Layer: {
      if (!name.empty()) {
        auto* layer = new AcDbLayerTableRecord;
        layer->setLinetypeObjectId(db->continuousLinetype());
        id = addTableRecord(db->layerTableId(), layer, std::string(name));
        if (!id.isNull()) {
          note(line, "layer " + quoted + " is not in the LAYER table; it is added");
          return id;
        }
      }
      note(line, "layer " + quoted + " cannot be made; layer 0 is used");
      return lookUpName(db, NameKind::Layer, "0");
    }
    case NameKind::Linetype:
      if (inTables) {  // the LTYPE table may still come
        unresolvedLinetype = std::string(name);
        unresolvedLine = line;
        return id;
      }
      note(line, "linetype " + quoted + " is not defined; ByLayer is used");
      return db->byLayerLinetype();
    case NameKind::TextStyle:
      note(line, "text style " + quoted + " is not defined; Standard is used");
      return lookUpName(db, NameKind::TextStyle, "Standard");
    case NameKind::Block:
      id = name.empty() ? id : addTableRecord(db->blockTableId(), new AcDbBlockTableRecord,
                                              std::string(name));
      if (id.isNull()) {
        note(line, "block name " + quoted + " is not valid; the reference names no block");
      } else {
        blocksNamedOnly.emplace(std::string(name), line);
      }
      return id;
    case NameKind::None: break;
  }
  return id;
}

}  // namespace host::io::detail
