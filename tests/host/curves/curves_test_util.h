#pragma once
// Helpers of the curve tests: a group-code filer that keeps its groups in memory, drawing an
// entity into a recorder, and filing round trips.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/filers.h"
#include "host/db/memfiler.h"
#include "host/ge/extents.h"
#include "host/ge/matrix3d.h"
#include "host/ge/tol.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/scale3d.h"
#include "host/ge/vector2d.h"
#include "host/gi/recorder.h"

namespace curvetest {

inline void expectPointNear(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  EXPECT_NEAR(a.x, b.x, tol) << "x";
  EXPECT_NEAR(a.y, b.y, tol) << "y";
  EXPECT_NEAR(a.z, b.z, tol) << "z";
}

inline void expectBoxNear(const AcDbExtents& box, const AcGePoint3d& lo, const AcGePoint3d& hi,
                          double tol = 1e-9) {
  ASSERT_TRUE(box.isValid());
  expectPointNear(box.minPoint(), lo, tol);
  expectPointNear(box.maxPoint(), hi, tol);
}

// A DXF filer over a list of groups in memory: what is written can be looked at and read back.
// Points are one group each, as the reading side of a filer gives them.
class MemoryDxfFiler : public AcDbDxfFiler {
 public:
  struct Group {
    int code = 0;
    double v[3] = {0, 0, 0};
    long long integer = 0;
    std::string text;
    Adesk::IntPtr id = 0;
    bool isId = false;  // written as an object id: read back as one, whatever the code
  };
  std::vector<Group> groups;

  void rewind() { m_pos = 0; resetFilerStatus(); }
  // The codes in order, and the groups of one code.
  std::vector<int> codes() const {
    std::vector<int> out;
    for (const Group& g : groups) out.push_back(g.code);
    return out;
  }
  std::vector<Group> all(int code) const {
    std::vector<Group> out;
    for (const Group& g : groups)
      if (g.code == code) out.push_back(g);
    return out;
  }
  // The codes after the subclass marker with this name, up to the next marker or the end.
  std::vector<int> codesOf(const char* subclass) const {
    std::vector<int> out;
    bool in = false;
    for (const Group& g : groups) {
      if (g.code == 100) {
        in = g.text == subclass;
        continue;
      }
      if (in) out.push_back(g.code);
    }
    return out;
  }

  Acad::ErrorStatus readItem(resbuf* item) override {
    if (m_pos >= groups.size()) return Acad::eEndOfFile;
    const Group& g = groups[m_pos++];
    item->restype = static_cast<short>(g.code);
    item->rbnext = nullptr;
    if (g.isId) {
      item->resval.rlname[0] = g.id;
      item->resval.rlname[1] = 0;
      return Acad::eOk;
    }
    switch (resbufKind(g.code)) {
      case ResbufKind::Real: item->resval.rreal = g.v[0]; break;
      case ResbufKind::Point: std::memcpy(item->resval.rpoint, g.v, sizeof g.v); break;
      case ResbufKind::Short: item->resval.rint = static_cast<short>(g.integer); break;
      case ResbufKind::Long: item->resval.rlong = static_cast<Adesk::Int32>(g.integer); break;
      case ResbufKind::Int64: item->resval.mnInt64 = g.integer; break;
      case ResbufKind::String: item->resval.rstring = acutNewString(g.text.c_str()); break;
      case ResbufKind::Name: item->resval.rlname[0] = g.id; item->resval.rlname[1] = 0; break;
      default: break;
    }
    return Acad::eOk;
  }
  Acad::ErrorStatus pushBackItem() override {
    if (m_pos > 0) --m_pos;
    return Acad::eOk;
  }
  bool atSubclassData(const char* name) override {
    if (m_pos < groups.size() && groups[m_pos].code == 100 && groups[m_pos].text == name) {
      ++m_pos;
      return true;
    }
    return false;
  }
  bool atEOF() override { return m_pos >= groups.size(); }
  bool atEndOfObject() override { return m_pos >= groups.size(); }

  Acad::ErrorStatus writeString(AcDb::DxfCode code, const char* value) override {
    Group g;
    g.code = code;
    g.text = value ? value : "";
    return add(g);
  }
  Acad::ErrorStatus writeInt16(AcDb::DxfCode code, Adesk::Int16 value) override { return integer(code, value); }
  Acad::ErrorStatus writeInt32(AcDb::DxfCode code, Adesk::Int32 value) override { return integer(code, value); }
  Acad::ErrorStatus writeInt64(AcDb::DxfCode code, Adesk::Int64 value) override { return integer(code, value); }
  Acad::ErrorStatus writeDouble(AcDb::DxfCode code, double value, int) override {
    return reals(code, value, 0, 0);
  }
  Acad::ErrorStatus writePoint2d(AcDb::DxfCode code, const AcGePoint2d& p, int) override {
    return reals(code, p.x, p.y, 0);
  }
  Acad::ErrorStatus writePoint3d(AcDb::DxfCode code, const AcGePoint3d& p, int) override {
    return reals(code, p.x, p.y, p.z);
  }
  Acad::ErrorStatus writeVector2d(AcDb::DxfCode code, const AcGeVector2d& v, int) override {
    return reals(code, v.x, v.y, 0);
  }
  Acad::ErrorStatus writeVector3d(AcDb::DxfCode code, const AcGeVector3d& v, int) override {
    return reals(code, v.x, v.y, v.z);
  }
  Acad::ErrorStatus writeScale3d(AcDb::DxfCode code, const AcGeScale3d& s, int) override {
    return reals(code, s.sx, s.sy, s.sz);
  }
  Acad::ErrorStatus writeObjectId(AcDb::DxfCode code, const AcDbObjectId& id) override {
    Group g;
    g.code = code;
    g.id = id.asOldId();
    g.isId = true;
    return add(g);
  }
  Acad::ErrorStatus writeBChunk(AcDb::DxfCode code, const ads_binary&) override {
    Group g;
    g.code = code;
    return add(g);
  }
  Acad::ErrorStatus writeAcDbHandle(AcDb::DxfCode code, const AcDbHandle& h) override {
    Group g;
    g.code = code;
    g.text = h.str();
    return add(g);
  }

