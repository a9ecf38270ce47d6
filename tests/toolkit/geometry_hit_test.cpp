// Hit tests between segments, disks, arcs, thick arcs and convex polygons, tol 0.01.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/geometry.h"

namespace {

constexpr double kTol = 0.01;

struct Polygon {
  std::vector<double> xs, ys;
  int n() const { return static_cast<int>(xs.size()); }
};

// Counter-clockwise rectangle.
Polygon rect(double x0, double y0, double x1, double y1) {
  return {{x0, x1, x1, x0}, {y0, y0, y1, y1}};
}

const Polygon kSquare = rect(0, 0, 4, 4);

// The thick arc of most rows: radius 5 about the origin, width 2 (ring 4..6), 0 to π/2.
constexpr double kR = 5, kW = 2, kS = 0, kE = kGeomHalfPi;

TEST(GeometryPolygons, PointInConvexPolygon) {
  struct Row { double px, py; bool in; };
  const Row square[] = {
      {2, 2, true},   {4, 2, true},       {4.005, 2, true},     {4.02, 2, false},
      {2, 4.02, false}, {4.005, 4.005, true}, {-0.005, -0.005, true}, {5, 5, false},
  };
  for (const Row& r : square) {
    SCOPED_TRACE(testing::Message() << "(" << r.px << "," << r.py << ")");
    EXPECT_EQ(PointInConvexPolygon(r.px, r.py, 4, kSquare.xs.data(), kSquare.ys.data(), kTol),
              r.in);
  }
  // The tolerance is a distance from the edge, whatever the edge's length (hypotenuse 5).
  const Polygon triangle{{0, 4, 0}, {0, 0, 3}};
  const Row slanted[] = {{1, 1, true}, {2, 1.5, true}, {2.003, 1.504, true}, {2.012, 1.516, false}};
  for (const Row& r : slanted) {
    SCOPED_TRACE(testing::Message() << "(" << r.px << "," << r.py << ")");
    EXPECT_EQ(PointInConvexPolygon(r.px, r.py, 3, triangle.xs.data(), triangle.ys.data(), kTol),
              r.in);
  }
  const Polygon clockwise{{0, 0, 4, 4}, {0, 4, 4, 0}};
  EXPECT_FALSE(PointInConvexPolygon(2, 2, 4, clockwise.xs.data(), clockwise.ys.data(), kTol));
  EXPECT_FALSE(PointInConvexPolygon(2, 2, 2, kSquare.xs.data(), kSquare.ys.data(), kTol));
  EXPECT_FALSE(PointInConvexPolygon(2, 2, 4, nullptr, nullptr, kTol));
}

TEST(GeometryPolygons, SegmentAndDiskAgainstPolygon) {
  struct SegRow { const char* name; double x1, y1, x2, y2; bool meets; };
  const SegRow segments[] = {
      {"inside", 1, 1, 2, 2, true},
      {"through", -1, 2, 5, 2, true},
      {"across a corner", 3, 5, 5, 3, true},
      {"along an edge within tol", 4.005, -1, 4.005, 5, true},
      {"along an edge beyond tol", 4.02, -1, 4.02, 5, false},
      {"apart", 5, 0, 5, 4, false},
  };
  for (const SegRow& r : segments) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SegmentMeetsPolygon(4, kSquare.xs.data(), kSquare.ys.data(), r.x1, r.y1, r.x2, r.y2,
                                  kTol),
              r.meets);
  }
  struct DiskRow { const char* name; double cx, cy, r; bool meets; };
  const DiskRow disks[] = {
      {"centre inside", 2, 2, 0.5, true},
      {"reaching an edge within tol", 6, 2, 1.995, true},
      {"short of an edge", 6, 2, 1.98, false},
      {"reaching a corner within tol", 5, 5, 1.41, true},
      {"short of a corner", 5, 5, 1.40, false},
      {"holding the polygon, centre outside", -1, 2, 10, true},
  };
  for (const DiskRow& r : disks) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DiskMeetsPolygon(r.cx, r.cy, r.r, 4, kSquare.xs.data(), kSquare.ys.data(), kTol),
              r.meets);
  }
}

