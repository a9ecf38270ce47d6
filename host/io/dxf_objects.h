#pragma once
// Whole object records of a DXF file: "0 <type>" and the object's groups. Known types are made
// through the class dictionary (by DXF name) and become resident in the database under the
// handle the file gives them; records of unknown types are kept as their raw groups so they
// can be written back unchanged.
#include <string>
#include <utility>
#include <vector>

#include "host/db/dbobject.h"
#include "host/io/dxf_in_filer.h"
#include "host/io/dxf_out_filer.h"
#include "host/io/dxf_tag_reader.h"

class AcRxClass;

namespace host::io {

using RawTags = std::vector<std::pair<int, std::string>>;

// A record as read: the value of its 0 group and the groups after it, values as written.
struct RawRecord {
  std::string type;
  RawTags tags;
  int line = 0;  // line of the 0 group
  // A known type kept raw because its class left groups of it unread: the line of the first.
  int unreadLine = 0;
};

// The registered database class whose DXF name is the given one, or null.
AcRxClass* classForDxfName(const char* dxfName);

// Writes "0 <dxfName>" and the object's dxfOutFields; the object need not be open. A null
// dxfName takes the DXF name of the object's class.
Acad::ErrorStatus writeObjectRecord(const AcDbObject* obj, const char* dxfName,
                                    DxfOutFiler& filer);
// Writes a raw record back as it was read.
Acad::ErrorStatus writeRawRecord(const RawRecord& record, DxfOutFiler& filer);

// Reads the record at the reader's position (its "0 <type>" group). A known type is read
// through its class's dxfInFields into a new object that the database owns, under the record's
// handle (group 5; 105 for DIMSTYLE). Extended data the object leaves unread is passed over;
// a record whose own groups the object leaves unread is kept raw, as is one of an unknown type
// (made == nullptr, raw.unreadLine set for the former). On a fault, made is null, nothing stays resident and
// `error` names the line.
Acad::ErrorStatus readObjectRecord(host::dxf::TagReader& reader, AcDbDatabase* db,
                                   AcDbObject*& made, std::string& error);
// As above; `raw` receives the record's type and, for an unknown type, all its groups, for a
// known one the groups its object left unread (usually none). Names of records (layers,
// linetypes, ...) go through `names` when given (see DxfInFiler).
// Table records read whole or not at all (the tables want their records made) take
// keepUnreadRaw = false: groups their object leaves unread are passed over.
Acad::ErrorStatus readObjectRecord(host::dxf::TagReader& reader, AcDbDatabase* db,
                                   AcDbObject*& made, RawRecord& raw, std::string& error,
                                   NameResolver* names = nullptr, bool keepUnreadRaw = true);

}  // namespace host::io