 private:
  Acad::ErrorStatus add(const Group& g) {
    groups.push_back(g);
    return Acad::eOk;
  }
  Acad::ErrorStatus integer(int code, long long value) {
    Group g;
    g.code = code;
    g.integer = value;
    return add(g);
  }
  Acad::ErrorStatus reals(int code, double x, double y, double z) {
    Group g;
    g.code = code;
    g.v[0] = x;
    g.v[1] = y;
    g.v[2] = z;
    return add(g);
  }
  size_t m_pos = 0;
};

// What the entity draws, in world coordinates.
inline std::vector<host::gi::Primitive> draw(AcDbEntity& entity) {
  host::gi::Recorder recorder;
  entity.worldDraw(&recorder);
  return recorder.takePrimitives();
}

// What the entity draws with the matrix pushed first: its drawing, transformed.
inline std::vector<host::gi::Primitive> drawTransformed(AcDbEntity& entity, const AcGeMatrix3d& m) {
  host::gi::Recorder recorder;
  recorder.geometry().pushModelTransform(m);
  entity.worldDraw(&recorder);
  return recorder.takePrimitives();
}

inline bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
  return a.distanceTo(b) <= tol;
}

// Two drawings show the same shapes: primitives of the same kinds in the same order, polylines
// through the same points, polygons with the same corners (in any order: a mirror reverses
// them), circles and arcs over the same points (an arc's ends in either order).
inline void expectSameDrawing(const std::vector<host::gi::Primitive>& a,
                              const std::vector<host::gi::Primitive>& b, double tol = 1e-9) {
  using host::gi::Primitive;
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("primitive " + std::to_string(i));
    const Primitive &p = a[i], &q = b[i];
    ASSERT_EQ(p.kind, q.kind);
    EXPECT_EQ(p.fill, q.fill);
    switch (p.kind) {
      case Primitive::Polyline:
        ASSERT_EQ(p.points.size(), q.points.size());
        for (size_t k = 0; k < p.points.size(); ++k) expectPointNear(p.points[k], q.points[k], tol);
        break;
      case Primitive::Polygon:
        ASSERT_EQ(p.points.size(), q.points.size());
        for (const AcGePoint3d& x : p.points) {
          bool found = false;
          for (const AcGePoint3d& y : q.points) found = found || samePoint(x, y, tol);
          EXPECT_TRUE(found) << x.x << ", " << x.y << ", " << x.z;
        }
        break;
      case Primitive::Circle:
      case Primitive::Arc:
        expectPointNear(p.center, q.center, tol);
        EXPECT_NEAR(p.radius, q.radius, tol);
        EXPECT_NEAR(p.sweep, q.sweep, 1e-9);
        EXPECT_TRUE(p.normal.isParallelTo(q.normal, AcGeTol(tol, 1e-9)));
        expectPointNear(p.pointAt(p.sweep / 2), q.pointAt(q.sweep / 2), tol);
        if (p.kind == Primitive::Arc) {
          const bool same = samePoint(p.startPoint(), q.startPoint(), tol) &&
                            samePoint(p.endPoint(), q.endPoint(), tol);
          const bool swapped = samePoint(p.startPoint(), q.endPoint(), tol) &&
                               samePoint(p.endPoint(), q.startPoint(), tol);
          EXPECT_TRUE(same || swapped);
        }
        break;
      default: break;
    }
  }
}

// The entity's binary record.
inline std::string dwgBytes(const AcDbEntity& entity) {
  host::db::MemoryDwgFiler filer;
  EXPECT_EQ(entity.dwgOutFields(&filer), Acad::eOk);
  return filer.bytes();
}

// A new entity of the class T read from the entity's binary record.
template <class T>
std::unique_ptr<T> dwgRoundTrip(const T& entity) {
  host::db::MemoryDwgFiler filer;
  EXPECT_EQ(entity.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto copy = std::make_unique<T>();
  EXPECT_EQ(copy->dwgInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEnd());
  return copy;
}

// A new entity of the class T read from the entity's DXF groups; the groups are kept.
template <class T>
std::unique_ptr<T> dxfRoundTrip(const T& entity, MemoryDxfFiler& filer) {
  EXPECT_EQ(entity.dxfOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto copy = std::make_unique<T>();
  EXPECT_EQ(copy->dxfInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEOF()) << "groups left unread";
  return copy;
}

}  // namespace curvetest
