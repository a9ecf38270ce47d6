#include "host/ge/tol.h"

#include <gtest/gtest.h>

#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

TEST(Tolerance, GlobalDefaultsAreTenToTheMinusTen) {
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_EQ(AcGeContext::gTol.equalVector(), 1e-10);
  AcGeTol t;
  t.setEqualPoint(-0.5);
  EXPECT_EQ(t.equalPoint(), 0.5);
}

TEST(Tolerance, PointEqualityAtTheBoundary) {
  struct Case {
    double offset;  // distance along (3, 4, 0) / 5
    double tolerance;
    bool equal;
  };
  const Case cases[] = {
      {0.0, 1e-10, true},  {5e-11, 1e-10, true}, {2e-10, 1e-10, false},
      {0.5, 1.0, true},    {0.999, 1.0, true},   {1.001, 1.0, false},
      {0.1, 0.1001, true}, {0.1002, 0.1001, false},
  };
  const AcGePoint3d base(1000.0, -250.0, 3.0);
  for (const Case& c : cases) {
    AcGeTol tol;
    tol.setEqualPoint(c.tolerance);
    const AcGePoint3d moved = base + AcGeVector3d(0.6, 0.8, 0.0) * c.offset;
    EXPECT_EQ(base.isEqualTo(moved, tol), c.equal) << c.offset << " within " << c.tolerance;
    EXPECT_EQ(moved.isEqualTo(base, tol), c.equal) << "symmetry";
    // The 2-D point agrees with the 3-D one in the plane.
    EXPECT_EQ(base.convert2d().isEqualTo(moved.convert2d(), tol), c.equal);
  }
}

TEST(Tolerance, VectorToleranceIsSeparateFromPointTolerance) {
  const AcGeTol pointsLoose(1.0, 1e-10);
  EXPECT_TRUE(AcGePoint3d(0, 0, 0).isEqualTo({0.5, 0, 0}, pointsLoose));
  EXPECT_FALSE(AcGeVector3d(0, 0, 0).isEqualTo({0.5, 0, 0}, pointsLoose));
  const AcGeTol vectorsLoose(1e-10, 1.0);
  EXPECT_FALSE(AcGePoint3d(0, 0, 0).isEqualTo({0.5, 0, 0}, vectorsLoose));
  EXPECT_TRUE(AcGeVector3d(0, 0, 0).isEqualTo({0.5, 0, 0}, vectorsLoose));
}

TEST(Tolerance, ComparisonsWithoutToleranceUseTheGlobalOne) {
  const AcGeTol saved = AcGeContext::gTol;
  const AcGePoint3d a(0, 0, 0), b(1e-3, 0, 0);
  EXPECT_FALSE(a == b);
  AcGeContext::gTol.setEqualPoint(1e-2);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.isEqualTo(b));
  AcGeContext::gTol = saved;
  EXPECT_TRUE(a != b);
}
