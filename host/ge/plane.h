#pragma once
// An unbounded plane: a point on it and a unit normal, with in-plane axes for plane coordinates.
#include "host/ge/point3d.h"
#include "host/ge/tol.h"
#include "host/ge/vector3d.h"

class AcGePlane {
 public:
  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  // The XY plane through the origin.
  AcGePlane();
  // The in-plane axes follow from the normal by the arbitrary-axis rule. A zero normal gives
  // the z axis.
  AcGePlane(const AcGePoint3d& point, const AcGeVector3d& normal);
  // Axes as given; the normal is u × v made unit.
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);

  AcGePlane& set(const AcGePoint3d& point, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);

  AcGePoint3d pointOnPlane() const { return m_origin; }
  AcGeVector3d normal() const { return m_normal; }
  void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const;

  // Positive on the side the normal points to.
  double signedDistanceTo(const AcGePoint3d& p) const;
  double distanceTo(const AcGePoint3d& p) const;
  AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;

 private:
  AcGePoint3d m_origin;
  AcGeVector3d m_normal = AcGeVector3d::kZAxis;
  AcGeVector3d m_u = AcGeVector3d::kXAxis;
  AcGeVector3d m_v = AcGeVector3d::kYAxis;
};
