#include "host/ge/extents.h"

#include <gtest/gtest.h>

#include <numbers>

#include "host/ge/matrix3d.h"
#include "tests/host/ge/ge_print.h"

TEST(Extents, NewBoxIsEmptyUntilAPointArrives) {
  AcDbExtents box;
  EXPECT_FALSE(box.isValid());
  EXPECT_FALSE(box.contains(AcGePoint3d::kOrigin));
  box.expandBy({1, 1, 1});
  box.transformBy(AcGeMatrix3d::scaling(2.0));
  EXPECT_FALSE(box.isValid()) << "expanding or transforming nothing gives nothing";
  box.addPoint({3, -1, 2});
  EXPECT_TRUE(box.isValid());
  EXPECT_POINT_NEAR(box.minPoint(), AcGePoint3d(3, -1, 2));
  EXPECT_POINT_NEAR(box.maxPoint(), AcGePoint3d(3, -1, 2));
}

TEST(Extents, GrowsByPointsAndBoxes) {
  AcDbExtents box(AcGePoint3d(5, 0, 0), AcGePoint3d(0, 5, 1));
  EXPECT_POINT_NEAR(box.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_POINT_NEAR(box.maxPoint(), AcGePoint3d(5, 5, 1));
  box.addPoint({-2, 3, 0});
  box.addExt(AcDbExtents());  // an empty box adds nothing
  box.addExt(AcDbExtents(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 9, 3)));
  EXPECT_POINT_NEAR(box.minPoint(), AcGePoint3d(-2, 0, 0));
  EXPECT_POINT_NEAR(box.maxPoint(), AcGePoint3d(5, 9, 3));
  EXPECT_TRUE(box.contains({0, 9, 3}));
  EXPECT_FALSE(box.contains({0, 9.1, 3}));
  box.expandBy({1, -2, 0});
  EXPECT_POINT_NEAR(box.minPoint(), AcGePoint3d(-2, -2, 0));
  EXPECT_POINT_NEAR(box.maxPoint(), AcGePoint3d(6, 9, 3));
}

TEST(Extents, SetRefusesInvertedCorners) {
  AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
  EXPECT_FALSE(box.set({2, 0, 0}, {1, 1, 1}));
  EXPECT_POINT_NEAR(box.maxPoint(), AcGePoint3d(1, 1, 1));
  EXPECT_TRUE(box.set({-1, -1, -1}, {1, 1, 1}));
  EXPECT_POINT_NEAR(box.minPoint(), AcGePoint3d(-1, -1, -1));
}

TEST(Extents, TransformTakesTheBoxOfTheMovedCorners) {
  AcDbExtents box(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0));
  box.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis));
  EXPECT_POINT_NEAR(box.minPoint(), AcGePoint3d(-2, 0, 0));
  EXPECT_POINT_NEAR(box.maxPoint(), AcGePoint3d(0, 4, 0));
  // Moving the box equals the box of the moved points.
  const AcGeMatrix3d m = AcGeMatrix3d::translation({3, 3, 3}) * AcGeMatrix3d::scaling(-2.0);
  AcDbExtents moved(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
  moved.transformBy(m);
  const AcDbExtents expected(m * AcGePoint3d(1, 2, 3), m * AcGePoint3d(4, 5, 6));
  EXPECT_POINT_NEAR(moved.minPoint(), expected.minPoint());
  EXPECT_POINT_NEAR(moved.maxPoint(), expected.maxPoint());
}
