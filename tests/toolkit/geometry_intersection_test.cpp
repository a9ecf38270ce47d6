// Intersection points of segments, circles and arcs. Expected points are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/geometry.h"

namespace {

// The near-miss rows sit on either side of this value, mostly at 0.005 and 0.02. Changing it moves
// expected counts from one side to the other, so the rows have to change with it.
constexpr double kTol = 0.01;
// Marks an output that was never written. No expected coordinate in the tables comes near 99, and
// an untouched variable still compares exactly equal to it.
constexpr double kUnset = 99;
// Frames turned by the single-precision angles are off by up to about 2e-7 rad.
constexpr double kPointTol = 1e-5;

// Points 1 and 2 are the ends of the first segment, 3 and 4 those of the second. A count of 2
// stands for an overlap along a line, not for two points, so x and y mean something only where
// count is 1.
struct SegmentRow {
  const char* name;
  double x1, y1, x2, y2, x3, y3, x4, y4;
  int count;
  double x, y;
};

// Two tests read this table, so a new row has to hold for both. The straddling row shows the trap
// it covers: the ends (3, 2) and (6, -1) lie on opposite sides of y = 0, yet their line x + y = 5
// reaches it at x = 5, one unit past the end at x = 4, so the count is 0.
const SegmentRow kSegmentRows[] = {
    {"crossing diagonals", 0, 0, 4, 4, 0, 4, 4, 0, 1, 2, 2},
    {"crossing up and to the left", 0, 0, -4, 4, -4, 0, 0, 4, 1, -2, 2},
    {"crossing a vertical", 0, 0, 10, 0, 3, -2, 3, 5, 1, 3, 0},
    {"T: an end on the other", 0, 0, 10, 0, 5, 0, 5, 5, 1, 5, 0},
    {"end to end", 0, 0, 4, 0, 4, 0, 6, 3, 1, 4, 0},
    {"end short of the other within tol", 0, 0, 10, 0, 5, 0.005, 5, 5, 1, 5, 0},
    {"end short of the other beyond tol", 0, 0, 10, 0, 5, 0.02, 5, 5, 0, 0, 0},
    {"crossing past an end within tol", 0, 0, 10, 0, 10.005, -1, 10.005, 1, 1, 10.005, 0},
    {"crossing past an end beyond tol", 0, 0, 10, 0, 10.02, -1, 10.02, 1, 0, 0, 0},
    {"straddling, lines cross past the end", 0, 0, 4, 0, 3, 2, 6, -1, 0, 0, 0},
    {"parallel apart", 0, 0, 10, 0, 0, 1, 10, 1, 0, 0, 0},
    {"parallel within tol", 0, 0, 10, 0, 0, 0.005, 10, 0.005, 2, 0, 0},
    {"one line, overlapping", 0, 0, 10, 0, 5, 0, 15, 0, 2, 0, 0},
    {"one slanted line, overlapping", 0, 0, 4, 4, 2, 2, 6, 6, 2, 0, 0},
    {"one line, apart", 0, 0, 4, 0, 6, 0, 9, 0, 0, 0, 0},
    {"disjoint", 0, 0, 1, 1, 5, 5, 6, 7, 0, 0, 0},
    // A segment of zero length is a point: it meets the other once where it lies on it.
    {"a point on the segment", 0, 0, 10, 0, 5, 0, 5, 0, 1, 5, 0},
    {"a point on a slanted segment", 0, 0, 4, 4, 2, 2, 2, 2, 1, 2, 2},
    {"a point at an end", 0, 0, 10, 0, 10, 0, 10, 0, 1, 10, 0},
    {"a point off the segment", 0, 0, 10, 0, 5, 0.5, 5, 0.5, 0, 0, 0},
    {"a point on the line past the end", 0, 0, 10, 0, 12, 0, 12, 0, 0, 0, 0},
    {"two equal points", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

TEST(GeometrySegments, SegmentIntersection) {
  for (const SegmentRow& r : kSegmentRows) {
    SCOPED_TRACE(r.name);
    // Set afresh for each row, so that a point written for an earlier row can't pass for an
    // untouched output.
    double x = kUnset, y = kUnset;
    EXPECT_EQ(SegmentIntersection(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4, &x, &y, kTol),
              r.count);
    if (r.count == 1) {
      EXPECT_NEAR(x, r.x, kPointTol);
      EXPECT_NEAR(y, r.y, kPointTol);
    } else {  // nothing written for no point or for an overlap
      EXPECT_EQ(x, kUnset);
      EXPECT_EQ(y, kUnset);
    }
    // Which segment comes first does not change the answer.
    EXPECT_EQ(SegmentIntersection(r.x3, r.y3, r.x4, r.y4, r.x1, r.y1, r.x2, r.y2, nullptr,
                                  nullptr, kTol),
              r.count);
    // An overlap (2) counts as meeting just as a single point (1) does, hence the comparison with
    // 0 rather than with 1.
    EXPECT_EQ(SegmentsMeet(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4, kTol), r.count != 0);
  }
}

// Runs the same rows through the stricter question: where SegmentIntersection answers 2 for an
// overlap, SegmentCrossing has to answer 0. A segment of zero length lying on the other still
// counts as 1, so being on one line is not by itself enough to be ignored.
TEST(GeometrySegments, SegmentCrossingIgnoresSegmentsOnOneLine) {
  for (const SegmentRow& r : kSegmentRows) {
    SCOPED_TRACE(r.name);
    double x = kUnset, y = kUnset;
    EXPECT_EQ(SegmentCrossing(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4, &x, &y, kTol),
              r.count == 1 ? 1 : 0);
    if (r.count == 1) {
      EXPECT_NEAR(x, r.x, kPointTol);
      EXPECT_NEAR(y, r.y, kPointTol);
    }
  }
}

// This variant first crosses the infinite lines and then tells whether the point lies on both
// segments. The point is therefore written even when the answer is false, unlike
// SegmentIntersection, which leaves its outputs alone.
TEST(GeometrySegments, SegmentIntersectionByLines) {
  struct Row { const char* name; double x1, y1, x2, y2, x3, y3, x4, y4; bool on; double x, y; };
  // In the second row y = x meets x + y = 4 at (2, 2), beyond the end (1, 1): the result is false
  // but the point is still expected. In the last row the steep line climbs 4 per unit of x from
  // (1, 0), so it is at y = 2 when x = 1.5.
  const Row rows[] = {
      {"crossing", 0, 0, 4, 4, 0, 4, 4, 0, true, 2, 2},
      {"lines cross past an end", 0, 0, 1, 1, 0, 4, 4, 0, false, 2, 2},
      {"at an end point", 0, 0, 4, 0, 4, -1, 4, 3, true, 4, 0},
      {"steep and flat", 1, 0, 2, 4, 0, 2, 4, 2, true, 1.5, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double x = kUnset, y = kUnset;
    EXPECT_EQ(SegmentIntersectionByLines(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4, &x, &y,
                                         1e-9),
              r.on);
    EXPECT_DOUBLE_EQ(x, r.x);  // written whenever the lines cross
    EXPECT_DOUBLE_EQ(y, r.y);
  }
  double x = kUnset, y = kUnset;
  // The directions (4, 1) and (8, 2) have the cross product 4·2 − 1·8 = 0, so there is no point to
  // write and the outputs must keep their old values.
  EXPECT_FALSE(SegmentIntersectionByLines(0, 0, 4, 1, 0, 1, 8, 3, &x, &y, 1e-9));  // parallel
  EXPECT_EQ(x, kUnset);
  EXPECT_EQ(y, kUnset);
}

TEST(GeometryCircles, SegmentCircleIntersections) {
  // Circle of radius 5 about the origin.
  struct Row { const char* name; double x1, y1, x2, y2; int count; double ax, ay, bx, by; };
  // Points come in the order in which the segment runs, which is why turning the secant round
  // swaps the two slots; at y = 3 they are at x = ±√(25 − 9) = ±4. A near tangent yields one point
  // on the line itself, such as (0, 5.005), not one moved onto the circle. A segment ending 0.005
  // short yields the circle's point (-5, 0), just past its own end.
  const Row rows[] = {
      {"secant", -10, 3, 10, 3, 2, -4, 3, 4, 3},
      {"secant the other way", 10, 3, -10, 3, 2, 4, 3, -4, 3},
      {"vertical secant", 3, -10, 3, 10, 2, 3, -4, 3, 4},
      {"from inside", 0, 3, 10, 3, 1, 4, 3, 0, 0},
      {"inside", -1, 0, 1, 0, 0, 0, 0, 0, 0},
      {"tangent", -10, 5, 10, 5, 1, 0, 5, 0, 0},
      {"near tangent outside within tol", -10, 5.005, 10, 5.005, 1, 0, 5.005, 0, 0},
      {"near tangent inside within tol", -10, 4.995, 10, 4.995, 1, 0, 4.995, 0, 0},
      {"passing beyond tol", -10, 5.02, 10, 5.02, 0, 0, 0, 0, 0},
      {"tangent line, touching point off the segment", 6, 5, 10, 5, 0, 0, 0, 0, 0},
      {"ending short within tol", -10, 0, -5.005, 0, 1, -5, 0, 0, 0},
      {"ending short beyond tol", -10, 0, -5.02, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double ax = kUnset, ay = kUnset, bx = kUnset, by = kUnset;
    EXPECT_EQ(SegmentCircleIntersections(0, 0, 5, r.x1, r.y1, r.x2, r.y2, &ax, &ay, &bx, &by,
                                         kTol),
              r.count);
    if (r.count >= 1) {
      EXPECT_NEAR(ax, r.ax, kPointTol);
      EXPECT_NEAR(ay, r.ay, kPointTol);
    }
    if (r.count == 2) {
      EXPECT_NEAR(bx, r.bx, kPointTol);
      EXPECT_NEAR(by, r.by, kPointTol);
    } else {
      // With fewer than two points the second slot must stay unwritten, even when the first holds
      // a point.
      EXPECT_EQ(bx, kUnset);
    }
  }
}

// Filters the circle's points by the arc's angles, which run counterclockwise from s to e. When
// the first point is off the arc the second moves up into the first slot, so a count of 1 can be
// read from ax and ay without asking which point survived.
TEST(GeometryCircles, SegmentArcIntersectionsKeepPointsOnTheArc) {
  struct Row { const char* name; double x1, y1, x2, y2, s, e; int count; double ax, ay, bx, by; };
  // (4, 3) lies at about 0.64 rad, within the first quarter, and (-4, 3) at about 2.50, within the
  // second. An arc across 0 is given with an end above 2π: from 3π/2 to 5π/2 it covers the right
  // half and so holds both (3, -4) and (3, 4).
  const Row rows[] = {
      {"second point only", -10, 3, 10, 3, 0, kGeomHalfPi, 1, 4, 3, 0, 0},
      {"first point only", -10, 3, 10, 3, kGeomHalfPi, kGeomPi, 1, -4, 3, 0, 0},
      {"neither", -10, 3, 10, 3, kGeomPi, kGeomTwoPi, 0, 0, 0, 0, 0},
      {"both, arc across 0", 3, -10, 3, 10, kGeomThreeHalfPi, kGeomTwoPi + kGeomHalfPi, 2, 3, -4,
       3, 4},
      {"upper one of a vertical", 3, -10, 3, 10, 0, kGeomHalfPi, 1, 3, 4, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double ax = kUnset, ay = kUnset, bx = kUnset, by = kUnset;
    EXPECT_EQ(SegmentArcIntersections(r.x1, r.y1, r.x2, r.y2, 0, 0, 5, r.s, r.e, &ax, &ay, &bx,
                                      &by, kTol),
              r.count);
    if (r.count >= 1) {
      EXPECT_NEAR(ax, r.ax, kPointTol);
      EXPECT_NEAR(ay, r.ay, kPointTol);
    }
    if (r.count == 2) {
      EXPECT_NEAR(bx, r.bx, kPointTol);
      EXPECT_NEAR(by, r.by, kPointTol);
    }
    EXPECT_EQ(SegmentTouchesArc(r.x1, r.y1, r.x2, r.y2, 0, 0, 5, r.s, r.e, kTol), r.count != 0);
  }
}

TEST(GeometryCircles, CircleCircleIntersections) {
  // A count of -1 means that both circles are the same within tol, so there are no separate points
  // to give. It is kept apart from 0, which means that they don't touch.
  struct Row {
    const char* name;
    double c1x, c1y, r1, c2x, c2y, r2;
    int count;
    double ax, ay, bx, by;
  };
  // The first of two points lies to the left when looking from centre 1 to centre 2. For radii 3
  // and 4 at distance 5 it is (25 + 9 − 16) / 10 = 1.8 along and √(9 − 3.24) = 2.4 aside. A gap
  // within tol is shared in the ratio of the radii: 5.005 · 3/5 = 3.003. Touching inside, the
  // point lies on the smaller circle, so a centre at 3.005 with radius 2 gives 5.005.
  const Row rows[] = {
      {"two points", 0, 0, 5, 8, 0, 5, 2, 4, 3, 4, -3},
      {"two points, centres one above the other", 0, 0, 5, 0, 8, 5, 2, -3, 4, 3, 4},
      {"two points, unequal radii", 0, 0, 3, 5, 0, 4, 2, 1.8, 2.4, 1.8, -2.4},
      {"just past the inner touching band", 0, 0, 5, 3.02, 0, 2, 2, 4.986821, 0.362787,
       4.986821, -0.362787},
      {"touching outside", 0, 0, 3, 5, 0, 2, 1, 3, 0, 0, 0},
      {"gap within tol", 0, 0, 3, 5.005, 0, 2, 1, 3.003, 0, 0, 0},
      {"gap beyond tol", 0, 0, 3, 5.02, 0, 2, 0, 0, 0, 0, 0},
      {"the same circle within tol", 0, 0, 5, 0.005, 0, 5.005, -1, 0, 0, 0, 0},
      {"concentric", 0, 0, 5, 0, 0, 3, 0, 0, 0, 0, 0},
      {"one inside the other", 0, 0, 5, 1, 0, 2, 0, 0, 0, 0, 0},
      {"touching inside", 0, 0, 5, 3, 0, 2, 1, 5, 0, 0, 0},
      {"touching inside, circle 1 the smaller", 3, 0, 2, 0, 0, 5, 1, 5, 0, 0, 0},
      {"touching inside within tol", 0, 0, 5, 3.005, 0, 2, 1, 5.005, 0, 0, 0},
      {"nearly the same circle", 0, 0, 5, 0.012, 0, 5.004, 1, -5, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double ax = kUnset, ay = kUnset, bx = kUnset, by = kUnset;
    EXPECT_EQ(CircleCircleIntersections(r.c1x, r.c1y, r.r1, r.c2x, r.c2y, r.r2, &ax, &ay, &bx,
                                        &by, kTol),
              r.count);
    if (r.count >= 1) {
      EXPECT_NEAR(ax, r.ax, kPointTol);
      EXPECT_NEAR(ay, r.ay, kPointTol);
    } else {
      // Covers both 0 and -1: neither result may write a point.
      EXPECT_EQ(ax, kUnset);
    }
    if (r.count == 2) {
      EXPECT_NEAR(bx, r.bx, kPointTol);
      EXPECT_NEAR(by, r.by, kPointTol);
      // Checks the computed points against both circles directly. This can be far tighter than the
      // comparison with the table, where some coordinates are rounded to six decimals.
      for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        EXPECT_NEAR(std::hypot(x - r.c1x, y - r.c1y), r.r1, 1e-9);
        EXPECT_NEAR(std::hypot(x - r.c2x, y - r.c2y), r.r2, 1e-9);
      }
    } else {
      EXPECT_EQ(bx, kUnset);
    }
  }
}

TEST(GeometryCircles, CircleArcIntersections) {
  // Circle of radius 5 about the origin against arcs of the circle of radius 5 about (8, 0),
  // which it crosses at (4, 3) and (4, −3).
  struct Row { const char* name; double s2, e2; int count; double ax, ay; };
  // The angles are measured about the arc's own centre (8, 0). Seen from there (4, 3) is at about
  // 2.50 rad, between π/2 and π, and (4, -3) at about 3.79, between π and 3π/2.
  const Row rows[] = {
      {"upper point", kGeomHalfPi, kGeomPi, 1, 4, 3},
      {"lower point into the first slot", kGeomPi, kGeomThreeHalfPi, 1, 4, -3},
      {"neither", 0, kGeomHalfPi, 0, 0, 0},
      {"both", 0, kGeomTwoPi, 2, 4, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double ax = kUnset, ay = kUnset, bx = kUnset, by = kUnset;
    EXPECT_EQ(CircleArcIntersections(0, 0, 5, 8, 0, 5, r.s2, r.e2, &ax, &ay, &bx, &by, kTol),
              r.count);
    if (r.count >= 1) {
      EXPECT_NEAR(ax, r.ax, kPointTol);
      EXPECT_NEAR(ay, r.ay, kPointTol);
    }
    if (r.count < 2) {
      EXPECT_EQ(bx, kUnset);
    }
  }
  // Both circles are the same here, so the answer is -1 although the arc covers only 1 rad. The
  // null outputs show that a caller who wants just the count may pass none.
  EXPECT_EQ(CircleArcIntersections(0, 0, 5, 0, 0, 5, 0, 1, nullptr, nullptr, nullptr, nullptr,
                                   kTol),
            -1);
}

TEST(GeometryArcs, ArcArcIntersectionsOfTwoCircles) {
  // Arcs of the circles of radius 5 about the origin and about (8, 0).
  struct Row { const char* name; double s1, e1, s2, e2; int count; double ax, ay; };
  // Each arc's angles are taken about its own centre: (4, 3) is at about 0.64 on circle 1 and 2.50
  // on circle 2, (4, -3) at about 5.64 and 3.79. In the second row arc 1 holds only the upper
  // point and arc 2 only the lower one, so nothing is common to both.
  const Row rows[] = {
      {"one point on both", 0, kGeomHalfPi, kGeomHalfPi, kGeomPi, 1, 4, 3},
      {"each point on one arc only", 0, kGeomHalfPi, kGeomPi, kGeomThreeHalfPi, 0, 0, 0},
      {"both, arc 1 across 0", kGeomThreeHalfPi, kGeomTwoPi + kGeomHalfPi, kGeomHalfPi,
       kGeomThreeHalfPi, 2, 4, 3},
      {"arc 1 away from both", kGeomHalfPi, kGeomPi, 0, kGeomTwoPi, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double ax = kUnset, ay = kUnset, bx = kUnset, by = kUnset;
    EXPECT_EQ(ArcArcIntersections(0, 0, 5, r.s1, r.e1, 8, 0, 5, r.s2, r.e2, &ax, &ay, &bx, &by,
                                  kTol),
              r.count);
    if (r.count >= 1) {
      EXPECT_NEAR(ax, r.ax, kPointTol);
      EXPECT_NEAR(ay, r.ay, kPointTol);
    }
    if (r.count == 2) {
      // The one row with two points expects (4, -3) second, so it is written here instead of in
      // the table.
      EXPECT_NEAR(bx, 4, kPointTol);
      EXPECT_NEAR(by, -3, kPointTol);
    }
    EXPECT_EQ(ArcsMeet(0, 0, 5, r.s1, r.e1, 8, 0, 5, r.s2, r.e2, kTol), r.count != 0);
  }
}

TEST(GeometryArcs, ArcsOfOneCircleShareAnAngleOrNot) {
  // Radius 5 and tol 0.01: the angular tolerance is 0.002.
  struct Row { const char* name; double s1, e1, s2, e2; int result; };
  // The result is -1 when the arcs share any angle, even just an end, and never a count of points.
  // Across 0, an end at 6.5 reaches 6.5 − 2π ≈ 0.217 and so holds a start at 0.1, while an end at
  // 6.2 stops before 2π. Gaps of 0.001 and 0.003 rad lie on either side of the tolerance.
  const Row rows[] = {
      {"start 1 on arc 2", 1, 2, 0.5, 1.5, -1},
      {"start 2 on arc 1 only", 0.5, 1.5, 1, 2, -1},
      {"arc 2 inside arc 1", 0, 3, 1, 2, -1},
      {"arc 1 inside arc 2", 1, 2, 0, 3, -1},
      {"apart", 0.5, 1, 2, 3, 0},
      {"apart, other order", 2, 3, 0.5, 1, 0},
      {"arc 1 across 0 holds start 2", 6, 6.5, 0.1, 0.5, -1},
      {"start 1 on arc 2 across 0", 0.1, 0.5, 6, 6.5, -1},
      {"apart across 0", 6, 6.2, 0.1, 0.5, 0},
      {"end to start within tol", 0.5, 1, 1.001, 2, -1},
      {"end to start beyond tol", 0.5, 1, 1.003, 2, 0},
      {"start to end within tol", 1.001, 2, 0.5, 1, -1},
      {"start to end beyond tol", 1.003, 2, 0.5, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    double x = kUnset;
    EXPECT_EQ(ArcArcIntersections(0, 0, 5, r.s1, r.e1, 0, 0, 5, r.s2, r.e2, &x, nullptr,
                                  nullptr, nullptr, kTol),
              r.result);
    // A shared stretch has no single point to report, so the output stays unwritten.
    EXPECT_EQ(x, kUnset);
    EXPECT_EQ(ArcsMeet(0, 0, 5, r.s1, r.e1, 0, 0, 5, r.s2, r.e2, kTol), r.result != 0);
  }
}

}  // namespace