TEST(GeometryPolygons, PolygonsOverlap) {
  struct Row { const char* name; Polygon other; bool overlap; };
  const Row rows[] = {
      {"partly", rect(2, 2, 6, 6), true},
      {"inside", rect(1, 1, 2, 2), true},
      {"around", rect(-1, -1, 5, 5), true},
      {"sharing an edge", rect(4, 0, 8, 4), true},
      {"gap within tol", rect(4.005, 0, 8, 4), true},
      {"gap beyond tol", rect(4.02, 0, 8, 4), false},
      {"apart", rect(5, 0, 6, 1), false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(PolygonsOverlap(4, kSquare.xs.data(), kSquare.ys.data(), 4, r.other.xs.data(),
                              r.other.ys.data(), kTol),
              r.overlap);
    EXPECT_EQ(PolygonsOverlap(4, r.other.xs.data(), r.other.ys.data(), 4, kSquare.xs.data(),
                              kSquare.ys.data(), kTol),
              r.overlap);
  }
  // A cross: no vertex of either lies in the other, only the edges meet.
  const Polygon wide = rect(0, 1, 4, 2), tall = rect(1, 0, 2, 3);
  EXPECT_TRUE(PolygonsOverlap(4, wide.xs.data(), wide.ys.data(), 4, tall.xs.data(),
                              tall.ys.data(), kTol));
}

TEST(GeometryCircles, CircleAndDiskAgainstSegment) {
  // Circle of radius 5 about the origin.
  struct Row { const char* name; double x1, y1, x2, y2; bool crosses, diskMeets; };
  const Row rows[] = {
      {"through", -10, 0, 10, 0, true, true},
      {"inside", -1, 0, 1, 0, false, true},
      {"chord well inside", 3, -3, 3, 3, false, true},
      {"from the centre out", 0, 0, 10, 0, true, true},
      {"tangent", -10, 5, 10, 5, true, true},
      {"passing within tol", -10, 5.005, 10, 5.005, true, true},
      {"passing beyond tol", -10, 5.02, 10, 5.02, false, false},
      {"end just inside the boundary", 4.995, 0, 0, 0, true, true},
      {"end just outside the boundary", 5.005, 0, 10, 0, true, true},
      {"outside", 6, 0, 10, 0, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CircleCrossesSegment(0, 0, 5, r.x1, r.y1, r.x2, r.y2, kTol), r.crosses);
    EXPECT_EQ(DiskMeetsSegment(0, 0, 5, r.x1, r.y1, r.x2, r.y2, kTol), r.diskMeets);
  }
}

TEST(GeometryArcs, SegmentMeetsArc) {
  // Arcs of the circle of radius 5 about the origin.
  struct Row { const char* name; double x1, y1, x2, y2, s, e; bool meets; };
  const Row rows[] = {
      {"only the first crossing on the arc", -10, 3, 10, 3, kGeomHalfPi, kGeomPi, true},
      {"only the second crossing on the arc", -10, 3, 10, 3, 0, kGeomHalfPi, true},
      {"neither crossing on the arc", -10, 3, 10, 3, kGeomPi, kGeomTwoPi, false},
      {"inside the circle", -1, 0, 1, 0, 0, kGeomTwoPi, false},
      {"touching within tol", -10, 5.005, 10, 5.005, 0, kGeomPi, true},
      {"passing beyond tol", -10, 5.02, 10, 5.02, 0, kGeomPi, false},
      {"arc across 0", 3, -10, 3, 10, kGeomThreeHalfPi, kGeomTwoPi + kGeomHalfPi, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SegmentMeetsArc(r.x1, r.y1, r.x2, r.y2, 0, 0, 5, r.s, r.e, kTol), r.meets);
  }
}

TEST(GeometryArcs, CircleAndPolygonAgainstArc) {
  struct Row { const char* name; double px, py, R, cx, cy, r, s, e; bool meets; };
  const Row rows[] = {
      {"crossing twice, ends outside", 0, 0, 5, 8, 0, 5, 2.2, 4.1, true},
      {"crossings off the arc", 0, 0, 5, 8, 0, 5, 0, 1, false},
      {"apart", 0, 0, 5, 20, 0, 5, 0, kGeomTwoPi, false},
      {"arc inside the disk", 0, 0, 5, 1, 0, 2, 0, 1, true},
      {"circle inside the arc's circle", 0, 0, 1, 0.5, 0, 5, 0, kGeomPi, false},
      {"touching outside on the arc", 0, 0, 3, 5, 0, 2, kGeomHalfPi, kGeomThreeHalfPi, true},
      {"touching outside off the arc", 0, 0, 3, 5, 0, 2, kGeomThreeHalfPi,
       kGeomTwoPi + kGeomHalfPi, false},
      {"near centres, radii within tol", 0, 0, 5, 0.008, 0, 5.005, 0, 0.5, true},
      {"near centres, radii beyond tol", 0, 0, 5, 0.008, 0, 5.015, 0, 0.5, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CircleMeetsArc(r.px, r.py, r.R, r.cx, r.cy, r.r, r.s, r.e, kTol), r.meets);
  }
  struct PolyRow { const char* name; double cx, cy, r, s, e; bool meets; };
  const PolyRow polyRows[] = {
      {"arc inside", 2, 2, 1, 0, kGeomPi, true},
      {"arc touching an edge within tol", 6, 2, 2.005, kGeomHalfPi, kGeomThreeHalfPi, true},
      {"arc short of an edge", 6, 2, 1.98, kGeomHalfPi, kGeomThreeHalfPi, false},
      {"arc turned away", 6, 2, 2.005, kGeomThreeHalfPi, kGeomTwoPi + kGeomHalfPi, false},
  };
  for (const PolyRow& r : polyRows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(PolygonMeetsArc(4, kSquare.xs.data(), kSquare.ys.data(), r.cx, r.cy, r.r, r.s, r.e,
                              kTol),
              r.meets);
  }
}

TEST(GeometryThickArcs, PointOnThickArc) {
  struct Row { double px, py; bool on; };
  const Row rows[] = {
      {3, 4, true},     {0, 5, true},      {4.5, 0, true},     {6.005, 0, true},
      {6.02, 0, false}, {3.995, 0, true},  {3.98, 0, false},   {-0.005, 5, true},
      {-0.04, 5, false}, {0, 0, false},    {-3, -4, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "(" << r.px << "," << r.py << ")");
    EXPECT_EQ(PointOnThickArc(r.px, r.py, 0, 0, kR, kW, kS, kE, kTol), r.on);
  }
  // A thick arc across the angle 0.
  EXPECT_TRUE(PointOnThickArc(5, 0.01, 0, 0, kR, kW, 5.5, 7, kTol));
  EXPECT_TRUE(PointOnThickArc(5, 3, 0, 0, kR, kW, 5.5, 7, kTol));
  EXPECT_FALSE(PointOnThickArc(0, 5, 0, 0, kR, kW, 5.5, 7, kTol));
}

TEST(GeometryThickArcs, CircleAndSegmentAgainstThickArc) {
  struct CircleRow { const char* name; double px, py, R; bool meets; };
  const CircleRow circles[] = {
      {"centre on it", 3, 4, 0.1, true},
      {"a corner within reach", 9, 0, 2.995, true},
      {"a corner out of reach", 9, 0, 2.98, false},
      {"reaching a radial end within tol", 5, -1.5, 1.505, true},
      {"short of a radial end", 5, -1.5, 1.48, false},
      {"crossing the outer arc", 5, 5, 1.6, true},
      {"holding it all", 0, 0, 10, true},
      {"in the hole", 0.5, 0.5, 1, false},
      {"in the hole, short of the inner arc", 2, 2, 1, false},
      {"in the hole, touching the inner arc within tol", 2, 2, 1.16657, true},
  };
  for (const CircleRow& r : circles) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CircleMeetsThickArc(r.px, r.py, r.R, 0, 0, kR, kW, kS, kE, kTol), r.meets);
  }
  struct SegRow { const char* name; double x1, y1, x2, y2; bool meets; };
  const SegRow segments[] = {
      {"inside the ring", 4.5, 0.5, 4.6, 0.6, true},
      {"crossing both arcs", 5, 5, 2, 2, true},
      {"reaching a radial end within tol", 5, -1, 5, -0.005, true},
      {"short of a radial end", 5, -1, 5, -0.02, false},
      {"in the hole", 1, 1, 2, 2, false},
      {"outside", 7, 7, 8, 3, false},
  };
  for (const SegRow& r : segments) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SegmentMeetsThickArc(r.x1, r.y1, r.x2, r.y2, 0, 0, kR, kW, kS, kE, kTol), r.meets);
  }
}

