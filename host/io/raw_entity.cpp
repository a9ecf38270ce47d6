#include "host/io/raw_entity.h"

#include "host/db/database.h"
#include "host/files/number_text.h"
#include "host/io/dxf_tag.h"

namespace host::io {

using host::db::RawObject;

std::string_view headValue(const RawRecord& record, int code) {
  for (const auto& [c, value] : record.tags) {
    if (c == 100) break;
    if (c == code) return value;
  }
  return {};
}

Acad::ErrorStatus addRawObject(AcDbDatabase* db, const RawRecord& record, RawObject::Kind kind,
                               RawObject*& made, std::string& error) {
  made = nullptr;
  if (!db) return Acad::eNoDatabase;
  const std::string type(trimBlanks(record.type));
  const int handleCode = type == "DIMSTYLE" ? 105 : 5;
  const std::string where = type + " record at line " + std::to_string(record.line);
  for (const auto& [code, value] : record.tags) {
    if (host::dxf::groupValueType(code) == host::dxf::ValueType::Unknown) {
      error = "line " + std::to_string(record.line) + ": group code " + std::to_string(code) +
              " in the " + where + " is not a DXF group code";
      return Acad::eInvalidDxfCode;
    }
  }
  unsigned long long handle = 0;
  if (!parseHex(headValue(record, handleCode), handle)) {
    error = "line " + std::to_string(record.line) + ": handle (group code " +
            std::to_string(handleCode) + ") of the " + where + " missing or malformed";
    return Acad::eMissingDxfField;
  }
  if (handle == 0) {
    error = "line " + std::to_string(record.line) + ": null handle of the " + where;
    return Acad::eNullHandle;
  }
  if (handle > kMaxFileHandle) {
    error = "line " + std::to_string(record.line) + ": handle of the " + where + " out of range";
    return Acad::eDxfReadAborted;
  }
  host::db::ObjectStub* stub = db->stubForHandle(AcDbHandle(handle), true);
  if (stub->object) {
    error = "line " + std::to_string(record.line) + ": handle " + stub->handle.str() +
            " of the " + where + " is already used by another object";
    return Acad::eHandleExists;
  }
  auto* raw = new RawObject(kind, type, record.tags);
  stub->object = raw;
  raw->attachStub(stub);
  unsigned long long owner = 0;
  if (parseHex(headValue(record, 330), owner) && owner != 0 && owner <= kMaxFileHandle) {
    AcDbObject::HostAccess access(raw);
    raw->setOwnerId(AcDbObjectId(db->stubForHandle(AcDbHandle(owner), true)));
  }
  made = raw;
  return Acad::eOk;
}

}  // namespace host::io
