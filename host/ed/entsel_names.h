#pragma once
// Entity names: the ads_name by which the user-input and selection functions hand entities
// to a command. Word 0 holds the object id's old id, word 1 the database it belongs to (0 when
// the id has none). A name is only trusted once it resolves to a slot of a live drawing.
#include <string>
#include <vector>

#include "host/db/dbobject.h"
#include "host/db/resbuf.h"

inline void ads_name_set(const ads_name from, ads_name to) {
  to[0] = from[0];
  to[1] = from[1];
}
inline void ads_name_clear(ads_name name) { name[0] = name[1] = 0; }
inline bool ads_name_nil(const ads_name name) { return name[0] == 0 && name[1] == 0; }
inline bool ads_name_equal(const ads_name a, const ads_name b) {
  return a[0] == b[0] && a[1] == b[1];
}

// The name of an object id: eNullObjectId (and a nil name) for a null id.
Acad::ErrorStatus acdbGetAdsName(ads_name objName, AcDbObjectId objId);
// The object id of a name: eNullObjectId for a nil name, eInvalidInput for a name that is no
// object of an open drawing (a freed set's name, a made-up number).
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName);

namespace host::ed {

// The drawings whose objects names may stand for: the working database and every open
// document's.
std::vector<AcDbDatabase*> liveDatabases();
bool isLiveDatabase(const AcDbDatabase* db);

// The slot that an old id names, when it is one of a live drawing (checked without reading
// through the number); dbHint, when not 0, must be the slot's database.
host::db::ObjectStub* findObjectStub(Adesk::IntPtr oldId, Adesk::IntPtr dbHint = 0);

// The id of a graphical entity that the name stands for: resident, not erased. False
// otherwise.
bool resolveEntityName(const ads_name name, AcDbObjectId& id);

// The "#ename:<old id>" answer that acedCommand gives for an RTENAME argument; false when
// text is not of that form.
bool parseEntityNameAnswer(const std::string& text, Adesk::IntPtr& oldId);

}  // namespace host::ed
