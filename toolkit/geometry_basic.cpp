// Angles, distances, frames, boxes and lines; points on single shapes.
#include <cmath>
#include <limits>

#include "toolkit/geometry.h"
#include "toolkit/geometry_detail.h"

using geom_detail::put;
using geom_detail::SegmentFrame;

void OffsetOrigin(double* x, double* y, double ox, double oy) {
  if (!x || !y) return;
  *x -= ox;
  *y -= oy;
}

void RotateAxes(double* x, double* y, double a) {
  if (!x || !y) return;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double x0 = *x;
  const double y0 = *y;
  *x = x0 * c + y0 * s;
  *y = y0 * c - x0 * s;
}

double NormalizeAngle(double a) {
  if (!std::isfinite(a)) return std::numeric_limits<double>::quiet_NaN();
  // The turn count below is a 32-bit integer and the final steps go one turn at a time;
  // reduce far-off angles first so both stay small.
  constexpr double kStepLimit = 65536.0;
  if (std::fabs(a) > kStepLimit) a = std::fmod(a, kGeomTwoPi);
  const int k = static_cast<int>(a / kGeomPi);
  a -= k * kGeomTwoPi;
  while (a >= kGeomTwoPi) a -= kGeomTwoPi;
  while (a < 0) a += kGeomTwoPi;
  return a;
}

double LineAngle(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0.0) return dy < 0.0 ? kGeomThreeHalfPi : kGeomHalfPi;
  const double t = std::atan(dy / dx);
  if (dx < 0.0) return t + kGeomPi;
  if (dy < 0.0) return t + kGeomTwoPi;
  return t;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double SegmentLength(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double SignedArea2(double x1, double y1, double x2, double y2, double x3, double y3) {
  return x1 * y2 + x2 * y3 + x3 * y1 - y1 * x2 - y2 * x3 - y3 * x1;
}

double ArcLength(double cx, double cy, double x1, double y1, double x2, double y2) {
  double sweep = LineAngle(cx, cy, x2, y2) - LineAngle(cx, cy, x1, y1);
  if (sweep < 0) sweep += kGeomTwoPi;
  return PointDistance(cx, cy, x1, y1) * sweep;
}

bool AngleInRange(double a, double s, double e, double tol) {
  if (std::fabs(s - a) < tol) return true;
  if (a < s) a += kGeomTwoPi;
  return s - tol <= a && a <= e + tol;
}

double PointLineDistance(double qx, double qy, double x1, double y1, double x2, double y2) {
  double u, v;
  SegmentFrame::of(x1, y1, x2, y2).toFrame(qx, qy, &u, &v);
  return std::fabs(v);
}

double PointSegmentDistance(double qx, double qy, double x1, double y1, double x2, double y2) {
  const SegmentFrame f = SegmentFrame::of(x1, y1, x2, y2);
  double u, v;
  f.toFrame(qx, qy, &u, &v);
  if (u < 0) return PointDistance(qx, qy, x1, y1);
  if (u > f.length) return PointDistance(qx, qy, x2, y2);
  return std::fabs(v);
}

void LineCoefficients(double x1, double y1, double x2, double y2, double* A, double* B,
                      double* C) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double a = 0, b = 0, c = 0;
  if (dx == 0 && dy == 0) {
    // No line through a single point: (0, 0, 0) is parallel to every line.
  } else if (std::fabs(dy) <= std::fabs(dx)) {
    a = 1;
    b = dy / dx;
    c = y1 - b * x1;
  } else {
    b = 1;
    a = dx / dy;
    c = a * y1 - x1;
  }
  put(A, a);
  put(B, b);
  put(C, c);
}

void FootOfPerpendicular(double qx, double qy, double x1, double y1, double x2, double y2,
                         double* x, double* y) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? ((qx - x1) * dx + (qy - y1) * dy) / len2 : 0.0;
  put(x, x1 + t * dx);
  put(y, y1 + t * dy);
}

