#pragma once
// Root of the run-time class system: every host and module class derived from AcRxObject
// carries a class descriptor (AcRxClass) that names it, its parent and how to create it.
#include "host/adesk.h"

class AcRxClass;

class AcRxObject {
 public:
  virtual ~AcRxObject();
  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* p) { return const_cast<AcRxObject*>(p); }
  virtual AcRxClass* isA() const;
  bool isKindOf(const AcRxClass* cls) const;
  // A copy made through the class's own copy rules; null when the class has none.
  virtual AcRxObject* clone() const;

  static AcRxClass* gpDesc;
};

// Declares the run-time class members of a class derived from AcRxObject.
#define ACRX_DECLARE_MEMBERS(CLASS)                                                        \
  static AcRxClass* desc();                                                                \
  AcRxClass* isA() const override;                                                         \
  static CLASS* cast(const AcRxObject* p) {                                                \
    return (p && p->isKindOf(CLASS::desc())) ? static_cast<CLASS*>(const_cast<AcRxObject*>(p)) \
                                             : nullptr;                                    \
  }                                                                                        \
  static AcRxClass* gpDesc;                                                                \
  static void rxInit()

namespace host::rx {
AcRxClass* lookUpClass(const char* name);  // in the class dictionary
}

// Defines them: the descriptor pointer, a desc() that finds the class in the class dictionary
// when the pointer is still empty, isA() likewise, and rxInit() that registers the class once.
#define ACRX_DEFINE_MEMBERS_WITH_PROPERTIES(CLASS, PARENT, DWGVER, MAINTVER, PROXYFLAGS, DXFNAME, APPNAME, MAKER) \
  AcRxClass* CLASS::gpDesc = nullptr;                                                         \
  AcRxClass* CLASS::desc() {                                                                  \
    if (!gpDesc) gpDesc = host::rx::lookUpClass(#CLASS);                                      \
    return gpDesc;                                                                            \
  }                                                                                           \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }                                     \
  void CLASS::rxInit() {                                                                      \
    if (gpDesc) return;                                                                       \
    gpDesc = newAcRxClass(#CLASS, #PARENT, DWGVER, MAINTVER, PROXYFLAGS, MAKER, DXFNAME, APPNAME); \
  }

#define ACRX_DXF_DEFINE_MEMBERS(CLASS, PARENT, DWGVER, MAINTVER, PROXYFLAGS, DXFNAME, APPNAME) \
  ACRX_DEFINE_MEMBERS_WITH_PROPERTIES(CLASS, PARENT, DWGVER, MAINTVER, PROXYFLAGS, #DXFNAME, #APPNAME, \
                                      []() -> AcRxObject* { return new CLASS(); })

#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS, PARENT) \
  ACRX_DEFINE_MEMBERS_WITH_PROPERTIES(CLASS, PARENT, 0, 0, 0, nullptr, nullptr, nullptr)
