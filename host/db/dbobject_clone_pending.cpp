// Temporary until the binary memory filer lands.
#include "host/db/dbobject.h"
AcRxObject* AcDbObject::clone() const { return nullptr; }
