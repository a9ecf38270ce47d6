#pragma once
// The group-code filer that objects write their DXF data through. Values go to a tag sink
// (ASCII DXF text or a collector for tests); object ids go out as the handles of the objects
// they name, "0" for a null id; under the name codes (8 layer, 6 linetype, 7 text style,
// 2 block) an id of a symbol table record goes out as the record's name, as DXF names them.
// Strings are written as the GBK bytes they hold.
#include <string>

#include "host/db/filers.h"
#include "host/io/dxf_tag_writer.h"

namespace host::io {

class DxfOutFiler : public AcDbDxfFiler {
 public:
  explicit DxfOutFiler(host::dxf::TagSink& sink, AcDbDatabase* db = nullptr)
      : m_sink(sink), m_db(db) {}

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return m_db; }
  host::dxf::TagSink& sink() const { return m_sink; }
  // What set the status first ("group code 10: real is not finite"); empty while it is eOk.
  const std::string& fault() const { return m_fault; }

  // A writing filer has nothing to read.
  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override { return Acad::eNotApplicable; }
  bool atSubclassData(const char*) override { return false; }
  bool atEOF() override { return true; }
  bool atEndOfObject() override { return true; }

  // A line break in a string is written as a blank (the sink notes it); a real that is not
  // finite is written but sets the status to eInvalidInput, since no reader would take it back.
  Acad::ErrorStatus writeString(AcDb::DxfCode code, const char* value) override;
  Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override;
  Acad::ErrorStatus writeBoolean(AcDb::DxfCode code, Adesk::Boolean value) override;
  Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int prec = kDfltPrec) override;
  Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value,
                                 int prec = kDfltPrec) override;
  Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value,
                                 int prec = kDfltPrec) override;
  Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& value,
                                  int prec = kDfltPrec) override;
  Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& value,
                                  int prec = kDfltPrec) override;
  Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& value,
                                 int prec = kDfltPrec) override;
  Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) override;
  // Upper-case hexadecimal of the bytes, one group for the whole chunk.
  Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary& value) override;
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) override;

 private:
  // The digits a write uses: its own precision, else the filer's (-1: shortest round trip).
  int digits(int prec) const;
  Acad::ErrorStatus reals(int code, const double* values, int count, int prec);
  void refuse(int code, const char* why);

  host::dxf::TagSink& m_sink;
  AcDbDatabase* m_db;
  std::string m_fault;
};

}  // namespace host::io
