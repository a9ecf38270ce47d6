// The TABLES section: the four tables the host keeps become its symbol tables, the others
// (VPORT, VIEW, UCS, APPID, DIMSTYLE, ...) are kept raw with their records.
#include <charconv>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/symboltables.h"
#include "host/files/number_text.h"
#include "host/io/dxf_file_context.h"
#include "host/io/raw_entity.h"

namespace host::io::detail {

using host::db::RawObject;
using host::dxf::Tag;

namespace {

enum class TableKind { Blocks, Layers, Linetypes, Styles, Raw };

TableKind kindOf(std::string_view name) {
  if (name == "BLOCK_RECORD") return TableKind::Blocks;
  if (name == "LAYER") return TableKind::Layers;
  if (name == "LTYPE") return TableKind::Linetypes;
  if (name == "STYLE") return TableKind::Styles;
  return TableKind::Raw;
}

AcDbObjectId tableId(AcDbDatabase* db, TableKind kind) {
  switch (kind) {
    case TableKind::Blocks: return db->blockTableId();
    case TableKind::Layers: return db->layerTableId();
    case TableKind::Linetypes: return db->linetypeTableId();
    case TableKind::Styles: return db->textStyleTableId();
    case TableKind::Raw: break;
  }
  return {};
}

AcDbSymbolTable* newTable(TableKind kind) {
  switch (kind) {
    case TableKind::Blocks: return new AcDbBlockTable;
    case TableKind::Layers: return new AcDbLayerTable;
    case TableKind::Linetypes: return new AcDbLinetypeTable;
    case TableKind::Styles: return new AcDbTextStyleTable;
    case TableKind::Raw: break;
  }
  return nullptr;
}

void setTableId(AcDbDatabase* db, TableKind kind, AcDbObjectId id) {
  AcDbObjectId ids[4] = {db->blockTableId(), db->layerTableId(), db->linetypeTableId(),
                         db->textStyleTableId()};
  ids[static_cast<int>(kind)] = id;
  db->setTableIds(ids[0], ids[1], ids[2], ids[3]);
}

// The table object of a TABLE head, read through its filing after the name group.
bool readHostTable(ReadContext& ctx, TableKind kind, const Tag& head, const Tag& nameTag,
                   AcDbSymbolTable*& table) {
  const std::string name(trimBlanks(nameTag.value));
  if (!tableId(ctx.db, kind).isNull())
    return ctx.failAt(Acad::eBadDxfSequence, head.line, "a second " + name + " table");
  Tag first;
  if (!ctx.peek(first)) return ctx.endsInside("the " + name + " table");
  unsigned long long h = 0;
  if (first.code == 5 && !handleOf(ctx, first, h)) return false;
  if (h == 0) h = ctx.freshHandle().value();  // none, or the null handle
  host::db::ObjectStub* stub = ctx.db->stubForHandle(AcDbHandle(h), true);
  if (stub->object)
    return ctx.failAt(Acad::eHandleExists, first.line,
                      "handle " + stub->handle.str() + " of the " + name +
                          " table is already used by another object");
  // Other programs write a table's record count as it is, past the 16 bits of its group
  // (ezdxf gives 40,000 layers "70 40002"); it only hints at the size, so it is cut to fit.
  std::vector<Tag> groups;
  if (!ctx.restOfRecord(groups)) return false;
  for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
    Tag t = *g;
    const std::string_view v = trimBlanks(t.value);
    long long n = 0;
    if (t.code == 70 && std::from_chars(v.data(), v.data() + v.size(), n).ptr == v.data() + v.size() &&
        n > 32767)
      t.value = ctx.keep("32767");
    ctx.reader.pushBack(t);
  }
  table = newTable(kind);
  stub->object = table;
  table->attachStub(stub);
  DxfInFiler filer(ctx.reader, ctx.db);
  filer.setRecordClass(table->isA());  // a table names no records
  Acad::ErrorStatus es;
  {
    AcDbObject::HostAccess access(table);
    es = table->dxfInFields(&filer);
  }
  if (filer.filerStatus() != Acad::eOk || es != Acad::eOk) {
    dropObject(table);
    table = nullptr;
    return ctx.fail(filer.filerStatus() != Acad::eOk ? filer.filerStatus() : es,
                    filer.errorMessage().empty()
                        ? "line " + std::to_string(head.line) + ": " + name + " table not read"
                        : filer.errorMessage());
  }
  std::vector<Tag> rest;
  if (!ctx.restOfRecord(rest)) return false;
  setTableId(ctx.db, kind, table->objectId());
  return true;
}

bool readRawTable(ReadContext& ctx, const Tag& head, const Tag& nameTag, RawObject*& table) {
  std::vector<Tag> groups;
  if (!ctx.restOfRecord(groups)) return false;
  RawRecord record{"TABLE", {{2, std::string(nameTag.value)}}, head.line};
  bool hasHandle = false;
  for (const Tag& g : groups) {
    hasHandle = hasHandle || g.code == 5;
    record.tags.emplace_back(g.code, std::string(g.value));
  }
  if (!hasHandle) record.tags.insert(record.tags.begin() + 1, {5, ctx.freshHandle().str()});
  std::string error;
  const Acad::ErrorStatus es = addRawObject(ctx.db, record, RawObject::Kind::kTable, table, error);
  return es == Acad::eOk || ctx.fail(es, error);
}

void adoptHostRecord(ReadContext& ctx, AcDbSymbolTable* table, const std::string& tableName,
                     const ReadRecord& r) {
  auto* rec = AcDbSymbolTableRecord::cast(r.object);
  AcDbObject::HostAccess tableAccess(table);
  const char* why = nullptr;
  if (!rec || !rec->isKindOf(table->recordClass())) why = "does not belong in";
  else if (!*rec->name()) why = "has no name in";
  else if (table->has(rec->name())) why = "repeats a name of";
  if (why) {
    ctx.note(r.line, r.type + " record " + why + " the " + tableName + " table; left out");
    dropObject(r.object);
    return;
  }
  AcDbObject::HostAccess access(rec);
  rec->setOwnerId(table->objectId());
  table->adoptRecord(rec->objectId());
  if (!ctx.unresolvedLinetype.empty()) {
    ctx.pendingLinetypes.push_back({rec->objectId(), ctx.unresolvedLinetype, ctx.unresolvedLine});
    ctx.unresolvedLinetype.clear();
  }
}

void adoptRawRecord(ReadContext& ctx, RawObject* table, const std::string& tableName,
                    const ReadRecord& r) {
  RawObject* rec = RawObject::cast(r.object);
  if (!rec) {
    ctx.note(r.line, r.type + " record does not belong in the " + tableName + " table; left out");
    dropObject(r.object);
    return;
  }
  AcDbObject::HostAccess access(rec), tableAccess(table);
  rec->setOwnerId(table->objectId());
  table->adoptChild(rec->objectId());
}

bool readTable(ReadContext& ctx, const Tag& head) {
  Tag nameTag;
  if (!ctx.next(nameTag)) return ctx.endsInside("the TABLE of line " + std::to_string(head.line));
  if (nameTag.code != 2)
    return ctx.failAt(Acad::eMissingDxfField, nameTag.line,
                      "table name (group code 2) expected, found " + describe(nameTag));
  const std::string name(trimBlanks(nameTag.value));
  const TableKind kind = kindOf(name);
  AcDbSymbolTable* table = nullptr;
  RawObject* raw = nullptr;
  if (!(kind == TableKind::Raw ? readRawTable(ctx, head, nameTag, raw)
                               : readHostTable(ctx, kind, head, nameTag, table)))
    return false;
  const std::string what = "the " + name + " table of line " + std::to_string(head.line) +
                           " (ENDTAB missing)";
  Tag tag;
  for (;;) {
    if (!ctx.peek(tag)) return ctx.endsInside(what);
    const std::string_view type = trimBlanks(tag.value);
    if (type == "ENDTAB") {
      ctx.next(tag);
      std::vector<Tag> rest;
      return ctx.restOfRecord(rest);
    }
    if (type == "ENDSEC" || type == "EOF" || type == "TABLE" || type == "SECTION")
      return ctx.failAt(Acad::eBadDxfSequence, tag.line, std::string(type) + " in " + what);
    ReadRecord record;
    if (!readRecord(ctx, RawObject::Kind::kTableRecord, record)) return false;
    if (table) adoptHostRecord(ctx, table, name, record);
    else adoptRawRecord(ctx, raw, name, record);
  }
}

// Layers read before the linetypes they name.
void resolvePendingLinetypes(ReadContext& ctx) {
  for (const auto& p : ctx.pendingLinetypes) {
    AcDbObjectId lt = lookUpName(ctx.db, NameKind::Linetype, p.name);
    if (lt.isNull()) {
      ctx.note(p.line, "linetype \"" + p.name + "\" is not defined; Continuous is used");
      lt = lookUpName(ctx.db, NameKind::Linetype, "Continuous");
    }
    auto* layer = p.layer.stub() ? AcDbLayerTableRecord::cast(p.layer.stub()->object) : nullptr;
    if (!layer) continue;
    AcDbObject::HostAccess access(layer);
    layer->setLinetypeObjectId(lt);
  }
  ctx.pendingLinetypes.clear();
}

template <class Table>
AcDbObjectId ensureTable(AcDbDatabase* db, TableKind kind) {
  AcDbObjectId id = tableId(db, kind);
  if (!id.isNull()) return id;
  auto* table = new Table;
  db->addAcDbObject(id, table);
  table->close();
  setTableId(db, kind, id);
  return id;
}

AcDbObjectId ensureRecord(ReadContext& ctx, NameKind kind, AcDbObjectId table, const char* name,
                          AcDbSymbolTableRecord* (*make)(ReadContext&)) {
  AcDbObjectId id = lookUpName(ctx.db, kind, name);
  return id.isNull() ? addTableRecord(table, make(ctx), name) : id;
}

}  // namespace

