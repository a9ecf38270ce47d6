#include "host/ed/boundary_cuts.h"

#include <algorithm>
#include <cmath>

#include "host/db/curve_support.h"
#include "host/db/polyline_segment.h"
#include "host/ed/boundary_loop.h"

namespace host::ed {
namespace {
using host::curves::CurveSegment;

AcGePoint3d spatial(const AcGePoint2d& p) { return {p.x, p.y, 0.0}; }
AcGePoint2d flat(const AcGePoint3d& p) { return {p.x, p.y}; }

struct Box {
  double x0, y0, x1, y1;
};

class Cutter {
 public:
  Cutter(const std::vector<BoundaryEdge>& edges, double tol) : m_edges(edges), m_tol(tol) {
    for (const BoundaryEdge& e : edges) {
      m_segments.push_back(CurveSegment::fromBulge(spatial(e.start), spatial(e.end), e.bulge,
                                                   AcGeVector3d::kZAxis));
      AcDbExtents ext;
      m_segments.back().addExtents(ext);
      const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
      m_boxes.push_back({lo.x - tol, lo.y - tol, hi.x + tol, hi.y + tol});
      m_usable.push_back(e.start.distanceTo(e.end) > tol);
    }
    m_cuts.resize(edges.size());
  }

  // Pairs whose boxes overlap, found by a sweep along x.
  void findMeetings() {
    std::vector<size_t> order;
    for (size_t i = 0; i < m_edges.size(); ++i)
      if (m_usable[i]) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return m_boxes[a].x0 < m_boxes[b].x0; });
    for (size_t k = 0; k < order.size(); ++k) {
      const Box& a = m_boxes[order[k]];
      for (size_t l = k + 1; l < order.size() && m_boxes[order[l]].x0 <= a.x1; ++l) {
        const Box& b = m_boxes[order[l]];
        if (b.y0 <= a.y1 && a.y0 <= b.y1) meet(order[k], order[l]);
      }
    }
  }

  std::vector<BoundaryPiece> pieces() {
    std::vector<BoundaryPiece> out;
    for (size_t i = 0; i < m_edges.size(); ++i)
      if (m_usable[i]) piecesOf(i, out);
    return out;
  }

 private:
  void meet(size_t i, size_t j) {
    std::vector<AcGePoint3d> points;
    host::curves::intersectSegments(m_segments[i], CurveSegment::kBounded, m_segments[j],
                                    CurveSegment::kBounded, points);
    // Ends that touch the other edge within the tolerance, which the exact crossing misses.
    for (size_t s : {i, j}) {
      const CurveSegment& seg = m_segments[s];
      for (const AcGePoint3d& end : {seg.startPoint(), seg.endPoint()}) points.push_back(end);
    }
    for (const AcGePoint3d& p : points) {
      addCut(i, p);
      addCut(j, p);
    }
  }

  // Records a cut of edge i at p when p lies on it, away from its ends.
  void addCut(size_t i, const AcGePoint3d& p) {
    const CurveSegment& seg = m_segments[i];
    double f = 0.0;
    const AcGePoint3d q = seg.closestPoint(p, f);
    if (q.distanceTo(p) > m_tol) return;
    if (q.distanceTo(seg.startPoint()) <= m_tol || q.distanceTo(seg.endPoint()) <= m_tol) return;
    m_cuts[i].push_back(f);
  }

  void piecesOf(size_t i, std::vector<BoundaryPiece>& out) {
    const BoundaryEdge& e = m_edges[i];
    std::vector<double>& cuts = m_cuts[i];
    if (cuts.empty()) {
      out.push_back({e.start, e.end, e.bulge, static_cast<int>(i), true});
      return;
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(1.0);
    const CurveSegment& seg = m_segments[i];
    const double sweep = bulgeSweep(e.bulge);
    AcGePoint2d from = e.start;
    double fromF = 0.0;
    for (double f : cuts) {
      const AcGePoint2d to = f >= 1.0 ? e.end : flat(seg.pointAt(f));
      if (to.distanceTo(from) <= m_tol) continue;  // the same cut twice
      const double bulge = e.bulge == 0.0 ? 0.0 : std::tan(sweep * (f - fromF) / 4.0);
      out.push_back({from, to, bulge, static_cast<int>(i), false});
      from = to;
      fromF = f;
    }
  }

  const std::vector<BoundaryEdge>& m_edges;
  double m_tol;
  std::vector<CurveSegment> m_segments;
  std::vector<Box> m_boxes;
  std::vector<bool> m_usable;
  std::vector<std::vector<double>> m_cuts;
};
}  // namespace

std::vector<BoundaryPiece> cutWhereEdgesMeet(const std::vector<BoundaryEdge>& edges, double tol) {
  Cutter cutter(edges, tol);
  cutter.findMeetings();
  return cutter.pieces();
}

}  // namespace host::ed
