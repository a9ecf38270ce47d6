#include "host/ge/matrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/ge/plane.h"
#include "host/ge/scale3d.h"
#include "tests/host/ge/ge_print.h"

namespace {
constexpr double kPi = std::numbers::pi;

struct TransformCase {
  std::string name;
  AcGeMatrix3d m;
  AcGePoint3d in, out;
  double det;
  bool uniScaledOrtho;
};

std::vector<TransformCase> transformCases() {
  const AcGePlane xz(AcGePoint3d(0, 2, 0), AcGeVector3d(0, 1, 0));  // the plane y = 2
  const AcGePlane diagonal(AcGePoint3d::kOrigin, AcGeVector3d(1, -1, 0));  // the plane x = y
  return {
      {"identity", AcGeMatrix3d::kIdentity, {1, 2, 3}, {1, 2, 3}, 1.0, true},
      {"translation", AcGeMatrix3d::translation({10, -5, 2}), {1, 2, 3}, {11, -3, 5}, 1.0, true},
      {"rotation about origin", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis), {1, 0, 7},
       {0, 1, 7}, 1.0, true},
      {"rotation about a centre", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, {5, 5, 0}),
       {6, 5, 0}, {5, 6, 0}, 1.0, true},
      {"half turn about a centre", AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis, {1, 1, 0}),
       {3, 1, 2}, {-1, 1, 2}, 1.0, true},
      {"rotation about a tilted axis",
       AcGeMatrix3d::rotation(2 * kPi / 3, AcGeVector3d(1, 1, 1), AcGePoint3d::kOrigin),
       {1, 0, 0}, {0, 1, 0}, 1.0, true},
      {"scaling about origin", AcGeMatrix3d::scaling(3.0), {1, -2, 0.5}, {3, -6, 1.5}, 27.0, true},
      {"scaling about a centre", AcGeMatrix3d::scaling(2.0, {1, 1, 1}), {2, 3, 1}, {3, 5, 1}, 8.0,
       true},
      {"mirroring in a plane", AcGeMatrix3d::mirroring(xz), {1, 5, 3}, {1, -1, 3}, -1.0, true},
      {"mirroring in the diagonal", AcGeMatrix3d::mirroring(diagonal), {3, 1, 2}, {1, 3, 2}, -1.0,
       true},
      {"mirroring through a point", AcGeMatrix3d::mirroring(AcGePoint3d(1, 2, 3)), {0, 0, 0},
       {2, 4, 6}, -1.0, true},
      {"non-uniform scale", AcGeScale3d(2, 3, 4), {1, 1, 1}, {2, 3, 4}, 24.0, false},
  };
}
}  // namespace

TEST(Matrix3d, TransformsPoints) {
  for (const TransformCase& c : transformCases()) {
    AcGePoint3d p = c.in;
    p.transformBy(c.m);
    EXPECT_POINT_NEAR(p, c.out);
    EXPECT_POINT_NEAR(c.m * c.in, c.out);
    EXPECT_NEAR(c.m.det(), c.det, 1e-9) << c.name;
    EXPECT_EQ(c.m.isUniScaledOrtho(), c.uniScaledOrtho) << c.name;
  }
}

TEST(Matrix3d, InverseUndoesEveryTransform) {
  const AcGePoint3d samples[] = {{0, 0, 0}, {1, 2, 3}, {-40, 7.5, 1e3}};
  for (const TransformCase& c : transformCases()) {
    AcGeMatrix3d inv;
    ASSERT_TRUE(c.m.inverse(inv)) << c.name;
    EXPECT_TRUE((c.m * inv).isEqualTo(AcGeMatrix3d::kIdentity, getest::kLoose)) << c.name;
    EXPECT_TRUE((inv * c.m).isEqualTo(AcGeMatrix3d::kIdentity, getest::kLoose)) << c.name;
    EXPECT_NEAR(inv.det() * c.m.det(), 1.0, 1e-9) << c.name;
    for (const AcGePoint3d& s : samples) {
      AcGePoint3d p = s;
      p.transformBy(c.m).transformBy(inv);
      EXPECT_POINT_NEAR(p, s);
    }
  }
}

