#pragma once
// Plane geometry of a pattern line's path: lengths along it, points at a length, offset paths
// with mitred corners on one side, and the projections that give a bar its far edge. Plain
// functions, so the pattern can be computed and tested without a drawing.
#include "host/acarray.h"
#include "host/db/curve.h"
#include "host/ge/point3d.h"

// The path length by which a point just before or after a vertex gives the path's direction.
inline constexpr double kDirectionStep = 2e-05;

// lengths[i]: the length along the path (in x and y) from points[0] to points[i].
void pathLengths(const AcGePoint3dArray& points, AcGeDoubleArray& lengths);

// The point at length s: on the chord i with lengths[i] <= s < lengths[i + 1], points[i] itself
// when s is exactly lengths[i]; the last point when no chord holds s.
AcGePoint3d pointAtPathLength(double s, const AcGeDoubleArray& lengths,
                              const AcGePoint3dArray& points);

// pointAtPathLength for lengths asked in (mostly) rising order: the chord found last is where
// the next search starts, so walking a path costs its length once, not once per point.
class PathCursor {
 public:
  PathCursor(const AcGeDoubleArray& lengths, const AcGePoint3dArray& points)
      : m_lengths(lengths), m_points(points) {}
  AcGePoint3d pointAt(double s);
  // The chord that holds s, or -1 when none does.
  int chordAt(double s);

 private:
  const AcGeDoubleArray& m_lengths;
  const AcGePoint3dArray& m_points;
  int m_chord = 0;
};

// The point at distance from a, on the left (left != 0) or the right of the direction a to b;
// length is the distance from a to b.
AcGePoint3d offsetFromLine(const AcGePoint3d& a, const AcGePoint3d& b, double distance,
                           double length, int left);
// The foot of the perpendicular from p on the line through q parallel to p0-p1.
AcGePoint3d projectOntoParallel(const AcGePoint3d& p0, const AcGePoint3d& p1,
                                const AcGePoint3d& p, const AcGePoint3d& q);
// The offset path at distance d on one side: one point per vertex, corners mitred.
void offsetPath(const AcGePoint3dArray& points, const AcGeDoubleArray& lengths, double d,
                bool left, AcGePoint3dArray& out);
// Distance in x and y to the closest point of the curve; 0 when the curve gives none.
double distanceToCurve(const AcDbCurve* curve, const AcGePoint3d& point);
