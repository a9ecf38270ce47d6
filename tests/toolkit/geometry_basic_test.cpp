// Angles, frames, distances, boxes, lines and points on single shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/geometry.h"

namespace {

constexpr double kTol = 0.01;

TEST(GeometryAngles, ConstantsAreSinglePrecisionValuesWidened) {
  const double pi = 3.14159265358979323846;
  EXPECT_EQ(kGeomPi, static_cast<double>(static_cast<float>(pi)));
  EXPECT_EQ(kGeomTwoPi, static_cast<double>(static_cast<float>(2 * pi)));
  EXPECT_EQ(kGeomHalfPi, static_cast<double>(static_cast<float>(pi / 2)));
  EXPECT_EQ(kGeomThreeHalfPi, static_cast<double>(static_cast<float>(3 * pi / 2)));
  EXPECT_EQ(kGeomSmallTol, static_cast<double>(1e-5f));
}

TEST(GeometryAngles, LineAngleByQuadrant) {
  struct Row { double x1, y1, x2, y2, angle; };
  const Row rows[] = {
      {0, 0, 0, 0, 1.5707963705062866},      // equal points: straight up
      {0, 0, -1, 0, 3.1415927410125732},     // the widened π exactly
      {0, 0, 1, -1, 5.497787318627698},      // atan(−1) + widened 2π
      {0, 0, 0, -2, 4.71238899230957},       // straight down
      {5, 5, 5, 7, 1.5707963705062866},
      {0, 0, 1, 0, 0.0},
      {0, 0, 1, 1, 0.7853981633974483},
      {0, 0, -1, 1, 2.356194577615125},      // −π/4 + widened π
      {0, 0, -1, -1, 3.9269909044100215},    // π/4 + widened π
      {1, 2, 4, 6, 0.9272952180016122},      // atan(4/3)
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.x1 << "," << r.y1 << ")->(" << r.x2 << ","
                                    << r.y2 << ")");
    EXPECT_DOUBLE_EQ(LineAngle(r.x1, r.y1, r.x2, r.y2), r.angle);
  }
  EXPECT_EQ(LineAngle(0, 0, 0, 0), kGeomHalfPi);
  EXPECT_EQ(LineAngle(0, 0, -1, 0), kGeomPi);
  EXPECT_EQ(LineAngle(0, 0, 0, -3), kGeomThreeHalfPi);
}

TEST(GeometryAngles, NormalizeAngleIntoOneTurn) {
  struct Row { double in, out; };
  const Row rows[] = {
      {7.0, 0.7168145179748535},             // 7 − widened 2π
      {-0.5, 5.7831854820251465},            // widened 2π − 0.5
      {6.2831854820251465, 0.0},
      {0.0, 0.0},
      {1.0, 1.0},
      {4.0, 4.0},
      {-7.0, 5.566370964050293},             // 2 × widened 2π − 7
      {13.566370964050293, 1.0},             // 1 + 2 × widened 2π
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_NEAR(NormalizeAngle(r.in), r.out, 1e-14);
  }
  EXPECT_EQ(NormalizeAngle(6.2831854820251465), 0.0);
}

TEST(GeometryAngles, NormalizeAngleOfHugeOrNonFiniteInput) {
  for (double a : {60000.0, 1e7, -1e7, 1e9}) {
    SCOPED_TRACE(a);
    const double n = NormalizeAngle(a);
    ASSERT_GE(n, 0.0);
    ASSERT_LT(n, kGeomTwoPi);
    // The same direction: a whole number of widened turns apart.
    const double turns = (a - n) / kGeomTwoPi;
    EXPECT_NEAR(turns, std::round(turns), 1e-6);
  }
  EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::quiet_NaN())));
}

TEST(GeometryAngles, AngleInRange) {
  struct Row { double a, s, e, tol; bool in; };
  const Row rows[] = {
      {1.0, 0.5, 2.0, 0.001, true},
      {0.4995, 0.5, 2.0, 0.001, true},       // just before the start
      {0.49, 0.5, 2.0, 0.001, false},
      {2.0005, 0.5, 2.0, 0.001, true},       // just past the end
      {2.01, 0.5, 2.0, 0.001, false},
      {0.5, 5.5, 7.0, 0.001, true},          // the arc crosses 0
      {1.0, 5.5, 7.0, 0.001, false},
      {6.0, 5.5, 7.0, 0.001, true},
      {5.0, 5.5, 7.0, 0.001, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.a << " in " << r.s << ".." << r.e);
    EXPECT_EQ(AngleInRange(r.a, r.s, r.e, r.tol), r.in);
  }
}

