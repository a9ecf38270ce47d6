#pragma once
// Helpers shared by the geometry sources; not part of the library's interface.
#include <algorithm>
#include <cmath>

#include "toolkit/geometry.h"

namespace geom_detail {

inline void put(double* out, double value) {
  if (out) *out = value;
}

// The frame of a segment p1→p2: origin at p1, x axis along the segment.
struct SegmentFrame {
  double ox = 0;
  double oy = 0;
  double angle = 0;
  double length = 0;

  static SegmentFrame of(double x1, double y1, double x2, double y2) {
    return {x1, y1, LineAngle(x1, y1, x2, y2), SegmentLength(x1, y1, x2, y2)};
  }
  void toFrame(double x, double y, double* u, double* v) const {
    OffsetOrigin(&x, &y, ox, oy);
    RotateAxes(&x, &y, angle);
    *u = x;
    *v = y;
  }
  void fromFrame(double u, double v, double* x, double* y) const {
    RotateAxes(&u, &v, -angle);
    OffsetOrigin(&u, &v, -ox, -oy);
    put(x, u);
    put(y, v);
  }
};

inline void pointAtAngle(double cx, double cy, double r, double a, double* x, double* y) {
  *x = cx + r * std::cos(a);
  *y = cy + r * std::sin(a);
}

// Whether q's direction about c lies on the arc s..e (distance tolerance tol at radius r).
inline bool directionOnArc(double qx, double qy, double cx, double cy, double r, double s,
                           double e, double tol) {
  return AngleInRange(LineAngle(cx, cy, qx, qy), s, e, tol / r);
}

inline bool validPolygon(int n, const double* xs, const double* ys) {
  return n >= 3 && xs && ys;
}

// A thick arc's radii, corners and radial ends.
struct ThickArc {
  double cx, cy, r, w, s, e;

  double outer() const { return r + w / 2; }
  double inner() const { return std::max(0.0, r - w / 2); }
  // Corners 0, 1 at s (inner, outer); 2, 3 at e (inner, outer).
  void corner(int i, double* x, double* y) const {
    pointAtAngle(cx, cy, i % 2 ? outer() : inner(), i < 2 ? s : e, x, y);
  }
  // The radial end at s (0) or at e (1), from the inner to the outer corner.
  void radialEnd(int i, double* x1, double* y1, double* x2, double* y2) const {
    corner(2 * i, x1, y1);
    corner(2 * i + 1, x2, y2);
  }
};

}  // namespace geom_detail
