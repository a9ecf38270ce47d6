#pragma once
// The group-code filer that an object reads its DXF data through: one object's groups from a
// tag reader, each turned into a result buffer by its group code's value type. Handles of
// object references become ids of the database (slots are made for objects not read yet).
// Faults in the file (a malformed number, a missing group, a truncated file) stop the reading:
// the status becomes eDxfReadAborted or eInvalidDxfCode and errorMessage() names the line.
#include <string>
#include <vector>

#include "host/db/filers.h"
#include "host/io/dxf_tag_reader.h"

namespace host::io {

class DxfInFiler : public AcDbDxfFiler {
 public:
  DxfInFiler(host::dxf::TagReader& reader, AcDbDatabase* db) : m_reader(reader), m_db(db) {}

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return m_db; }
  const std::string& errorMessage() const { return m_error; }

  // The next group. Strings are allocated with acutNewString for the caller to free; a point
  // takes its y group (code + 10) and, when present, its z group (code + 20); ids are kept as
  // old ids in rlname[0]. At the next object's 0 group nothing is read and eEndOfObject comes
  // back; at the end of the reader, eEndOfFile. Comments (999) are passed over.
  Acad::ErrorStatus readItem(resbuf* item) override;
  // Gives back every group the last readItem took, once.
  Acad::ErrorStatus pushBackItem() override;
  // True, and the marker consumed, when the next group is exactly "100 <name>".
  bool atSubclassData(const char* subClassName) override;
  // No group left, or the next one is "0 EOF".
  bool atEOF() override;
  // The next group starts another object (0), or extended data (1001), or nothing is left.
  bool atEndOfObject() override;
  bool atExtendedData() override;

  // A reading filer writes nothing.
  Acad::ErrorStatus writeString(AcDb::DxfCode, const char*) override { return refused(); }
  Acad::ErrorStatus writeInt16(AcDb::DxfCode, Adesk::Int16) override { return refused(); }
  Acad::ErrorStatus writeInt32(AcDb::DxfCode, Adesk::Int32) override { return refused(); }
  Acad::ErrorStatus writeInt64(AcDb::DxfCode, Adesk::Int64) override { return refused(); }
  Acad::ErrorStatus writeDouble(AcDb::DxfCode, double, int) override { return refused(); }
  Acad::ErrorStatus writePoint2d(AcDb::DxfCode, const AcGePoint2d&, int) override {
    return refused();
  }
  Acad::ErrorStatus writePoint3d(AcDb::DxfCode, const AcGePoint3d&, int) override {
    return refused();
  }
  Acad::ErrorStatus writeVector2d(AcDb::DxfCode, const AcGeVector2d&, int) override {
    return refused();
  }
  Acad::ErrorStatus writeVector3d(AcDb::DxfCode, const AcGeVector3d&, int) override {
    return refused();
  }
  Acad::ErrorStatus writeScale3d(AcDb::DxfCode, const AcGeScale3d&, int) override {
    return refused();
  }
  Acad::ErrorStatus writeObjectId(AcDb::DxfCode, const AcDbObjectId&) override {
    return refused();
  }
  Acad::ErrorStatus writeBChunk(AcDb::DxfCode, const ads_binary&) override { return refused(); }
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode, const AcDbHandle&) override {
    return refused();
  }

 private:
  static Acad::ErrorStatus refused() { return Acad::eNotApplicable; }

  // The next group that is not a comment; false at the end or on a fault (then recorded).
  bool take(host::dxf::Tag& tag);
  bool peek(host::dxf::Tag& tag);
  Acad::ErrorStatus abort(Acad::ErrorStatus es, std::string message);
  Acad::ErrorStatus abortAt(Acad::ErrorStatus es, int line, const std::string& message);
  Acad::ErrorStatus readerFault();
  Acad::ErrorStatus convert(const host::dxf::Tag& tag, resbuf* item);
  Acad::ErrorStatus readPoint(const host::dxf::Tag& x, resbuf* item);
  Acad::ErrorStatus readInteger(const host::dxf::Tag& tag, long long low, long long high,
                                long long& value);
  Acad::ErrorStatus readId(const host::dxf::Tag& tag, resbuf* item);
  Acad::ErrorStatus readBinary(const host::dxf::Tag& tag, resbuf* item);

  host::dxf::TagReader& m_reader;
  AcDbDatabase* m_db;
  std::vector<host::dxf::Tag> m_last;  // the groups of the last item, for pushBackItem
  std::string m_error;
};

// Group codes whose values are handles of other objects, read as object ids.
bool isObjectIdCode(int code);

}  // namespace host::io
