#pragma once
// Object ids and handles: how objects of a database are named and reached.
#include <cstdint>
#include <functional>
#include <string>

#include "host/adesk.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

// A database-unique 64-bit number, written in hex in drawing files.
class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(std::uint64_t v) : m_value(v) {}  // NOLINT: handles convert from numbers
  explicit AcDbHandle(const char* hex);
  bool isNull() const { return m_value == 0; }
  std::uint64_t value() const { return m_value; }
  void getIntoAsciiBuffer(char* buf, size_t size = 17) const;
  std::string str() const;
  AcDbHandle& operator++() { ++m_value; return *this; }
  auto operator<=>(const AcDbHandle&) const = default;

 private:
  std::uint64_t m_value = 0;
};

namespace host::db {
// One slot per object of a database: the id points at it for the database's lifetime.
struct ObjectStub {
  AcDbDatabase* database = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;
  bool erased = false;
};
}  // namespace host::db

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(host::db::ObjectStub* stub) : m_stub(stub) {}

  bool isNull() const { return m_stub == nullptr; }
  void setNull() { m_stub = nullptr; }
  bool isValid() const { return m_stub && m_stub->object; }
  bool isErased() const { return m_stub && m_stub->erased; }
  AcDbDatabase* database() const { return m_stub ? m_stub->database : nullptr; }
  AcDbHandle handle() const { return m_stub ? m_stub->handle : AcDbHandle(); }
  AcRxClass* objectClass() const;
  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(m_stub); }
  AcDbObjectId& setFromOldId(Adesk::IntPtr old) {
    m_stub = reinterpret_cast<host::db::ObjectStub*>(old);
    return *this;
  }
  host::db::ObjectStub* stub() const { return m_stub; }

  bool operator==(const AcDbObjectId& o) const { return m_stub == o.m_stub; }
  bool operator<(const AcDbObjectId& o) const;
  explicit operator bool() const = delete;

  static const AcDbObjectId kNull;

 private:
  host::db::ObjectStub* m_stub = nullptr;
};

// The reference kinds differ only in how filing and cloning treat them.
class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};
class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}  // NOLINT
};

template <>
struct std::hash<AcDbObjectId> {
  size_t operator()(const AcDbObjectId& id) const { return std::hash<void*>()(id.stub()); }
};
