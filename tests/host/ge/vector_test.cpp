#include "host/ge/vector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/ge/matrix3d.h"
#include "host/ge/point3d.h"
#include "tests/host/ge/ge_print.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct AngleCase {
  AcGeVector3d from, to, reference;
  double unsignedAngle;  // angleTo(to)
  double turnedAngle;    // angleTo(to, reference)
};
}  // namespace

TEST(Vector3d, AngleToRanges) {
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  const AngleCase cases[] = {
      {{1, 0, 0}, {1, 0, 0}, z, 0.0, 0.0},
      {{1, 0, 0}, {0, 1, 0}, z, kPi / 2, kPi / 2},
      {{1, 0, 0}, {-1, 1, 0}, z, 3 * kPi / 4, 3 * kPi / 4},
      {{1, 0, 0}, {-1, 0, 0}, z, kPi, kPi},
      {{1, 0, 0}, {-1, -1, 0}, z, 3 * kPi / 4, 5 * kPi / 4},
      {{1, 0, 0}, {0, -1, 0}, z, kPi / 2, 3 * kPi / 2},
      {{1, 0, 0}, {1, -1e-9, 0}, z, 1e-9, 2 * kPi - 1e-9},
      // Seen from the other side the turn runs the other way.
      {{1, 0, 0}, {0, 1, 0}, -z, kPi / 2, 3 * kPi / 2},
      {{0, 0, 2}, {0, 3, 0}, AcGeVector3d::kXAxis, kPi / 2, 3 * kPi / 2},
  };
  for (const AngleCase& c : cases) {
    const double a = c.from.angleTo(c.to);
    const double t = c.from.angleTo(c.to, c.reference);
    EXPECT_NEAR(a, c.unsignedAngle, 1e-12) << c.from << " to " << c.to;
    EXPECT_NEAR(t, c.turnedAngle, 1e-12) << c.from << " to " << c.to << " about " << c.reference;
    EXPECT_GE(a, 0.0);
    EXPECT_LE(a, kPi);
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 2 * kPi);
    // Turning back gives the rest of the turn, except for no turn at all.
    const double back = c.to.angleTo(c.from, c.reference);
    if (t > 0.0) {
      EXPECT_NEAR(back, 2 * kPi - t, 1e-12);
    }
  }
}

TEST(Vector3d, RotatingByAngleThenMinusAngleGivesBackTheVector) {
  const AcGeVector3d axes[] = {{0, 0, 1}, {1, 0, 0}, {1, 2, 3}, {-2, 0.5, 0}};
  const AcGeVector3d v(0.3, -1.7, 2.2);
  for (const AcGeVector3d& axis : axes) {
    for (double angle : {0.1, kPi / 2, 2.5, -1.0}) {
      AcGeVector3d r = v;
      r.rotateBy(angle, axis).rotateBy(-angle, axis);
      EXPECT_VECTOR_NEAR(r, v);
      // A rotation keeps the length and the component along the axis.
      AcGeVector3d once = v;
      once.rotateBy(angle, axis);
      EXPECT_NEAR(once.length(), v.length(), 1e-12);
      EXPECT_NEAR(once.dotProduct(axis.normal()), v.dotProduct(axis.normal()), 1e-12);
      // The turn seen from the axis is the angle itself.
      const double turned = v.orthoProject(axis).angleTo(once.orthoProject(axis), axis);
      EXPECT_NEAR(std::remainder(turned - angle, 2 * kPi), 0.0, 1e-9);
    }
  }
}

TEST(Vector3d, RotationFollowsTheRightHandRule) {
  AcGeVector3d v = AcGeVector3d::kXAxis;
  v.rotateBy(kPi / 2, AcGeVector3d::kZAxis);
  EXPECT_VECTOR_NEAR(v, AcGeVector3d::kYAxis);
  v.rotateBy(kPi / 2, AcGeVector3d::kXAxis);
  EXPECT_VECTOR_NEAR(v, AcGeVector3d::kZAxis);
}

TEST(Vector3d, NormalizeReportsZeroVectors) {
  AcGeError flag = AcGe::kOk;
  AcGeVector3d zero;
  zero.normalize(AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::k0This);
  EXPECT_TRUE(zero.isEqualTo(AcGeVector3d::kIdentity));
  AcGeVector3d v(3, 0, 4);
  v.normalize(AcGeContext::gTol, flag);
  EXPECT_EQ(flag, AcGe::kOk);
  EXPECT_VECTOR_NEAR(v, AcGeVector3d(0.6, 0, 0.8));
  EXPECT_TRUE(v.isUnitLength());
}

