#include "host/ge/circarc3d.h"

#include <cmath>
#include <numbers>

#include "host/ge/angle.h"
#include "host/ge/matrix3d.h"
#include "host/ge/plane.h"

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Why no circle passes through the three points, or kOk.
AcGeError threePointFault(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                          const AcGeTol& tol) {
  if (p1.isEqualTo(p2, tol)) return AcGe::kEqualArg1Arg2;
  if (p1.isEqualTo(p3, tol)) return AcGe::kEqualArg1Arg3;
  if (p2.isEqualTo(p3, tol)) return AcGe::kEqualArg2Arg3;
  // Distance of p2 from the line through p1 and p3.
  const AcGeVector3d a = p1 - p3;
  if ((p2 - p3).crossProduct(a).length() / a.length() <= tol.equalPoint())
    return AcGe::kLinearlyDependentArg1Arg2Arg3;
  return AcGe::kOk;
}
}  // namespace

AcGeCircArc3d::AcGeCircArc3d() : m_endAng(kTwoPi) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             double radius) {
  set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAngle,
                             double endAngle) {
  set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2,
                             const AcGePoint3d& p3)
    : m_endAng(kTwoPi) {
  set(p1, p2, p3);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  double radius) {
  const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  return set(center, n, n.perpVector(), radius, 0.0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAngle,
                                  double endAngle) {
  m_center = center;
  m_normal = AcGeVector3d::kZAxis;
  m_refVec = AcGeVector3d::kXAxis;
  setAxes(normal, refVec);
  setRadius(radius);
  return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                  const AcGePoint3d& p3) {
  AcGeError ignored = AcGe::kOk;
  return set(p1, p2, p3, ignored);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                  const AcGePoint3d& p3, AcGeError& error,
                                  const AcGeTol& tol) {
  error = threePointFault(p1, p2, p3, tol);
  if (error != AcGe::kOk) return *this;
  // a × b is the turning direction (p2 − p1) × (p3 − p2) written from p3.
  const AcGeVector3d a = p1 - p3, b = p2 - p3;
  const AcGeVector3d axb = a.crossProduct(b);

  const AcGeVector3d toCenter =
      (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / (2.0 * axb.lengthSqrd());
  m_center = p3 + toCenter;
  m_normal = axb.normal();
  m_refVec = m_normal.perpVector();
  m_radius = (p1 - m_center).length();
  m_startAng = angleOf(p1 - m_center);
  m_endAng = m_startAng + (p1 - m_center).angleTo(p3 - m_center, m_normal);
  return *this;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  const AcGeVector3d y = m_normal.crossProduct(m_refVec);
  return m_center + (m_refVec * std::cos(param) + y * std::sin(param)) * m_radius;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& p) const {
  return m_startAng + host::ge::normalizeAngle(angleOf(p - m_center) - m_startAng);
}

double AcGeCircArc3d::length(double fromParam, double toParam) const {
  return m_radius * std::fabs(toParam - fromParam);
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const {
  return startPoint().isEqualTo(endPoint(), tol) && sweepAngle() > std::numbers::pi;
}

void AcGeCircArc3d::getPlane(AcGePlane& plane) const {
  plane.set(m_center, m_refVec, m_normal.crossProduct(m_refVec));
}

AcGeCircArc3d& AcGeCircArc3d::setCenter(const AcGePoint3d& center) {
  m_center = center;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double radius) {
  m_radius = std::fabs(radius);
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
  if (endAngle < startAngle) endAngle += kTwoPi * std::ceil((startAngle - endAngle) / kTwoPi);
  if (endAngle - startAngle > kTwoPi) endAngle = startAngle + kTwoPi;
  m_startAng = startAngle;
  m_endAng = endAngle;
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
  if (normal.isZeroLength()) return *this;
  m_normal = normal.normal();
  const AcGeVector3d inPlane = refVec.orthoProject(m_normal);
  m_refVec = inPlane.isZeroLength() ? m_normal.perpVector() : inPlane.normal();
  return *this;
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  const AcGeVector3d inPlane = (p - m_center).orthoProject(m_normal);
  // Every point of the circle is equally near to a point on its axis; take the start.
  if (inPlane.isZeroLength(tol)) return startPoint();
  const double a = angleOf(inPlane);
  if (withinAngles(a, 0.0)) return m_center + inPlane.normal() * m_radius;
  const AcGePoint3d s = startPoint(), e = endPoint();
  return p.distanceTo(s) <= p.distanceTo(e) ? s : e;
}

double AcGeCircArc3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return p.distanceTo(closestPointTo(p, tol));
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  const double eps = tol.equalPoint();
  const AcGeVector3d v = p - m_center;
  if (std::fabs(v.dotProduct(m_normal)) > eps) return false;
  const AcGeVector3d inPlane = v.orthoProject(m_normal);
  if (std::fabs(inPlane.length() - m_radius) > eps) return false;
  if (startPoint().isEqualTo(p, tol) || endPoint().isEqualTo(p, tol)) return true;
  if (inPlane.isZeroLength(tol)) return false;  // a zero-radius arc is only its one point
  return withinAngles(angleOf(inPlane), eps / m_radius);
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
  // Both in-plane axes go through the matrix; the new normal follows from them, so a mirror
  // turns the arc's orientation over and the angles keep their meaning.
  AcGeVector3d u = m_refVec, v = m_normal.crossProduct(m_refVec);
  u.transformBy(m);
  v.transformBy(m);
  m_center.transformBy(m);
  m_radius *= u.length();
  const AcGeVector3d n = u.crossProduct(v);
  if (!n.isZeroLength()) {
    m_normal = n.normal();
    m_refVec = u.normal();
  }
  return *this;
}

double AcGeCircArc3d::angleOf(const AcGeVector3d& v) const {
  const AcGeVector3d y = m_normal.crossProduct(m_refVec);
  return host::ge::normalizeAngle(std::atan2(v.dotProduct(y), v.dotProduct(m_refVec)));
}

bool AcGeCircArc3d::withinAngles(double angle, double slack) const {
  const double fromStart = host::ge::normalizeAngle(angle - m_startAng);
  return fromStart <= sweepAngle() + slack || fromStart >= kTwoPi - slack;
}
