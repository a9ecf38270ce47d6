// Loops of bulged segments: their areas and what they hold.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/ed/boundary_loop.h"

namespace {
using host::ed::loopArea;
using host::ed::loopContains;
constexpr double kPi = std::numbers::pi;

struct Loop {
  const char* name;
  std::vector<AcGePoint2d> vertices;
  std::vector<double> bulges;
  double area;
  std::vector<AcGePoint2d> inside, outside;
};

// A half disc of radius 1 above y = 0, its arc drawn counter-clockwise from (1,0) to (-1,0),
// and the same with the arc bulging down (below the chord) instead.
const Loop kLoops[] = {
    {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, 1.0,
     {{0.5, 0.5}, {0.01, 0.99}}, {{1.5, 0.5}, {-0.01, 0.5}, {0.5, 1.01}}},
    {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}, -1.0, {{0.5, 0.5}}, {{2, 2}}},
    {"far from the origin", {{1e6, 1e6}, {1e6 + 2, 1e6}, {1e6 + 2, 1e6 + 3}, {1e6, 1e6 + 3}}, {}, 6.0,
     {{1e6 + 1, 1e6 + 1}}, {{1e6 - 1, 1e6 + 1}}},
    {"circle of two half arcs", {{1, 0}, {-1, 0}}, {1, 1}, kPi,
     {{0, 0}, {0.5, 0}, {-0.9, 0}, {0, 0.99}, {0.7, -0.7}},
     {{0.75, 0.75}, {0, 1.01}, {-1.01, 0}, {1.5, 0}}},
    {"clockwise circle", {{1, 0}, {-1, 0}}, {-1, -1}, -kPi, {{0, 0.5}, {0, 0}}, {{1.1, 0}}},
    {"circle split on a vertical", {{0, -1}, {0, 1}}, {1, 1}, kPi, {{0, 0}, {0, 0.5}, {0.3, 0}},
     {{0, 1.5}, {1.1, 0}}},
    {"half disc", {{-1, 0}, {1, 0}}, {1, 0}, kPi / 2,
     {{0, -0.5}, {0.5, -0.8}}, {{0, 0.01}, {0.8, -0.8}}},
    {"square with a bite", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {-1, 0, 0, 0}, 4.0 - kPi / 2,
     {{1, 1.01}, {0.05, 1.5}, {1.9, 1.9}, {0.01, 0.2}}, {{1, 0.5}, {1, 0.99}, {0.05, 0.05}, {0.01, 0}}},
    {"square with a bulge", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 0, 0, 1}, 4.0 + kPi / 2,
     {{-0.5, 1}, {1, 1}}, {{-1.01, 1}, {-0.9, 1.9}}},
    // Three quarters of the circle about (1,-1): bulge tan(3π/8) turns 270 degrees, to the
    // right of its chord; the minor segment left of the chord is outside.
    {"major arc", {{0, -1}, {1, 0}}, {std::tan(3 * kPi / 8), 0}, 3 * kPi / 4 + 0.5,
     {{1, -1}, {1.5, -1.5}, {1.9, -1}}, {{0.4, -0.4}, {2.1, -1}, {0.2, -0.2}}},
};

TEST(BoundaryLoop, AreasWithArcs) {
  for (const Loop& l : kLoops)
    EXPECT_NEAR(loopArea(l.vertices, l.bulges), l.area, 1e-9 * std::max(1.0, std::fabs(l.area)))
        << l.name;
}

TEST(BoundaryLoop, PointsInsideAndOutside) {
  for (const Loop& l : kLoops) {
    for (const AcGePoint2d& p : l.inside)
      EXPECT_TRUE(loopContains(l.vertices, l.bulges, p)) << l.name << " " << p.x << "," << p.y;
    for (const AcGePoint2d& p : l.outside)
      EXPECT_FALSE(loopContains(l.vertices, l.bulges, p)) << l.name << " " << p.x << "," << p.y;
  }
}

TEST(BoundaryLoop, SegmentShapeFromTheBulge) {
  using namespace host::ed;
  const AcGePoint2d a(1, 0), b(-1, 0);
  // Counter-clockwise half circle about the origin: leaves (1,0) upwards, curvature 1.
  EXPECT_NEAR(bulgeStartDirection(a, b, 1.0), kPi / 2, 1e-12);
  EXPECT_NEAR(bulgeCurvature(a, b, 1.0), 1.0, 1e-12);
  EXPECT_NEAR(bulgeMidPoint(a, b, 1.0).y, 1.0, 1e-12);
  EXPECT_NEAR(bulgeSegmentArea(a, b, 1.0), kPi / 2, 1e-12);
  // The same arc run backwards turns right, leaving (-1,0) upwards too.
  EXPECT_NEAR(bulgeStartDirection(b, a, -1.0), kPi / 2, 1e-12);
  EXPECT_NEAR(bulgeCurvature(b, a, -1.0), -1.0, 1e-12);
  EXPECT_NEAR(bulgeSegmentArea(b, a, -1.0), -kPi / 2, 1e-12);
  // Straight: the chord's own direction, in [0, 2π).
  EXPECT_NEAR(bulgeStartDirection(AcGePoint2d(0, 0), AcGePoint2d(0, -1), 0.0), 3 * kPi / 2, 1e-12);
  EXPECT_EQ(bulgeCurvature(a, b, 0.0), 0.0);
}

}  // namespace
