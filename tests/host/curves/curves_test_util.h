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
#include "support/test_dxf_filer.h"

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
std::unique_ptr<T> dxfRoundTrip(const T& entity, testsupport::TestDxfFiler& filer) {
  EXPECT_EQ(entity.dxfOutFields(&filer), Acad::eOk);
  filer.rewind();
  auto copy = std::make_unique<T>();
  EXPECT_EQ(copy->dxfInFields(&filer), Acad::eOk);
  EXPECT_TRUE(filer.atEOF()) << "groups left unread";
  return copy;
}

}  // namespace curvetest