TEST(GeometryThickArcs, ArcAndPolygonAgainstThickArc) {
  struct ArcRow { const char* name; double cx, cy, r, s, e; bool meets; };
  const ArcRow arcs[] = {
      {"within the ring", 0, 0, 5, 0.2, 0.4, true},
      {"crossing the outer arc, ends outside", 6, 6, 2.5, kGeomPi, kGeomThreeHalfPi, true},
      {"short of the outer arc", 6, 6, 2.4, kGeomPi, kGeomThreeHalfPi, false},
      {"touching a radial end within tol", 5, -3, 2.995, kGeomPi / 4, 3 * kGeomPi / 4, true},
      {"short of a radial end", 5, -3, 2.98, kGeomPi / 4, 3 * kGeomPi / 4, false},
      {"touching the radial end at e within tol", -1, 5, 1.005, kGeomTwoPi - kGeomPi / 4,
       kGeomTwoPi + kGeomPi / 4, true},
      {"short of the radial end at e", -1, 5, 0.98, kGeomTwoPi - kGeomPi / 4,
       kGeomTwoPi + kGeomPi / 4, false},
      {"far", 20, 20, 1, 0, kGeomTwoPi, false},
  };
  for (const ArcRow& r : arcs) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ArcMeetsThickArc(r.cx, r.cy, r.r, r.s, r.e, 0, 0, kR, kW, kS, kE, kTol), r.meets);
  }
  struct PolyRow { const char* name; Polygon p; bool meets; };
  const PolyRow polygons[] = {
      {"a vertex on it", rect(4.8, 0.8, 5.2, 1.2), true},
      {"holding it all", rect(-10, -10, 10, 10), true},
      {"crossing both arcs, no vertex on it", rect(2, 2.5, 8, 2.6), true},
      {"reaching a radial end within tol", rect(4.9, -1, 5.1, -0.005), true},
      {"short of a radial end", rect(4.9, -1, 5.1, -0.02), false},
      {"far", rect(10, 10, 12, 12), false},
  };
  for (const PolyRow& r : polygons) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(PolygonMeetsThickArc(4, r.p.xs.data(), r.p.ys.data(), 0, 0, kR, kW, kS, kE, kTol),
              r.meets);
  }
}

