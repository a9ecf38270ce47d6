#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/db/polyline.h"
#include "tests/host/curves/curves_test_util.h"

using curvetest::expectPointNear;

namespace {
constexpr double kPi = std::numbers::pi;

struct V {
  double x, y, bulge = 0.0;
};

AcDbPolyline make(std::initializer_list<V> vertices, bool closed = false) {
  AcDbPolyline pl;
  unsigned i = 0;
  for (const V& v : vertices) EXPECT_EQ(pl.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge), Acad::eOk);
  pl.setClosed(closed);
  return pl;
}

double length(const AcDbPolyline& pl) {
  double end = 0.0, dist = 0.0;
  EXPECT_EQ(pl.getEndParam(end), Acad::eOk);
  EXPECT_EQ(pl.getDistAtParam(end, dist), Acad::eOk);
  return dist;
}
}  // namespace

// The arc a bulge stands for: tan of a quarter of the included angle, positive turning
// counter-clockwise, so that from left to right a positive bulge curves below the chord.
struct BulgeCase {
  AcGePoint2d a, b;
  double bulge;
  AcGePoint3d center;
  double radius;
  AcGePoint3d mid;
  double normalZ;
};

class PolylineBulge : public testing::TestWithParam<BulgeCase> {};

TEST_P(PolylineBulge, GivesTheArcThroughBothVertices) {
  const BulgeCase& c = GetParam();
  AcDbPolyline pl;
  pl.addVertexAt(0, c.a, c.bulge);
  pl.addVertexAt(1, c.b);
  ASSERT_EQ(pl.segType(0), AcDbPolyline::kArc);
  AcGeCircArc3d arc;
  ASSERT_EQ(pl.getArcSegAt(0, arc), Acad::eOk);
  expectPointNear(arc.center(), c.center);
  EXPECT_NEAR(arc.radius(), c.radius, 1e-9);
  EXPECT_NEAR(arc.normal().z, c.normalZ, 1e-12);
  EXPECT_NEAR(arc.sweepAngle(), 4.0 * std::atan(std::fabs(c.bulge)), 1e-12);
  expectPointNear(arc.startPoint(), {c.a.x, c.a.y, 0});
  expectPointNear(arc.endPoint(), {c.b.x, c.b.y, 0});

  AcGePoint3d mid;
  ASSERT_EQ(pl.getPointAtParam(0.5, mid), Acad::eOk);
  expectPointNear(mid, c.mid);
  EXPECT_NEAR(length(pl), c.radius * arc.sweepAngle(), 1e-9);
  AcGeLineSeg3d line;
  EXPECT_EQ(pl.getLineSegAt(0, line), Acad::eNotApplicable);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PolylineBulge,
    testing::Values(BulgeCase{{0, 0}, {10, 0}, 1.0, {5, 0, 0}, 5.0, {5, -5, 0}, 1.0},
                    BulgeCase{{0, 0}, {10, 0}, -1.0, {5, 0, 0}, 5.0, {5, 5, 0}, -1.0},
                    BulgeCase{{0, 0}, {10, 0}, 0.4, {5, 5.25, 0}, 7.25, {5, -2, 0}, 1.0},
                    BulgeCase{{0, 0}, {10, 0}, -0.4, {5, -5.25, 0}, 7.25, {5, 2, 0}, -1.0},
                    // A major arc: the centre lies beyond the chord.
                    BulgeCase{{0, 0}, {10, 0}, 1.6, {5, -2.4375, 0}, 5.5625, {5, -8, 0}, 1.0},
                    BulgeCase{{0, 0}, {0, 10}, 0.5, {-3.75, 5, 0}, 6.25, {2.5, 5, 0}, 1.0}));

TEST(PolylineSegments, SegTypeNamesEachKindOfSegment) {
  AcDbPolyline empty;
  EXPECT_EQ(empty.segType(0), AcDbPolyline::kEmpty);
  AcDbPolyline lone = make({{1, 1}});
  EXPECT_EQ(lone.segType(0), AcDbPolyline::kPoint);

  AcDbPolyline pl = make({{0, 0}, {10, 0, 0.5}, {10, 10}, {10, 10}});
  EXPECT_EQ(pl.segType(0), AcDbPolyline::kLine);
  EXPECT_EQ(pl.segType(1), AcDbPolyline::kArc);
  EXPECT_EQ(pl.segType(2), AcDbPolyline::kCoincident);
  EXPECT_EQ(pl.segType(3), AcDbPolyline::kPoint);  // the end of an open polyline
  EXPECT_EQ(pl.segType(4), AcDbPolyline::kEmpty);
  pl.setClosed(true);
  EXPECT_EQ(pl.segType(3), AcDbPolyline::kLine);  // the closing segment back to vertex 0

  AcGeLineSeg3d line;
  ASSERT_EQ(pl.getLineSegAt(3, line), Acad::eOk);
  expectPointNear(line.startPoint(), {10, 10, 0});
  expectPointNear(line.endPoint(), {0, 0, 0});
  AcGeCircArc3d arc;
  EXPECT_EQ(pl.getArcSegAt(0, arc), Acad::eNotApplicable);
  EXPECT_EQ(pl.getArcSegAt(9, arc), Acad::eInvalidIndex);
}

