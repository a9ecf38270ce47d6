#pragma once
// The database a toolkit call works on: the one given, or the host's working database when
// the pointer is null. Null as well when no document is open; every caller checks.
#include "host/db/database.h"

inline AcDbDatabase* orWorkingDatabase(AcDbDatabase* db) {
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}
