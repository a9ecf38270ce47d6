#include "host/ge/plane.h"

#include <cmath>

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                    AcGeVector3d::kYAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                    AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                    AcGeVector3d::kXAxis);

AcGePlane::AcGePlane() = default;

AcGePlane::AcGePlane(const AcGePoint3d& point, const AcGeVector3d& normal) { set(point, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                     const AcGeVector3d& vAxis) {
  set(origin, uAxis, vAxis);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& point, const AcGeVector3d& normal) {
  m_origin = point;
  m_normal = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  m_u = m_normal.perpVector();
  m_v = m_normal.crossProduct(m_u);
  return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis,
                          const AcGeVector3d& vAxis) {
  const AcGeVector3d n = uAxis.crossProduct(vAxis);
  if (n.isZeroLength()) return set(origin, AcGeVector3d::kZAxis);
  m_origin = origin;
  m_normal = n.normal();
  m_u = uAxis;
  m_v = vAxis;
  return *this;
}

void AcGePlane::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis,
                               AcGeVector3d& vAxis) const {
  origin = m_origin;
  uAxis = m_u;
  vAxis = m_v;
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& p) const {
  return (p - m_origin).dotProduct(m_normal);
}

double AcGePlane::distanceTo(const AcGePoint3d& p) const { return std::fabs(signedDistanceTo(p)); }

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d& p) const {
  return p - m_normal * signedDistanceTo(p);
}

bool AcGePlane::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p) <= tol.equalPoint();
}
