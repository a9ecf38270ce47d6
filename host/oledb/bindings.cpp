#include "host/oledb/bindings.h"

namespace host::oledb {
namespace {
std::size_t fixedSize(DBTYPE type) {
  switch (type) {
    case DBTYPE_I2: case DBTYPE_UI2: return 2;
    case DBTYPE_I4: case DBTYPE_UI4: case DBTYPE_R4: return 4;
    case DBTYPE_I8: case DBTYPE_R8: return 8;
    case DBTYPE_UI1: return 1;
    default: return 0;
  }
}
}  // namespace

void Bindings::addTyped(DBORDINAL ordinal, DBTYPE type, void* buffer, std::size_t size, DBSTATUS* status) {
  std::size_t need = fixedSize(type);
  if (type == DBTYPE_STR ? size == 0 : need == 0 || size < need) {
    m_valid = false;  // a type that does not fit its member: the bind fails
    return;
  }
  push(ordinal, type, buffer, type == DBTYPE_STR ? size : need, status);
}

void Bindings::push(DBORDINAL ordinal, DBTYPE type, void* buffer, std::size_t size, DBSTATUS* status) {
  if (ordinal == 0) m_valid = false;
  m_list.push_back({ordinal, type, buffer, size, status});
}

}  // namespace host::oledb
