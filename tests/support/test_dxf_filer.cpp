#include "support/test_dxf_filer.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "host/ge/point2d.h"
#include "host/ge/scale3d.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"

namespace testsupport {

std::vector<int> TestDxfFiler::codes() const {
  std::vector<int> out;
  for (const Group& g : m_groups) out.push_back(g.code);
  return out;
}

std::string TestDxfFiler::text() const {
  std::ostringstream s;
  s.precision(17);
  for (const Group& g : m_groups) {
    s << g.code << ": ";
    switch (g.kind) {
      case Group::kString:
        s << g.text;
        break;
      case Group::kReal:
        s << g.real;
        break;
      case Group::kInt:
        s << g.integer;
        break;
      case Group::kPoint:
        s << g.point.x << ", " << g.point.y;
        if (!g.flat) s << ", " << g.point.z;
        break;
      case Group::kId:
        s << "id " << g.id.handle().str();
        break;
      case Group::kBinary:
        s << g.text.size() << " bytes";
        break;
    }
    s << "\n";
  }
  return s.str();
}

std::vector<DxfGroup> TestDxfFiler::all(int code) const {
  std::vector<Group> out;
  for (const Group& g : m_groups)
    if (g.code == code) out.push_back(g);
  return out;
}

std::vector<int> TestDxfFiler::codesOf(const char* subclass) const {
  std::vector<int> out;
  bool in = false;
  for (const Group& g : m_groups) {
    if (g.code == 100) {
      in = g.text == subclass;
      continue;
    }
    if (in) out.push_back(g.code);
  }
  return out;
}

int TestDxfFiler::find(int code, int n) const {
  for (size_t i = 0; i < m_groups.size(); ++i)
    if (m_groups[i].code == code && n-- == 0) return static_cast<int>(i);
  return -1;
}

void TestDxfFiler::skipNames() {
  while (m_pos < m_groups.size() && (m_groups[m_pos].code == 6 || m_groups[m_pos].code == 8))
    ++m_pos;
}

bool TestDxfFiler::atEndOfObject() {
  skipNames();
  return m_pos >= m_groups.size();
}

bool TestDxfFiler::atSubclassData(const char* name) {
  skipNames();
  if (m_pos >= m_groups.size()) return false;
  const Group& g = m_groups[m_pos];
  if (g.code != 100 || g.text != name) return false;
  ++m_pos;
  m_last = -1;
  return true;
}

Acad::ErrorStatus TestDxfFiler::readItem(resbuf* item) {
  skipNames();
  std::memset(&item->resval, 0, sizeof item->resval);
  if (m_pos >= m_groups.size()) return Acad::eEndOfObject;
  m_last = static_cast<long>(m_pos);
  const Group& g = m_groups[m_pos++];
  item->restype = static_cast<short>(g.code);
  switch (g.kind) {
    case Group::kString:
      item->resval.rstring = acutNewString(g.text.c_str());
      break;
    case Group::kReal:
      item->resval.rreal = g.real;
      break;
    case Group::kInt:
      if (resbufKind(g.code) == ResbufKind::Long)
        item->resval.rlong = static_cast<Adesk::Int32>(g.integer);
      else if (resbufKind(g.code) == ResbufKind::Int64)
        item->resval.mnInt64 = g.integer;
      else
        item->resval.rint = static_cast<short>(g.integer);
      break;
    case Group::kPoint:
      item->resval.rpoint[0] = g.point.x;
      item->resval.rpoint[1] = g.point.y;
      item->resval.rpoint[2] = g.point.z;
      break;
    case Group::kId:
      item->resval.rlname[0] = g.id.asOldId();
      break;
    case Group::kBinary:
      item->resval.rbinary.clen = static_cast<short>(g.text.size());
      item->resval.rbinary.buf = static_cast<char*>(std::malloc(g.text.size() + 1));
      std::memcpy(item->resval.rbinary.buf, g.text.data(), g.text.size());
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus TestDxfFiler::pushBackItem() {
  if (m_last < 0) return Acad::eNotApplicable;
  m_pos = static_cast<size_t>(m_last);
  m_last = -1;
  return Acad::eOk;
}

Acad::ErrorStatus TestDxfFiler::writeString(AcDb::DxfCode code, const char* value) {
  Group g;
  g.code = code;
  g.text = value ? value : "";
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writeInt16(AcDb::DxfCode code, Adesk::Int16 value) {
  return writeInt64(code, value);
}
Acad::ErrorStatus TestDxfFiler::writeInt32(AcDb::DxfCode code, Adesk::Int32 value) {
  return writeInt64(code, value);
}
Acad::ErrorStatus TestDxfFiler::writeInt64(AcDb::DxfCode code, Adesk::Int64 value) {
  Group g;
  g.code = code;
  g.kind = Group::kInt;
  g.integer = value;
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writeDouble(AcDb::DxfCode code, double value, int) {
  Group g;
  g.code = code;
  g.kind = Group::kReal;
  g.real = value;
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writePoint2d(AcDb::DxfCode code, const AcGePoint2d& value, int) {
  Group g;
  g.code = code;
  g.kind = Group::kPoint;
  g.point.set(value.x, value.y, 0.0);
  g.flat = true;
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writePoint3d(AcDb::DxfCode code, const AcGePoint3d& value, int) {
  Group g;
  g.code = code;
  g.kind = Group::kPoint;
  g.point = value;
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writeVector2d(AcDb::DxfCode code, const AcGeVector2d& v, int prec) {
  return writePoint2d(code, AcGePoint2d(v.x, v.y), prec);
}
Acad::ErrorStatus TestDxfFiler::writeVector3d(AcDb::DxfCode code, const AcGeVector3d& v, int prec) {
  return writePoint3d(code, AcGePoint3d(v.x, v.y, v.z), prec);
}
Acad::ErrorStatus TestDxfFiler::writeScale3d(AcDb::DxfCode code, const AcGeScale3d& s, int prec) {
  return writePoint3d(code, AcGePoint3d(s.sx, s.sy, s.sz), prec);
}

Acad::ErrorStatus TestDxfFiler::writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) {
  Group g;
  g.code = code;
  g.kind = Group::kId;
  g.id = id;
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writeBChunk(AcDb::DxfCode code, const ads_binary& value) {
  Group g;
  g.code = code;
  g.kind = Group::kBinary;
  if (value.buf && value.clen > 0) g.text.assign(value.buf, static_cast<std::size_t>(value.clen));
  m_groups.push_back(g);
  return filerStatus();
}

Acad::ErrorStatus TestDxfFiler::writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& value) {
  return writeString(code, value.str().c_str());
}

}  // namespace testsupport
