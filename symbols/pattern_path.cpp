/*
 * Measures a path in x and y, finds points along it and builds a parallel path at a given
 * distance. Where points and lengths are passed together, the lengths must come from pathLengths
 * on those same points, because a length picks its chord by index. offsetPath looks a tiny step
 * before and after each inner vertex for the directions, and corner offsets both and joins them.
 */
#include "symbols/pattern_path.h"

#include <cmath>

namespace {
double planeDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The point of chord i at length s (lengths[i] <= s < lengths[i + 1]).
AcGePoint3d onChord(int i, double s, const AcGeDoubleArray& lengths,
                    const AcGePoint3dArray& points) {
  // An exact hit returns the stored vertex itself, its z included; interpolated points get z 0.
  if (s == lengths[i]) return points[i];
  const double a = s - lengths[i], b = lengths[i + 1] - s;
  const AcGePoint3d& p = points[i];
  const AcGePoint3d& q = points[i + 1];
  // With lengths 5 and 15 on a chord from (0, 0) to (10, 0), s = 8 gives a = 3, b = 7 and x = 3.
  return AcGePoint3d((a * q.x + b * p.x) / (a + b), (a * q.y + b * p.y) / (a + b), 0.0);
}

// Below this sine of the turn the two offset lines at a vertex are taken as one line: their
// crossing would be lost in rounding and could land anywhere along them.
constexpr double kNearlyStraight = 1e-6;

bool nearlyStraight(const AcGePoint3d& prev, const AcGePoint3d& at, const AcGePoint3d& next) {
  const double ux = at.x - prev.x, uy = at.y - prev.y, vx = next.x - at.x, vy = next.y - at.y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu == 0.0 || lv == 0.0) return false;
  const double cross = (ux * vy - uy * vx) / (lu * lv), dot = (ux * vx + uy * vy) / (lu * lv);
  // A path that doubles back has a zero cross product too; the positive dot keeps it out.
  return dot > 0.0 && std::fabs(cross) < kNearlyStraight;
}

AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0.0);
}

// The mitred corner at an inner vertex i.
AcGePoint3d corner(const AcGePoint3dArray& p, int i, const AcGePoint3d& before,
                   const AcGePoint3d& after, double d, bool left) {
  const bool inVertical = p[i].x == p[i - 1].x, outVertical = p[i + 1].x == p[i].x;
  // The point before lies behind the vertex, so looking towards it swaps left and right; hence
  // !left here and left for the point after.
  const AcGePoint3d q1 = offsetFromLine(p[i], before, d, kDirectionStep, !left);
  if (inVertical && outVertical) return q1;
  const AcGePoint3d q2 = offsetFromLine(p[i], after, d, kDirectionStep, left);
  if (nearlyStraight(p[i - 1], p[i], p[i + 1])) return midpoint(q1, q2);
  // The 0.0 for a vertical chord is a filler: the branches below never use that slope.
  const double k1 = inVertical ? 0.0 : (p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x);
  const double k2 = outVertical ? 0.0 : (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x);
  // For (0, 0), (10, 0), (10, 10) with d = 1 on the left, q1 is (10, 1) and q2 is (9, 0); the
  // offset lines cross at (9, 1).
  AcGePoint3d e;
  if (inVertical) e.set(q1.x, q2.y + (q1.x - q2.x) * k2, 0.0);
  else if (outVertical) e.set(q2.x, q1.y + (q2.x - q1.x) * k1, 0.0);
  else if (k1 == k2) e = midpoint(q1, q2);
  else
    e.set((q2.y - q1.y + k1 * q1.x - k2 * q2.x) / (k1 - k2),
          ((q1.x - q2.x) * k1 * k2 - k2 * q1.y + k1 * q2.y) / (k1 - k2), 0.0);
  // Almost equal slopes can make the quotient overflow; the midpoint is finite and lies between
  // the two offsets.
  if (!std::isfinite(e.x) || !std::isfinite(e.y)) return midpoint(q1, q2);
  return e;
}
}  // namespace

