#include "host/rx/rxdictionary.h"

#include <vector>

#include "host/rx/host_classes.h"
#include "host/rx/rxclass.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)

AcRxObject* AcRxDictionary::at(const char* key) const {
  if (!key) return nullptr;
  auto it = m_entries.find(key);
  return it == m_entries.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const char* key, AcRxObject* value) {
  if (!key) return nullptr;
  AcRxObject*& slot = m_entries[key];
  ++s_changes;
  AcRxObject* old = slot;
  slot = value;
  return old;
}

AcRxObject* AcRxDictionary::remove(const char* key) {
  if (!key) return nullptr;
  auto it = m_entries.find(key);
  if (it == m_entries.end()) return nullptr;
  AcRxObject* old = it->second;
  m_entries.erase(it);
  ++s_changes;
  return old;
}

namespace host::rx {
namespace {
std::vector<void (*)()>& hostClassInits() {
  static std::vector<void (*)()> inits;
  return inits;
}
}  // namespace

HostClassRegistrar::HostClassRegistrar(void (*init)()) { hostClassInits().push_back(init); }
}  // namespace host::rx

AcRxDictionary* acrxSysRegistry() {
  static AcRxDictionary* registry = nullptr;
  if (!registry) {
    // The pointer is set before the host classes register, since registering reads it.
    registry = new AcRxDictionary;
    auto* classes = new AcRxDictionary;
    registry->atPut(ACRX_CLASS_DICTIONARY, classes);
    registry->atPut(ACRX_SERVICE_DICTIONARY, new AcRxDictionary);
    for (const char* root : {"AcRxObject", "AcRxClass", "AcRxDictionary"}) {
      const char* parent = root[4] == 'O' ? "" : "AcRxObject";
      classes->atPut(root, new AcRxClass(root, parent, 0, 0, 0, nullptr, nullptr, nullptr));
    }
    for (auto init : host::rx::hostClassInits()) init();
    acrxBuildClassHierarchy();
  }
  return registry;
}
