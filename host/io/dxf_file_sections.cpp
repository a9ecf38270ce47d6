// The CLASSES, BLOCKS, ENTITIES and OBJECTS sections, and what a read drawing is completed with.
#include <strings.h>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/symboltables.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_context.h"

namespace host::io::detail {

using host::db::RawObject;
using host::dxf::Tag;

namespace {

struct BlockHead {
  unsigned long long owner = 0;
  std::string name;
  double origin[3] = {0.0, 0.0, 0.0};
};

bool parseBlockHead(ReadContext& ctx, const std::vector<Tag>& groups, BlockHead& head) {
  bool inHead = true;
  std::string altName;
  for (const Tag& g : groups) {
    if (g.code == 100) inHead = false;
    if (inHead && g.code == 330 && head.owner == 0 && !handleOf(ctx, g, head.owner)) return false;
    if (g.code == 2 && head.name.empty()) head.name = std::string(g.value);
    if (g.code == 3 && altName.empty()) altName = std::string(g.value);
    if (g.code == 10 || g.code == 20 || g.code == 30) {
      if (!ctx.reader.asDouble(g, head.origin[g.code / 10 - 1])) return ctx.readerFault();
    }
  }
  if (head.name.empty()) head.name = altName;
  // Releases without markers name the two spaces' blocks with a '$' where later ones have '*'.
  if (ctx.releaseWithoutMarkers) {
    if (strcasecmp(head.name.c_str(), "$MODEL_SPACE") == 0) head.name = ACDB_MODEL_SPACE;
    else if (strcasecmp(head.name.c_str(), "$PAPER_SPACE") == 0) head.name = ACDB_PAPER_SPACE;
  }
  return true;
}

// The block record a BLOCK fills: the one its owner group names, else the one of its name,
// else a new one (files without a BLOCK_RECORD table).
AcDbBlockTableRecord* recordFor(ReadContext& ctx, const BlockHead& head, int line) {
  if (head.owner) {
    host::db::ObjectStub* stub = ctx.db->stubForHandle(AcDbHandle(head.owner), false);
    if (stub && stub->object)
      if (auto* rec = AcDbBlockTableRecord::cast(stub->object)) return rec;
  }
  AcDbObjectId id = lookUpName(ctx.db, NameKind::Block, head.name);
  if (id.isNull()) id = addTableRecord(ctx.db->blockTableId(), new AcDbBlockTableRecord, head.name);
  if (id.isNull()) {
    ctx.failAt(Acad::eInvalidBlockName, line, "block name \"" + head.name + "\" is not valid");
    return nullptr;
  }
  return AcDbBlockTableRecord::cast(id.stub()->object);
}

bool readBlock(ReadContext& ctx, const Tag& blockTag) {
  std::vector<Tag> groups;
  if (!ctx.restOfRecord(groups)) return false;
  BlockHead head;
  if (!parseBlockHead(ctx, groups, head)) return false;
  if (head.name.empty())
    return ctx.failAt(Acad::eNullBlockName, blockTag.line, "BLOCK without a name (group code 2)");
  AcDbBlockTableRecord* rec = recordFor(ctx, head, blockTag.line);
  if (!rec) return false;
  ctx.blocksNamedOnly.erase(head.name);
  const bool first = ctx.definedBlocks.insert(rec->stub()).second;
  if (first) {
    AcDbObject::HostAccess access(rec);
    rec->setOrigin(AcGePoint3d(head.origin[0], head.origin[1], head.origin[2]));
    if (!makeMarker(ctx, RawObject::Kind::kBlockBegin, "BLOCK", groups, blockTag.line,
                    rec->objectId()))
      return false;
  } else {
    ctx.note(blockTag.line, "block \"" + head.name + "\" is defined again; its entities are added");
  }
  const std::string what = "the block \"" + head.name + "\" of line " +
                           std::to_string(blockTag.line) + " (ENDBLK missing)";
  Tag tag;
  for (;;) {
    if (!ctx.peek(tag)) return ctx.endsInside(what);
    const std::string_view type = trimBlanks(tag.value);
    if (type == "ENDBLK") {
      ctx.next(tag);
      std::vector<Tag> end;
      if (!ctx.restOfRecord(end)) return false;
      return !first ||
             makeMarker(ctx, RawObject::Kind::kBlockEnd, "ENDBLK", end, tag.line, rec->objectId());
    }
    if (type == "ENDSEC" || type == "EOF" || type == "BLOCK" || type == "SECTION")
      return ctx.failAt(Acad::eBadDxfSequence, tag.line, std::string(type) + " in " + what);
    ctx.releaseRead();
    if (!readEntity(ctx, rec)) return false;
  }
}

// Records up to ENDSEC, each given to `read`.
template <class Read>
bool readRecords(ReadContext& ctx, const char* section, Read read) {
  const std::string what = std::string("the ") + section + " section (ENDSEC missing)";
  Tag tag;
  for (;;) {
    if (!ctx.peek(tag)) return ctx.endsInside(what);
    if (tag.code != 0)
      return ctx.failAt(Acad::eBadDxfSequence, tag.line,
                        "record (group code 0) expected, found " + describe(tag));
    const std::string_view type = trimBlanks(tag.value);
    if (type == "ENDSEC") {
      ctx.next(tag);
      return true;
    }
    if (type == "EOF" || type == "SECTION")
      return ctx.failAt(Acad::eBadDxfSequence, tag.line, std::string(type) + " in " + what);
    ctx.releaseRead();
    if (!read(tag)) return false;
  }
}

}  // namespace

bool readClassesSection(ReadContext& ctx) {
  return readRecords(ctx, "CLASSES", [&](const Tag&) {
    Tag head;
    ctx.next(head);
    std::vector<Tag> groups;
    if (!ctx.restOfRecord(groups)) return false;
    if (trimBlanks(head.value) != "CLASS") {
      ctx.note(head.line, describe(head) + " in the CLASSES section is passed over");
      return true;
    }
    auto tags = std::make_shared<host::db::RawTagList>();
    std::string dxfName;
    for (const Tag& g : groups) {
      if (host::dxf::groupValueType(g.code) == host::dxf::ValueType::Unknown) {
        ctx.note(g.line, "group code " + std::to_string(g.code) + " of a CLASS is passed over");
        continue;
      }
      tags->emplace_back(g.code, std::string(g.value.substr(0, g.value.find('\0'))));
      if (g.code == 1 && dxfName.empty()) dxfName = std::string(trimBlanks(g.value));
    }
    if (dxfName.empty()) ctx.note(head.line, "CLASS without a DXF name (group code 1)");
    else ctx.classes.emplace(dxfName, std::move(tags));
    return true;
  });
}

bool readBlocksSection(ReadContext& ctx) {
  return readRecords(ctx, "BLOCKS", [&](const Tag& tag) {
    if (trimBlanks(tag.value) != "BLOCK")
      return ctx.failAt(Acad::eBadDxfSequence, tag.line, "BLOCK expected, found " + describe(tag));
    Tag head;
    ctx.next(head);
    return readBlock(ctx, head);
  });
}

bool readEntitiesSection(ReadContext& ctx) {
  return readRecords(ctx, "ENTITIES", [&](const Tag&) { return readEntity(ctx, nullptr); });
}

bool readObjectsSection(ReadContext& ctx) {
  return readRecords(ctx, "OBJECTS", [&](const Tag&) {
    ReadRecord record;
    if (!readRecord(ctx, RawObject::Kind::kObject, record)) return false;
    AcDbObject* obj = record.object;
    const char* misplaced = nullptr;
    if (AcDbEntity::cast(obj) && !RawObject::cast(obj)) misplaced = "an entity";
    if (AcDbSymbolTable::cast(obj) || AcDbSymbolTableRecord::cast(obj)) misplaced = "of a table";
    if (misplaced) {
      ctx.note(record.line, record.type + " is " + misplaced + ", not an object; left out");
      dropObject(obj);
      return true;
    }
    if (!ctx.haveNamedObjects && AcDbDictionary::cast(obj)) {
      ctx.db->setNamedObjectsDictionaryId(obj->objectId());
      ctx.haveNamedObjects = true;
    }
    return true;
  });
}

namespace {

// A header value that names a record the drawing lacks keeps the default.
void setHeaderName(ReadContext& ctx, const std::string& name, int line, NameKind kind,
                   const char* variable, Acad::ErrorStatus (AcDbDatabase::*set)(AcDbObjectId)) {
  if (name.empty()) return;
  const AcDbObjectId id = lookUpName(ctx.db, kind, name);
  if (id.isNull() || (ctx.db->*set)(id) != Acad::eOk)
    ctx.note(line, std::string(variable) + " names \"" + name +
                       "\", which the drawing does not have; the default stays");
}

// The unit vector along v that stays itself when made unit again (the database keeps its
// axes as unit vectors), so that reading what was written keeps every digit.
AcGeVector3d settledUnit(AcGeVector3d v) {
  if (v.isZeroLength()) return v;
  for (int i = 0; i < 4; ++i) {
    const AcGeVector3d unit = v.normal();
    if (unit.x == v.x && unit.y == v.y && unit.z == v.z) break;
    v = unit;
  }
  return v;
}

// Entities whose owner the file names but does not hold belong to the block they are in.
void adoptOrphans(ReadContext& ctx) {
  const auto* blocks = AcDbBlockTable::cast(ctx.db->blockTableId().stub()->object);
  for (const AcDbObjectId& blockId : blocks->recordIds()) {
    const auto* block = blockId.stub()->object ? AcDbBlockTableRecord::cast(blockId.stub()->object)
                                               : nullptr;
    if (!block) continue;
    for (const AcDbObjectId& id : block->entityIds()) {
      AcDbObject* ent = id.stub() ? id.stub()->object : nullptr;
      const AcDbObjectId owner = ent ? ent->ownerId() : AcDbObjectId();
      if (!ent || (owner.stub() && owner.stub()->object)) continue;
      AcDbObject::HostAccess access(ent);
      ent->setOwnerId(blockId);
    }
  }
}

// Entries of dictionaries that name handles no record of the file has.
void dropEmptyEntries(ReadContext& ctx) {
  for (const host::db::ObjectStub& stub : ctx.db->stubs()) {
    auto* dict = stub.object ? AcDbDictionary::cast(stub.object) : nullptr;
    if (!dict) continue;
    std::vector<std::string> gone;
    for (const auto& [key, entry] : dict->entries())
      if (!entry.id.stub() || !entry.id.stub()->object) gone.push_back(entry.name);
    AcDbObject::HostAccess access(dict);
    for (const std::string& name : gone) {
      AcDbObjectId id;
      dict->remove(name.c_str(), id);
      ctx.note(0, "dictionary " + stub.handle.str() + ": entry \"" + name + "\" names handle " +
                      id.handle().str() + ", which the file does not hold; left out");
    }
  }
}

}  // namespace

void finishDrawing(ReadContext& ctx) {
  AcDbDatabase* db = ctx.db;
  completeTables(ctx);
  setHeaderName(ctx, ctx.clayer, ctx.clayerLine, NameKind::Layer, "$CLAYER", &AcDbDatabase::setClayer);
  setHeaderName(ctx, ctx.celtype, ctx.celtypeLine, NameKind::Linetype, "$CELTYPE",
                &AcDbDatabase::setCeltype);
  setHeaderName(ctx, ctx.textstyle, ctx.textstyleLine, NameKind::TextStyle, "$TEXTSTYLE",
                &AcDbDatabase::setTextstyle);
  if (ctx.ucsRead && db->setUcs(ctx.ucsOrigin, settledUnit(ctx.ucsXDir),
                                settledUnit(ctx.ucsYDir)) != Acad::eOk)
    ctx.note(0, "the UCS of the header ($UCSXDIR, $UCSYDIR) is refused; the world UCS stays");
  if (!ctx.haveNamedObjects) {
    auto* nod = new AcDbDictionary;
    AcDbObjectId id;
    db->addAcDbObject(id, nod);
    nod->close();
    db->setNamedObjectsDictionaryId(id);
  }
  dropEmptyEntries(ctx);
  adoptOrphans(ctx);
  // Raw records read before the CLASSES section take its entries now.
  if (!ctx.classes.empty()) {
    for (const host::db::ObjectStub& stub : db->stubs()) {
      auto* raw = stub.object ? RawObject::cast(stub.object) : nullptr;
      if (!raw || raw->classRecord()) continue;
      auto cls = ctx.classes.find(raw->type());
      if (cls != ctx.classes.end()) raw->setClassRecord(cls->second);
    }
  }
  for (const auto& [name, line] : ctx.blocksNamedOnly)
    ctx.note(line, "block \"" + name + "\" is named but not defined; it is empty");
}

}  // namespace host::io::detail
