#include "host/objectid.h"

#include <cstdio>
#include <cstdlib>

#include "host/db/dbobject.h"

const AcDbObjectId AcDbObjectId::kNull;

AcDbHandle::AcDbHandle(const char* hex) {
  m_value = hex ? std::strtoull(hex, nullptr, 16) : 0;
}

void AcDbHandle::getIntoAsciiBuffer(char* buf, size_t size) const {
  if (buf && size) std::snprintf(buf, size, "%llX", static_cast<unsigned long long>(m_value));
}

std::string AcDbHandle::str() const {
  char buf[17];
  getIntoAsciiBuffer(buf, sizeof buf);
  return buf;
}

AcRxClass* AcDbObjectId::objectClass() const {
  return isValid() ? m_stub->object->isA() : nullptr;
}

bool AcDbObjectId::operator<(const AcDbObjectId& o) const {
  // Ids of one database order by handle, which is stable across runs.
  if (m_stub && o.m_stub && m_stub->database == o.m_stub->database)
    return m_stub->handle < o.m_stub->handle;
  return m_stub < o.m_stub;
}
