#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/db/arc.h"
#include "host/db/circle.h"
#include "host/db/line.h"
#include "host/ge/plane.h"
#include "tests/host/curves/curves_test_util.h"

using curvetest::draw;
using curvetest::expectBoxNear;
using curvetest::expectPointNear;
using host::gi::Primitive;

namespace {
constexpr double kPi = std::numbers::pi;
const double kR2 = std::sqrt(0.5);

AcGePoint3dArray snaps(const AcDbEntity& e, AcDb::OsnapMode mode, const AcGePoint3d& pick,
                       const AcGePoint3d& last = AcGePoint3d::kOrigin) {
  AcGePoint3dArray points;
  AcDbIntArray ids;
  EXPECT_EQ(e.getOsnapPoints(mode, 0, pick, last, AcGeMatrix3d::kIdentity, points, ids), Acad::eOk);
  return points;
}

AcGePoint3dArray grips(const AcDbEntity& e) {
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  EXPECT_EQ(e.getGripPoints(points, modes, ids), Acad::eOk);
  return points;
}

AcDbIntArray indices(std::initializer_list<int> list) {
  AcDbIntArray a;
  for (int i : list) a.append(i);
  return a;
}
}  // namespace

TEST(Line, IsParametrisedByLengthFromItsStart) {
  AcDbLine line({0, 0, 0}, {8, 0, 0});
  double end = 0.0;
  ASSERT_EQ(line.getEndParam(end), Acad::eOk);
  EXPECT_EQ(end, 8.0);
  for (int k = 1; k <= 8; ++k) {  // dividing into eight parts
    AcGePoint3d p;
    ASSERT_EQ(line.getPointAtDist(k * 1.0, p), Acad::eOk);
    expectPointNear(p, {k * 1.0, 0, 0});
  }
  AcGePoint3d p;
  EXPECT_EQ(line.getPointAtDist(8.5, p), Acad::eInvalidInput);
  double d = 0.0;
  ASSERT_EQ(line.getDistAtPoint({3, 0, 0}, d), Acad::eOk);
  EXPECT_EQ(d, 3.0);
  EXPECT_EQ(line.getDistAtPoint({3, 1, 0}, d), Acad::eInvalidInput);
  ASSERT_EQ(line.getClosestPointTo({12, 5, 0}, p), Acad::eOk);
  expectPointNear(p, {8, 0, 0});
  ASSERT_EQ(line.getClosestPointTo({12, 5, 0}, p, Adesk::kTrue), Acad::eOk);
  expectPointNear(p, {12, 0, 0});
  AcGeVector3d deriv;
  ASSERT_EQ(line.getFirstDeriv(2.0, deriv), Acad::eOk);
  expectPointNear(AcGePoint3d::kOrigin + deriv, {1, 0, 0});

  EXPECT_EQ(line.setStartPoint({NAN, 0, 0}), Acad::eInvalidInput);
  EXPECT_EQ(line.setNormal({0, 0, 0}), Acad::eInvalidInput);
  ASSERT_EQ(line.setNormal({0, 0, 5}), Acad::eOk);
  expectPointNear(AcGePoint3d::kOrigin + line.normal(), {0, 0, 1});
}

TEST(Line, GripsSnapsAndDrawing) {
  AcDbLine line({0, 0, 0}, {10, 0, 0});
  const AcGePoint3dArray g = grips(line);
  ASSERT_EQ(g.length(), 3);
  expectPointNear(g[2], {5, 0, 0});
  ASSERT_EQ(line.moveGripPointsAt(indices({2}), {0, 1, 0}), Acad::eOk);  // the middle moves all
  expectPointNear(line.startPoint(), {0, 1, 0});
  expectPointNear(line.endPoint(), {10, 1, 0});
  ASSERT_EQ(line.moveGripPointsAt(indices({1}), {0, 1, 0}), Acad::eOk);
  expectPointNear(line.endPoint(), {10, 2, 0});
  EXPECT_EQ(line.moveGripPointsAt(indices({0, 3}), {5, 0, 0}), Acad::eInvalidIndex);
  expectPointNear(line.startPoint(), {0, 1, 0});  // nothing moved

  AcGePoint3dArray stretch;
  ASSERT_EQ(line.getStretchPoints(stretch), Acad::eOk);
  EXPECT_EQ(stretch.length(), 2);

  EXPECT_EQ(snaps(line, AcDb::kOsModeEnd, {}).length(), 2);
  expectPointNear(snaps(line, AcDb::kOsModeMid, {})[0], {5, 1.5, 0});
  EXPECT_EQ(snaps(line, AcDb::kOsModeCen, {}).length(), 0);
  // The foot of the perpendicular from the last point: (0, 1) + 69/101 (10, 1).
  expectPointNear(snaps(line, AcDb::kOsModePerp, {}, {5, 20, 0})[0], {690.0 / 101, 1 + 69.0 / 101, 0});
  EXPECT_EQ(snaps(line, AcDb::kOsModePerp, {}, {50, 20, 0}).length(), 0);  // beyond its end

  line.setThickness(2.0);
  const auto prims = draw(line);
  ASSERT_EQ(prims.size(), 4u);  // the line, its raised copy and the two edges between them
  AcDbExtents box;
  ASSERT_EQ(line.getGeomExtents(box), Acad::eOk);
  expectBoxNear(box, {0, 1, 0}, {10, 2, 2});
}

