// Intersection points of segments, circles and arcs.
#include <algorithm>
#include <cmath>

#include "toolkit/geometry.h"
#include "toolkit/geometry_detail.h"

using geom_detail::directionOnArc;
using geom_detail::put;
using geom_detail::SegmentFrame;

namespace {

// Up to two candidate points, of which a filter keeps some; survivors move to the front.
struct PointPair {
  double x[2] = {0, 0};
  double y[2] = {0, 0};
  int count = 0;

  template <typename Keep>
  void keepIf(Keep keep) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      if (!keep(x[i], y[i])) continue;
      x[kept] = x[i];
      y[kept] = y[i];
      ++kept;
    }
    count = kept;
  }
  int writeTo(double* x1, double* y1, double* x2, double* y2) const {
    if (count > 0) {
      put(x1, x[0]);
      put(y1, y[0]);
    }
    if (count > 1) {
      put(x2, x[1]);
      put(y2, y[1]);
    }
    return count;
  }
};

int intersectSegments(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y, double tol,
                      bool countOverlap) {
  if (!BoxesOverlap(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                    std::min(x3, x4), std::min(y3, y4), std::max(x3, x4), std::max(y3, y4),
                    tol))
    return 0;
  const SegmentFrame f = SegmentFrame::of(x1, y1, x2, y2);
  double u3, v3, u4, v4;
  f.toFrame(x3, y3, &u3, &v3);
  f.toFrame(x4, y4, &u4, &v4);
  if ((v3 > tol && v4 > tol) || (v3 < -tol && v4 < -tol)) return 0;
  // A second segment of zero length is a point, as a first one is (its frame is still
  // defined): it meets the other where it lies on it, once, and is no line to overlap.
  if (x3 == x4 && y3 == y4) {
    if (u3 < -tol || u3 > f.length + tol) return 0;
    put(x, x3);
    put(y, y3);
    return 1;
  }
  double A, B, C;
  LineCoefficients(u3, v3, u4, v4, &A, &B, &C);
  if (std::fabs(B) < kGeomSmallTol) return countOverlap && std::fabs(C) < tol ? 2 : 0;
  const double x0 = -C / B;
  if (x0 < -tol || x0 > f.length + tol) return 0;
  f.fromFrame(x0, 0, x, y);
  return 1;
}

PointPair circleCircle(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                       double tol) {
  PointPair p;
  p.count = CircleCircleIntersections(c1x, c1y, r1, c2x, c2y, r2, &p.x[0], &p.y[0], &p.x[1],
                                      &p.y[1], tol);
  return p;
}

}  // namespace

int SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4, double* x, double* y, double tol) {
  return intersectSegments(x1, y1, x2, y2, x3, y3, x4, y4, x, y, tol, true);
}

int SegmentCrossing(double x1, double y1, double x2, double y2, double x3, double y3,
                    double x4, double y4, double* x, double* y, double tol) {
  return intersectSegments(x1, y1, x2, y2, x3, y3, x4, y4, x, y, tol, false);
}

bool SegmentIntersectionByLines(double x1, double y1, double x2, double y2, double x3,
                                double y3, double x4, double y4, double* x, double* y,
                                double tol) {
  double px, py;
  if (!LineIntersection(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py, tol)) return false;
  put(x, px);
  put(y, py);
  auto within = [px, py](double ax, double ay, double bx, double by) {
    if (std::fabs(bx - ax) > std::fabs(by - ay))
      return std::min(ax, bx) <= px && px <= std::max(ax, bx);
    return std::min(ay, by) <= py && py <= std::max(ay, by);
  };
  return within(x1, y1, x2, y2) && within(x3, y3, x4, y4);
}

bool SegmentsMeet(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4, double tol) {
  return SegmentIntersection(x1, y1, x2, y2, x3, y3, x4, y4, nullptr, nullptr, tol) != 0;
}

int SegmentCircleIntersections(double cx, double cy, double r, double x1, double y1, double x2,
                               double y2, double* q1x, double* q1y, double* q2x, double* q2y,
                               double tol) {
  const SegmentFrame f = SegmentFrame::of(x1, y1, x2, y2);
  double u, v;
  f.toFrame(cx, cy, &u, &v);
  const double dist = std::fabs(v);
  if (dist > r + tol) return 0;
  double along[2];
  int count = 0;
  auto keep = [&](double t) {
    if (-tol <= t && t <= f.length + tol) along[count++] = t;
  };
  if (dist <= r - tol) {
    const double h = std::sqrt(std::max(0.0, r * r - v * v));
    keep(u - h);
    keep(u + h);
  } else {
    keep(u);  // tangent band: the foot of the centre stands for the touching point
  }
  PointPair p;
  for (int i = 0; i < count; ++i) f.fromFrame(along[i], 0, &p.x[i], &p.y[i]);
  p.count = count;
  return p.writeTo(q1x, q1y, q2x, q2y);
}

