#include "host/rx/rxobject.h"

#include "host/rx/rxclass.h"
#include "host/rx/rxdictionary.h"

AcRxClass* AcRxObject::gpDesc = nullptr;

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
  if (!gpDesc) gpDesc = host::rx::lookUpClass("AcRxObject");
  return gpDesc;
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  const AcRxClass* mine = isA();
  return mine && cls && mine->isDerivedFrom(cls);
}

AcRxObject* AcRxObject::clone() const { return nullptr; }