TEST(GeometryFrames, RotateAxesTurnsTheAxesNotThePoint) {
  struct Row { double x, y, a, xo, yo; };
  const Row rows[] = {
      {1, 0, kGeomHalfPi, 0, -1},
      {0, 1, kGeomHalfPi, 1, 0},
      {1, 1, 0.7853981633974483, std::sqrt(2.0), 0},
      {2, 3, kGeomPi, -2, -3},
      {2, 3, 0, 2, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.x << "," << r.y << ") by " << r.a);
    double x = r.x, y = r.y;
    RotateAxes(&x, &y, r.a);
    EXPECT_NEAR(x, r.xo, 1e-6);
    EXPECT_NEAR(y, r.yo, 1e-6);
    RotateAxes(&x, &y, -r.a);  // and back
    EXPECT_NEAR(x, r.x, 1e-12);
    EXPECT_NEAR(y, r.y, 1e-12);
  }
  double x = 5, y = 7;
  OffsetOrigin(&x, &y, 2, 10);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, -3);
}

TEST(GeometryDistances, LengthsAreasAndArcs) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(SegmentLength(-1, -1, 2, 3), 5);
  EXPECT_EQ(SignedArea2(0, 0, 4, 0, 0, 3), 12);   // counter-clockwise
  EXPECT_EQ(SignedArea2(0, 0, 0, 3, 4, 0), -12);  // clockwise
  EXPECT_EQ(SignedArea2(0, 0, 1, 1, 2, 2), 0);
  // A quarter and three quarters of a circle of radius 2.
  EXPECT_NEAR(ArcLength(0, 0, 2, 0, 0, 2), M_PI, 1e-6);
  EXPECT_NEAR(ArcLength(0, 0, 0, 2, 2, 0), 3 * M_PI, 1e-6);
  EXPECT_NEAR(ArcLength(1, 1, 1, 4, -2, 1), 1.5 * M_PI, 1e-6);
}

TEST(GeometryDistances, PointToLineAndSegment) {
  struct Row { double qx, qy, x1, y1, x2, y2, line, segment; };
  const Row rows[] = {
      {2, 3, 0, 0, 4, 0, 3, 3},        // beside the segment
      {-3, 4, 0, 0, 4, 0, 4, 5},       // before p1
      {7, 4, 0, 0, 4, 0, 4, 5},        // past p2
      {1, 0, 0, 0, 4, 0, 0, 0},        // on it
      {2.5, 5, 0, 0, -3, 4, 5, 5},     // a segment up and to the left
      {7, 1, 0, 0, -3, 4, 6.2, 5 * std::sqrt(2.0)},
      {4, 5, 1, 1, 1, 1, 3, 5},        // a point segment: the distance to the point
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "q (" << r.qx << "," << r.qy << ")");
    EXPECT_NEAR(PointLineDistance(r.qx, r.qy, r.x1, r.y1, r.x2, r.y2), r.line, 1e-6);
    EXPECT_NEAR(PointSegmentDistance(r.qx, r.qy, r.x1, r.y1, r.x2, r.y2), r.segment, 1e-6);
  }
}

TEST(GeometryLines, CoefficientsHoldBothPoints) {
  struct Row { double x1, y1, x2, y2, A, B, C; };
  const Row rows[] = {
      {0, 0, 2, 1, 1, 0.5, 0},     // flat: y = x/2
      {1, 0, 2, 4, 0.25, 1, -1},   // steep: y/4 = x − 1
      {3, 0, 3, 5, 0, 1, -3},      // vertical
      {-2, 2, 2, 2, 1, 0, 2},      // horizontal
      {1, 1, 1, 1, 0, 0, 0},       // no line
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << ","
                                    << r.y2 << ")");
    double A, B, C;
    LineCoefficients(r.x1, r.y1, r.x2, r.y2, &A, &B, &C);
    EXPECT_DOUBLE_EQ(A, r.A);
    EXPECT_DOUBLE_EQ(B, r.B);
    EXPECT_DOUBLE_EQ(C, r.C);
    EXPECT_NEAR(A * r.y1, B * r.x1 + C, 1e-12);
    EXPECT_NEAR(A * r.y2, B * r.x2 + C, 1e-12);
  }
}

