#pragma once
// A bounded straight segment. Its parameter runs from 0 at the start point to 1 at the end
// point.
#include "host/ge/point3d.h"
#include "host/ge/tol.h"
#include "host/ge/vector3d.h"

class AcGeMatrix3d;

class AcGeLineSeg3d {
 public:
  // From the origin to (1, 0, 0).
  AcGeLineSeg3d();
  AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end);
  // From point to point + v.
  AcGeLineSeg3d(const AcGePoint3d& point, const AcGeVector3d& v);

  AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGeLineSeg3d& set(const AcGePoint3d& point, const AcGeVector3d& v);

  AcGePoint3d startPoint() const { return m_start; }
  AcGePoint3d endPoint() const { return m_end; }
  AcGePoint3d midPoint() const;
  double length() const { return m_start.distanceTo(m_end); }
  // Unit vector from start to end; the zero vector for a segment of no length.
  AcGeVector3d direction() const;
  AcGePoint3d evalPoint(double param) const;
  // Parameter of the foot of the perpendicular from p on the segment's line (not clamped).
  double paramOf(const AcGePoint3d& p) const;
  bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const;

  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  bool isParallelTo(const AcGeLineSeg3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The single point the two segments share, within the point tolerance. Skew segments,
  // segments that miss each other, and collinear segments that overlap along a stretch (no
  // single point) give false; collinear segments that only touch end to end give that point.
  bool intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& point,
                     const AcGeTol& tol = AcGeContext::gTol) const;

  AcGeLineSeg3d& transformBy(const AcGeMatrix3d& m);
  AcGeLineSeg3d& reverseParam();
  // Same ends in the same order.
  bool isEqualTo(const AcGeLineSeg3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  bool intersectCollinear(const AcGeLineSeg3d& other, AcGePoint3d& point,
                          const AcGeTol& tol) const;

  AcGePoint3d m_start;
  AcGePoint3d m_end;
};
