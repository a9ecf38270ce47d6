// The planar graph of outlines: which face holds a point, through cuts, joins, repeats and
// dead ends, without any drawing behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "host/ed/boundary_graph.h"
#include "host/ed/boundary_loop.h"

namespace {
using host::ed::BoundaryEdge;
using host::ed::BoundaryFace;
using host::ed::BoundaryGraph;
constexpr double kPi = std::numbers::pi;

using Edges = std::vector<BoundaryEdge>;

BoundaryEdge seg(double x0, double y0, double x1, double y1, double bulge = 0.0) {
  return {{x0, y0}, {x1, y1}, bulge, -1};
}

// The four sides, counter-clockwise unless reversed.
Edges rect(double x0, double y0, double x1, double y1, bool reversed = false) {
  Edges e = {seg(x0, y0, x1, y0), seg(x1, y0, x1, y1), seg(x1, y1, x0, y1), seg(x0, y1, x0, y0)};
  if (reversed)
    for (BoundaryEdge& s : e) std::swap(s.start, s.end);
  return e;
}

Edges circle(double cx, double cy, double r) {
  return {seg(cx + r, cy, cx - r, cy, 1.0), seg(cx - r, cy, cx + r, cy, 1.0)};
}

Edges operator+(Edges a, const Edges& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Probe {
  double x, y;
  double area;  // of the face found; 0: none
};

struct Case {
  std::string name;
  Edges edges;
  std::vector<Probe> probes;
  size_t faces;  // bounded faces of the graph
};

std::vector<Case> cases() {
  const double corner = (100.0 - 25.0 * kPi) / 4.0;
  return {
      {"nested rectangles", rect(0, 0, 10, 10) + rect(3, 3, 6, 6),
       {{4, 4, 9}, {1, 1, 100}, {8, 5, 100}, {11, 11, 0}}, 2},
      {"square divided by a line", rect(0, 0, 10, 10) + Edges{seg(4, 0, 4, 10)},
       {{2, 5, 40}, {7, 5, 60}, {-1, 5, 0}}, 2},
      {"divided by a line that stops short", rect(0, 0, 10, 10) + Edges{seg(4, 0, 4, 9)},
       {{2, 5, 100}, {7, 5, 100}}, 1},
      {"divider running past the square", rect(0, 0, 10, 10) + Edges{seg(4, -5, 4, 15)},
       {{2, 5, 40}, {7, 5, 60}, {4.5, 12, 0}}, 2},
      {"crossing lines", Edges{seg(0, 3, 9, 3), seg(0, 6, 9, 6), seg(3, 0, 3, 9), seg(6, 0, 6, 9)},
       {{4.5, 4.5, 9}, {1, 1, 0}, {4.5, 1, 0}}, 1},
      {"line and arc", Edges{seg(0, -1, 0, 1), seg(0, 1, 0, -1, -1.0)},
       {{0.5, 0, kPi / 2}, {0.5, 0.86, kPi / 2}, {-0.1, 0, 0}, {0.8, 0.8, 0}}, 1},
      {"circle crossing a square", rect(0, 0, 10, 10) + circle(10, 5, 3),
       {{9, 5, 4.5 * kPi}, {12, 5, 4.5 * kPi}, {5, 5, 100 - 4.5 * kPi}, {12, 9, 0}}, 3},
      {"circle touching the sides", rect(0, 0, 10, 10) + circle(5, 5, 5),
       {{5, 5, 25 * kPi}, {0.3, 0.3, corner}, {9.7, 9.7, corner}}, 5},
      {"squares sharing a side", rect(0, 0, 5, 5) + rect(5, 0, 10, 5, true),
       {{2, 2, 25}, {7, 2, 25}}, 2},
      {"a side drawn twice", rect(0, 0, 5, 5) + Edges{seg(5, 5, 5, 0), seg(0, 0, 5, 0)},
       {{2, 2, 25}}, 1},
      {"overlapping collinear sides", rect(0, 0, 4, 4) + rect(4, 1, 8, 3),
       {{2, 2, 16}, {6, 2, 8}}, 2},
      {"spur inside", rect(0, 0, 10, 10) + Edges{seg(5, 5, 5, 10), seg(5, 5, 3, 3)},
       {{2, 8, 100}, {8, 8, 100}}, 1},
      {"ends within the tolerance", Edges{seg(0, 0, 10, 0), seg(10, 0, 10, 10), seg(10, 10, 0, 10),
                                          seg(0, 10, 1e-7, 1e-7)},
       {{5, 5, 100}}, 1},
      {"a gap", Edges{seg(0, 0, 10, 0), seg(10, 0, 10, 10), seg(10, 10, 0, 10), seg(0, 10, 0, 1e-3)},
       {{5, 5, 0}}, 0},
      {"grid of cells", Edges{seg(0, 0, 3, 0), seg(0, 1, 3, 1), seg(0, 2, 3, 2), seg(0, 0, 0, 2),
                              seg(1, 0, 1, 2), seg(2, 0, 2, 2), seg(3, 0, 3, 2)},
       {{0.5, 0.5, 1}, {2.5, 1.5, 1}, {1.5, 1.5, 1}}, 6},
      {"far from the origin",
       Edges{seg(5e5, 5e5, 5e5 + 10, 5e5), seg(5e5 + 10, 5e5, 5e5 + 10, 5e5 + 10),
             seg(5e5 + 10, 5e5 + 10, 5e5, 5e5 + 10), seg(5e5, 5e5 + 10, 5e5, 5e5),
             seg(5e5 + 4, 5e5, 5e5 + 4, 5e5 + 10)},
       {{5e5 + 2, 5e5 + 5, 40}, {5e5 + 7, 5e5 + 5, 60}}, 2},
      {"nothing", Edges{}, {{0, 0, 0}}, 0},
      {"lone segments of no length", Edges{seg(1, 1, 1, 1), seg(2, 2, 2, 2, 0.5)}, {{1, 1, 0}}, 0},
  };
}

TEST(BoundaryGraph, SmallestFaceAroundEachPoint) {
  for (const Case& c : cases()) {
    const BoundaryGraph graph(c.edges, BoundaryGraph::joinTolerance(c.edges));
    EXPECT_EQ(graph.faces().size(), c.faces) << c.name;
    for (const Probe& p : c.probes) {
      const BoundaryFace* face = graph.smallestFaceAround({p.x, p.y});
      if (p.area == 0.0) {
        EXPECT_EQ(face, nullptr) << c.name << " at " << p.x << "," << p.y;
        continue;
      }
      ASSERT_NE(face, nullptr) << c.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(face->area, p.area, 1e-6 * p.area) << c.name << " at " << p.x << "," << p.y;
      EXPECT_TRUE(host::ed::loopContains(face->vertices, face->bulges, {p.x, p.y})) << c.name;
    }
  }
}

TEST(BoundaryGraph, FacesAreCounterClockwiseAndTileTheirOutline) {
  // However the edges run, each bounded face comes out counter-clockwise with its area, and
  // the faces of one connected outline add up to the area within it.
  for (const Case& c : cases()) {
    const BoundaryGraph graph(c.edges, BoundaryGraph::joinTolerance(c.edges));
    for (const BoundaryFace& f : graph.faces()) {
      EXPECT_GT(f.area, 0.0) << c.name;
      EXPECT_NEAR(host::ed::loopArea(f.vertices, f.bulges), f.area, 1e-9 * f.area) << c.name;
      EXPECT_EQ(f.vertices.size(), f.bulges.size());
      EXPECT_EQ(f.vertices.size(), f.edges.size());
    }
  }
  const Edges tiles = rect(0, 0, 10, 10) + Edges{seg(4, 0, 4, 10), seg(0, 5, 4, 5)} + circle(7, 5, 2);
  const BoundaryGraph graph(tiles, BoundaryGraph::joinTolerance(tiles));
  double sum = 0.0;
  for (const BoundaryFace& f : graph.faces()) sum += f.area;
  EXPECT_NEAR(sum, 100.0 + 4.0 * kPi, 1e-9);  // the circle's disc is a face of its own too
}

TEST(BoundaryGraph, RandomChordsCutASquareIntoFacesThatFillIt) {
  // Chords between points on the sides, and a circle that one of them runs through: however
  // they cross, the faces fill the square once, and every point finds the face it lies in.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> along(0.0, 10.0);
  auto onSide = [&](int side) {
    const double t = along(random);
    const AcGePoint2d points[] = {{t, 0}, {10, t}, {t, 10}, {0, t}};
    return points[side];
  };
  for (int round = 0; round < 20; ++round) {
    Edges edges = rect(0, 0, 10, 10) + circle(5, 5, 2) + Edges{seg(0, 5, 10, 5)};
    for (int k = 0; k < 8; ++k) {
      const int from = static_cast<int>(random() % 4), to = (from + 1 + static_cast<int>(random() % 3)) % 4;
      const AcGePoint2d a = onSide(from), b = onSide(to);
      edges.push_back(seg(a.x, a.y, b.x, b.y));
    }
    const BoundaryGraph graph(edges, BoundaryGraph::joinTolerance(edges));
    double sum = 0.0;
    for (const BoundaryFace& f : graph.faces()) sum += f.area;
    EXPECT_NEAR(sum, 100.0, 1e-6) << "round " << round;
    for (int k = 0; k < 20; ++k) {
      const AcGePoint2d p(along(random), along(random));
      const BoundaryFace* face = graph.smallestFaceAround(p);
      ASSERT_NE(face, nullptr) << "round " << round;
      int holding = 0;
      for (const BoundaryFace& f : graph.faces())
        holding += host::ed::loopContains(f.vertices, f.bulges, p) ? 1 : 0;
      EXPECT_EQ(holding, 1) << "round " << round << " at " << p.x << "," << p.y;
    }
  }
}

TEST(BoundaryGraph, TellsWhichEdgesStandWhole) {
  // The square's top and bottom are cut by the divider; the sides and the divider stay whole.
  const Edges edges = rect(0, 0, 10, 10) + Edges{seg(4, 0, 4, 10), seg(3, 3, 3, 3), seg(6, 6, 8, 8)};
  const BoundaryGraph graph(edges, BoundaryGraph::joinTolerance(edges));
  const bool whole[] = {false, true, false, true, true, false, false};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(graph.isWhole(i), whole[i]) << i;
  EXPECT_TRUE(graph.isPoint(5));
  EXPECT_FALSE(graph.isPoint(6));  // a dead end: dropped, but not for want of length
  EXPECT_FALSE(graph.isWhole(-1));
  EXPECT_FALSE(graph.isWhole(99));

  const BoundaryFace* left = graph.smallestFaceAround({2, 5});
  ASSERT_NE(left, nullptr);
  // The left face: the left side and the divider whole, parts of the top and the bottom.
  std::vector<int> seen = left->edges;
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int>{-1, -1, 3, 4}));
}

}  // namespace
