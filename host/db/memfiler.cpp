#include "host/db/memfiler.h"

#include <cstdlib>
#include <cstring>

#include "host/db/database.h"
#include "host/rx/rxclass.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/scale3d.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"

namespace host::db {

MemoryDwgFiler::MemoryDwgFiler(AcDb::FilerType type, AcDbDatabase* db) : m_type(type), m_db(db) {}

void MemoryDwgFiler::setBytes(std::string bytes) {
  m_bytes = std::move(bytes);
  rewind();
}

Acad::ErrorStatus MemoryDwgFiler::put(Tag tag, const void* data, size_t size) {
  if (m_status != Acad::eOk) return m_status;
  m_bytes.push_back(static_cast<char>(tag));
  m_bytes.append(static_cast<const char*>(data), size);
  return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::get(Tag tag, void* data, size_t size) {
  if (m_status != Acad::eOk) return m_status;
  if (m_pos + 1 + size > m_bytes.size()) {
    m_status = Acad::eEndOfFile;
    return m_status;
  }
  if (static_cast<Tag>(m_bytes[m_pos]) != tag) {
    m_status = Acad::eFilerError;
    return m_status;
  }
  std::memcpy(data, m_bytes.data() + m_pos + 1, size);
  m_pos += 1 + size;
  return Acad::eOk;
}

// In memory an id is its slot; in a file it is the handle, found again in the database read.
Acad::ErrorStatus MemoryDwgFiler::putId(const AcDbObjectId& id) {
  std::uint64_t v = m_type == AcDb::kFileFiler ? id.handle().value()
                                               : static_cast<std::uint64_t>(id.asOldId());
  return put(Tag::kId, &v, sizeof v);
}

Acad::ErrorStatus MemoryDwgFiler::getId(AcDbObjectId* id) {
  std::uint64_t v = 0;
  if (get(Tag::kId, &v, sizeof v) != Acad::eOk) return m_status;
  if (!id) return Acad::eOk;
  if (m_type == AcDb::kFileFiler) {
    *id = AcDbObjectId(m_db && v ? m_db->stubForHandle(AcDbHandle(v), true) : nullptr);
  } else {
    id->setFromOldId(static_cast<Adesk::IntPtr>(v));
  }
  return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::putDoubles(Tag tag, const double* v, int n) {
  return put(tag, v, sizeof(double) * static_cast<size_t>(n));
}
Acad::ErrorStatus MemoryDwgFiler::getDoubles(Tag tag, double* v, int n) {
  return get(tag, v, sizeof(double) * static_cast<size_t>(n));
}

Acad::ErrorStatus MemoryDwgFiler::readHardOwnershipId(AcDbHardOwnershipId* id) { return getId(id); }
Acad::ErrorStatus MemoryDwgFiler::writeHardOwnershipId(const AcDbHardOwnershipId& id) { return putId(id); }
Acad::ErrorStatus MemoryDwgFiler::readSoftOwnershipId(AcDbSoftOwnershipId* id) { return getId(id); }
Acad::ErrorStatus MemoryDwgFiler::writeSoftOwnershipId(const AcDbSoftOwnershipId& id) { return putId(id); }
Acad::ErrorStatus MemoryDwgFiler::readHardPointerId(AcDbHardPointerId* id) { return getId(id); }
Acad::ErrorStatus MemoryDwgFiler::writeHardPointerId(const AcDbHardPointerId& id) { return putId(id); }
Acad::ErrorStatus MemoryDwgFiler::readSoftPointerId(AcDbSoftPointerId* id) { return getId(id); }
Acad::ErrorStatus MemoryDwgFiler::writeSoftPointerId(const AcDbSoftPointerId& id) { return putId(id); }

Acad::ErrorStatus MemoryDwgFiler::writeString(const char* value) {
  std::uint32_t n = value ? static_cast<std::uint32_t>(std::strlen(value)) : 0;
  if (put(Tag::kString, &n, sizeof n) != Acad::eOk) return m_status;
  m_bytes.append(value ? value : "", n);
  return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::readString(char** value) {
  std::uint32_t n = 0;
  if (value) *value = nullptr;
  if (get(Tag::kString, &n, sizeof n) != Acad::eOk) return m_status;
  if (m_pos + n > m_bytes.size()) return m_status = Acad::eEndOfFile;
  std::string s = m_bytes.substr(m_pos, n);
  m_pos += n;
  if (value) *value = acutNewString(s.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::writeBChunk(const ads_binary& value) {
  std::uint32_t n = value.clen > 0 ? static_cast<std::uint32_t>(value.clen) : 0;
  if (put(Tag::kChunk, &n, sizeof n) != Acad::eOk) return m_status;
  if (n) m_bytes.append(value.buf, n);
  return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::readBChunk(ads_binary* value) {
  std::uint32_t n = 0;
  if (get(Tag::kChunk, &n, sizeof n) != Acad::eOk) return m_status;
  if (m_pos + n > m_bytes.size() || n > 32767) return m_status = Acad::eFilerError;
  if (value) {
    value->clen = static_cast<short>(n);
    value->buf = n ? static_cast<char*>(std::malloc(n)) : nullptr;
    if (n) std::memcpy(value->buf, m_bytes.data() + m_pos, n);
  }
  m_pos += n;
  return Acad::eOk;
}

Acad::ErrorStatus MemoryDwgFiler::readAcDbHandle(AcDbHandle* value) {
  std::uint64_t v = 0;
  if (get(Tag::kHandle, &v, sizeof v) == Acad::eOk && value) *value = AcDbHandle(v);
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writeAcDbHandle(const AcDbHandle& value) {
  std::uint64_t v = value.value();
  return put(Tag::kHandle, &v, sizeof v);
}

#define VESKA_SCALAR(NAME, TYPE, TAG)                                           \
  Acad::ErrorStatus MemoryDwgFiler::read##NAME(TYPE* value) {                   \
    TYPE v{};                                                                   \
    if (get(Tag::TAG, &v, sizeof v) == Acad::eOk && value) *value = v;          \
    return m_status;                                                            \
  }                                                                             \
  Acad::ErrorStatus MemoryDwgFiler::write##NAME(TYPE value) { return put(Tag::TAG, &value, sizeof value); }

VESKA_SCALAR(Int64, Adesk::Int64, kInt64)
VESKA_SCALAR(Int32, Adesk::Int32, kInt32)
VESKA_SCALAR(Int16, Adesk::Int16, kInt16)
VESKA_SCALAR(Int8, Adesk::Int8, kInt8)
VESKA_SCALAR(UInt32, Adesk::UInt32, kUInt32)
VESKA_SCALAR(UInt16, Adesk::UInt16, kUInt16)
VESKA_SCALAR(UInt8, Adesk::UInt8, kUInt8)
VESKA_SCALAR(Double, double, kDouble)
#undef VESKA_SCALAR

Acad::ErrorStatus MemoryDwgFiler::readBoolean(Adesk::Boolean* value) {
  std::uint8_t v = 0;
  if (get(Tag::kBool, &v, 1) == Acad::eOk && value) *value = v != 0;
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writeBoolean(Adesk::Boolean value) {
  std::uint8_t v = value ? 1 : 0;
  return put(Tag::kBool, &v, 1);
}

Acad::ErrorStatus MemoryDwgFiler::readPoint2d(AcGePoint2d* value) {
  double v[2] = {};
  if (getDoubles(Tag::kPoint2d, v, 2) == Acad::eOk && value) value->set(v[0], v[1]);
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writePoint2d(const AcGePoint2d& value) {
  double v[2] = {value.x, value.y};
  return putDoubles(Tag::kPoint2d, v, 2);
}
Acad::ErrorStatus MemoryDwgFiler::readPoint3d(AcGePoint3d* value) {
  double v[3] = {};
  if (getDoubles(Tag::kPoint3d, v, 3) == Acad::eOk && value) value->set(v[0], v[1], v[2]);
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writePoint3d(const AcGePoint3d& value) {
  double v[3] = {value.x, value.y, value.z};
  return putDoubles(Tag::kPoint3d, v, 3);
}
Acad::ErrorStatus MemoryDwgFiler::readVector2d(AcGeVector2d* value) {
  double v[2] = {};
  if (getDoubles(Tag::kVector2d, v, 2) == Acad::eOk && value) value->set(v[0], v[1]);
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writeVector2d(const AcGeVector2d& value) {
  double v[2] = {value.x, value.y};
  return putDoubles(Tag::kVector2d, v, 2);
}
Acad::ErrorStatus MemoryDwgFiler::readVector3d(AcGeVector3d* value) {
  double v[3] = {};
  if (getDoubles(Tag::kVector3d, v, 3) == Acad::eOk && value) value->set(v[0], v[1], v[2]);
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writeVector3d(const AcGeVector3d& value) {
  double v[3] = {value.x, value.y, value.z};
  return putDoubles(Tag::kVector3d, v, 3);
}
Acad::ErrorStatus MemoryDwgFiler::readScale3d(AcGeScale3d* value) {
  double v[3] = {};
  if (getDoubles(Tag::kScale3d, v, 3) == Acad::eOk && value) value->set(v[0], v[1], v[2]);
  return m_status;
}
Acad::ErrorStatus MemoryDwgFiler::writeScale3d(const AcGeScale3d& value) {
  double v[3] = {value.sx, value.sy, value.sz};
  return putDoubles(Tag::kScale3d, v, 3);
}

Acad::ErrorStatus MemoryDwgFiler::readBytes(void* buf, Adesk::UIntPtr count) {
  std::uint64_t n = 0;
  if (get(Tag::kBytes, &n, sizeof n) != Acad::eOk) return m_status;
  if (n != count || m_pos + n > m_bytes.size()) return m_status = Acad::eFilerError;
  if (buf) std::memcpy(buf, m_bytes.data() + m_pos, n);
  m_pos += n;
  return Acad::eOk;
}
Acad::ErrorStatus MemoryDwgFiler::writeBytes(const void* buf, Adesk::UIntPtr count) {
  std::uint64_t n = count;
  if (put(Tag::kBytes, &n, sizeof n) != Acad::eOk) return m_status;
  m_bytes.append(static_cast<const char*>(buf), count);
  return Acad::eOk;
}

}  // namespace host::db

// The platform's default copy: the class's own filing through a copy filer.
AcRxObject* AcDbObject::clone() const {
  AcRxClass* cls = isA();
  AcRxObject* made = cls ? cls->create() : nullptr;
  auto* copy = static_cast<AcDbObject*>(made);
  if (!copy) return nullptr;
  host::db::MemoryDwgFiler filer(AcDb::kCopyFiler, database());
  HostAccess readSelf(this);
  if (dwgOutFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  filer.rewind();
  if (copy->dwgInFields(&filer) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}