TEST(Line, AnyTransformationThenDrawEqualsDrawThenTransform) {
  AcGeMatrix3d shear;
  shear.entry[0][1] = 0.5;
  shear.entry[1][1] = 3.0;
  for (const AcGeMatrix3d& m : {shear, AcGeMatrix3d::rotation(1.0, {1, 2, 3}, {4, 5, 6})}) {
    AcDbLine line({1, 2, 3}, {-4, 5, 6});
    const auto expected = curvetest::drawTransformed(line, m);
    ASSERT_EQ(line.transformBy(m), Acad::eOk);
    curvetest::expectSameDrawing(draw(line), expected);
  }
}

// Angles are kept in [0, 2π); the end parameter lies above the start.
struct AngleCase {
  double start, end;
  double keptStart, keptEnd, endParam;
};

class ArcAngles : public testing::TestWithParam<AngleCase> {};

TEST_P(ArcAngles, AreNormalisedAsThePlatformKeepsThem) {
  const AngleCase& c = GetParam();
  AcDbArc arc({0, 0, 0}, 2.0, 0.0, 1.0);
  ASSERT_EQ(arc.setStartAngle(c.start), Acad::eOk);
  ASSERT_EQ(arc.setEndAngle(c.end), Acad::eOk);
  EXPECT_NEAR(arc.startAngle(), c.keptStart, 1e-12);
  EXPECT_NEAR(arc.endAngle(), c.keptEnd, 1e-12);
  double p0 = 0.0, p1 = 0.0;
  ASSERT_EQ(arc.getStartParam(p0), Acad::eOk);
  ASSERT_EQ(arc.getEndParam(p1), Acad::eOk);
  EXPECT_NEAR(p0, c.keptStart, 1e-12);
  EXPECT_NEAR(p1, c.endParam, 1e-12);
  EXPECT_NEAR(arc.length(), 2.0 * (c.endParam - c.keptStart), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArcAngles,
    testing::Values(AngleCase{0, kPi / 2, 0, kPi / 2, kPi / 2},
                    AngleCase{-kPi / 2, kPi / 2, 3 * kPi / 2, kPi / 2, 5 * kPi / 2},
                    AngleCase{5 * kPi, 7 * kPi / 2, kPi, 3 * kPi / 2, 3 * kPi / 2},
                    AngleCase{1.0, 1.0, 1.0, 1.0, 1.0 + 2 * kPi}));

struct ArcBoxCase {
  double start, end;
  AcGePoint3d lo, hi;
};

class ArcExtents : public testing::TestWithParam<ArcBoxCase> {};

TEST_P(ArcExtents, FollowTheQuadrantsTheArcPasses) {
  const ArcBoxCase& c = GetParam();
  AcDbArc arc({0, 0, 0}, 10.0, c.start, c.end);
  AcDbExtents box;
  ASSERT_EQ(arc.getGeomExtents(box), Acad::eOk);
  expectBoxNear(box, c.lo, c.hi);
  host::gi::Recorder recorder;
  arc.worldDraw(&recorder);
  expectBoxNear(recorder.extents(), c.lo, c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArcExtents,
    testing::Values(ArcBoxCase{0, kPi / 2, {0, 0, 0}, {10, 10, 0}},
                    ArcBoxCase{kPi / 4, 3 * kPi / 4, {-10 * kR2, 10 * kR2, 0}, {10 * kR2, 10, 0}},
                    ArcBoxCase{3 * kPi / 2, kPi / 2, {0, -10, 0}, {10, 10, 0}},
                    ArcBoxCase{0.1, 0.05, {-10, -10, 0}, {10, 10, 0}}));

TEST(Arc, QueriesFollowItsAngles) {
  AcDbArc arc({1, 1, 0}, 5.0, 0.0, kPi);
  AcGePoint3d p;
  ASSERT_EQ(arc.getPointAtParam(kPi / 2, p), Acad::eOk);
  expectPointNear(p, {1, 6, 0});
  EXPECT_EQ(arc.getPointAtParam(kPi + 0.1, p), Acad::eInvalidInput);
  double d = 0.0;
  ASSERT_EQ(arc.getDistAtPoint({-4, 1, 0}, d), Acad::eOk);
  EXPECT_NEAR(d, 5 * kPi, 1e-9);
  ASSERT_EQ(arc.getClosestPointTo({1, -10, 0}, p), Acad::eOk);
  expectPointNear(p, {6, 1, 0});  // the nearer end
  ASSERT_EQ(arc.getClosestPointTo({1, -10, 0}, p, Adesk::kTrue), Acad::eOk);
  expectPointNear(p, {1, -4, 0});  // on the whole circle
  double area = 0.0;
  ASSERT_EQ(arc.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, kPi * 25 / 2, 1e-9);
  EXPECT_EQ(arc.setRadius(0.0), Acad::eInvalidInput);

  const auto prims = draw(arc);
  ASSERT_EQ(prims.size(), 1u);
  EXPECT_EQ(prims[0].kind, Primitive::Arc);
  EXPECT_NEAR(prims[0].sweep, kPi, 1e-12);
  expectPointNear(prims[0].startPoint(), {6, 1, 0});

  const AcGePoint3dArray quads = snaps(arc, AcDb::kOsModeQuad, {});
  ASSERT_EQ(quads.length(), 3);  // 0, 90 and 180 degrees lie on the upper half
  expectPointNear(snaps(arc, AcDb::kOsModeCen, {})[0], {1, 1, 0});
  expectPointNear(snaps(arc, AcDb::kOsModeMid, {})[0], {1, 6, 0});
}

TEST(Arc, GripsReshapeItThroughTheThreePoints) {
  AcDbArc arc({0, 0, 0}, 5.0, 0.0, kPi);
  const AcGePoint3dArray g = grips(arc);
  ASSERT_EQ(g.length(), 4);
  expectPointNear(g[2], {0, 5, 0});
  expectPointNear(g[3], {0, 0, 0});

  ASSERT_EQ(arc.moveGripPointsAt(indices({2}), {0, -2, 0}), Acad::eOk);
  expectPointNear(arc.center(), {0, -8.0 / 3.0, 0});
  EXPECT_NEAR(arc.radius(), 17.0 / 3.0, 1e-12);
  expectPointNear(grips(arc)[0], {5, 0, 0});

  // Dragged below the chord the arc turns the other way: as a counter-clockwise arc it now
  // runs from the old end to the old start.
  ASSERT_EQ(arc.moveGripPointsAt(indices({2}), {0, -8, 0}), Acad::eOk);
  expectPointNear(grips(arc)[2], {0, -5, 0});
  expectPointNear(grips(arc)[0], {-5, 0, 0});
  EXPECT_NEAR(arc.normal().z, 1.0, 1e-12);

  ASSERT_EQ(arc.moveGripPointsAt(indices({3}), {1, 1, 0}), Acad::eOk);  // the centre moves it
  expectPointNear(arc.center(), {1, 1, 0});
  EXPECT_EQ(arc.moveGripPointsAt(indices({0}), {5, -5, 0}), Acad::eInvalidInput);  // onto the mid
  expectPointNear(arc.center(), {1, 1, 0});  // left as it was
}

class ArcTransform : public testing::TestWithParam<AcGeMatrix3d> {};

TEST_P(ArcTransform, ThenDrawEqualsDrawThenTransform) {
  AcDbArc arc({2, 3, 0}, 4.0, 0.3, 2.0);
  const auto expected = curvetest::drawTransformed(arc, GetParam());
  ASSERT_EQ(arc.transformBy(GetParam()), Acad::eOk);
  curvetest::expectSameDrawing(draw(arc), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ArcTransform,
                         testing::Values(AcGeMatrix3d::translation({1, 2, 3}),
                                         AcGeMatrix3d::rotation(2.0, AcGeVector3d::kZAxis),
                                         AcGeMatrix3d::scaling(0.5, {1, 0, 0}),
                                         AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d::kXAxis)),
                                         AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 1, 0))));

