#pragma once
// Class descriptors and their registration in the class dictionary.
#include <string>

#include "host/rx/rxobject.h"

using AcRxPseudoConstructor = AcRxObject* (*)();

class AcRxClass : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcRxClass);

  AcRxClass(const char* name, const char* parentName, int dwgVersion, int maintenanceVersion,
            int proxyFlags, AcRxPseudoConstructor maker, const char* dxfName, const char* appName);

  const char* name() const { return m_name.c_str(); }
  const char* parentName() const { return m_parentName.c_str(); }
  AcRxClass* myParent() const { return m_parent; }
  const char* dxfName() const { return m_dxfName.c_str(); }
  const char* appName() const { return m_appName.c_str(); }
  int dwgVersion() const { return m_dwgVersion; }
  int maintenanceVersion() const { return m_maintenanceVersion; }
  int proxyFlags() const { return m_proxyFlags; }
  AcRxPseudoConstructor constructor() const { return m_maker; }
  // A new default object of this class, or null for a class without a pseudo-constructor.
  AcRxObject* create() const { return m_maker ? m_maker() : nullptr; }
  bool isDerivedFrom(const AcRxClass* other) const;

  // Links the parent by name; false while the parent is not registered.
  bool linkParent();

 private:
  std::string m_name, m_parentName, m_dxfName, m_appName;
  AcRxClass* m_parent = nullptr;
  int m_dwgVersion, m_maintenanceVersion, m_proxyFlags;
  AcRxPseudoConstructor m_maker;
};

// Creates a descriptor and enters it in the class dictionary. A class name that is already
// registered is refused (the host notes it) and null is returned.
AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion = 0,
                        int maintenanceVersion = 0, int proxyFlags = 0,
                        AcRxPseudoConstructor maker = nullptr, const char* dxfName = nullptr,
                        const char* appName = nullptr);
// Removes a descriptor from the class dictionary and destroys it.
void deleteAcRxClass(AcRxClass* cls);
// Links every registered class to its parent; classes whose parent is missing are noted.
void acrxBuildClassHierarchy();