TEST(Matrix3d, RotatingByAnAngleAndByMinusTheAngleCancel) {
  const AcGePoint3d centre(3, -2, 1);
  for (double a : {0.3, 1.0, kPi, -2.0}) {
    const AcGeMatrix3d there = AcGeMatrix3d::rotation(a, {0, 1, 1}, centre);
    const AcGeMatrix3d back = AcGeMatrix3d::rotation(-a, {0, 1, 1}, centre);
    EXPECT_TRUE((there * back).isEqualTo(AcGeMatrix3d::kIdentity, getest::kLoose)) << a;
    EXPECT_TRUE(back.isEqualTo(there.inverse(), getest::kLoose)) << a;
    // A rotation's inverse is its transpose in the linear part.
    AcGeMatrix3d linear = there;
    linear.entry[0][3] = linear.entry[1][3] = linear.entry[2][3] = 0.0;
    EXPECT_TRUE(linear.transpose().isEqualTo(linear.inverse(), getest::kLoose)) << a;
    // Two rotations by a equal one by 2a.
    EXPECT_TRUE((there * there)
                    .isEqualTo(AcGeMatrix3d::rotation(2 * a, {0, 1, 1}, centre), getest::kLoose));
  }
}

TEST(Matrix3d, ProductAppliesTheRightFactorFirst) {
  const AcGeMatrix3d move = AcGeMatrix3d::translation({10, 0, 0});
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
  const AcGePoint3d p(1, 0, 0);
  // Turn first, then move.
  EXPECT_POINT_NEAR((move * turn) * p, AcGePoint3d(10, 1, 0));
  // Move first, then turn.
  EXPECT_POINT_NEAR((turn * move) * p, AcGePoint3d(0, 11, 0));
  // Applying one after the other gives the same.
  AcGePoint3d q = p;
  q.transformBy(turn).transformBy(move);
  EXPECT_POINT_NEAR(q, (move * turn) * p);

  AcGeMatrix3d pre = turn;
  pre.preMultBy(move);
  EXPECT_TRUE(pre.isEqualTo(move * turn));
  AcGeMatrix3d post = turn;
  post.postMultBy(move);
  EXPECT_TRUE(post.isEqualTo(turn * move));
  AcGeMatrix3d product;
  product.setToProduct(move, turn);
  EXPECT_TRUE(product.isEqualTo(move * turn));
}

TEST(Matrix3d, RotationAboutACentreIsMoveTurnMoveBack) {
  const AcGePoint3d c(4, -1, 2);
  const AcGeVector3d axis(1, -2, 0.5);
  const double a = 0.7;
  const AcGeMatrix3d composed = AcGeMatrix3d::translation(c.asVector()) *
                                AcGeMatrix3d::rotation(a, axis) *
                                AcGeMatrix3d::translation(-c.asVector());
  EXPECT_TRUE(AcGeMatrix3d::rotation(a, axis, c).isEqualTo(composed, getest::kLoose));
  // Scaling likewise.
  const AcGeMatrix3d scaled = AcGeMatrix3d::translation(c.asVector()) *
                              AcGeMatrix3d::scaling(2.5) *
                              AcGeMatrix3d::translation(-c.asVector());
  EXPECT_TRUE(AcGeMatrix3d::scaling(2.5, c).isEqualTo(scaled, getest::kLoose));
}

TEST(Matrix3d, MirroringTwiceIsTheIdentity) {
  const AcGePlane tilted(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 1, -2));
  const AcGeMatrix3d m = AcGeMatrix3d::mirroring(tilted);
  EXPECT_TRUE((m * m).isEqualTo(AcGeMatrix3d::kIdentity, getest::kLoose));
  // Points of the plane stay, and a point off it lands as far on the other side.
  EXPECT_POINT_NEAR(m * AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3));
  const AcGePoint3d off(5, -1, 0);
  EXPECT_NEAR(tilted.signedDistanceTo(m * off), -tilted.signedDistanceTo(off), 1e-12);
}

