#pragma once
// The host's binary filer: items in a byte buffer, each with a type tag, so that reading an
// item of another type than was written fails with eFilerError instead of reading garbage.
// Object ids are kept as slots in memory, or as handles for file filers.
#include <cstdint>
#include <string>
#include <vector>

#include "host/db/filers.h"

namespace host::db {

class MemoryDwgFiler : public AcDbDwgFiler {
 public:
  explicit MemoryDwgFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase* db = nullptr);

  AcDb::FilerType filerType() const override { return m_type; }
  AcDbDatabase* database() const override { return m_db; }
  void setDatabase(AcDbDatabase* db) { m_db = db; }

  // The bytes written so far, and reading from the start of a buffer.
  const std::string& bytes() const { return m_bytes; }
  void setBytes(std::string bytes);
  void rewind() { m_pos = 0; resetFilerStatus(); }
  bool atEnd() const { return m_pos >= m_bytes.size(); }

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
  using AcDbDwgFiler::readString;
  Acad::ErrorStatus readString(char** value) override;
  Acad::ErrorStatus writeString(const char* value) override;
  Acad::ErrorStatus readBChunk(ads_binary* value) override;
  Acad::ErrorStatus writeBChunk(const ads_binary& value) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) override;
  Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;
  Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override;
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
  Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
  Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;
  Acad::ErrorStatus readBytes(void* buf, Adesk::UIntPtr count) override;
  Acad::ErrorStatus writeBytes(const void* buf, Adesk::UIntPtr count) override;

  // The tag of each item: what was written there.
  enum class Tag : std::uint8_t {
    kId = 1, kString, kChunk, kHandle, kInt64, kInt32, kInt16, kInt8, kUInt32, kUInt16, kUInt8,
    kBool, kDouble, kPoint2d, kPoint3d, kVector2d, kVector3d, kScale3d, kBytes
  };

 private:
  Acad::ErrorStatus put(Tag tag, const void* data, size_t size);
  Acad::ErrorStatus get(Tag tag, void* data, size_t size);
  Acad::ErrorStatus putId(const AcDbObjectId& id);
  Acad::ErrorStatus getId(AcDbObjectId* id);
  Acad::ErrorStatus putDoubles(Tag tag, const double* v, int n);
  Acad::ErrorStatus getDoubles(Tag tag, double* v, int n);

  AcDb::FilerType m_type;
  AcDbDatabase* m_db;
  std::string m_bytes;
  size_t m_pos = 0;
};

}  // namespace host::db
