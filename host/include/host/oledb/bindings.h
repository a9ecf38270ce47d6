#pragma once
// Column bindings of a record: each bound column by its ordinal in the select list (from 1),
// the type and buffer of its member and, where one is bound, its status word. The column
// map of a record class lists them:
//
//   BEGIN_COLUMN_MAP(CMyRecord)
//     COLUMN_ENTRY(1, m_name)                 // char m_name[51]: GB text with its zero
//     COLUMN_ENTRY_STATUS(2, m_scale, m_st)   // float, with a 32-bit status word
//   END_COLUMN_MAP()
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/oledb/dbtypes.h"

namespace host::oledb {

struct Binding {
  DBORDINAL ordinal;
  DBTYPE type;
  void* value;
  std::size_t size;  // bytes of the buffer
  DBSTATUS* status;  // null when none is bound
};

class Bindings {
 public:
  template <std::size_t N>
  void add(DBORDINAL ordinal, char (&text)[N], DBSTATUS* status = nullptr) {
    push(ordinal, DBTYPE_STR, text, N, status);
  }
  void add(DBORDINAL ordinal, std::int16_t& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_I2, &v, 2, status); }
  void add(DBORDINAL ordinal, std::int32_t& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_I4, &v, 4, status); }
  void add(DBORDINAL ordinal, std::int64_t& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_I8, &v, 8, status); }
  void add(DBORDINAL ordinal, std::uint8_t& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_UI1, &v, 1, status); }
  void add(DBORDINAL ordinal, std::uint16_t& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_UI2, &v, 2, status); }
  void add(DBORDINAL ordinal, std::uint32_t& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_UI4, &v, 4, status); }
  void add(DBORDINAL ordinal, float& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_R4, &v, 4, status); }
  void add(DBORDINAL ordinal, double& v, DBSTATUS* status = nullptr) { push(ordinal, DBTYPE_R8, &v, 8, status); }
  // A buffer bound with the type named, which must fit the member's size.
  void addTyped(DBORDINAL ordinal, DBTYPE type, void* buffer, std::size_t size, DBSTATUS* status);

  const std::vector<Binding>& list() const { return m_list; }
  bool valid() const { return m_valid; }

 private:
  void push(DBORDINAL ordinal, DBTYPE type, void* buffer, std::size_t size, DBSTATUS* status);
  std::vector<Binding> m_list;
  bool m_valid = true;
};

}  // namespace host::oledb

#define BEGIN_COLUMN_MAP(x) \
 public:                    \
  void _BindColumns(::host::oledb::Bindings& _bindings) { \
    (void)_bindings;
#define COLUMN_ENTRY(ordinal, data) _bindings.add(ordinal, data);
#define COLUMN_ENTRY_STATUS(ordinal, data, status) _bindings.add(ordinal, data, &(status));
#define COLUMN_ENTRY_TYPE(ordinal, wType, data) \
  _bindings.addTyped(ordinal, wType, &(data), sizeof(data), nullptr);
#define COLUMN_ENTRY_TYPE_STATUS(ordinal, wType, status, data) \
  _bindings.addTyped(ordinal, wType, &(data), sizeof(data), &(status));
#define END_COLUMN_MAP() }
