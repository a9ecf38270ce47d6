#include "host/ge/circarc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"
#include "tests/host/ge/ge_print.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct ThreePointCase {
  std::string name;
  AcGePoint3d p1, p2, p3;
  AcGeVector3d normal;  // expected
  bool major;           // sweep more than a half turn
};

const ThreePointCase kThreePointCases[] = {
    {"counter-clockwise quarter", {1, 0, 0}, {0.7071067811865476, 0.7071067811865476, 0},
     {0, 1, 0}, {0, 0, 1}, false},
    {"clockwise quarter", {0, 1, 0}, {0.7071067811865476, 0.7071067811865476, 0}, {1, 0, 0},
     {0, 0, -1}, false},
    {"counter-clockwise over the angle zero", {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false},
    {"clockwise major arc", {10, 0, 0}, {5, -8, 0}, {0, 0, 0}, {0, 0, -1}, true},
    {"counter-clockwise major arc", {0, 0, 0}, {5, -8, 0}, {10, 0, 0}, {0, 0, 1}, true},
    {"shallow arc far from the origin", {1000, 2000, 0}, {1005, 2000.01, 0}, {1010, 2000, 0},
     {0, 0, -1}, false},
    {"arc in a vertical plane", {0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {0, 1, 0}, false},
    {"arc in a tilted plane", {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
     AcGeVector3d(1, 1, 1).normal(), true},
};

// The arc runs from p1 through p2 to p3.
void expectPassesInOrder(const AcGeCircArc3d& arc, const ThreePointCase& c) {
  SCOPED_TRACE(c.name);
  EXPECT_POINT_NEAR(arc.startPoint(), c.p1);
  EXPECT_POINT_NEAR(arc.endPoint(), c.p3);
  EXPECT_TRUE(arc.isOn(c.p2, getest::kLoose)) << c.p2;
  const double t = arc.paramOf(c.p2);
  EXPECT_GT(t, arc.startAng());
  EXPECT_LT(t, arc.endAng());
  EXPECT_POINT_NEAR(arc.evalPoint(t), c.p2);
}
}  // namespace

TEST(CircArc3d, ThroughThreePointsInOrder) {
  for (const ThreePointCase& c : kThreePointCases) {
    AcGeError err = AcGe::k0This;
    AcGeCircArc3d arc;
    arc.set(c.p1, c.p2, c.p3, err);
    ASSERT_EQ(err, AcGe::kOk) << c.name;
    expectPassesInOrder(arc, c);
    EXPECT_VECTOR_NEAR(arc.normal(), c.normal);
    EXPECT_NEAR(arc.refVec().dotProduct(arc.normal()), 0.0, 1e-12) << c.name;
    EXPECT_VECTOR_NEAR(arc.refVec(), arc.normal().perpVector());
    EXPECT_GE(arc.startAng(), 0.0) << c.name;
    EXPECT_LT(arc.startAng(), 2 * kPi) << c.name;
    EXPECT_EQ(arc.sweepAngle() > kPi, c.major) << c.name;
    // The centre is equally far from all three points.
    for (const AcGePoint3d& p : {c.p1, c.p2, c.p3})
      EXPECT_NEAR(arc.center().distanceTo(p), arc.radius(), 1e-9 * arc.radius()) << c.name;
    // The constructor builds the same arc.
    const AcGeCircArc3d built(c.p1, c.p2, c.p3);
    EXPECT_POINT_NEAR(built.center(), arc.center());
    EXPECT_DOUBLE_EQ(built.endAng(), arc.endAng());
  }
}

TEST(CircArc3d, ReversedPointsGiveTheSameCircleTheOtherWayRound) {
  for (const ThreePointCase& c : kThreePointCases) {
    const AcGeCircArc3d forward(c.p1, c.p2, c.p3), backward(c.p3, c.p2, c.p1);
    EXPECT_POINT_NEAR(forward.center(), backward.center());
    EXPECT_NEAR(forward.radius(), backward.radius(), 1e-9) << c.name;
    EXPECT_VECTOR_NEAR(forward.normal(), -backward.normal());
    EXPECT_NEAR(forward.sweepAngle(), backward.sweepAngle(), 1e-9) << c.name;
    EXPECT_POINT_NEAR(backward.startPoint(), c.p3);
  }
}

TEST(CircArc3d, ThreePointsThatGiveNoArcAreRejected) {
  struct Case {
    AcGePoint3d p1, p2, p3;
    AcGeError expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, AcGe::kLinearlyDependentArg1Arg2Arg3},
      {{0, 0, 0}, {20, 0, 0}, {10, 0, 0}, AcGe::kLinearlyDependentArg1Arg2Arg3},
      {{1, 1, 1}, {2, 2, 2}, {-3, -3, -3}, AcGe::kLinearlyDependentArg1Arg2Arg3},
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, AcGe::kEqualArg1Arg2},
      {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, AcGe::kEqualArg1Arg3},
      {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, AcGe::kEqualArg2Arg3},
  };
  const AcGeCircArc3d before(AcGePoint3d(7, 7, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                             2.0, 0.5, 1.5);
  for (const Case& c : cases) {
    AcGeCircArc3d arc = before;
    AcGeError err = AcGe::kOk;
    arc.set(c.p1, c.p2, c.p3, err);
    EXPECT_EQ(err, c.expected) << c.p1 << c.p2 << c.p3;
    EXPECT_POINT_NEAR(arc.center(), before.center());
    EXPECT_EQ(arc.radius(), before.radius());
    EXPECT_EQ(arc.startAng(), before.startAng());
    EXPECT_EQ(arc.endAng(), before.endAng());
  }
  // A point off the line by more than the tolerance makes an arc; within it, none.
  AcGeError err = AcGe::kOk;
  AcGeCircArc3d arc;
  arc.set({0, 0, 0}, {5, 0.01, 0}, {10, 0, 0}, err, AcGeTol(0.001, 1e-10));
  EXPECT_EQ(err, AcGe::kOk);
  arc.set({0, 0, 0}, {5, 0.01, 0}, {10, 0, 0}, err, AcGeTol(0.1, 1e-10));
  EXPECT_EQ(err, AcGe::kLinearlyDependentArg1Arg2Arg3);
}

// The bulge of a chord p1-p3 through T, taken from the arc's height, equals the tangent of a
// quarter of its sweep, the definition a polyline uses.
TEST(CircArc3d, HeightOverChordMatchesTheBulgeDefinition) {
  struct Case {
    AcGePoint3d t;
    double bulge;  // magnitude
  };
  const Case cases[] = {{{5, -2, 0}, 0.4}, {{5, 2, 0}, 0.4}, {{5, -8, 0}, 1.6}, {{5, 5, 0}, 1.0}};
  const AcGePoint3d p1(0, 0, 0), p3(10, 0, 0);
  for (const Case& c : cases) {
    const AcGeCircArc3d arc(p1, c.t, p3);
    const double d = arc.center().distanceTo(AcGePoint3d(5, 0, 0));
    const double h = arc.sweepAngle() < kPi ? arc.radius() - d : arc.radius() + d;
    EXPECT_NEAR(2 * h / 10.0, c.bulge, 1e-12) << c.t;
    EXPECT_NEAR(std::tan(arc.sweepAngle() / 4), c.bulge, 1e-12) << c.t;
  }
}

TEST(CircArc3d, AnglesAreKeptWithinOneTurn) {
  struct Case {
    double start, end, expectedEnd;
  };
  const Case cases[] = {
      {0.5, 1.5, 1.5},                   {1.5, 0.5, 0.5 + 2 * kPi},
      {0.0, 2 * kPi, 2 * kPi},           {0.0, 7.0, 2 * kPi},
      {3.0, 3.0, 3.0},                   {1.0, 1.0 - 4 * kPi - 0.25, 1.0 + 2 * kPi - 0.25},
  };
  for (const Case& c : cases) {
    AcGeCircArc3d arc;
    arc.setAngles(c.start, c.end);
    EXPECT_DOUBLE_EQ(arc.startAng(), c.start);
    EXPECT_NEAR(arc.endAng(), c.expectedEnd, 1e-12) << c.start << " " << c.end;
    EXPECT_GE(arc.sweepAngle(), 0.0);
    EXPECT_LE(arc.sweepAngle(), 2 * kPi);
  }
  const AcGeCircArc3d circle;
  EXPECT_TRUE(circle.isClosed());
  EXPECT_NEAR(circle.length(), 2 * kPi, 1e-12);
  EXPECT_FALSE(AcGeCircArc3d({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1, 0, 1).isClosed());
}

TEST(CircArc3d, IsOnAndClosestPoint) {
  // Upper half of the circle of radius 2 about (1, 1): from (3, 1) to (-1, 1).
  const AcGeCircArc3d arc(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0,
                          0.0, kPi);
  const AcGeTol tol(0.01, 1e-10);
  struct Case {
    AcGePoint3d p;
    bool on;
    AcGePoint3d closest;
  };
  const Case cases[] = {
      {{1, 3, 0}, true, {1, 3, 0}},            // top
      {{3, 1, 0}, true, {3, 1, 0}},            // start point
      {{3, 0.995, 0}, true, {3, 1, 0}},        // just past the start, within the tolerance
      {{3, 0.9, 0}, false, {3, 1, 0}},         // past the start
      {{1, -1, 0}, false, {3, 1, 0}},          // on the circle, outside the angles
      {{1, 3.005, 0}, true, {1, 3, 0}},        // just outside the radius
      {{1, 3.05, 0}, false, {1, 3, 0}},        // outside the radius
      {{1, 3, 0.005}, true, {1, 3, 0}},        // just off the plane
      {{1, 3, 0.5}, false, {1, 3, 0}},         // off the plane
      {{1, 1.5, 0}, false, {1, 3, 0}},         // inside, under the top
      {{-5, 0.9, 0}, false, {-1, 1, 0}},       // beyond the end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(arc.isOn(c.p, tol), c.on) << c.p;
    EXPECT_POINT_NEAR(arc.closestPointTo(c.p), c.closest);
    EXPECT_NEAR(arc.distanceTo(c.p), c.p.distanceTo(c.closest), 1e-12) << c.p;
  }
  // The centre is equally near to every point; the start is the answer.
  EXPECT_POINT_NEAR(arc.closestPointTo(AcGePoint3d(1, 1, 0)), arc.startPoint());
}

TEST(CircArc3d, TransformingTheArcEqualsTheArcThroughTransformedPoints) {
  const AcGeMatrix3d transforms[] = {
      AcGeMatrix3d::translation({5, -3, 2}),
      AcGeMatrix3d::rotation(0.8, AcGeVector3d::kZAxis, {2, 2, 0}),
      AcGeMatrix3d::rotation(1.3, AcGeVector3d(1, 0, 1), {0, 1, 0}),
      AcGeMatrix3d::scaling(2.5, {1, 0, 0}),
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 1, 0), AcGeVector3d(1, 1, 0))),
      AcGeMatrix3d::mirroring(AcGePoint3d(3, 3, 3)),
  };
  for (const ThreePointCase& c : kThreePointCases) {
    for (const AcGeMatrix3d& m : transforms) {
      AcGeCircArc3d moved(c.p1, c.p2, c.p3);
      moved.transformBy(m);
      const ThreePointCase image{c.name + " transformed", m * c.p1, m * c.p2, m * c.p3, {}, c.major};
      expectPassesInOrder(moved, image);
      // The centre of a shallow arc is badly conditioned in its three points, so the two
      // ways agree relative to the radius.
      const AcGeCircArc3d rebuilt(image.p1, image.p2, image.p3);
      const double near = 1e-9 * rebuilt.radius();
      EXPECT_LE(moved.center().distanceTo(rebuilt.center()), near) << image.name;
      EXPECT_NEAR(moved.radius(), rebuilt.radius(), near) << image.name;
      EXPECT_VECTOR_NEAR(moved.normal(), rebuilt.normal());
      EXPECT_NEAR(moved.sweepAngle(), rebuilt.sweepAngle(), 1e-9);
    }
  }
}

TEST(CircArc3d, ExplicitAxesAreMadeOrthonormal) {
  AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 3), AcGeVector3d(2, 0, 1), -4.0,
                    0.0, kPi / 2);
  EXPECT_VECTOR_NEAR(arc.normal(), AcGeVector3d::kZAxis);
  EXPECT_VECTOR_NEAR(arc.refVec(), AcGeVector3d::kXAxis);
  EXPECT_EQ(arc.radius(), 4.0);
  EXPECT_POINT_NEAR(arc.endPoint(), AcGePoint3d(0, 4, 0));
  arc.setAxes(AcGeVector3d::kZAxis, AcGeVector3d::kZAxis);  // reference along the normal
  EXPECT_VECTOR_NEAR(arc.refVec(), AcGeVector3d::kXAxis);
  arc.setCenter({1, 1, 1}).setRadius(1.0);
  EXPECT_POINT_NEAR(arc.startPoint(), AcGePoint3d(2, 1, 1));
  AcGePlane plane;
  arc.getPlane(plane);
  EXPECT_TRUE(plane.isOn(arc.evalPoint(0.3)));
}
