#pragma once
// The two filer interfaces through which objects file their data: a binary filer (drawing
// files of the host's own, copies, undo, cloning) and a group-code filer (DXF).
#include <string>

#include "host/adesk.h"
#include "host/db/dbtypes.h"
#include "host/db/errorstatus.h"
#include "host/db/resbuf.h"
#include "host/objectid.h"

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale3d;
class AcDbDatabase;

class AcDbDwgFiler {
 public:
  virtual ~AcDbDwgFiler() = default;

  virtual Acad::ErrorStatus filerStatus() const { return m_status; }
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus es) { m_status = es; }
  virtual void resetFilerStatus() { m_status = Acad::eOk; }
  virtual AcDbDatabase* database() const { return nullptr; }
  virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& ver,
                                       AcDb::MaintenanceReleaseVersion& maint) const {
    ver = AcDb::kDHL_CURRENT;
    maint = AcDb::kMReleaseCurrent;
    return Acad::eOk;
  }

  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

  // Strings: readString allocates with acutNewString; the caller frees with acutDelString.
  virtual Acad::ErrorStatus readString(char** value) = 0;
  virtual Acad::ErrorStatus writeString(const char* value) = 0;
  virtual Acad::ErrorStatus readString(std::string& value);
  virtual Acad::ErrorStatus readBChunk(ads_binary* value) = 0;
  virtual Acad::ErrorStatus writeBChunk(const ads_binary& value) = 0;
  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* value) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& value) = 0;

  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;
  virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) = 0;
  virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
  virtual Acad::ErrorStatus readBool(bool* value) { return readBoolean(value); }
  virtual Acad::ErrorStatus writeBool(bool value) { return writeBoolean(value); }
  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
  virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
  virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;
  virtual Acad::ErrorStatus readBytes(void* buf, Adesk::UIntPtr count) = 0;
  virtual Acad::ErrorStatus writeBytes(const void* buf, Adesk::UIntPtr count) = 0;

 protected:
  Acad::ErrorStatus m_status = Acad::eOk;
};

class AcDbDxfFiler {
 public:
  virtual ~AcDbDxfFiler() = default;

  virtual Acad::ErrorStatus filerStatus() const { return m_status; }
  virtual AcDb::FilerType filerType() const { return AcDb::kFileFiler; }
  virtual void setFilerStatus(Acad::ErrorStatus es) { m_status = es; }
  virtual void resetFilerStatus() { m_status = Acad::eOk; }
  virtual AcDbDatabase* database() const { return nullptr; }
  virtual bool isModifyingExistingObject() const { return false; }

  // Reading: the next group as a result buffer whose restype is the group code.
  virtual Acad::ErrorStatus readItem(resbuf* item) = 0;
  virtual Acad::ErrorStatus readResBuf(resbuf* item) { return readItem(item); }
  // The next item read is the one pushed back.
  virtual Acad::ErrorStatus pushBackItem() = 0;
  // True (and the marker is consumed) when the next group is the subclass marker
  // "100 <name>"; otherwise nothing is consumed.
  virtual bool atSubclassData(const char* subClassName) = 0;
  virtual bool atEOF() = 0;
  virtual bool atEndOfObject() = 0;
  virtual bool atExtendedData() { return false; }

  // Writing. Precision -1 is the filer's default.
  enum { kDfltPrec = -1, kMaxPrec = 16 };
  virtual int precision() const { return m_precision; }
  virtual void setPrecision(int prec) { m_precision = prec; }
  virtual Acad::ErrorStatus writeItem(const resbuf& item);
  virtual Acad::ErrorStatus writeResBuf(const resbuf& item) { return writeItem(item); }
  virtual Acad::ErrorStatus writeString(AcDb::DxfCode code, const char* value) = 0;
  virtual Acad::ErrorStatus writeName(AcDb::DxfCode code, const char* value) {
    return writeString(code, value);
  }
  virtual Acad::ErrorStatus writeInt8(AcDb::DxfCode code, Adesk::Int8 value) {
    return writeInt16(code, value);
  }
  virtual Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus writeUInt16(AcDb::DxfCode code, Adesk::UInt16 value) {
    return writeInt32(code, value);
  }
  virtual Acad::ErrorStatus writeUInt32(AcDb::DxfCode code, Adesk::UInt32 value) {
    return writeInt64(code, value);
  }
  virtual Acad::ErrorStatus writeBoolean(AcDb::DxfCode code, Adesk::Boolean value) {
    return writeInt16(code, value ? 1 : 0);
  }
  virtual Acad::ErrorStatus writeBool(AcDb::DxfCode code, bool value) {
    return writeBoolean(code, value);
  }
  virtual Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int prec = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value,
                                         int prec = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value,
                                         int prec = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value,
                                          int prec = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value,
                                          int prec = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value,
                                         int prec = kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeAngle(AcDb::DxfCode code, double value, int prec = kDfltPrec) {
    return writeDouble(code, value, prec);
  }
  virtual Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(AcDb::DxfCode code, const AcDbHardPointerId& id) {
    return writeObjectId(code, id);
  }
  virtual Acad::ErrorStatus writeSoftPointerId(AcDb::DxfCode code, const AcDbSoftPointerId& id) {
    return writeObjectId(code, id);
  }
  virtual Acad::ErrorStatus writeHardOwnershipId(AcDb::DxfCode code,
                                                 const AcDbHardOwnershipId& id) {
    return writeObjectId(code, id);
  }
  virtual Acad::ErrorStatus writeSoftOwnershipId(AcDb::DxfCode code,
                                                 const AcDbSoftOwnershipId& id) {
    return writeObjectId(code, id);
  }
  virtual Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary& value) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) = 0;

 protected:
  Acad::ErrorStatus m_status = Acad::eOk;
  int m_precision = kDfltPrec;
};
