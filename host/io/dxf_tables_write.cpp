// The TABLES section: the host's four tables through their records' filing, the tables it
// keeps raw as they were read or made, in the order drawings of this release give them.
#include <algorithm>

#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/io/dxf_file_write.h"
#include "host/io/dxf_objects.h"

namespace host::io::detail {

using host::db::RawObject;

namespace {

AcDb::DxfCode dxf(int code) { return static_cast<AcDb::DxfCode>(code); }

bool writeHostTable(WriteContext& w, const char* name, AcDbObjectId tableId) {
  const auto* table = isLive(tableId) ? AcDbSymbolTable::cast(tableId.stub()->object) : nullptr;
  if (!table) return w.fail(Acad::eInvalidDrawing, std::string("the drawing has no ") + name + " table");
  w.filer.writeString(dxf(0), "TABLE");
  w.filer.writeString(dxf(2), name);
  {
    AcDbObject::HostAccess access(table);
    const Acad::ErrorStatus es = table->dxfOutFields(&w.filer);
    if (es != Acad::eOk) return w.fail(es, std::string("the ") + name + " table was not written");
  }
  const bool blocks = std::string_view(name) == "BLOCK_RECORD";
  for (const AcDbObjectId& id : table->recordIds()) {
    if (!isLive(id)) continue;
    if (blocks) {
      auto layout = w.index.layoutOf.find(id.stub());
      w.filer.linkAfterName(layout != w.index.layoutOf.end() ? layout->second : AcDbHandle());
    }
    if (!w.writeRecord(id.stub()->object)) return false;
  }
  w.filer.linkAfterName(AcDbHandle());
  w.filer.writeString(dxf(0), "ENDTAB");
  return true;
}

bool writeRawTable(WriteContext& w, const RawObject* table) {
  if (!w.writeRecord(table)) return false;
  for (const AcDbObjectId& id : table->children())
    if (isLive(id) && !w.writeRecord(id.stub()->object)) return false;
  w.filer.writeString(dxf(0), "ENDTAB");
  return true;
}

}  // namespace

bool writeTablesSection(WriteContext& w) {
  w.filer.writeString(dxf(0), "SECTION");
  w.filer.writeString(dxf(2), "TABLES");
  AcDbDatabase* db = w.db;
  const struct {
    const char* name;
    AcDbObjectId hostTable;  // null: a raw table
  } order[] = {{"VPORT", {}},
               {"LTYPE", db->linetypeTableId()},
               {"LAYER", db->layerTableId()},
               {"STYLE", db->textStyleTableId()},
               {"VIEW", {}},
               {"UCS", {}},
               {"APPID", {}},
               {"DIMSTYLE", {}},
               {"BLOCK_RECORD", db->blockTableId()}};
  std::vector<const RawObject*> written;
  for (const auto& t : order) {
    if (!t.hostTable.isNull()) {
      if (!writeHostTable(w, t.name, t.hostTable)) return false;
      continue;
    }
    if (const RawObject* raw = w.index.rawTable(t.name)) {
      if (!writeRawTable(w, raw)) return false;
      written.push_back(raw);
    }
  }
  for (const RawObject* raw : w.index.rawTables) {  // tables of other names, as read
    if (std::find(written.begin(), written.end(), raw) == written.end() && !writeRawTable(w, raw))
      return false;
  }
  w.filer.writeString(dxf(0), "ENDSEC");
  return true;
}

}  // namespace host::io::detail
