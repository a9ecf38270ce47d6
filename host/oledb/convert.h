#pragma once
// Values between SQLite and the bound buffers, as the bound type says. Text is UTF-8 in the
// database and GB text with its terminating zero in the buffer; a text too long for its
// buffer is cut at a whole character.
#include "host/oledb/bindings.h"
#include "host/oledb/rowset.h"

namespace host::oledb {

// Fills the buffer from the value; answers the column's status (S_OK, S_TRUNCATED, S_ISNULL
// or an error status, with the buffer cleared).
DBSTATUS deliverValue(const Value& v, const Binding& b);

// The buffer's content as a value to store.
Value valueOfBuffer(const Binding& b);

inline bool isErrorStatus(DBSTATUS s) {
  return s != DBSTATUS_S_OK && s != DBSTATUS_S_ISNULL && s != DBSTATUS_S_TRUNCATED;
}

}  // namespace host::oledb
