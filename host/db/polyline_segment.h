#pragma once
// One straight or circular piece of a curve in space: a segment of a polyline, or the whole of a
// line, an arc or a circle. The curve entities answer their length, point and nearest-point
// queries and find where they meet through these pieces.
//
// A piece runs from its start to its end; its fraction goes from 0 at the start to 1 at the
// end in proportion to length (for an arc, to the angle turned). An arc piece turns
// counter-clockwise about its own normal, so a clockwise polyline segment has the plane's
// normal reversed.
#include <vector>

#include "host/ge/circarc3d.h"
#include "host/ge/extents.h"
#include "host/ge/lineseg3d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

namespace host::curves {

// Tolerance of "lies on the curve" near a point: relative to the size of its coordinates, so
// that points computed far from the origin still count as on.
double onCurveTolerance(const AcGePoint3d& p);

class CurveSegment {
 public:
  // Which unbounded parts of a piece count when it is extended: a straight piece may run on
  // before its start and after its end; an extended arc is its whole circle.
  enum Extension { kBounded = 0, kBeforeStart = 1, kAfterEnd = 2, kUnbounded = 3 };

  CurveSegment() = default;
  static CurveSegment straight(const AcGePoint3d& start, const AcGePoint3d& end);
  static CurveSegment circular(const AcGeCircArc3d& arc);
  // The segment of a polyline from start to end whose bulge is the tangent of a quarter of its
  // included angle, positive counter-clockwise about the plane's normal. A bulge of 0, or ends
  // that coincide, give a straight piece.
  static CurveSegment fromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                const AcGeVector3d& normal);

  bool isArc() const { return m_isArc; }
  const AcGeLineSeg3d& line() const { return m_line; }
  const AcGeCircArc3d& arc() const { return m_arc; }
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  AcGePoint3d midPoint() const { return pointAt(0.5); }
  double length() const;

  AcGePoint3d pointAt(double fraction) const;
  // The derivative of the point with respect to the fraction.
  AcGeVector3d derivAt(double fraction) const;
  AcGeVector3d secondDerivAt(double fraction) const;
  // The nearest point of the piece (of its extension as given) and its fraction.
  AcGePoint3d closestPoint(const AcGePoint3d& p, double& fraction,
                           Extension extension = kBounded) const;
  // True when p lies on the piece within the tolerance; fraction is then its position.
  bool isOn(const AcGePoint3d& p, double& fraction, double tol) const;

  // The tight box of the piece.
  void addExtents(AcDbExtents& extents) const;

 private:
  bool m_isArc = false;
  AcGeLineSeg3d m_line;
  AcGeCircArc3d m_arc;
};

// The tight box of an arc: its ends and the points where it turns in x, y or z.
void addArcExtents(AcDbExtents& extents, const AcGeCircArc3d& arc);

// The points where two pieces meet (extended as given), appended to points unless a point
// already there lies within the tolerance.
void intersectSegments(const CurveSegment& a, CurveSegment::Extension extendA,
                       const CurveSegment& b, CurveSegment::Extension extendB,
                       std::vector<AcGePoint3d>& points);

}  // namespace host::curves
