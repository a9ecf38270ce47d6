#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/db/curve_support.h"
#include "host/db/polyline.h"
#include "host/db/polyline_draw.h"
#include "host/ge/plane.h"
#include "host/gi/plineexpander.h"
#include "tests/host/curves/curves_test_util.h"

using curvetest::draw;
using curvetest::expectBoxNear;
using curvetest::expectPointNear;
using host::gi::Primitive;

namespace {
constexpr double kPi = std::numbers::pi;

struct V {
  double x, y, bulge = 0.0, sw = -1.0, ew = -1.0;
};

void fill(AcDbPolyline& pl, std::initializer_list<V> vertices, bool closed = false) {
  unsigned i = pl.numVerts();
  for (const V& v : vertices) pl.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge, v.sw, v.ew);
  pl.setClosed(closed);
}

// The outline point farthest from p, and the nearest.
double farthest(const Primitive& poly, const AcGePoint3d& p) {
  double d = 0.0;
  for (const AcGePoint3d& q : poly.points) d = std::max(d, q.distanceTo(p));
  return d;
}
double nearest(const Primitive& poly, const AcGePoint3d& p) {
  double d = 1e300;
  for (const AcGePoint3d& q : poly.points) d = std::min(d, q.distanceTo(p));
  return d;
}
}  // namespace

TEST(PolylineDraw, TheHostExpandsThePlinePrimitive) {
  AcDbPolyline pl;  // a polyline to draw starts the host if nothing else has
  EXPECT_EQ(host::gi::plineExpander(), &host::curves::expandPolyline);
}

TEST(PolylineDraw, ThinStraightSegmentsJoinAndArcsGoThroughThreePoints) {
  AcDbPolyline pl;
  fill(pl, {{0, 0}, {10, 0}, {10, 10, 1.0}, {0, 10}, {0, 20}});
  const auto prims = draw(pl);
  ASSERT_EQ(prims.size(), 3u);
  ASSERT_EQ(prims[0].kind, Primitive::Polyline);
  ASSERT_EQ(prims[0].points.size(), 3u);
  expectPointNear(prims[0].points[2], {10, 10, 0});
  ASSERT_EQ(prims[1].kind, Primitive::Arc);
  expectPointNear(prims[1].center, {5, 10, 0});
  EXPECT_NEAR(prims[1].radius, 5.0, 1e-9);
  expectPointNear(prims[1].pointAt(prims[1].sweep / 2), {5, 15, 0});  // bulging up
  ASSERT_EQ(prims[2].kind, Primitive::Polyline);
  ASSERT_EQ(prims[2].points.size(), 2u);
  expectPointNear(prims[2].points[0], {0, 10, 0});

  pl.reset(false, 0);
  fill(pl, {{0, 0}, {10, 0}, {10, 10}}, true);
  const auto closed = draw(pl);
  ASSERT_EQ(closed.size(), 1u);
  ASSERT_EQ(closed[0].points.size(), 4u);  // back to the first vertex
  expectPointNear(closed[0].points[3], {0, 0, 0});
}

// Wide straight segments: one quadrilateral each, centred on the segment.
struct QuadCase {
  V a, b;
  AcGePoint3d corners[4];
};

class PolylineWideLine : public testing::TestWithParam<QuadCase> {};

TEST_P(PolylineWideLine, IsAFilledQuadrilateralCentredOnTheSegment) {
  const QuadCase& c = GetParam();
  AcDbPolyline pl;
  fill(pl, {c.a, c.b});
  const auto prims = draw(pl);
  ASSERT_EQ(prims.size(), 1u);
  ASSERT_EQ(prims[0].kind, Primitive::Polygon);
  EXPECT_TRUE(prims[0].isFilled());
  ASSERT_EQ(prims[0].points.size(), 4u);
  for (int k = 0; k < 4; ++k) expectPointNear(prims[0].points[k], c.corners[k]);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PolylineWideLine,
    testing::Values(QuadCase{{0, 0, 0, 2, 2}, {10, 0}, {{0, 1, 0}, {10, 1, 0}, {10, -1, 0}, {0, -1, 0}}},
                    QuadCase{{0, 0, 0, 2, 4}, {10, 0}, {{0, 1, 0}, {10, 2, 0}, {10, -2, 0}, {0, -1, 0}}},
                    QuadCase{{0, 0, 0, 0, 2}, {0, 10}, {{0, 0, 0}, {-1, 10, 0}, {1, 10, 0}, {0, 0, 0}}}));