int SegmentArcIntersections(double x1, double y1, double x2, double y2, double cx, double cy,
                            double r, double s, double e, double* q1x, double* q1y,
                            double* q2x, double* q2y, double tol) {
  PointPair p;
  p.count = SegmentCircleIntersections(cx, cy, r, x1, y1, x2, y2, &p.x[0], &p.y[0], &p.x[1],
                                       &p.y[1], tol);
  p.keepIf([&](double x, double y) { return directionOnArc(x, y, cx, cy, r, s, e, tol); });
  return p.writeTo(q1x, q1y, q2x, q2y);
}

bool SegmentTouchesArc(double x1, double y1, double x2, double y2, double cx, double cy,
                       double r, double s, double e, double tol) {
  return SegmentArcIntersections(x1, y1, x2, y2, cx, cy, r, s, e, nullptr, nullptr, nullptr,
                                 nullptr, tol) != 0;
}

int CircleCircleIntersections(double c1x, double c1y, double r1, double c2x, double c2y,
                              double r2, double* x1, double* y1, double* x2, double* y2,
                              double tol) {
  const double d = PointDistance(c1x, c1y, c2x, c2y);
  if (d > r1 + r2 + tol) return 0;
  if (d > r1 + r2 - tol) {  // touching from outside
    const double k = r1 + r2 != 0 ? r1 / (r1 + r2) : 0.0;
    put(x1, c1x + (c2x - c1x) * k);
    put(y1, c1y + (c2y - c1y) * k);
    return 1;
  }
  const double dr = std::fabs(r1 - r2);
  if (d < tol && dr < tol) return -1;
  if (dr - tol > d) return 0;
  if (dr + tol <= d) {
    if (d == 0) return dr == 0 ? -1 : 0;  // reached only with a tolerance of 0 or less
    // Along the exact unit vector c1→c2: a frame turned by the single-precision angle would
    // put the points visibly off both circles.
    const double ux = (c2x - c1x) / d, uy = (c2y - c1y) / d;
    const double x = (d * d - r2 * r2 + r1 * r1) / (2 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - x * x));
    put(x1, c1x + x * ux - h * uy);
    put(y1, c1y + x * uy + h * ux);
    put(x2, c1x + x * ux + h * uy);
    put(y2, c1y + x * uy - h * ux);
    return 2;
  }
  // Touching from inside: the smaller circle's point facing away from the other centre.
  const bool first = r1 <= r2;
  const double sx = first ? c1x : c2x, sy = first ? c1y : c2y, rs = first ? r1 : r2;
  const double ox = first ? c2x : c1x, oy = first ? c2y : c1y;
  if (d > 0) {
    put(x1, sx + (sx - ox) / d * rs);
    put(y1, sy + (sy - oy) / d * rs);
  } else {
    put(x1, sx);
    put(y1, sy + rs);
  }
  return 1;
}

int CircleArcIntersections(double c1x, double c1y, double r1, double c2x, double c2y, double r2,
                           double s2, double e2, double* x1, double* y1, double* x2,
                           double* y2, double tol) {
  PointPair p = circleCircle(c1x, c1y, r1, c2x, c2y, r2, tol);
  if (p.count == -1) return -1;
  p.keepIf([&](double x, double y) { return directionOnArc(x, y, c2x, c2y, r2, s2, e2, tol); });
  return p.writeTo(x1, y1, x2, y2);
}

int ArcArcIntersections(double c1x, double c1y, double r1, double s1, double e1, double c2x,
                        double c2y, double r2, double s2, double e2, double* x1, double* y1,
                        double* x2, double* y2, double tol) {
  PointPair p = circleCircle(c1x, c1y, r1, c2x, c2y, r2, tol);
  if (p.count == -1) {
    // Two arcs of one circle share an angle exactly when one holds the other's start: where
    // their common part begins, one of them begins too.
    const bool shared =
        AngleInRange(s1, s2, e2, tol / r2) || AngleInRange(s2, s1, e1, tol / r1);
    return shared ? -1 : 0;
  }
  p.keepIf([&](double x, double y) {
    return directionOnArc(x, y, c1x, c1y, r1, s1, e1, tol) &&
           directionOnArc(x, y, c2x, c2y, r2, s2, e2, tol);
  });
  return p.writeTo(x1, y1, x2, y2);
}

bool ArcsMeet(double c1x, double c1y, double r1, double s1, double e1, double c2x, double c2y,
              double r2, double s2, double e2, double tol) {
  return ArcArcIntersections(c1x, c1y, r1, s1, e1, c2x, c2y, r2, s2, e2, nullptr, nullptr,
                             nullptr, nullptr, tol) != 0;
}
