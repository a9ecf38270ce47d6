#include "host/ge/lineseg3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/matrix3d.h"

AcGeLineSeg3d::AcGeLineSeg3d() : m_end(1.0, 0.0, 0.0) {}

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
    : m_start(start), m_end(end) {}

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d& point, const AcGeVector3d& v)
    : m_start(point), m_end(point + v) {}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
  m_start = start;
  m_end = end;
  return *this;
}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& point, const AcGeVector3d& v) {
  return set(point, point + v);
}

AcGePoint3d AcGeLineSeg3d::midPoint() const { return evalPoint(0.5); }

AcGeVector3d AcGeLineSeg3d::direction() const {
  const AcGeVector3d d = m_end - m_start;
  const double len = d.length();
  return len > 0.0 ? d / len : AcGeVector3d::kIdentity;
}

AcGePoint3d AcGeLineSeg3d::evalPoint(double param) const {
  return m_start + (m_end - m_start) * param;
}

double AcGeLineSeg3d::paramOf(const AcGePoint3d& p) const {
  const AcGeVector3d d = m_end - m_start;
  const double dd = d.lengthSqrd();
  return dd > 0.0 ? (p - m_start).dotProduct(d) / dd : 0.0;
}

bool AcGeLineSeg3d::isDegenerate(const AcGeTol& tol) const {
  return m_start.isEqualTo(m_end, tol);
}

AcGePoint3d AcGeLineSeg3d::closestPointTo(const AcGePoint3d& p, const AcGeTol&) const {
  return evalPoint(std::clamp(paramOf(p), 0.0, 1.0));
}

double AcGeLineSeg3d::distanceTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return p.distanceTo(closestPointTo(p, tol));
}

bool AcGeLineSeg3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return distanceTo(p, tol) <= tol.equalPoint();
}

bool AcGeLineSeg3d::isParallelTo(const AcGeLineSeg3d& other, const AcGeTol& tol) const {
  return (m_end - m_start).isParallelTo(other.m_end - other.m_start, tol);
}

bool AcGeLineSeg3d::intersectWith(const AcGeLineSeg3d& other, AcGePoint3d& point,
                                  const AcGeTol& tol) const {
  // A segment of no length meets the other where its point lies on it.
  if (isDegenerate(tol) || other.isDegenerate(tol)) {
    const AcGeLineSeg3d& dot = isDegenerate(tol) ? *this : other;
    const AcGeLineSeg3d& seg = isDegenerate(tol) ? other : *this;
    if (!seg.isOn(dot.m_start, tol)) return false;
    point = dot.m_start;
    return true;
  }
  if (isParallelTo(other, tol)) return intersectCollinear(other, point, tol);

  // Closest points of the two carrier lines, clamped to the segments; they meet when the
  // clamped points coincide.
  const AcGeVector3d d1 = m_end - m_start, d2 = other.m_end - other.m_start;
  const AcGeVector3d r = m_start - other.m_start;
  const double a = d1.dotProduct(d1), b = d1.dotProduct(d2), e = d2.dotProduct(d2);
  const double c = d1.dotProduct(r), f = d2.dotProduct(r);
  const double denom = a * e - b * b;
  if (denom <= 0.0) return intersectCollinear(other, point, tol);
  const double s = std::clamp((b * f - c * e) / denom, 0.0, 1.0);
  const double t = std::clamp((a * f - b * c) / denom, 0.0, 1.0);
  const AcGePoint3d p1 = evalPoint(s), p2 = other.evalPoint(t);
  if (!other.isOn(p1, tol) || !isOn(p2, tol)) return false;
  point = p1;
  return true;
}

bool AcGeLineSeg3d::intersectCollinear(const AcGeLineSeg3d& other, AcGePoint3d& point,
                                       const AcGeTol& tol) const {
  const AcGeVector3d u = direction();
  // Off the carrier line: parallel, never meeting.
  if ((other.m_start - m_start).crossProduct(u).length() > tol.equalPoint()) return false;
  // Positions along u: this runs over [0, len]; the other over [lo, hi].
  const double len = length();
  const double p0 = (other.m_start - m_start).dotProduct(u);
  const double p1 = (other.m_end - m_start).dotProduct(u);
  const double lo = std::max(0.0, std::min(p0, p1));
  const double hi = std::min(len, std::max(p0, p1));
  const double eps = tol.equalPoint();
  if (lo - hi > eps || hi - lo > eps) return false;  // apart, or overlapping along a stretch
  // The shared point is usually an end; keep its exact coordinates then.
  const double at = (lo + hi) / 2.0;
  point = at <= eps ? m_start : at >= len - eps ? m_end : m_start + u * at;
  return true;
}

AcGeLineSeg3d& AcGeLineSeg3d::transformBy(const AcGeMatrix3d& m) {
  m_start.transformBy(m);
  m_end.transformBy(m);
  return *this;
}

AcGeLineSeg3d& AcGeLineSeg3d::reverseParam() {
  std::swap(m_start, m_end);
  return *this;
}

bool AcGeLineSeg3d::isEqualTo(const AcGeLineSeg3d& other, const AcGeTol& tol) const {
  return m_start.isEqualTo(other.m_start, tol) && m_end.isEqualTo(other.m_end, tol);
}
