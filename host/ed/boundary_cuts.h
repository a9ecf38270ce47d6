#pragma once
// Cutting outline edges where they meet: every point where two edges cross, or where the end
// of one lies on another, becomes an end of the pieces on both sides, so that the pieces only
// ever meet at their ends.
#include <vector>

#include "host/ed/boundary_graph.h"

namespace host::ed {

struct BoundaryPiece {
  AcGePoint2d start, end;
  double bulge = 0.0;
  int input = -1;     // the edge it was cut from
  bool whole = true;  // the edge itself, not cut
};

// The pieces of the edges in input order. Edges whose ends lie within tol give none; cuts
// closer than tol to an end of the edge or to each other are one.
std::vector<BoundaryPiece> cutWhereEdgesMeet(const std::vector<BoundaryEdge>& edges, double tol);

}  // namespace host::ed