void pathLengths(const AcGePoint3dArray& points, AcGeDoubleArray& lengths) {
  const int n = points.length();
  lengths.setLogicalLength(n);
  if (n == 0) return;
  const AcGePoint3d* p = points.asArrayPtr();
  double* l = lengths.asArrayPtr();
  l[0] = 0.0;
  for (int i = 1; i < n; ++i) l[i] = l[i - 1] + planeDistance(p[i - 1], p[i]);
}

AcGePoint3d pointAtPathLength(double s, const AcGeDoubleArray& lengths,
                              const AcGePoint3dArray& points) {
  PathCursor cursor(lengths, points);
  return cursor.pointAt(s);
}

int PathCursor::chordAt(double s) {
  const int n = std::min(m_lengths.length(), m_points.length());
  if (n < 2) return -1;
  const double* l = m_lengths.asArrayPtr();
  // The end length itself belongs to no chord, and NaN fails the test as well; pointAt then
  // answers with the last point.
  if (!(s >= l[0] && s < l[n - 1])) return -1;
  int i = std::clamp(m_chord, 0, n - 2);
  while (i > 0 && s < l[i]) --i;
  while (i < n - 2 && s >= l[i + 1]) ++i;
  m_chord = i;
  return i;
}

AcGePoint3d PathCursor::pointAt(double s) {
  const int i = chordAt(s);
  if (i < 0) return m_points.isEmpty() ? AcGePoint3d() : m_points.last();
  return onChord(i, s, m_lengths, m_points);
}

AcGePoint3d offsetFromLine(const AcGePoint3d& a, const AcGePoint3d& b, double distance,
                           double length, int left) {
  // The length is divided by without a check, so it must not be zero. From (0, 0) towards (2, 0)
  // with length 2 and distance 1, left gives (0, 1).
  const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
  if (left) return AcGePoint3d(a.x - distance * uy, a.y + distance * ux, 0.0);
  return AcGePoint3d(a.x + distance * uy, a.y - distance * ux, 0.0);
}

AcGePoint3d projectOntoParallel(const AcGePoint3d& p0, const AcGePoint3d& p1,
                                const AcGePoint3d& p, const AcGePoint3d& q) {
  if (p0.x == p1.x) return AcGePoint3d(q.x, p.y, 0.0);
  const double k = (p0.y - p1.y) / (p0.x - p1.x);
  if (k == 0.0) return AcGePoint3d(p.x, q.y, 0.0);
  const double k2 = k * k;
  // With p0-p1 of slope 1, p = (2, 0) and q = (0, 1), the foot is (0.5, 1.5).
  return AcGePoint3d(((p.y - q.y) * k + k2 * q.x + p.x) / (k2 + 1),
                     ((p.x - q.x) * k + k2 * p.y + q.y) / (k2 + 1), 0.0);
}

void offsetPath(const AcGePoint3dArray& points, const AcGeDoubleArray& lengths, double d,
                bool left, AcGePoint3dArray& out) {
  const int n = points.length();
  out.setLogicalLength(n);
  if (n < 2) return;
  PathCursor cursor(lengths, points);
  const AcGePoint3d* p = points.asArrayPtr();
  const double* l = lengths.asArrayPtr();
  AcGePoint3d* e = out.asArrayPtr();
  // The direction comes from the path a step away instead of from the next vertex, so a repeated
  // vertex still yields one.
  e[0] = offsetFromLine(p[0], cursor.pointAt(l[0] + kDirectionStep), d, kDirectionStep, left);
  for (int i = 1; i < n - 1; ++i) {
    const AcGePoint3d before = cursor.pointAt(l[i] - kDirectionStep);
    const AcGePoint3d after = cursor.pointAt(l[i] + kDirectionStep);
    e[i] = corner(points, i, before, after, d, left);
  }
  const AcGePoint3d last = cursor.pointAt(l[n - 1] - kDirectionStep);
  e[n - 1] = offsetFromLine(p[n - 1], last, d, kDirectionStep, !left);
}

double distanceToCurve(const AcDbCurve* curve, const AcGePoint3d& point) {
  AcGePoint3d closest;
  // kFalse keeps the closest point on the curve itself, not on its extension.
  if (!curve || curve->getClosestPointTo(point, closest, Adesk::kFalse) != Acad::eOk) return 0.0;
  return std::hypot(closest.x - point.x, closest.y - point.y);
}
