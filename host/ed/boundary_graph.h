#pragma once
// The planar graph of a drawing's outlines, for finding hatch boundaries. The edges (straight
// or bulged segments of the XY plane) are cut where they cross or touch each other, ends that
// lie within the tolerance become one vertex, repeated edges are kept once and edges that lead
// nowhere (to an end that no other edge reaches) are dropped. What is left bounds faces; each
// face is traced with its inside on the left, taking at each vertex the next edge clockwise
// after the one it came by, so that bounded faces come out counter-clockwise.
//
// Islands are not looked for: a face is its outer outline only, and a face that holds a
// separate outline inside it still counts as the whole area within its own.
#include <vector>

#include "host/ge/point2d.h"

namespace host::ed {

struct BoundaryEdge {
  AcGePoint2d start, end;
  double bulge = 0.0;
  int source = -1;  // what the edge was drawn by, for the caller
};

struct BoundaryFace {
  std::vector<AcGePoint2d> vertices;
  std::vector<double> bulges;
  // For each segment: the input edge it is, whole and uncut; -1 for a part of one.
  std::vector<int> edges;
  double area = 0.0;  // > 0
};

class BoundaryGraph {
 public:
  // tol: the distance within which points are one; see joinTolerance.
  BoundaryGraph(const std::vector<BoundaryEdge>& edges, double tol);

  // A tolerance in proportion to the size of what the edges span (1e-6 of the diagonal of
  // their box).
  static double joinTolerance(const std::vector<BoundaryEdge>& edges);

  // The bounded faces, counter-clockwise.
  const std::vector<BoundaryFace>& faces() const { return m_faces; }
  // The face of least area that holds the point; null when none does.
  const BoundaryFace* smallestFaceAround(const AcGePoint2d& point) const;
  // Whether input edge i stands in the graph whole (uncut, not dropped, not a repeat); and
  // whether it was dropped for having no length.
  bool isWhole(int input) const;
  bool isPoint(int input) const;

 private:
  std::vector<BoundaryFace> m_faces;
  std::vector<char> m_whole;
  std::vector<char> m_point;
};

}  // namespace host::ed