TEST(Vector3d, DirectionRelations) {
  struct Case {
    AcGeVector3d a, b;
    bool parallel, codirectional, perpendicular;
  };
  const Case cases[] = {
      {{1, 0, 0}, {5, 0, 0}, true, true, false},
      {{1, 0, 0}, {-5, 0, 0}, true, false, false},
      {{1, 1, 0}, {-1, 1, 0}, false, false, true},
      {{1, 2, 3}, {2, 4, 6}, true, true, false},
      {{1, 0, 0}, {1, 1e-6, 0}, false, false, false},
      {{1, 0, 0}, {0, 0, 0}, false, false, false},  // a zero vector has no direction
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.isParallelTo(c.b), c.parallel) << c.a << " " << c.b;
    EXPECT_EQ(c.a.isCodirectionalTo(c.b), c.codirectional) << c.a << " " << c.b;
    EXPECT_EQ(c.a.isPerpendicularTo(c.b), c.perpendicular) << c.a << " " << c.b;
  }
  // A wider tolerance accepts the nearly parallel pair.
  EXPECT_TRUE(AcGeVector3d(1, 0, 0).isParallelTo({1, 1e-6, 0}, AcGeTol(1e-10, 1e-5)));
}

TEST(Vector3d, PerpVectorFollowsTheArbitraryAxisRule) {
  EXPECT_VECTOR_NEAR(AcGeVector3d::kZAxis.perpVector(), AcGeVector3d::kXAxis);
  EXPECT_VECTOR_NEAR((-AcGeVector3d::kZAxis).perpVector(), AcGeVector3d(-1, 0, 0));
  EXPECT_VECTOR_NEAR(AcGeVector3d::kXAxis.perpVector(), AcGeVector3d(0, 1, 0));
  for (const AcGeVector3d n : {AcGeVector3d(1, 2, 3), AcGeVector3d(0.001, 0, 1),
                               AcGeVector3d(0, -7, 0.2)}) {
    const AcGeVector3d p = n.perpVector();
    EXPECT_TRUE(p.isUnitLength()) << n;
    EXPECT_NEAR(p.dotProduct(n), 0.0, 1e-12) << n;
  }
}

TEST(Vector3d, MirrorAndTransformKeepVectorsFreeOfTranslation) {
  AcGeVector3d v(1, 2, 3);
  v.mirror(AcGeVector3d(0, 0, 5));
  EXPECT_VECTOR_NEAR(v, AcGeVector3d(1, 2, -3));
  v.transformBy(AcGeMatrix3d::translation({10, 20, 30}));
  EXPECT_VECTOR_NEAR(v, AcGeVector3d(1, 2, -3));
  v.transformBy(AcGeMatrix3d::scaling(2.0, {5, 5, 5}));
  EXPECT_VECTOR_NEAR(v, AcGeVector3d(2, 4, -6));
}

TEST(Vector2d, AngleFromTheXAxis) {
  struct Case {
    AcGeVector2d v;
    double angle;
  };
  const Case cases[] = {{{1, 0}, 0.0},        {{1, 1}, kPi / 4},     {{0, 2}, kPi / 2},
                        {{-1, 0}, kPi},       {{0, -1}, 3 * kPi / 2}, {{1, -1e-12}, 2 * kPi - 1e-12}};
  for (const Case& c : cases) {
    EXPECT_NEAR(c.v.angle(), c.angle, 1e-12) << c.v.x << "," << c.v.y;
    EXPECT_LT(c.v.angle(), 2 * kPi);
  }
  AcGeVector2d r(2, 0);
  r.rotateBy(kPi / 3);
  EXPECT_NEAR(r.angle(), kPi / 3, 1e-12);
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo({-1, -1}), 3 * kPi / 4, 1e-12);
}

using VectorDeathTest = ::testing::Test;

TEST_F(VectorDeathTest, CoordinateIndexOutOfRangeAborts) {
  AcGeVector3d v;
  AcGePoint3d p;
  AcGeVector2d w;
  EXPECT_DEATH(v[3], "AcGeVector3d: coordinate index 3 out of range");
  EXPECT_DEATH(p[3], "AcGePoint3d: coordinate index 3 out of range");
  EXPECT_DEATH(w[2], "AcGeVector2d: coordinate index 2 out of range");
}
