#include "host/ed/boundary_graph.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

#include "host/ed/boundary_cuts.h"
#include "host/ed/boundary_loop.h"

namespace host::ed {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kSameDirection = 1e-9;

// Points that lie within the tolerance of one already known become that one.
class VertexIndex {
 public:
  explicit VertexIndex(double tol) : m_tol(tol), m_cell(2.0 * tol) {}

  int indexOf(const AcGePoint2d& p) {
    const long long cx = cellOf(p.x), cy = cellOf(p.y);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        auto it = m_cells.find(key(cx + dx, cy + dy));
        if (it == m_cells.end()) continue;
        for (int v : it->second)
          if (m_points[v].distanceTo(p) <= m_tol) return v;
      }
    m_points.push_back(p);
    const int v = static_cast<int>(m_points.size()) - 1;
    m_cells[key(cx, cy)].push_back(v);
    return v;
  }
  const AcGePoint2d& point(int v) const { return m_points[v]; }
  size_t size() const { return m_points.size(); }

 private:
  long long cellOf(double c) const { return static_cast<long long>(std::floor(c / m_cell)); }
  static unsigned long long key(long long x, long long y) {
    return static_cast<unsigned long long>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<unsigned long long>(y);
  }
  double m_tol, m_cell;
  std::vector<AcGePoint2d> m_points;
  std::unordered_map<unsigned long long, std::vector<int>> m_cells;
};

struct GraphEdge {
  int from, to;
  double bulge;
  int input;
  bool whole;
  bool alive = true;
};

// One direction of an edge: half-edge 2e runs along edge e, 2e + 1 back.
struct HalfEdge {
  int from, to;
  double bulge;
  double direction;  // leaving from
  double curvature;
};

HalfEdge halfEdge(const std::vector<GraphEdge>& edges, const VertexIndex& vertices, int h) {
  const GraphEdge& e = edges[h / 2];
  HalfEdge out;
  const bool back = h % 2 == 1;
  out.from = back ? e.to : e.from;
  out.to = back ? e.from : e.to;
  out.bulge = back ? -e.bulge : e.bulge;
  const AcGePoint2d &a = vertices.point(out.from), &b = vertices.point(out.to);
  out.direction = bulgeStartDirection(a, b, out.bulge);
  if (out.direction > kTwoPi - kSameDirection) out.direction -= kTwoPi;
  out.curvature = bulgeCurvature(a, b, out.bulge);
  return out;
}

// Orders the half-edges leaving a vertex counter-clockwise: by direction, and among those
// leaving the same way, the one bending right before the one bending left.
void sortAround(std::vector<int>& around, const std::vector<HalfEdge>& halves) {
  std::sort(around.begin(), around.end(),
            [&](int a, int b) { return halves[a].direction < halves[b].direction; });
  for (size_t i = 0; i < around.size();) {
    size_t j = i + 1;
    while (j < around.size() &&
           halves[around[j]].direction - halves[around[i]].direction <= kSameDirection)
      ++j;
    std::sort(around.begin() + i, around.begin() + j,
              [&](int a, int b) { return halves[a].curvature < halves[b].curvature; });
    i = j;
  }
}

// Drops repeats (same ends, same middle) and then, again and again, edges with an end that
// no other edge reaches.
void dropRepeatsAndDeadEnds(std::vector<GraphEdge>& edges, const VertexIndex& vertices,
                            double tol) {
  std::map<std::pair<int, int>, std::vector<int>> byEnds;
  for (size_t i = 0; i < edges.size(); ++i) {
    GraphEdge& e = edges[i];
    const AcGePoint2d mid =
        bulgeMidPoint(vertices.point(e.from), vertices.point(e.to), e.bulge);
    std::vector<int>& same = byEnds[{std::min(e.from, e.to), std::max(e.from, e.to)}];
    for (int k : same) {
      const GraphEdge& o = edges[k];
      if (bulgeMidPoint(vertices.point(o.from), vertices.point(o.to), o.bulge).distanceTo(mid) <= tol)
        e.alive = false;
    }
    if (e.alive) same.push_back(static_cast<int>(i));
  }
  std::vector<int> degree(vertices.size(), 0);
  for (const GraphEdge& e : edges)
    if (e.alive) ++degree[e.from], ++degree[e.to];
  for (bool changed = true; changed;) {
    changed = false;
    for (GraphEdge& e : edges) {
      if (!e.alive || (degree[e.from] > 1 && degree[e.to] > 1)) continue;
      e.alive = false;
      --degree[e.from];
      --degree[e.to];
      changed = true;
    }
  }
}

}  // namespace