TEST(GeometryLines, LineIntersection) {
  double x = 99, y = 99;
  EXPECT_TRUE(LineIntersection(0, 0, 1, 1, 0, 2, 2, 0, &x, &y, 1e-9));
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_TRUE(LineIntersection(3, -1, 3, 0, 0, 2, 1, 2, &x, &y, 1e-9));  // beyond both ends
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 2);
  x = y = 99;
  EXPECT_FALSE(LineIntersection(0, 0, 4, 1, 0, 1, 8, 3, &x, &y, 1e-9));  // parallel
  EXPECT_FALSE(LineIntersection(0, 0, 4, 1, 2, 2, 2, 2, &x, &y, 0));     // a point is no line
  EXPECT_EQ(x, 99);
  EXPECT_EQ(y, 99);
  // y = x/2 and y = 3x − 5 in coefficient form.
  EXPECT_TRUE(IntersectLines(1, 0.5, 0, 1, 3, -5, &x, &y, 1e-9));
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 1);
}

TEST(GeometryLines, FootOfPerpendicular) {
  struct Row { double qx, qy, x1, y1, x2, y2, fx, fy; bool onSegment; };
  const Row rows[] = {
      {2, 3, 0, 0, 4, 0, 2, 0, true},
      {4.005, 1, 0, 0, 4, 0, 4.005, 0, true},   // past p2 within tol
      {4.02, 1, 0, 0, 4, 0, 4.02, 0, false},
      {-0.02, 1, 0, 0, 4, 0, -0.02, 0, false},  // before p1
      {0, 2, 0, 0, 2, 2, 1, 1, true},
      {4, 2, 1, 0, 1, 5, 1, 2, true},
      {3, 3, 1, 1, 1, 1, 1, 1, true},           // a point segment
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "q (" << r.qx << "," << r.qy << ")");
    double fx, fy, sx, sy;
    FootOfPerpendicular(r.qx, r.qy, r.x1, r.y1, r.x2, r.y2, &fx, &fy);
    EXPECT_NEAR(fx, r.fx, 1e-12);
    EXPECT_NEAR(fy, r.fy, 1e-12);
    EXPECT_EQ(FootOnSegment(r.qx, r.qy, r.x1, r.y1, r.x2, r.y2, &sx, &sy, kTol), r.onSegment);
    EXPECT_EQ(sx, fx);
    EXPECT_EQ(sy, fy);
  }
}

TEST(GeometryBoxes, PointInRectCountsTheWidenedEdge) {
  struct Row { double px, py; bool in; };
  const Row rows[] = {
      {1, 1, true},        {-0.5, 1, true},      {4.5, 3.5, true},  // on the widened edges
      {-0.5, -0.5, true},  {-0.5000001, 1, false}, {1, 3.5000001, false},
      {5, 5, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.px << "," << r.py << ")");
    EXPECT_EQ(PointInRect(0, 0, 4, 3, r.px, r.py, 0.5), r.in);
  }
}

TEST(GeometryBoxes, IntervalsAndBoxesOverlap) {
  struct Row { double a1, a2, b1, b2, tol; bool overlap; };
  const Row rows[] = {
      {0, 10, 2, 3, 0, true},        // one inside the other
      {2, 3, 0, 10, 0, true},
      {0, 4, 3, 8, 0, true},         // partly
      {0, 4, 4, 8, 0, false},        // touching ends are not strictly inside
      {0, 4, 4, 8, kTol, true},
      {0, 4, 4.005, 8, kTol, true},
      {0, 4, 4.02, 8, kTol, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.a1 << ".." << r.a2 << " vs " << r.b1 << ".." << r.b2);
    EXPECT_EQ(IntervalsOverlap(r.a1, r.a2, r.b1, r.b2, r.tol), r.overlap);
    EXPECT_EQ(BoxesOverlap(r.a1, 0, r.a2, 1, r.b1, 0.5, r.b2, 2, r.tol), r.overlap);
  }
  EXPECT_FALSE(BoxesOverlap(0, 0, 4, 4, 1, 5, 2, 6, kTol));  // x overlaps, y does not

  double xmin = 1, ymin = 1, xmax = 1, ymax = 1;
  ExtendBounds(&xmin, &ymin, &xmax, &ymax, -2, 3);
  ExtendBounds(&xmin, &ymin, &xmax, &ymax, 0, -4);
  EXPECT_EQ(xmin, -2);
  EXPECT_EQ(ymin, -4);
  EXPECT_EQ(xmax, 1);
  EXPECT_EQ(ymax, 3);
}

