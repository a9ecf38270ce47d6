// Boundaries in a drawing: the edges that recorded primitives give, and which objects a
// boundary found in model space is made of.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/ed/boundary_loop.h"
#include "host/ed/boundary_scene.h"
#include "hostcmds_fixture.h"

namespace hostcmdtest {
namespace {
using host::ed::BoundaryEdge;
using host::ed::BoundaryScene;
using host::ed::FoundBoundary;
using host::gi::Primitive;
constexpr double kPi = std::numbers::pi;

Primitive roundPrimitive(Primitive::Kind kind, double sweep, AcGeVector3d normal = AcGeVector3d::kZAxis,
                         AcGiArcType type = kAcGiArcSimple) {
  Primitive p;
  p.kind = kind;
  p.center = {1, 1, 0};
  p.radius = 2;
  p.normal = normal;
  p.startVector = AcGeVector3d::kXAxis;
  p.sweep = sweep;
  p.arcType = type;
  return p;
}

Primitive textPrimitive() {
  Primitive p;
  p.kind = Primitive::Text;
  p.text = "ABC";
  p.height = 1.0;
  p.width = 3.0;
  return p;
}

Primitive pointsPrimitive(Primitive::Kind kind) {
  Primitive p;
  p.kind = kind;
  p.points = {{0, 0, 0}, {4, 0, 5}, {4, 3, 0}};
  return p;
}

TEST(BoundaryPrimitives, EdgesOfEachKind) {
  const struct {
    const char* name;
    Primitive primitive;
    size_t edges;
    double area;  // of the loop the edges make, when they close; NaN: they do not
  } cases[] = {
      {"polyline", pointsPrimitive(Primitive::Polyline), 2, NAN},
      {"polygon", pointsPrimitive(Primitive::Polygon), 3, 6.0},
      {"circle", roundPrimitive(Primitive::Circle, 2 * kPi), 2, 4 * kPi},
      {"circle seen from below", roundPrimitive(Primitive::Circle, 2 * kPi, -AcGeVector3d::kZAxis),
       2, -4 * kPi},
      {"small arc", roundPrimitive(Primitive::Arc, kPi / 2), 1, NAN},
      {"large arc in halves", roundPrimitive(Primitive::Arc, 1.5 * kPi), 2, NAN},
      {"full arc", roundPrimitive(Primitive::Arc, 2 * kPi), 2, 4 * kPi},
      {"sector", roundPrimitive(Primitive::Arc, kPi / 2, AcGeVector3d::kZAxis, kAcGiArcSector), 3,
       kPi},
      {"chord", roundPrimitive(Primitive::Arc, kPi, AcGeVector3d::kZAxis, kAcGiArcChord), 2,
       2 * kPi},
      {"tilted circle", roundPrimitive(Primitive::Circle, 2 * kPi, AcGeVector3d(0, 1, 1)), 0, NAN},
      {"text", textPrimitive(), 0, NAN},
  };
  for (const auto& c : cases) {
    std::vector<BoundaryEdge> edges;
    host::ed::appendPrimitiveEdges(c.primitive, 7, edges);
    ASSERT_EQ(edges.size(), c.edges) << c.name;
    for (size_t i = 0; i < edges.size(); ++i) {
      EXPECT_EQ(edges[i].source, 7);
      if (i > 0) {
        EXPECT_NEAR(edges[i].start.distanceTo(edges[i - 1].end), 0.0, 1e-12) << c.name;
      }
    }
    if (std::isnan(c.area)) continue;
    ASSERT_NEAR(edges.front().start.distanceTo(edges.back().end), 0.0, 1e-12) << c.name;
    std::vector<AcGePoint2d> v;
    std::vector<double> b;
    for (const BoundaryEdge& e : edges) {
      v.push_back(e.start);
      b.push_back(e.bulge);
    }
    EXPECT_NEAR(host::ed::loopArea(v, b), c.area, 1e-9) << c.name;
  }
}

class BoundaryInModelSpace : public HostCommandTest {
 protected:
  bool around(double x, double y, FoundBoundary& found) {
    return BoundaryScene::fromModelSpace().boundaryAround({x, y}, found);
  }
};

TEST_F(BoundaryInModelSpace, WholeObjectsOrOutlineOnly) {
  const AcDbObjectId inner = rectangle(2, 2, 4, 4);
  const AcDbObjectId outer = rectangle(0, 0, 10, 10);
  const AcDbObjectId ring = circle({20, 5}, 2);
  circle({30, 5}, 2);
  line({30, 0}, {30, 10});
  const AcDbObjectId lower = arc({50, 5}, 2, 180, 360), upper = arc({50, 5}, 2, 0, 180);

  const struct {
    const char* name;
    double x, y;
    double area;
    std::vector<AcDbObjectId> objects;
  } cases[] = {
      {"inside the inner rectangle", 3, 3, 4, {inner}},
      {"between the rectangles", 1, 1, 100, {outer}},  // no islands: the outer one whole
      {"circle", 20, 5, 4 * kPi, {ring}},
      {"half of a cut circle", 31, 5, 2 * kPi, {}},
      {"two arcs", 50, 5, 4 * kPi, {lower, upper}},
  };
  for (const auto& c : cases) {
    FoundBoundary found;
    ASSERT_TRUE(around(c.x, c.y, found)) << c.name;
    EXPECT_NEAR(found.area, c.area, 1e-9 * c.area) << c.name;
    std::vector<AcDbObjectId> got = found.objects, want = c.objects;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.name;
    EXPECT_TRUE(host::ed::loopContains(found.vertices, found.bulges, {c.x, c.y})) << c.name;
  }
  FoundBoundary none;
  EXPECT_FALSE(around(40, 40, none));
  EXPECT_FALSE(around(30, 12, none));
}

TEST_F(BoundaryInModelSpace, HatchesWipeoutsAndHiddenObjectsDoNotBound) {
  layer("HIDDEN", true, false);
  polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {}, "HIDDEN");
  auto* wipeout = new AcDbWipeout;
  AcGePoint2dArray corners;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
    corners.append(p);
  ASSERT_EQ(wipeout->setFrom(corners, AcGeVector3d::kZAxis), Acad::eOk);
  append(wipeout);
  auto* hatch = new AcDbHatch;
  AcGePoint2dArray v;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(0, 10)}) v.append(p);
  ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, v, AcGeDoubleArray()), Acad::eOk);
  ASSERT_EQ(hatch->setPattern(AcDbHatch::kPreDefined, "SOLID"), Acad::eOk);
  ASSERT_EQ(hatch->evaluateHatch(), Acad::eOk);
  append(hatch);
  FoundBoundary found;
  EXPECT_FALSE(around(2, 2, found));
}

}  // namespace
}  // namespace hostcmdtest