// Lengths along a polyline of a line, a half circle bulging to +x and another line.
struct DistCase {
  double dist, param;
  AcGePoint3d point;
};

class PolylineDistance : public testing::TestWithParam<DistCase> {
 protected:
  AcDbPolyline pl = make({{0, 0}, {10, 0, 1.0}, {10, 10}, {0, 10}});
};

TEST_P(PolylineDistance, PointsAndDistancesAgreeBothWays) {
  const DistCase& c = GetParam();
  AcGePoint3d p;
  ASSERT_EQ(pl.getPointAtDist(c.dist, p), Acad::eOk);
  expectPointNear(p, c.point);
  double dist = -1.0, param = -1.0;
  ASSERT_EQ(pl.getDistAtPoint(c.point, dist), Acad::eOk);
  EXPECT_NEAR(dist, c.dist, 1e-9);
  ASSERT_EQ(pl.getParamAtDist(c.dist, param), Acad::eOk);
  EXPECT_NEAR(param, c.param, 1e-9);
  ASSERT_EQ(pl.getParamAtPoint(c.point, param), Acad::eOk);
  EXPECT_NEAR(param, c.param, 1e-9);
}

constexpr double kHalf = 5.0 * kPi;  // the half circle of radius 5
INSTANTIATE_TEST_SUITE_P(
    Table, PolylineDistance,
    testing::Values(DistCase{0, 0, {0, 0, 0}}, DistCase{5, 0.5, {5, 0, 0}},
                    DistCase{10, 1, {10, 0, 0}}, DistCase{10 + kHalf / 2, 1.5, {15, 5, 0}},
                    DistCase{10 + kHalf, 2, {10, 10, 0}}, DistCase{14 + kHalf, 2.4, {6, 10, 0}},
                    DistCase{20 + kHalf, 3, {0, 10, 0}}));

TEST_F(PolylineDistance, RefusesDistancesAndPointsOffTheCurve) {
  AcGePoint3d p;
  double d = 0.0;
  EXPECT_EQ(pl.getPointAtDist(-0.5, p), Acad::eInvalidInput);
  EXPECT_EQ(pl.getPointAtDist(21 + kHalf, p), Acad::eInvalidInput);
  EXPECT_EQ(pl.getDistAtPoint({5, 5, 0}, d), Acad::eInvalidInput);
  EXPECT_EQ(pl.getPointAtParam(3.5, p), Acad::eInvalidInput);
  AcGeVector3d deriv;
  ASSERT_EQ(pl.getFirstDeriv(1.5, deriv), Acad::eOk);  // at the top of the half circle: upwards
  expectPointNear(AcGePoint3d::kOrigin + deriv, {0, kPi * 5, 0});
}

