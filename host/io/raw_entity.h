#pragma once
// Raw records (types the host has no class for) made into raw objects of a database, under
// the handle the record gives (group 5; 105 in DIMSTYLE records) and with the owner of its
// first 330 group before the first subclass marker.
#include <string>
#include <string_view>

#include "host/db/rawobject.h"
#include "host/io/dxf_objects.h"

namespace host::io {

// The raw object of the record, resident in the database and closed. On a fault (no handle or
// a malformed one, a handle another object has, a group code the DXF reference does not
// define) nothing is made and `error` names the line.
Acad::ErrorStatus addRawObject(AcDbDatabase* db, const RawRecord& record,
                               host::db::RawObject::Kind kind, host::db::RawObject*& made,
                               std::string& error);

// The value of the record's group before its first subclass marker, or empty.
std::string_view headValue(const RawRecord& record, int code);

}  // namespace host::io