double BoundaryGraph::joinTolerance(const std::vector<BoundaryEdge>& edges) {
  if (edges.empty()) return 1e-9;
  double x0 = edges[0].start.x, y0 = edges[0].start.y, x1 = x0, y1 = y0;
  for (const BoundaryEdge& e : edges)
    for (const AcGePoint2d& p : {e.start, e.end}) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  const double size = std::hypot(x1 - x0, y1 - y0);
  const double far = std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
  // Never finer than the coordinates can tell apart.
  return std::max({1e-6 * size, 1e-12 * far, 1e-12});
}

BoundaryGraph::BoundaryGraph(const std::vector<BoundaryEdge>& input, double tol) {
  if (!(tol > 0.0)) tol = joinTolerance(input);
  m_whole.assign(input.size(), 0);
  m_point.assign(input.size(), 0);
  for (size_t i = 0; i < input.size(); ++i)
    m_point[i] = input[i].start.distanceTo(input[i].end) <= tol;

  VertexIndex vertices(tol);
  std::vector<GraphEdge> edges;
  for (const BoundaryPiece& p : cutWhereEdgesMeet(input, tol)) {
    const int a = vertices.indexOf(p.start), b = vertices.indexOf(p.end);
    if (a != b) edges.push_back({a, b, p.bulge, p.input, p.whole});
  }
  dropRepeatsAndDeadEnds(edges, vertices, tol);
  for (const GraphEdge& e : edges)
    if (e.alive && e.whole) m_whole[e.input] = 1;

  std::vector<HalfEdge> halves(2 * edges.size());
  std::vector<std::vector<int>> around(vertices.size());
  for (size_t h = 0; h < halves.size(); ++h) {
    if (!edges[h / 2].alive) continue;
    halves[h] = halfEdge(edges, vertices, static_cast<int>(h));
    around[halves[h].from].push_back(static_cast<int>(h));
  }
  std::vector<int> position(halves.size(), -1);
  for (std::vector<int>& list : around) {
    sortAround(list, halves);
    for (size_t k = 0; k < list.size(); ++k) position[list[k]] = static_cast<int>(k);
  }

  // Each face: from a half-edge to the one leaving its end just clockwise of the way back.
  std::vector<char> traced(halves.size(), 0);
  for (size_t start = 0; start < halves.size(); ++start) {
    if (!edges[start / 2].alive || traced[start]) continue;
    BoundaryFace face;
    for (int h = static_cast<int>(start); !traced[h];) {
      traced[h] = 1;
      const GraphEdge& e = edges[h / 2];
      face.vertices.push_back(vertices.point(halves[h].from));
      face.bulges.push_back(halves[h].bulge);
      face.edges.push_back(e.whole ? e.input : -1);
      const std::vector<int>& list = around[halves[h].to];
      const int back = position[h ^ 1];
      h = list[(back + list.size() - 1) % list.size()];
    }
    face.area = loopArea(face.vertices, face.bulges);
    if (face.area > tol * tol) m_faces.push_back(std::move(face));
  }
}

const BoundaryFace* BoundaryGraph::smallestFaceAround(const AcGePoint2d& point) const {
  const BoundaryFace* best = nullptr;
  for (const BoundaryFace& f : m_faces)
    if ((!best || f.area < best->area) && loopContains(f.vertices, f.bulges, point)) best = &f;
  return best;
}

bool BoundaryGraph::isWhole(int input) const {
  return input >= 0 && input < static_cast<int>(m_whole.size()) && m_whole[input];
}

bool BoundaryGraph::isPoint(int input) const {
  return input >= 0 && input < static_cast<int>(m_point.size()) && m_point[input];
}

}  // namespace host::ed
