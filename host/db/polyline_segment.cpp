#include "host/db/polyline_segment.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/ge/angle.h"

namespace host::curves {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The angle turned from the arc's start to the direction of p, in [0, 2π).
double angleFromStart(const AcGeCircArc3d& arc, const AcGePoint3d& p) {
  double a = arc.paramOf(p) - arc.startAng();
  if (a < 0.0 || a >= kTwoPi) a = 0.0;
  return a;
}
}  // namespace

double onCurveTolerance(const AcGePoint3d& p) {
  const double size = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z), 1.0});
  return std::max(1e-9, size * 1e-10);
}

CurveSegment CurveSegment::straight(const AcGePoint3d& start, const AcGePoint3d& end) {
  CurveSegment s;
  s.m_line.set(start, end);
  return s;
}

CurveSegment CurveSegment::circular(const AcGeCircArc3d& arc) {
  CurveSegment s;
  s.m_isArc = true;
  s.m_arc = arc;
  return s;
}

CurveSegment CurveSegment::fromBulge(const AcGePoint3d& start, const AcGePoint3d& end,
                                     double bulge, const AcGeVector3d& normal) {
  const AcGeVector3d chord = end - start;
  const double c = chord.length();
  if (bulge == 0.0 || !std::isfinite(bulge) || c == 0.0) return straight(start, end);
  const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  const double b = std::fabs(bulge);
  const double sagitta = b * c / 2.0;
  const double radius = c * (1.0 + b * b) / (4.0 * b);
  // The centre lies on the chord's perpendicular bisector: left of the chord for a minor
  // counter-clockwise arc, right of it for a major one, and mirrored for clockwise arcs.
  const AcGeVector3d left = n.crossProduct(chord) / c;
  const double side = bulge > 0.0 ? 1.0 : -1.0;
  const AcGePoint3d center = start + chord / 2.0 + left * ((radius - sagitta) * side);
  const double sweep = 4.0 * std::atan(b);
  return circular(AcGeCircArc3d(center, n * side, start - center, radius, 0.0, sweep));
}

AcGePoint3d CurveSegment::startPoint() const {
  return m_isArc ? m_arc.startPoint() : m_line.startPoint();
}

AcGePoint3d CurveSegment::endPoint() const {
  return m_isArc ? m_arc.endPoint() : m_line.endPoint();
}

double CurveSegment::length() const { return m_isArc ? m_arc.length() : m_line.length(); }

AcGePoint3d CurveSegment::pointAt(double fraction) const {
  if (!m_isArc) return m_line.evalPoint(fraction);
  return m_arc.evalPoint(m_arc.startAng() + fraction * m_arc.sweepAngle());
}

AcGeVector3d CurveSegment::derivAt(double fraction) const {
  if (!m_isArc) return m_line.endPoint() - m_line.startPoint();
  const AcGeVector3d radial = pointAt(fraction) - m_arc.center();
  return m_arc.normal().crossProduct(radial) * m_arc.sweepAngle();
}

AcGeVector3d CurveSegment::secondDerivAt(double fraction) const {
  if (!m_isArc) return AcGeVector3d::kIdentity;
  const double sweep = m_arc.sweepAngle();
  return (pointAt(fraction) - m_arc.center()) * (-sweep * sweep);
}

AcGePoint3d CurveSegment::closestPoint(const AcGePoint3d& p, double& fraction,
                                       Extension extension) const {
  if (!m_isArc) {
    double t = m_line.paramOf(p);
    if (!(extension & kBeforeStart)) t = std::max(t, 0.0);
    if (!(extension & kAfterEnd)) t = std::min(t, 1.0);
    fraction = t;
    return m_line.evalPoint(t);
  }
  const double sweep = m_arc.sweepAngle();
  const AcGeVector3d inPlane = (p - m_arc.center()).orthoProject(m_arc.normal());
  if (inPlane.isZeroLength()) {  // on the axis every point is as near: take the start
    fraction = 0.0;
    return startPoint();
  }
  const double a = angleFromStart(m_arc, p);
  if (extension != kBounded || a <= sweep) {
    fraction = sweep > 0.0 ? a / sweep : 0.0;
    return m_arc.center() + inPlane.normal() * m_arc.radius();
  }
  const AcGePoint3d s = startPoint(), e = endPoint();
  fraction = p.distanceTo(s) <= p.distanceTo(e) ? 0.0 : 1.0;
  return fraction == 0.0 ? s : e;
}

bool CurveSegment::isOn(const AcGePoint3d& p, double& fraction, double tol) const {
  double f = 0.0;
  if (closestPoint(p, f).distanceTo(p) > tol) return false;
  fraction = f;
  return true;
}

void CurveSegment::addExtents(AcDbExtents& extents) const {
  if (m_isArc) {
    addArcExtents(extents, m_arc);
    return;
  }
  extents.addPoint(m_line.startPoint());
  extents.addPoint(m_line.endPoint());
}

void addArcExtents(AcDbExtents& extents, const AcGeCircArc3d& arc) {
  extents.addPoint(arc.startPoint());
  extents.addPoint(arc.endPoint());
  const AcGeVector3d u = arc.refVec();
  const AcGeVector3d v = arc.normal().crossProduct(u);
  for (unsigned int k = 0; k < 3; ++k) {
    if (u[k] == 0.0 && v[k] == 0.0) continue;  // the arc keeps this coordinate
    const double turn = std::atan2(v[k], u[k]);
    for (double t : {turn, turn + std::numbers::pi}) {
      const double fromStart = host::ge::normalizeAngle(t - arc.startAng());
      if (fromStart <= arc.sweepAngle()) extents.addPoint(arc.evalPoint(arc.startAng() + fromStart));
    }
  }
}

}  // namespace host::curves
