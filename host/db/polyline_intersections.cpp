// Where two pieces of curves meet: straight with straight, straight with circular, circular
// with circular, in space. Pieces in one plane meet in that plane; a straight piece that
// pierces a circle's plane meets the circle where it pierces it; two circles in different
// planes meet on the line the planes share.
#include <cmath>

#include "host/db/curve_support.h"
#include "host/db/polyline_segment.h"
#include "host/ge/angle.h"

namespace host::curves {
namespace {
constexpr double kTwoPi = 6.283185307179586;

struct Meeting {
  const CurveSegment& seg;
  CurveSegment::Extension ext;
};

void addPoint(std::vector<AcGePoint3d>& points, const AcGePoint3d& p, double tol) {
  for (const AcGePoint3d& q : points)
    if (q.distanceTo(p) <= tol) return;
  points.push_back(p);
}

// Whether p, known to lie on the piece's line or circle, lies within the piece as extended.
bool withinPiece(const Meeting& m, const AcGePoint3d& p, double tol) {
  if (!m.seg.isArc()) {
    const AcGeLineSeg3d& line = m.seg.line();
    const double len = line.length();
    if (len == 0.0) return p.distanceTo(line.startPoint()) <= tol;
    const double t = line.paramOf(p), slack = tol / len;
    return ((m.ext & CurveSegment::kBeforeStart) || t >= -slack) &&
           ((m.ext & CurveSegment::kAfterEnd) || t <= 1.0 + slack);
  }
  if (m.ext != CurveSegment::kBounded) return true;
  const AcGeCircArc3d& arc = m.seg.arc();
  if (arc.radius() == 0.0) return p.distanceTo(arc.center()) <= tol;
  const double a = host::ge::normalizeAngle(arc.paramOf(p) - arc.startAng());
  const double slack = tol / arc.radius();
  return a <= arc.sweepAngle() + slack || a >= kTwoPi - slack;
}

// Points of the infinite line through a along d (d not zero) on the circle (c, r, n).
std::vector<AcGePoint3d> lineMeetsCircle(const AcGePoint3d& a, const AcGeVector3d& d,
                                         const AcGePoint3d& c, double r, const AcGeVector3d& n,
                                         double tol) {
  std::vector<AcGePoint3d> out;
  const AcGeVector3d u = d.normal();
  const bool inPlane = std::fabs(n.dotProduct(u)) <= 1e-12 && std::fabs(n.dotProduct(a - c)) <= tol;
  if (!inPlane) {
    const double across = n.dotProduct(u);
    if (std::fabs(across) <= 1e-12) return out;  // parallel to the plane, off it
    const AcGePoint3d pierce = a + u * (n.dotProduct(c - a) / across);
    if (std::fabs(pierce.distanceTo(c) - r) <= tol) out.push_back(pierce);
    return out;
  }
  const AcGePoint3d foot = a + u * (c - a).dotProduct(u);
  const double h = foot.distanceTo(c);
  if (h > r + tol) return out;
  if (std::fabs(h - r) <= tol) {
    out.push_back(foot);
    return out;
  }
  const double half = std::sqrt(r * r - h * h);
  out.push_back(foot - u * half);
  out.push_back(foot + u * half);
  return out;
}

void lineLine(const Meeting& ma, const Meeting& mb, std::vector<AcGePoint3d>& points, double tol) {
  const AcGePoint3d a = ma.seg.line().startPoint(), b = mb.seg.line().startPoint();
  const AcGeVector3d da = ma.seg.line().endPoint() - a, db = mb.seg.line().endPoint() - b;
  const AcGeVector3d cross = da.crossProduct(db);
  const double denom = cross.lengthSqrd();
  if (da.isZeroLength() || db.isZeroLength()) {
    // A piece of no length meets the other where its one point lies on it.
    const Meeting& dot = da.isZeroLength() ? ma : mb;
    const Meeting& other = da.isZeroLength() ? mb : ma;
    const AcGePoint3d p = dot.seg.startPoint();
    double f = 0.0;
    other.seg.closestPoint(p, f, other.ext);
    if (other.seg.pointAt(f).distanceTo(p) <= tol) addPoint(points, p, tol);
    return;
  }
  if (denom <= 1e-24 * da.lengthSqrd() * db.lengthSqrd()) {
    // Parallel: they share at most the ends that touch.
    for (const AcGePoint3d& p : {ma.seg.startPoint(), ma.seg.endPoint()})
      for (const AcGePoint3d& q : {mb.seg.startPoint(), mb.seg.endPoint()})
        if (p.distanceTo(q) <= tol) addPoint(points, p, tol);
    return;
  }
  const AcGeVector3d r = b - a;
  const double s = r.crossProduct(db).dotProduct(cross) / denom;
  const double t = r.crossProduct(da).dotProduct(cross) / denom;
  const AcGePoint3d pa = a + da * s, pb = b + db * t;
  if (pa.distanceTo(pb) > tol) return;  // skew lines
  if (withinPiece(ma, pa, tol) && withinPiece(mb, pb, tol)) addPoint(points, pa, tol);
}

void lineArc(const Meeting& line, const Meeting& arc, std::vector<AcGePoint3d>& points, double tol) {
  const AcGePoint3d a = line.seg.line().startPoint();
  const AcGeVector3d d = line.seg.line().endPoint() - a;
  const AcGeCircArc3d& c = arc.seg.arc();
  if (d.isZeroLength()) {
    const bool onCircle = std::fabs(a.distanceTo(c.center()) - c.radius()) <= tol &&
                          std::fabs(c.normal().dotProduct(a - c.center())) <= tol;
    if (onCircle && withinPiece(arc, a, tol)) addPoint(points, a, tol);
    return;
  }
  for (const AcGePoint3d& p : lineMeetsCircle(a, d, c.center(), c.radius(), c.normal(), tol))
    if (withinPiece(line, p, tol) && withinPiece(arc, p, tol)) addPoint(points, p, tol);
}

void arcArc(const Meeting& ma, const Meeting& mb, std::vector<AcGePoint3d>& points, double tol) {
  const AcGeCircArc3d &a = ma.seg.arc(), &b = mb.seg.arc();
  const AcGeVector3d na = a.normal(), nb = b.normal();
  std::vector<AcGePoint3d> candidates;
  if (na.crossProduct(nb).length() <= 1e-12) {
    if (std::fabs(na.dotProduct(b.center() - a.center())) > tol) return;  // parallel planes
    const AcGeVector3d between = b.center() - a.center();
    const double d = between.length();
    const double ra = a.radius(), rb = b.radius();
    if (d <= tol || d > ra + rb + tol || d < std::fabs(ra - rb) - tol) return;
    const AcGeVector3d e = between / d;
    const double along = (d * d + ra * ra - rb * rb) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, ra * ra - along * along));
    const AcGePoint3d base = a.center() + e * along;
    const AcGeVector3d across = na.crossProduct(e);
    candidates.push_back(base + across * h);
    if (h > tol) candidates.push_back(base - across * h);
  } else {
    // The line both planes hold, then its points on the first circle that lie on the second.
    const AcGeVector3d dir = na.crossProduct(nb);
    const double ha = na.dotProduct(a.center().asVector()), hb = nb.dotProduct(b.center().asVector());
    const double k = na.dotProduct(nb), denom = 1.0 - k * k;
    const AcGePoint3d onBoth = AcGePoint3d::kOrigin + na * ((ha - hb * k) / denom) + nb * ((hb - ha * k) / denom);
    for (const AcGePoint3d& p : lineMeetsCircle(onBoth, dir, a.center(), a.radius(), na, tol))
      if (std::fabs(p.distanceTo(b.center()) - b.radius()) <= tol) candidates.push_back(p);
  }
  for (const AcGePoint3d& p : candidates)
    if (withinPiece(ma, p, tol) && withinPiece(mb, p, tol)) addPoint(points, p, tol);
}
}  // namespace

void intersectSegments(const CurveSegment& a, CurveSegment::Extension extendA,
                       const CurveSegment& b, CurveSegment::Extension extendB,
                       std::vector<AcGePoint3d>& points) {
  const double tol = std::max(onCurveTolerance(a.startPoint()), onCurveTolerance(b.startPoint()));
  const Meeting ma{a, extendA}, mb{b, extendB};
  if (!a.isArc() && !b.isArc()) lineLine(ma, mb, points, tol);
  else if (!a.isArc()) lineArc(ma, mb, points, tol);
  else if (!b.isArc()) lineArc(mb, ma, points, tol);
  else arcArc(ma, mb, points, tol);
}

}  // namespace host::curves