bool readTablesSection(ReadContext& ctx) {
  ctx.inTables = true;
  Tag head;
  for (;;) {
    if (!ctx.expectRecord("the TABLES section (ENDSEC missing)", head)) return false;
    const std::string_view type = trimBlanks(head.value);
    if (type == "ENDSEC") break;
    if (type != "TABLE")
      return ctx.failAt(Acad::eBadDxfSequence, head.line, "TABLE expected, found " + describe(head));
    if (!readTable(ctx, head)) return false;
  }
  ctx.inTables = false;
  completeTables(ctx);
  resolvePendingLinetypes(ctx);
  ctx.tablesRead = true;
  return true;
}

void completeTables(ReadContext& ctx) {
  AcDbDatabase* db = ctx.db;
  ctx.reserveFileHandles();
  const AcDbObjectId blocks = ensureTable<AcDbBlockTable>(db, TableKind::Blocks);
  const AcDbObjectId layers = ensureTable<AcDbLayerTable>(db, TableKind::Layers);
  const AcDbObjectId linetypes = ensureTable<AcDbLinetypeTable>(db, TableKind::Linetypes);
  const AcDbObjectId styles = ensureTable<AcDbTextStyleTable>(db, TableKind::Styles);
  const auto plainLinetype = [](ReadContext&) -> AcDbSymbolTableRecord* {
    return new AcDbLinetypeTableRecord;
  };
  const AcDbObjectId byBlock = ensureRecord(ctx, NameKind::Linetype, linetypes, "ByBlock", plainLinetype);
  const AcDbObjectId byLayer = ensureRecord(ctx, NameKind::Linetype, linetypes, "ByLayer", plainLinetype);
  const AcDbObjectId continuous =
      ensureRecord(ctx, NameKind::Linetype, linetypes, "Continuous", [](ReadContext&) {
        auto* rec = new AcDbLinetypeTableRecord;
        rec->setComments("Solid line");
        return static_cast<AcDbSymbolTableRecord*>(rec);
      });
  const AcDbObjectId zero = ensureRecord(ctx, NameKind::Layer, layers, "0", [](ReadContext& c) {
    auto* rec = new AcDbLayerTableRecord;
    rec->setLinetypeObjectId(lookUpName(c.db, NameKind::Linetype, "Continuous"));
    return static_cast<AcDbSymbolTableRecord*>(rec);
  });
  const AcDbObjectId standard =
      ensureRecord(ctx, NameKind::TextStyle, styles, "Standard", [](ReadContext&) {
        auto* rec = new AcDbTextStyleTableRecord;
        rec->setFileName("txt");
        return static_cast<AcDbSymbolTableRecord*>(rec);
      });
  const auto block = [](ReadContext&) -> AcDbSymbolTableRecord* { return new AcDbBlockTableRecord; };
  const AcDbObjectId model = ensureRecord(ctx, NameKind::Block, blocks, ACDB_MODEL_SPACE, block);
  const AcDbObjectId paper = ensureRecord(ctx, NameKind::Block, blocks, ACDB_PAPER_SPACE, block);
  db->setStandardIds(model, paper, byLayer, byBlock, continuous);
  if (db->clayer().isNull()) db->setClayer(zero);
  if (db->celtype().isNull()) db->setCeltype(byLayer);
  if (db->textstyle().isNull()) db->setTextstyle(standard);
}

}  // namespace host::io::detail
