#pragma once
// Closed loops of the XY plane made of straight and circular segments, as polylines keep them:
// vertex i starts segment i, which runs to vertex i + 1 (the last back to vertex 0) with the
// bulge of vertex i, the tangent of a quarter of the angle it turns (positive
// counter-clockwise; 0 straight). The boundary search measures and tests loops with these.
#include <vector>

#include "host/ge/point2d.h"

namespace host::ed {

// The angle a bulged segment turns through, signed (counter-clockwise positive).
double bulgeSweep(double bulge);
// The direction in which the segment from a to b leaves a, in radians, in [0, 2π).
double bulgeStartDirection(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);
// The signed curvature of the segment: 1/radius turning left, −1/radius turning right, 0
// straight.
double bulgeCurvature(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);
// The point halfway along the segment.
AcGePoint2d bulgeMidPoint(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);
// The signed area between the segment's chord and its arc: positive when the arc lies to the
// right of a → b (a positive bulge), which adds to a counter-clockwise loop.
double bulgeSegmentArea(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);

// The signed area the loop encloses: positive counter-clockwise (shoelace over the vertices
// plus the arcs' segments). bulges may be shorter than vertices: missing ones are 0.
double loopArea(const std::vector<AcGePoint2d>& vertices, const std::vector<double>& bulges);
// Whether the point lies inside the loop by the odd-parity rule; a point on the outline may
// count either way.
bool loopContains(const std::vector<AcGePoint2d>& vertices, const std::vector<double>& bulges,
                  const AcGePoint2d& point);

}  // namespace host::ed