bool FootOnSegment(double qx, double qy, double x1, double y1, double x2, double y2, double* x,
                   double* y, double tol) {
  FootOfPerpendicular(qx, qy, x1, y1, x2, y2, x, y);
  const double length = SegmentLength(x1, y1, x2, y2);
  const double u = length > 0 ? ((qx - x1) * (x2 - x1) + (qy - y1) * (y2 - y1)) / length : 0.0;
  return -tol <= u && u <= length + tol;
}

void ExtendBounds(double* xmin, double* ymin, double* xmax, double* ymax, double x, double y) {
  if (!xmin || !ymin || !xmax || !ymax) return;
  if (x < *xmin) *xmin = x;
  if (x > *xmax) *xmax = x;
  if (y < *ymin) *ymin = y;
  if (y > *ymax) *ymax = y;
}

bool PointInRect(double xmin, double ymin, double xmax, double ymax, double px, double py,
                 double tol) {
  return xmin - tol <= px && px <= xmax + tol && ymin - tol <= py && py <= ymax + tol;
}

bool IntervalsOverlap(double a1, double a2, double b1, double b2, double tol) {
  auto strictlyIn = [](double t, double lo, double hi) { return lo < t && t < hi; };
  return strictlyIn(b1, a1 - tol, a2 + tol) || strictlyIn(b2, a1 - tol, a2 + tol) ||
         strictlyIn(a1, b1 - tol, b2 + tol) || strictlyIn(a2, b1 - tol, b2 + tol);
}

bool BoxesOverlap(double xmin1, double ymin1, double xmax1, double ymax1, double xmin2,
                  double ymin2, double xmax2, double ymax2, double tol) {
  return IntervalsOverlap(xmin1, xmax1, xmin2, xmax2, tol) &&
         IntervalsOverlap(ymin1, ymax1, ymin2, ymax2, tol);
}

bool IntersectLines(double A1, double B1, double C1, double A2, double B2, double C2, double* x,
                    double* y, double tol) {
  const double det = A2 * B1 - A1 * B2;
  if (std::fabs(det) < tol || det == 0) return false;
  put(x, (A1 * C2 - A2 * C1) / det);
  put(y, (B1 * C2 - B2 * C1) / det);
  return true;
}

bool LineIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y, double tol) {
  double A1, B1, C1, A2, B2, C2;
  LineCoefficients(x1, y1, x2, y2, &A1, &B1, &C1);
  LineCoefficients(x3, y3, x4, y4, &A2, &B2, &C2);
  return IntersectLines(A1, B1, C1, A2, B2, C2, x, y, tol);
}

bool PointInDisk(double px, double py, double cx, double cy, double r, double tol) {
  return PointDistance(px, py, cx, cy) < r + tol;
}

bool DisksOverlap(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                  double tol) {
  return PointDistance(c1x, c1y, c2x, c2y) < r1 + r2 + tol;
}

bool PointOnSegment(double qx, double qy, double x1, double y1, double x2, double y2,
                    double tol) {
  const SegmentFrame f = SegmentFrame::of(x1, y1, x2, y2);
  double u, v;
  f.toFrame(qx, qy, &u, &v);
  return -tol <= u && u <= f.length + tol && -tol <= v && v <= tol;
}

bool PointOnArc(double qx, double qy, double cx, double cy, double r, double s, double e,
                double tol) {
  return std::fabs(r - PointDistance(cx, cy, qx, qy)) <= tol &&
         geom_detail::directionOnArc(qx, qy, cx, cy, r, s, e, tol);
}

bool NearestPointOnArc(double qx, double qy, double cx, double cy, double r, double s,
                       double e, double* x, double* y, double tol) {
  const double a = LineAngle(cx, cy, qx, qy);
  if (!AngleInRange(a, s, e, tol / r)) return false;
  put(x, cx + r * std::cos(a));
  put(y, cy + r * std::sin(a));
  return true;
}