TEST(GeometryPoints, PointOnSegmentAndInDisk) {
  struct Row { double qx, qy; bool onSegment; };
  const Row rows[] = {
      {2, 2, true},          {0, 0, true},           {4.005, 4, true},
      {4.02, 4.02, false},   {2.005, 1.995, true},   {2.01, 1.99, false},  // 0.014 off
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.qx << "," << r.qy << ")");
    EXPECT_EQ(PointOnSegment(r.qx, r.qy, 0, 0, 4, 4, kTol), r.onSegment);
  }
  EXPECT_TRUE(PointInDisk(3, 4.005, 0, 0, 5, kTol));
  EXPECT_FALSE(PointInDisk(3, 4.02, 0, 0, 5, kTol));
  EXPECT_TRUE(DisksOverlap(0, 0, 2, 5, 0, 2.995, kTol));
  EXPECT_FALSE(DisksOverlap(0, 0, 2, 5, 0, 2.98, kTol));
}

TEST(GeometryPoints, PointOnArcAndNearestPoint) {
  // Arc of radius 5 about (1, 1) from 0 to π/2; angular tolerance 0.002.
  struct Row { double qx, qy; bool onArc, inRange; double nx, ny; };
  const Row rows[] = {
      {4, 5, true, true, 4, 5},
      {1, 6.005, true, true, 1, 6},
      {1, 6.02, false, true, 1, 6},
      {7, 9, false, true, 4, 5},          // far out, in the arc's directions
      {0.995, 6, true, true, 0.995, 6},   // just past the end angle
      {0.96, 6, false, false, 0, 0},
      {-2, -3, false, false, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.qx << "," << r.qy << ")");
    EXPECT_EQ(PointOnArc(r.qx, r.qy, 1, 1, 5, 0, kGeomHalfPi, kTol), r.onArc);
    double x = 99, y = 99;
    EXPECT_EQ(NearestPointOnArc(r.qx, r.qy, 1, 1, 5, 0, kGeomHalfPi, &x, &y, kTol), r.inRange);
    if (r.inRange) {
      EXPECT_NEAR(x, r.nx, 1e-4);
      EXPECT_NEAR(y, r.ny, 1e-4);
    } else {
      EXPECT_EQ(x, 99);
    }
  }
}

TEST(Point2dHelper, RotatesAboutACentre) {
  const double centre[2] = {1, 1};
  Point2dHelper p(3, 1);
  Point2dHelper& same = p.rotateAbout(centre, M_PI / 2);
  EXPECT_EQ(&same, &p);
  EXPECT_NEAR(p.x(), 1, 1e-12);
  EXPECT_NEAR(p.y(), 3, 1e-12);
  EXPECT_NEAR(p.distanceTo(centre), 2, 1e-12);
  p.rotateAbout(centre, M_PI);
  EXPECT_NEAR(p.x(), 1, 1e-12);
  EXPECT_NEAR(p.y(), -1, 1e-12);

  // Moving an end away from its neighbour: (p0.x + d, p0.y) turned about p0 by a + π.
  const double p0[2] = {2, 2};
  const double a = std::atan2(4.0, 3.0);  // towards the neighbour (5, 6)
  Point2dHelper b(p0[0] + 10, p0[1]);
  b.rotateAbout(p0, a + M_PI);
  EXPECT_NEAR(b.x(), -4, 1e-12);
  EXPECT_NEAR(b.y(), -6, 1e-12);

  b.setX(7);
  b.setY(-1);
  const double other[2] = {4, 3};
  EXPECT_EQ(b.distanceTo(other), 5);
  EXPECT_TRUE(std::isnan(b.distanceTo(nullptr)));
  b.rotateAbout(nullptr, 1.0);
  EXPECT_EQ(b.x(), 7);
}

}  // namespace