TEST(PolylineClosed, TheClosingSegmentCountsWithTheLastVertexBulge) {
  AcDbPolyline pl = make({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_NEAR(length(pl), 30.0, 1e-12);
  double area = 0.0;
  EXPECT_EQ(pl.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100.0, 1e-12);  // closed by its chord

  pl.setClosed(true);
  EXPECT_EQ(pl.numSegments(), 4u);
  EXPECT_NEAR(length(pl), 40.0, 1e-12);
  AcGePoint3d p, end;
  ASSERT_EQ(pl.getPointAtParam(3.5, p), Acad::eOk);
  expectPointNear(p, {0, 5, 0});
  ASSERT_EQ(pl.getEndPoint(end), Acad::eOk);
  expectPointNear(end, {0, 0, 0});

  pl.setBulgeAt(3, 1.0);  // the closing half circle bulges out to the left
  ASSERT_EQ(pl.getPointAtParam(3.5, p), Acad::eOk);
  expectPointNear(p, {-5, 5, 0});
  EXPECT_EQ(pl.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100.0 + kPi * 25.0 / 2.0, 1e-9);
  pl.setBulgeAt(3, -1.0);  // bulging into the square takes the half disc away
  EXPECT_EQ(pl.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100.0 - kPi * 25.0 / 2.0, 1e-9);
}

TEST(PolylineVertices, IndicesAreCheckedAndResetKeepsTheRest) {
  AcDbPolyline pl = make({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(pl.addVertexAt(5, AcGePoint2d(9, 9)), Acad::eInvalidIndex);
  EXPECT_EQ(pl.addVertexAt(0, AcGePoint2d(NAN, 0)), Acad::eInvalidInput);
  EXPECT_EQ(pl.removeVertexAt(3), Acad::eInvalidIndex);
  AcGePoint2d p;
  EXPECT_EQ(pl.getPointAt(7, p), Acad::eInvalidIndex);
  double b = 0.0;
  EXPECT_EQ(pl.setBulgeAt(3, 1.0), Acad::eInvalidIndex);
  EXPECT_EQ(pl.getBulgeAt(2, b), Acad::eOk);

  ASSERT_EQ(pl.addVertexAt(1, AcGePoint2d(0.5, 1)), Acad::eOk);  // inserted before index 1
  ASSERT_EQ(pl.getPointAt(1, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo({0.5, 1}));
  ASSERT_EQ(pl.removeVertexAt(0), Acad::eOk);
  ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
  EXPECT_TRUE(p.isEqualTo({0.5, 1}));

  pl.setClosed(true);
  pl.setElevation(3.0);
  pl.setConstantWidth(0.7);
  ASSERT_EQ(pl.reset(true, 2), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 2u);
  ASSERT_EQ(pl.reset(false, 0), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 0u);
  EXPECT_TRUE(pl.isClosed());
  EXPECT_EQ(pl.elevation(), 3.0);
  double w = 0.0;
  EXPECT_EQ(pl.getConstantWidth(w), Acad::eOk);
  EXPECT_EQ(w, 0.7);
}

TEST(PolylineWidths, VerticesWithoutWidthsTakeTheConstantWidth) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(10, 0), 0.0, 2.0, 3.0);
  double s = 0.0, e = 0.0, w = -1.0;
  ASSERT_EQ(pl.getWidthsAt(0, s, e), Acad::eOk);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(pl.getConstantWidth(w), Acad::eNotApplicable);  // vertex 1 is wider
  EXPECT_EQ(w, 0.0);
  EXPECT_TRUE(pl.hasWidth());

  // Setting the constant width gives up every vertex's own widths.
  ASSERT_EQ(pl.setConstantWidth(0.5), Acad::eOk);
  ASSERT_EQ(pl.getWidthsAt(1, s, e), Acad::eOk);
  EXPECT_EQ(s, 0.5);
  EXPECT_EQ(e, 0.5);
  EXPECT_EQ(pl.getConstantWidth(w), Acad::eOk);
  EXPECT_EQ(pl.setConstantWidth(-1.0), Acad::eInvalidInput);

  // The frame's scratch polyline: refilled after a reset without widths, its new vertices are
  // drawn in the width set last.
  pl.reset(false, 0);
  pl.addVertexAt(0, AcGePoint2d(0, 0), 0.0, -1.0, -1.0);
  pl.addVertexAt(1, AcGePoint2d(0, 5), 0.0, -1.0, -1.0);
  ASSERT_EQ(pl.getWidthsAt(1, s, e), Acad::eOk);
  EXPECT_EQ(s, 0.5);
  EXPECT_TRUE(pl.hasWidth());
  ASSERT_EQ(pl.setConstantWidth(0.0), Acad::eOk);
  EXPECT_FALSE(pl.hasWidth());

  // A negative width set on a vertex gives its own width up again.
  pl.setWidthsAt(0, 1.0, 1.0);
  EXPECT_TRUE(pl.hasWidth());
  pl.setWidthsAt(0, -1.0, -1.0);
  EXPECT_FALSE(pl.hasWidth());
  EXPECT_EQ(pl.setStartWidthAt(4, 1.0), Acad::eInvalidIndex);
}

TEST(PolylineNearest, ClosestPointsOnSegmentsAndExtendedEnds) {
  AcDbPolyline pl = make({{0, 0}, {10, 0, 1.0}, {10, 10}, {0, 10}});
  AcGePoint3d p;
  ASSERT_EQ(pl.getClosestPointTo({20, 5, 0}, p), Acad::eOk);
  expectPointNear(p, {15, 5, 0});
  ASSERT_EQ(pl.getClosestPointTo({-4, 3, 2}, p), Acad::eOk);
  expectPointNear(p, {0, 0, 0});
  ASSERT_EQ(pl.getClosestPointTo({-4, -3, 0}, p, Adesk::kTrue), Acad::eOk);
  expectPointNear(p, {-4, 0, 0});  // the first segment runs on backwards

  double param = 0.0;
  EXPECT_TRUE(pl.onSegAt(1, AcGePoint2d(15, 5), param));
  EXPECT_NEAR(param, 1.5, 1e-12);
  EXPECT_FALSE(pl.onSegAt(0, AcGePoint2d(15, 5), param));
  EXPECT_FALSE(pl.onSegAt(3, AcGePoint2d(0, 10), param));  // no segment 3 while open
}

TEST(PolylinePlane, VerticesLieInThePlaneOfTheNormalAtTheElevation) {
  AcDbPolyline pl = make({{2, 3}, {4, 3}});
  ASSERT_EQ(pl.setNormal({0, 0, -2}), Acad::eOk);
  pl.setElevation(4.0);
  AcGePoint3d p;
  ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
  // The object x axis of (0, 0, -1) is the world's −x (arbitrary-axis rule).
  expectPointNear(p, {-2, 3, -4});
  EXPECT_EQ(pl.setNormal({0, 0, 0}), Acad::eInvalidInput);
  AcGePoint3d start;
  ASSERT_EQ(pl.getStartPoint(start), Acad::eOk);
  double param = -1.0;
  ASSERT_EQ(pl.getParamAtPoint({-3, 3, -4}, param), Acad::eOk);
  EXPECT_NEAR(param, 0.5, 1e-12);
}
