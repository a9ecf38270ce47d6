#pragma once
// A dictionary of named run-time objects. It does not own its entries.
#include <map>
#include <string>

#include "host/rx/rxobject.h"

class AcRxDictionary : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcRxDictionary);

  AcRxObject* at(const char* key) const;
  // Enters or replaces; the previous entry (or null) is returned.
  AcRxObject* atPut(const char* key, AcRxObject* value);
  AcRxObject* remove(const char* key);
  bool has(const char* key) const { return at(key) != nullptr; }
  unsigned numEntries() const { return static_cast<unsigned>(m_entries.size()); }
  const std::map<std::string, AcRxObject*>& entries() const { return m_entries; }
  // Counts the changes of every dictionary: an index made of entries is up to date while the
  // count stays the same.
  static unsigned long long changes() { return s_changes; }

 private:
  std::map<std::string, AcRxObject*> m_entries;
  static inline unsigned long long s_changes = 0;
};

// The system registry and its two well-known entries.
AcRxDictionary* acrxSysRegistry();
#define ACRX_CLASS_DICTIONARY "ClassDictionary"
#define ACRX_SERVICE_DICTIONARY "ServiceDictionary"
#define acrxClassDictionary static_cast<AcRxDictionary*>(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY))
#define acrxServiceDictionary static_cast<AcRxDictionary*>(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY))