TEST(Arc, AMirrorKeepsTheNormalAndSwapsTheEnds) {
  AcDbArc arc({0, 0, 0}, 10.0, 0.0, kPi / 2);
  ASSERT_EQ(arc.transformBy(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d::kXAxis))),
            Acad::eOk);
  EXPECT_NEAR(arc.normal().z, 1.0, 1e-12);
  EXPECT_NEAR(arc.startAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);
  AcGeMatrix3d stretch;
  stretch.entry[1][1] = 2.0;
  EXPECT_EQ(arc.transformBy(stretch), Acad::eNotApplicable);
}

TEST(Circle, PeriodicParameterGripsAndSnaps) {
  AcDbCircle circle({0, 0, 0}, AcGeVector3d::kZAxis, 10.0);
  AcGePoint3d p;
  ASSERT_EQ(circle.getPointAtParam(2 * kPi + kPi / 2, p), Acad::eOk);
  expectPointNear(p, {0, 10, 0});
  double param = 0.0;
  ASSERT_EQ(circle.getParamAtPoint({-10, 0, 0}, param), Acad::eOk);
  EXPECT_NEAR(param, kPi, 1e-12);
  ASSERT_EQ(circle.getPointAtParam(2 * kPi - 1e-15, p), Acad::eOk);
  ASSERT_EQ(circle.getParamAtPoint(p, param), Acad::eOk);
  EXPECT_NEAR(param, 0.0, 1e-12);  // where the circle closes: the start
  double area = 0.0;
  ASSERT_EQ(circle.getArea(area), Acad::eOk);
  EXPECT_NEAR(area, 100 * kPi, 1e-9);
  EXPECT_TRUE(circle.isClosed());
  EXPECT_EQ(circle.setRadius(-1.0), Acad::eInvalidInput);

  const AcGePoint3dArray g = grips(circle);
  ASSERT_EQ(g.length(), 5);
  expectPointNear(g[2], {0, 10, 0});
  ASSERT_EQ(circle.moveGripPointsAt(indices({2}), {0, 5, 0}), Acad::eOk);  // a quadrant: radius
  EXPECT_NEAR(circle.radius(), 15.0, 1e-12);
  ASSERT_EQ(circle.moveGripPointsAt(indices({0}), {1, 0, 0}), Acad::eOk);  // the centre: moves
  expectPointNear(circle.center(), {1, 0, 0});
  EXPECT_EQ(circle.moveGripPointsAt(indices({5}), {1, 0, 0}), Acad::eInvalidIndex);

  EXPECT_EQ(snaps(circle, AcDb::kOsModeQuad, {}).length(), 4);
  expectPointNear(snaps(circle, AcDb::kOsModeNear, {1, 30, 0})[0], {1, 15, 0});
  expectPointNear(snaps(circle, AcDb::kOsModeCen, {})[0], {1, 0, 0});
  const auto prims = draw(circle);
  ASSERT_EQ(prims.size(), 1u);
  EXPECT_EQ(prims[0].kind, Primitive::Circle);
}

TEST(Circle, ExtentsInATiltedPlaneAndUniformTransformsOnly) {
  AcDbCircle circle({0, 0, 0}, AcGeVector3d::kXAxis, 2.0);
  AcDbExtents box;
  ASSERT_EQ(circle.getGeomExtents(box), Acad::eOk);
  expectBoxNear(box, {0, -2, -2}, {0, 2, 2});

  AcGeMatrix3d stretch;
  stretch.entry[0][0] = 3.0;
  EXPECT_EQ(circle.transformBy(stretch), Acad::eNotApplicable);
  const AcGeMatrix3d m = AcGeMatrix3d::scaling(2.0, {1, 0, 0}) * AcGeMatrix3d::rotation(0.5, {0, 1, 0});
  const auto expected = curvetest::drawTransformed(circle, m);
  ASSERT_EQ(circle.transformBy(m), Acad::eOk);
  EXPECT_NEAR(circle.radius(), 4.0, 1e-12);
  curvetest::expectSameDrawing(draw(circle), expected);
}