TEST(Matrix3d, SingularMatricesAreReported) {
  AcGeMatrix3d flat = AcGeScale3d(1, 1, 0);
  AcGeMatrix3d ignored;
  EXPECT_FALSE(flat.inverse(ignored));
  EXPECT_TRUE(flat.isSingular());
  const AcGeMatrix3d before = flat;
  flat.invert();
  EXPECT_TRUE(flat.isEqualTo(before)) << "a singular matrix is left as it is";
  EXPECT_TRUE(flat.inverse().isEqualTo(before));
  // Small but regular scalings are not mistaken for singular ones.
  EXPECT_FALSE(AcGeMatrix3d::scaling(1e-6).isSingular());
}

TEST(Matrix3d, CoordinateSystems) {
  const AcGePoint3d origin(10, 20, 30);
  const AcGeVector3d x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
  AcGeMatrix3d m;
  m.setCoordSystem(origin, x, y, z);
  AcGePoint3d o;
  AcGeVector3d gx, gy, gz;
  m.getCoordSystem(o, gx, gy, gz);
  EXPECT_POINT_NEAR(o, origin);
  EXPECT_VECTOR_NEAR(gx, x);
  EXPECT_VECTOR_NEAR(gy, y);
  EXPECT_VECTOR_NEAR(gz, z);
  EXPECT_POINT_NEAR(m * AcGePoint3d(1, 2, 3), AcGePoint3d(8, 21, 33));
  EXPECT_VECTOR_NEAR(m.translation(), origin.asVector());

  // Aligning the world to that system is the same matrix; aligning it to itself is nothing.
  const AcGeMatrix3d align = AcGeMatrix3d::alignCoordSys(
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
      origin, x, y, z);
  EXPECT_TRUE(align.isEqualTo(m, getest::kLoose));
  const AcGeMatrix3d none = AcGeMatrix3d::alignCoordSys(origin, x, y, z, origin, x, y, z);
  EXPECT_TRUE(none.isEqualTo(AcGeMatrix3d::kIdentity, getest::kLoose));
  // Coordinates in one system land at the same coordinates in the other.
  const AcGePoint3d to(-3, 0, 1);
  const AcGeVector3d tx(0, 0, 2), ty(0, 2, 0), tz(-2, 0, 0);
  const AcGeMatrix3d across = AcGeMatrix3d::alignCoordSys(origin, x, y, z, to, tx, ty, tz);
  EXPECT_POINT_NEAR(across * (origin + x * 1 + y * 2 + z * 3), to + tx * 1 + ty * 2 + tz * 3);
}

TEST(Matrix3d, ScaleOfTheLinearPart) {
  EXPECT_NEAR(AcGeMatrix3d::scaling(4.0, {1, 2, 3}).scale(), 4.0, 1e-12);
  EXPECT_NEAR((AcGeMatrix3d::rotation(1.0, {1, 1, 0}) * AcGeMatrix3d::scaling(0.5)).scale(), 0.5,
              1e-12);
  AcGeMatrix3d m = AcGeMatrix3d::rotation(0.4, AcGeVector3d::kZAxis) *
                   static_cast<AcGeMatrix3d>(AcGeScale3d(2, 3, 5));
  EXPECT_NEAR(m.scale(), 5.0, 1e-12);
  EXPECT_TRUE(m.isScaledOrtho());
  EXPECT_FALSE(m.isUniScaledOrtho());
  AcGeScale3d s;
  s.removeScale(m);
  EXPECT_TRUE(s.isEqualTo(AcGeScale3d(2, 3, 5), getest::kLoose));
  EXPECT_TRUE(m.isEqualTo(AcGeMatrix3d::rotation(0.4, AcGeVector3d::kZAxis), getest::kLoose));
  const AcGeMatrix3d shear = [] {
    AcGeMatrix3d k;
    k.entry[0][1] = 0.5;
    return k;
  }();
  EXPECT_FALSE(shear.isScaledOrtho());
}

TEST(Matrix3d, ZeroAxisRotationIsTheIdentity) {
  EXPECT_TRUE(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kIdentity, {3, 3, 3})
                  .isEqualTo(AcGeMatrix3d::kIdentity));
}

using Matrix3dDeathTest = ::testing::Test;

TEST_F(Matrix3dDeathTest, EntryOutOfRangeAborts) {
  AcGeMatrix3d m;
  EXPECT_EQ(m(3, 3), 1.0);
  EXPECT_DEATH(m(4, 0), "AcGeMatrix3d: entry \\(4, 0\\) out of range");
}
