#pragma once
// A property set: properties of one group (rowset properties) that a command asks of the
// provider, each with its value and whether it is required.
#include <vector>

#include "host/oledb/dbtypes.h"

class CDBPropSet {
 public:
  struct Property {
    DBPROPID id;
    bool isBool;
    bool boolValue;
    long longValue;
    DBPROPOPTIONS options;
  };

  CDBPropSet() : guidPropertySet(GUID_NULL) {}
  explicit CDBPropSet(REFGUID group) : guidPropertySet(group) {}
  void SetGUID(REFGUID group) { guidPropertySet = group; }

  bool AddProperty(DBPROPID id, bool value, DBPROPOPTIONS options = DBPROPOPTIONS_REQUIRED);
  bool AddProperty(DBPROPID id, long value, DBPROPOPTIONS options = DBPROPOPTIONS_REQUIRED);
  bool AddProperty(DBPROPID id, int value, DBPROPOPTIONS options = DBPROPOPTIONS_REQUIRED) {
    return AddProperty(id, static_cast<long>(value), options);
  }
  bool AddProperty(DBPROPID id, short value, DBPROPOPTIONS options = DBPROPOPTIONS_REQUIRED) {
    return AddProperty(id, static_cast<long>(value), options);
  }

  ULONG cProperties() const { return static_cast<ULONG>(m_props.size()); }
  const std::vector<Property>& properties() const { return m_props; }
  const Property* find(DBPROPID id) const;

  GUID guidPropertySet;

 private:
  std::vector<Property> m_props;
};