TEST(GeometryThickArcs, ThickArcsMeet) {
  struct Row { const char* name; double cx, cy, r, w, s, e; bool meets; };
  const Row rows[] = {
      {"same ring, overlapping angles", 0, 0, 5, 2, 1, 2, true},
      {"one inside the other, nothing crossing", 0, 0, 5, 0.5, 0.5, 1, true},
      {"corner of one on the other", 11, 0, 5, 2, kGeomHalfPi, kGeomThreeHalfPi, true},
      {"rings crossing, no corner on either", 6, 6, 2.5, 0.4, kGeomPi, kGeomThreeHalfPi, true},
      {"radial ends meeting within tol", 5, -10, 9.4975, 1, kGeomHalfPi - 0.1, kGeomHalfPi,
       true},
      {"radial ends apart", 5, -10, 9.48, 1, kGeomHalfPi - 0.1, kGeomHalfPi, false},
      {"apart", 13, 0, 5, 2, kGeomHalfPi, kGeomThreeHalfPi, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ThickArcsMeet(0, 0, kR, kW, kS, kE, r.cx, r.cy, r.r, r.w, r.s, r.e, kTol), r.meets);
    EXPECT_EQ(ThickArcsMeet(r.cx, r.cy, r.r, r.w, r.s, r.e, 0, 0, kR, kW, kS, kE, kTol), r.meets);
  }
}

}  // namespace
