#include "host/ge/lineseg3d.h"

#include <gtest/gtest.h>

#include <string>

#include "host/ge/matrix3d.h"
#include "tests/host/ge/ge_print.h"

TEST(LineSeg3d, BasicMeasures) {
  const AcGeLineSeg3d seg(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0));
  EXPECT_DOUBLE_EQ(seg.length(), 5.0);
  EXPECT_POINT_NEAR(seg.midPoint(), AcGePoint3d(2.5, 3, 0));
  EXPECT_VECTOR_NEAR(seg.direction(), AcGeVector3d(0.6, 0.8, 0));
  EXPECT_POINT_NEAR(seg.evalPoint(0.0), seg.startPoint());
  EXPECT_POINT_NEAR(seg.evalPoint(1.0), seg.endPoint());
  EXPECT_NEAR(seg.paramOf(seg.evalPoint(0.3)), 0.3, 1e-12);
  const AcGeLineSeg3d byVector(AcGePoint3d(1, 1, 0), AcGeVector3d(3, 4, 0));
  EXPECT_TRUE(byVector.isEqualTo(seg));
  EXPECT_VECTOR_NEAR(AcGeLineSeg3d(AcGePoint3d(2, 2, 2), AcGePoint3d(2, 2, 2)).direction(),
                     AcGeVector3d::kIdentity);
}

TEST(LineSeg3d, ClosestPointAndIsOn) {
  const AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  const AcGeTol one(1.0, 1e-10);
  struct Case {
    AcGePoint3d p, closest;
    bool onWithinOne;
  };
  const Case cases[] = {
      {{5, 0, 0}, {5, 0, 0}, true},     {{5, 0.9, 0}, {5, 0, 0}, true},
      {{5, 1.1, 0}, {5, 0, 0}, false},  {{5, 0, -0.5}, {5, 0, 0}, true},
      {{-0.6, 0.6, 0}, {0, 0, 0}, true},  // past the start, within 1 of it
      {{-1, 1, 0}, {0, 0, 0}, false},
      {{12, 0, 0}, {10, 0, 0}, false},  {{10.5, 0, 0}, {10, 0, 0}, true},
  };
  for (const Case& c : cases) {
    EXPECT_POINT_NEAR(seg.closestPointTo(c.p), c.closest);
    EXPECT_NEAR(seg.distanceTo(c.p), c.p.distanceTo(c.closest), 1e-12) << c.p;
    EXPECT_EQ(seg.isOn(c.p, one), c.onWithinOne) << c.p;
  }
  EXPECT_TRUE(seg.isOn({3, 0, 0}));
  EXPECT_FALSE(seg.isOn({3, 1e-6, 0}));
  // A segment of no length is its one point.
  const AcGeLineSeg3d dot(AcGePoint3d(2, 2, 0), AcGePoint3d(2, 2, 0));
  EXPECT_POINT_NEAR(dot.closestPointTo({9, 9, 9}), AcGePoint3d(2, 2, 0));
}

TEST(LineSeg3d, IntersectWith) {
  struct Case {
    std::string name;
    AcGeLineSeg3d a, b;
    bool meets;
    AcGePoint3d at;
  };
  const AcGeLineSeg3d base(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  auto seg = [](double x1, double y1, double z1, double x2, double y2, double z2) {
    return AcGeLineSeg3d(AcGePoint3d(x1, y1, z1), AcGePoint3d(x2, y2, z2));
  };
  const Case cases[] = {
      {"crossing", base, seg(3, -2, 0, 3, 2, 0), true, {3, 0, 0}},
      {"oblique crossing", seg(0, 0, 0, 4, 4, 0), seg(0, 4, 0, 4, 0, 0), true, {2, 2, 0}},
      {"touching with an end", base, seg(7, 0, 0, 7, 5, 0), true, {7, 0, 0}},
      {"end to end at an angle", base, seg(10, 0, 0, 12, 3, 0), true, {10, 0, 0}},
      {"collinear end to end", base, seg(10, 0, 0, 15, 0, 0), true, {10, 0, 0}},
      {"collinear end to start", base, seg(-4, 0, 0, 0, 0, 0), true, {0, 0, 0}},
      {"collinear overlap", base, seg(5, 0, 0, 15, 0, 0), false, {}},
      {"collinear apart", base, seg(11, 0, 0, 15, 0, 0), false, {}},
      {"parallel", base, seg(0, 1, 0, 10, 1, 0), false, {}},
      {"lines cross beyond the segment", base, seg(12, -1, 0, 12, 1, 0), false, {}},
      {"stops short", base, seg(5, 0.5, 0, 5, 3, 0), false, {}},
      {"skew in space", base, seg(5, -1, 1, 5, 1, 1), false, {}},
      {"crossing in space", seg(0, 0, 0, 2, 2, 2), seg(2, 0, 0, 0, 2, 2), true, {1, 1, 1}},
      {"degenerate on the other", base, seg(4, 0, 0, 4, 0, 0), true, {4, 0, 0}},
      {"degenerate off the other", base, seg(4, 1, 0, 4, 1, 0), false, {}},
  };
  for (const Case& c : cases) {
    for (bool swapped : {false, true}) {
      const AcGeLineSeg3d& first = swapped ? c.b : c.a;
      const AcGeLineSeg3d& second = swapped ? c.a : c.b;
      AcGePoint3d p(-99, -99, -99);
      EXPECT_EQ(first.intersectWith(second, p), c.meets) << c.name << (swapped ? " swapped" : "");
      if (c.meets) {
        EXPECT_POINT_NEAR(p, c.at);
      }
    }
  }
  // A near miss counts within a wide tolerance.
  AcGePoint3d p;
  EXPECT_TRUE(base.intersectWith(seg(5, 0.05, 0, 5, 3, 0), p, AcGeTol(0.1, 1e-10)));
  EXPECT_NEAR(p.x, 5.0, 1e-12);
}

TEST(LineSeg3d, TransformMovesBothEnds) {
  AcGeLineSeg3d seg(AcGePoint3d(1, 0, 0), AcGePoint3d(2, 0, 0));
  seg.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis));
  EXPECT_POINT_NEAR(seg.startPoint(), AcGePoint3d(0, 1, 0));
  EXPECT_POINT_NEAR(seg.endPoint(), AcGePoint3d(0, 2, 0));
  seg.reverseParam();
  EXPECT_POINT_NEAR(seg.startPoint(), AcGePoint3d(0, 2, 0));
}
