#include "host/oledb/propset.h"

namespace {
// A later value of the same property replaces the earlier one.
void put(std::vector<CDBPropSet::Property>& props, const CDBPropSet::Property& p) {
  for (auto& q : props)
    if (q.id == p.id) {
      q = p;
      return;
    }
  props.push_back(p);
}
}  // namespace

bool CDBPropSet::AddProperty(DBPROPID id, bool value, DBPROPOPTIONS options) {
  put(m_props, {id, true, value, value ? 1L : 0L, options});
  return true;
}

bool CDBPropSet::AddProperty(DBPROPID id, long value, DBPROPOPTIONS options) {
  put(m_props, {id, false, value != 0, value, options});
  return true;
}

const CDBPropSet::Property* CDBPropSet::find(DBPROPID id) const {
  for (const auto& p : m_props)
    if (p.id == id) return &p;
  return nullptr;
}