TEST(PolylineDraw, AClosedOutlineOfConstantWidthIsFourQuadrilateralsAndTheTraitsComeBack) {
  AcDbPolyline pl;
  fill(pl, {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true);
  pl.setConstantWidth(0.7);
  host::gi::Recorder recorder;
  pl.worldDraw(&recorder);
  const auto& prims = recorder.primitives();
  ASSERT_EQ(prims.size(), 4u);
  for (const Primitive& q : prims) {
    EXPECT_EQ(q.kind, Primitive::Polygon);
    EXPECT_TRUE(q.isFilled());
    ASSERT_EQ(q.points.size(), 4u);
    EXPECT_NEAR(q.points[0].distanceTo(q.points[3]), 0.7, 1e-12);  // across the start
    EXPECT_NEAR(q.points[1].distanceTo(q.points[2]), 0.7, 1e-12);  // across the end
  }
  expectPointNear(prims[3].points[0], {0.35, 5, 0});  // the closing side, running down: left is +x
  EXPECT_EQ(recorder.subEntityTraits().fillType(), kAcGiFillNever);
}

TEST(PolylineDraw, AWideArcIsARingSectorBetweenItsEdges) {
  AcDbPolyline pl;
  fill(pl, {{0, 0, 1.0, 1.0, 1.0}, {10, 0}});
  const auto prims = draw(pl);
  ASSERT_EQ(prims.size(), 1u);
  const Primitive& ring = prims[0];
  ASSERT_EQ(ring.kind, Primitive::Polygon);
  EXPECT_TRUE(ring.isFilled());
  EXPECT_NEAR(farthest(ring, {5, 0, 0}), 5.5, 1e-9);
  EXPECT_NEAR(nearest(ring, {5, 0, 0}), 4.5, 1e-9);
  EXPECT_EQ(ring.points.size(), 2u * (32 + 1));  // steps of π/32 over the half turn
  expectPointNear(ring.points.front(), {-0.5, 0, 0});
  expectPointNear(ring.points.back(), {0.5, 0, 0});
  for (const AcGePoint3d& p : ring.points) EXPECT_LE(p.y, 1e-9);  // the half below the chord

  AcDbExtents box;
  ASSERT_EQ(pl.getGeomExtents(box), Acad::eOk);
  expectBoxNear(box, {-0.5, -5.5, 0}, {10.5, 0, 0});
}

TEST(PolylineDraw, WidthBreaksTheRunOfThinSegments) {
  AcDbPolyline pl;
  fill(pl, {{0, 0}, {5, 0, 0, 1, 1}, {10, 0}, {15, 0}, {20, 0}});
  const auto prims = draw(pl);
  ASSERT_EQ(prims.size(), 3u);
  EXPECT_EQ(prims[0].kind, Primitive::Polyline);
  EXPECT_FALSE(prims[0].isFilled());
  EXPECT_EQ(prims[1].kind, Primitive::Polygon);
  EXPECT_EQ(prims[2].kind, Primitive::Polyline);
  EXPECT_EQ(prims[2].points.size(), 3u);
}

// The frame refills one scratch polyline: after an outline in its line width, grid lines added
// without widths show that width, there and back along the closed two-vertex polyline.
TEST(PolylineDraw, AScratchPolylineRefilledWithoutWidthsKeepsTheLastConstantWidth) {
  AcDbPolyline pl;
  fill(pl, {{25, 10}, {831, 10}, {831, 584}, {25, 584}}, true);
  pl.setConstantWidth(0.7);
  draw(pl);
  pl.reset(Adesk::kFalse, 0);
  fill(pl, {{35, 10}, {35, 584}}, true);
  const auto prims = draw(pl);
  ASSERT_EQ(prims.size(), 2u);
  for (const Primitive& q : prims) {
    ASSERT_EQ(q.kind, Primitive::Polygon);
    EXPECT_NEAR(q.points[0].distanceTo(q.points[3]), 0.7, 1e-12);
  }
  pl.setConstantWidth(0.25);  // the horizontal lines set their own
  EXPECT_NEAR(draw(pl)[0].points[0].distanceTo(draw(pl)[0].points[3]), 0.25, 1e-12);
}

TEST(PolylineDraw, ThePrimitiveDrawsTheSegmentsAskedFor) {
  AcDbPolyline pl;
  fill(pl, {{0, 0}, {1, 0}, {2, 0, 0.5}, {3, 0}, {4, 0}});
  host::gi::Recorder recorder;
  recorder.geometry().pline(pl, 1, 2);
  const auto& prims = recorder.primitives();
  ASSERT_EQ(prims.size(), 2u);
  expectPointNear(prims[0].points[0], {1, 0, 0});
  EXPECT_EQ(prims[1].kind, Primitive::Arc);
}

TEST(PolylineDraw, SaveAsDrawsTheSameWithoutThePrimitive) {
  AcDbPolyline pl;
  fill(pl, {{0, 0, 0.3, 1, 2}, {10, 0}, {10, 10, 0, 0.5, 0.5}, {0, 10}});
  host::gi::Recorder direct;
  pl.saveAs(&direct, AcDb::kR14Save);
  EXPECT_EQ(direct.unexpandedPlines(), 0u);
  curvetest::expectSameDrawing(direct.primitives(), draw(pl));
}

// Moving (turning, mirroring, scaling) and then drawing equals drawing and then moving.
class PolylineTransform : public testing::TestWithParam<AcGeMatrix3d> {};

TEST_P(PolylineTransform, ThenDrawEqualsDrawThenTransform) {
  const AcGeMatrix3d& m = GetParam();
  AcDbPolyline pl;
  fill(pl, {{0, 0, 0.4}, {10, 0, 0, 1, 3}, {10, 10, -0.7, 0.5, 0.5}, {0, 10}, {-5, 5, 1.0}}, true);
  const auto expected = curvetest::drawTransformed(pl, m);
  ASSERT_EQ(pl.transformBy(m), Acad::eOk);
  curvetest::expectSameDrawing(draw(pl), expected, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PolylineTransform,
    testing::Values(AcGeMatrix3d::translation({3, -4, 0}),
                    AcGeMatrix3d::rotation(kPi / 5, AcGeVector3d::kZAxis, {2, 1, 0}),
                    AcGeMatrix3d::scaling(2.5, {1, 1, 0}),
                    AcGeMatrix3d::mirroring(AcGePlane({0, 3, 0}, AcGeVector3d(1, 1, 0))),
                    AcGeMatrix3d::rotation(kPi / 3, AcGeVector3d(1, 0, 0)),
                    AcGeMatrix3d::mirroring(AcGePlane::kXYPlane) * AcGeMatrix3d::translation({0, 0, 2})));

TEST(PolylineTransform, IsRefusedWhenItWouldDistortTheArcs) {
  AcDbPolyline pl;
  fill(pl, {{0, 0}, {1, 0}});
  AcGeMatrix3d stretch;
  stretch.entry[0][0] = 2.0;
  EXPECT_EQ(pl.transformBy(stretch), Acad::eNotApplicable);
}

struct ExtentsCase {
  std::vector<V> vertices;
  bool closed;
  AcGePoint3d lo, hi;
};

class PolylineExtents : public testing::TestWithParam<ExtentsCase> {};

TEST_P(PolylineExtents, TakeWidthsAndBulgesIn) {
  const ExtentsCase& c = GetParam();
  AcDbPolyline pl;
  unsigned i = 0;
  for (const V& v : c.vertices) pl.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge, v.sw, v.ew);
  pl.setClosed(c.closed);
  AcDbExtents box;
  ASSERT_EQ(pl.getGeomExtents(box), Acad::eOk);
  expectBoxNear(box, c.lo, c.hi);
  // What is drawn lies within them.
  host::gi::Recorder recorder;
  pl.worldDraw(&recorder);
  const AcDbExtents drawn = recorder.extents();
  if (drawn.isValid()) {
    EXPECT_GE(drawn.minPoint().x, c.lo.x - 1e-9);
    EXPECT_LE(drawn.maxPoint().y, c.hi.y + 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PolylineExtents,
    testing::Values(ExtentsCase{{{0, 0, 0, 2, 2}, {10, 0}}, false, {0, -1, 0}, {10, 1, 0}},
                    ExtentsCase{{{0, 0, 0, 2, 4}, {10, 0}}, false, {0, -2, 0}, {10, 2, 0}},
                    ExtentsCase{{{0, 0, 1.0}, {10, 0}}, false, {0, -5, 0}, {10, 0, 0}},
                    ExtentsCase{{{0, 0, -1.0}, {10, 0}}, false, {0, 0, 0}, {10, 5, 0}},
                    ExtentsCase{{{0, 0, 0, 0.7, 0.7}, {10, 0, 0, 0.7, 0.7}, {10, 10, 0, 0.7, 0.7},
                                 {0, 10, 0, 0.7, 0.7}},
                                true, {-0.35, -0.35, 0}, {10.35, 10.35, 0}},
                    ExtentsCase{{{3, 4}}, false, {3, 4, 0}, {3, 4, 0}}));

TEST(PolylineExtents, AnEmptyPolylineHasNoneAndThicknessRaisesThem) {
  AcDbPolyline pl;
  AcDbExtents box;
  EXPECT_EQ(pl.getGeomExtents(box), Acad::eInvalidExtents);
  fill(pl, {{0, 0}, {2, 0}});
  pl.setThickness(3.0);
  ASSERT_EQ(pl.getGeomExtents(box), Acad::eOk);
  expectBoxNear(box, {0, 0, 0}, {2, 0, 3});
}
