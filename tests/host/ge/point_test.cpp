#include "host/ge/point3d.h"

#include <gtest/gtest.h>

#include <numbers>

#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"
#include "tests/host/ge/ge_print.h"

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

TEST(Point3d, ArithmeticWithVectors) {
  const AcGePoint3d p(1, 2, 3), q(4, 6, 3);
  EXPECT_VECTOR_NEAR(q - p, AcGeVector3d(3, 4, 0));
  EXPECT_POINT_NEAR(p + (q - p), q);
  EXPECT_POINT_NEAR(q - (q - p), p);
  EXPECT_DOUBLE_EQ(p.distanceTo(q), 5.0);
  EXPECT_POINT_NEAR(p * 2.0, AcGePoint3d(2, 4, 6));
  EXPECT_POINT_NEAR(2.0 * p, p * 2.0);
  EXPECT_POINT_NEAR(q / 2.0, AcGePoint3d(2, 3, 1.5));
  AcGePoint3d r = p;
  r += AcGeVector3d(1, 1, 1);
  r -= AcGeVector3d(0, 0, 2);
  EXPECT_POINT_NEAR(r, AcGePoint3d(2, 3, 2));
  r[2] = 9;
  EXPECT_EQ(r.z, 9);
  EXPECT_EQ(r[0], 2);
  EXPECT_POINT_NEAR(AcGePoint3d().setToSum(p, {1, 0, 0}), AcGePoint3d(2, 2, 3));
}

TEST(Point3d, RotateScaleMirrorAgreeWithTheirMatrices) {
  const AcGePoint3d p(3, -1, 2), centre(1, 1, 0);
  const AcGeVector3d axis(0.2, 0.3, 1);
  AcGePoint3d turned = p;
  turned.rotateBy(1.1, axis, centre);
  EXPECT_POINT_NEAR(turned, AcGeMatrix3d::rotation(1.1, axis, centre) * p);
  EXPECT_NEAR(turned.distanceTo(centre), p.distanceTo(centre), 1e-12);
  turned.rotateBy(-1.1, axis, centre);
  EXPECT_POINT_NEAR(turned, p);

  AcGePoint3d scaled = p;
  scaled.scaleBy(-0.5, centre);
  EXPECT_POINT_NEAR(scaled, AcGeMatrix3d::scaling(-0.5, centre) * p);

  const AcGePlane plane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis);
  AcGePoint3d mirrored = p;
  mirrored.mirror(plane);
  EXPECT_POINT_NEAR(mirrored, AcGePoint3d(3, -1, 0));
  EXPECT_POINT_NEAR(p.orthoProject(plane), AcGePoint3d(3, -1, 1));
}

TEST(Point3d, PlaneCoordinatesRoundTrip) {
  const AcGePlane planes[] = {
      AcGePlane::kXYPlane,
      AcGePlane(AcGePoint3d(5, 5, 5), AcGeVector3d(1, 2, 2)),
      AcGePlane(AcGePoint3d(0, 1, 0), AcGeVector3d(0, 0, 2), AcGeVector3d(3, 0, 0)),
  };
  for (const AcGePlane& plane : planes) {
    const AcGePoint2d uv(2.5, -4);
    const AcGePoint3d onPlane(plane, uv);
    EXPECT_TRUE(plane.isOn(onPlane, getest::kLoose)) << onPlane;
    const AcGePoint2d back = onPlane.convert2d(plane);
    EXPECT_NEAR(back.x, uv.x, 1e-9);
    EXPECT_NEAR(back.y, uv.y, 1e-9);
  }
  EXPECT_POINT_NEAR(AcGePoint3d(AcGePlane::kXYPlane, {1, 2}), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(AcGePoint3d(7, 8, 9).convert2d().x, 7);
}

TEST(Point2d, RotateAndScaleAboutAPoint) {
  AcGePoint2d p(2, 1);
  p.rotateBy(kPi / 2, AcGePoint2d(1, 1));
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  p.scaleBy(3, AcGePoint2d(1, 1));
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(1, 4), getest::kLoose)) << p;
  EXPECT_DOUBLE_EQ(AcGePoint2d(0, 0).distanceTo({3, 4}), 5.0);
}
