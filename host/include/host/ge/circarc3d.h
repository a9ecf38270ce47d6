#pragma once
// A circular arc in space: a centre, a unit normal, a unit reference vector in the arc's plane,
// a radius, and start and end angles measured from the reference vector counter-clockwise about
// the normal (right-hand rule). The arc runs counter-clockwise about its normal from the start
// angle to the end angle; the angle is the arc's parameter.
//
// Angles keep start ≤ end ≤ start + 2π: an end angle below the start is raised by whole turns,
// and a sweep of more than a turn is cut to one turn.
//
// Through three points the arc runs p1 → p2 → p3: its normal is the direction of
// (p2 − p1) × (p3 − p2), so three points that turn clockwise in the XY plane give the normal
// (0, 0, −1), as a drawing file stores such an arc. The reference vector is the normal's
// arbitrary-axis x direction (for the normal (0, 0, 1) the x axis, for (0, 0, −1) the negative x
// axis); the start angle lies in [0, 2π) and the start point is p1, the end point p3.
#include "host/ge/ge.h"
#include "host/ge/point3d.h"
#include "host/ge/tol.h"
#include "host/ge/vector3d.h"

class AcGeMatrix3d;
class AcGePlane;

class AcGeCircArc3d {
 public:
  // The unit circle about the origin in the XY plane.
  AcGeCircArc3d();
  // A full circle.
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                const AcGeVector3d& refVec, double radius, double startAngle, double endAngle);
  // Through three points; points that give no arc leave the unit circle (use set with an error
  // flag to learn why).
  AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal,
                     const AcGeVector3d& refVec, double radius, double startAngle,
                     double endAngle);
  // Through three points. Coincident points (kEqualArg1Arg2, kEqualArg1Arg3, kEqualArg2Arg3)
  // and points on one line (kLinearlyDependentArg1Arg2Arg3) leave the arc unchanged.
  AcGeCircArc3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  AcGeCircArc3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                     AcGeError& error, const AcGeTol& tol = AcGeContext::gTol);

  AcGePoint3d center() const { return m_center; }
  double radius() const { return m_radius; }
  AcGeVector3d normal() const { return m_normal; }
  AcGeVector3d refVec() const { return m_refVec; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  // endAng − startAng, in [0, 2π].
  double sweepAngle() const { return m_endAng - m_startAng; }
  AcGePoint3d startPoint() const { return evalPoint(m_startAng); }
  AcGePoint3d endPoint() const { return evalPoint(m_endAng); }
  AcGePoint3d evalPoint(double param) const;
  // The angle of p's projection on the arc's plane, in [startAng, startAng + 2π).
  double paramOf(const AcGePoint3d& p) const;
  double length() const { return m_radius * sweepAngle(); }
  double length(double fromParam, double toParam) const;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
  void getPlane(AcGePlane& plane) const;

  AcGeCircArc3d& setCenter(const AcGePoint3d& center);
  // A negative radius is taken by magnitude.
  AcGeCircArc3d& setRadius(double radius);
  AcGeCircArc3d& setAngles(double startAngle, double endAngle);
  // A reference vector not in the plane is projected into it; one along the normal is replaced
  // by the normal's arbitrary-axis x direction. A zero normal keeps the old axes.
  AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);

  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  double distanceTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // On the arc's plane, on its circle and within its angles, each within the point tolerance.
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

  // Only transformations that keep circles circles (uniform scaling, rotation, mirroring,
  // translation) map the arc exactly; under others the radius follows the reference vector.
  AcGeCircArc3d& transformBy(const AcGeMatrix3d& m);

 private:
  // Angle of v about the normal, measured from the reference vector, in [0, 2π).
  double angleOf(const AcGeVector3d& v) const;
  bool withinAngles(double angle, double slack) const;

  AcGePoint3d m_center;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  AcGeVector3d m_refVec = AcGeVector3d::kXAxis;
  double m_radius = 1.0;
  double m_startAng = 0.0;
  double m_endAng = 0.0;
};
