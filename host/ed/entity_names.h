#pragma once
// How the host checks and resolves the entity names it hands out.
#include <string>
#include <vector>

#include "host/ed/entsel_names.h"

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
