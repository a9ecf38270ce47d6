#pragma once
// A group-code filer over a list of groups in memory: what an object writes can be inspected
// and read back by the same or another object, and a test can hand it groups of its own. Object
// ids stay ids (the file layer's mapping of names and handles is not part of it), reals and
// points keep every bit, and, as with a drawing file, a group of another object is never
// reached: the list is one object's groups.
//
// The entity base's layer (8) and linetype (6) groups are left out when reading: turning names
// into ids is the file layer's business, and the entity then takes the drawing's current ones.
#include <string>
#include <vector>

#include "host/db/filers.h"
#include "host/ge/point3d.h"

namespace testsupport {

struct DxfGroup {
  enum Kind { kString, kReal, kInt, kPoint, kId, kBinary };
  int code = 0;
  Kind kind = kString;
  std::string text;  // a string, or a binary chunk's bytes
  double real = 0.0;
  long long integer = 0;
  AcGePoint3d point;
  bool flat = false;  // a point of two coordinates
  AcDbObjectId id;
};

class TestDxfFiler : public AcDbDxfFiler {
 public:
  using Group = DxfGroup;
  explicit TestDxfFiler(AcDbDatabase* db = nullptr) : m_db(db) {}

  const std::vector<Group>& groups() const { return m_groups; }
  std::vector<Group>& groups() { return m_groups; }  // for input made by hand
  std::vector<int> codes() const;
  // The groups of one code, in order.
  std::vector<Group> all(int code) const;
  // The codes after the subclass marker with this name, up to the next marker or the end.
  std::vector<int> codesOf(const char* subclass) const;
  // The groups as the drawing format's lines (code, value), for messages.
  std::string text() const;
  // Index of the n-th group of a code (from 0), or -1.
  int find(int code, int n = 0) const;
  void rewind() {
    m_pos = 0;
    m_last = -1;
    resetFilerStatus();
  }

  AcDbDatabase* database() const override { return m_db; }
  Acad::ErrorStatus readItem(resbuf* item) override;
  Acad::ErrorStatus pushBackItem() override;
  bool atSubclassData(const char* name) override;
  bool atEOF() override { return m_pos >= m_groups.size(); }
  bool atEndOfObject() override;

  Acad::ErrorStatus writeString(AcDb::DxfCode code, const char* value) override;
  Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override;
  Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override;
  Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override;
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
  Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary& value) override;
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) override;

 private:
  void skipNames();
  std::vector<Group> m_groups;
  size_t m_pos = 0;
  long m_last = -1;
  AcDbDatabase* m_db;
};

}  // namespace testsupport
