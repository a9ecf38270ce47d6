#include "host/rx/rxclass.h"

#include <string>

#include "host/base/transcript.h"
#include "host/rx/rxdictionary.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxClass, AcRxObject)

namespace {
std::string orEmpty(const char* s) { return s ? s : ""; }
}  // namespace

AcRxClass::AcRxClass(const char* name, const char* parentName, int dwgVersion,
                     int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor maker,
                     const char* dxfName, const char* appName)
    : m_name(orEmpty(name)),
      m_parentName(orEmpty(parentName)),
      m_dxfName(orEmpty(dxfName)),
      m_appName(orEmpty(appName)),
      m_dwgVersion(dwgVersion),
      m_maintenanceVersion(maintenanceVersion),
      m_proxyFlags(proxyFlags),
      m_maker(maker) {}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  for (const AcRxClass* c = this; c; c = c->m_parent)
    if (c == other) return true;
  return false;
}

bool AcRxClass::linkParent() {
  if (m_parentName.empty() || m_parentName == m_name) {
    m_parent = nullptr;
    return true;
  }
  m_parent = host::rx::lookUpClass(m_parentName.c_str());
  return m_parent != nullptr;
}

namespace host::rx {
AcRxClass* lookUpClass(const char* name) {
  if (!name) return nullptr;
  AcRxDictionary* classes = acrxClassDictionary;
  return classes ? static_cast<AcRxClass*>(classes->at(name)) : nullptr;
}
}  // namespace host::rx

AcRxClass* newAcRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags, AcRxPseudoConstructor maker,
                        const char* dxfName, const char* appName) {
  if (!className || !*className) return nullptr;
  AcRxDictionary* classes = acrxClassDictionary;
  if (classes->has(className)) {
    host::transcript().note(std::string("class ") + className + " is registered already");
    return nullptr;
  }
  auto* cls = new AcRxClass(className, parentClassName, dwgVersion, maintenanceVersion,
                            proxyFlags, maker, dxfName, appName);
  classes->atPut(className, cls);
  cls->linkParent();
  return cls;
}

void deleteAcRxClass(AcRxClass* cls) {
  if (!cls) return;
  AcRxDictionary* classes = acrxClassDictionary;
  if (classes->at(cls->name()) == cls) classes->remove(cls->name());
  // Classes derived from it lose their parent until it is registered again.
  for (auto& [name, obj] : classes->entries()) {
    auto* c = static_cast<AcRxClass*>(obj);
    if (c->myParent() == cls) c->linkParent();
  }
  delete cls;
}

void acrxBuildClassHierarchy() {
  for (auto& [name, obj] : acrxClassDictionary->entries()) {
    auto* c = static_cast<AcRxClass*>(obj);
    if (!c->linkParent())
      host::transcript().note("class " + name + " has no registered parent " + c->parentName());
  }
}
