#include "host/ed/entity_names.h"

#include <algorithm>
#include <charconv>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/ed/document.h"
#include "host/ed/documents.h"
#include "host/ed/editor.h"

Acad::ErrorStatus acdbGetAdsName(ads_name objName, AcDbObjectId objId) {
  if (!objName) return Acad::eInvalidInput;
  ads_name_clear(objName);
  if (objId.isNull()) return Acad::eNullObjectId;
  objName[0] = objId.asOldId();
  objName[1] = reinterpret_cast<Adesk::IntPtr>(objId.database());
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName) {
  objId.setNull();
  if (!objName || ads_name_nil(objName) || objName[0] == 0) return Acad::eNullObjectId;
  host::db::ObjectStub* stub = host::ed::findObjectStub(objName[0], objName[1]);
  if (!stub) return Acad::eInvalidInput;
  objId = AcDbObjectId(stub);
  return Acad::eOk;
}

namespace host::ed {

std::vector<AcDbDatabase*> liveDatabases() {
  std::vector<AcDbDatabase*> dbs;
  if (AcDbHostApplicationServices* services = acdbHostApplicationServices())
    if (AcDbDatabase* working = services->workingDatabase()) dbs.push_back(working);
  if (Documents* open = editor().documents) {
    for (const auto& doc : open->documents()) {
      AcDbDatabase* db = doc ? doc->database() : nullptr;
      if (db && std::find(dbs.begin(), dbs.end(), db) == dbs.end()) dbs.push_back(db);
    }
  }
  return dbs;
}

bool isLiveDatabase(const AcDbDatabase* db) {
  if (!db) return false;
  const std::vector<AcDbDatabase*> dbs = liveDatabases();
  return std::find(dbs.begin(), dbs.end(), db) != dbs.end();
}

host::db::ObjectStub* findObjectStub(Adesk::IntPtr oldId, Adesk::IntPtr dbHint) {
  if (oldId == 0) return nullptr;
  // The number is compared with the slots' addresses and never read through, so a stale or
  // made-up name cannot reach freed memory.
  for (AcDbDatabase* db : liveDatabases()) {
    if (dbHint != 0 && reinterpret_cast<Adesk::IntPtr>(db) != dbHint) continue;
    for (const host::db::ObjectStub& stub : db->stubs())
      if (reinterpret_cast<Adesk::IntPtr>(&stub) == oldId)
        return const_cast<host::db::ObjectStub*>(&stub);
  }
  return nullptr;
}

bool resolveEntityName(const ads_name name, AcDbObjectId& id) {
  if (acdbGetObjectId(id, name) != Acad::eOk) return false;
  const host::db::ObjectStub* stub = id.stub();
  if (stub->erased || !AcDbEntity::cast(stub->object)) {
    id.setNull();
    return false;
  }
  return true;
}

bool parseEntityNameAnswer(const std::string& text, Adesk::IntPtr& oldId) {
  static constexpr std::string_view kPrefix = "#ename:";
  if (text.size() <= kPrefix.size() || text.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  const char* first = text.data() + kPrefix.size();
  const char* last = text.data() + text.size();
  Adesk::IntPtr value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return false;
  oldId = value;
  return true;
}

}  // namespace host::ed
