#pragma once
// Entity names: the ads_name by which the user-input and selection functions hand entities
// to a command. Word 0 holds the object id's old id, word 1 the database it belongs to (0 when
// the id has none). A name is only trusted once it resolves to a slot of a live drawing.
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
