// Hit tests between segments, disks, arcs, thick arcs and convex polygons.
#include <cmath>

#include "toolkit/geometry.h"
#include "toolkit/geometry_detail.h"

using geom_detail::directionOnArc;
using geom_detail::pointAtAngle;
using geom_detail::ThickArc;
using geom_detail::validPolygon;

namespace {

template <typename Edge>
bool anyEdge(int n, const double* xs, const double* ys, Edge edge) {
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    if (edge(xs[i], ys[i], xs[j], ys[j])) return true;
  }
  return false;
}

template <typename Test>
bool anyCorner(const ThickArc& t, Test test) {
  for (int i = 0; i < 4; ++i) {
    double x, y;
    t.corner(i, &x, &y);
    if (test(x, y)) return true;
  }
  return false;
}

template <typename Test>
bool anyRadialEnd(const ThickArc& t, Test test) {
  for (int i = 0; i < 2; ++i) {
    double x1, y1, x2, y2;
    t.radialEnd(i, &x1, &y1, &x2, &y2);
    if (test(x1, y1, x2, y2)) return true;
  }
  return false;
}

bool onThickArc(double px, double py, const ThickArc& t, double tol) {
  return PointOnThickArc(px, py, t.cx, t.cy, t.r, t.w, t.s, t.e, tol);
}

// Arc 1 against the outer or the inner arc of a thick arc.
bool arcCrossesEdgeArcs(double c1x, double c1y, double r1, double s1, double e1,
                        const ThickArc& t, double tol) {
  for (double r : {t.outer(), t.inner()}) {
    if (ArcArcIntersections(c1x, c1y, r1, s1, e1, t.cx, t.cy, r, t.s, t.e, nullptr, nullptr,
                            nullptr, nullptr, tol) != 0)
      return true;
  }
  return false;
}

}  // namespace

bool PointInConvexPolygon(double px, double py, int n, const double* xs, const double* ys,
                          double tol) {
  if (!validPolygon(n, xs, ys)) return false;
  // More than tol to the right of any edge is outside.
  return !anyEdge(n, xs, ys, [&](double ax, double ay, double bx, double by) {
    return SignedArea2(ax, ay, bx, by, px, py) < -tol * PointDistance(ax, ay, bx, by);
  });
}

bool PointOnThickArc(double px, double py, double cx, double cy, double r, double w, double s,
                     double e, double tol) {
  const double d = PointDistance(cx, cy, px, py);
  return directionOnArc(px, py, cx, cy, r, s, e, tol) && r - w / 2 - tol < d &&
         d < r + w / 2 + tol;
}

bool CircleCrossesSegment(double cx, double cy, double r, double x1, double y1, double x2,
                          double y2, double tol) {
  const double inside = r - tol;
  if (PointDistance(cx, cy, x1, y1) <= inside && PointDistance(cx, cy, x2, y2) <= inside)
    return false;
  return PointSegmentDistance(cx, cy, x1, y1, x2, y2) < r + tol;
}

bool SegmentMeetsArc(double x1, double y1, double x2, double y2, double cx, double cy, double r,
                     double s, double e, double tol) {
  if (!CircleCrossesSegment(cx, cy, r, x1, y1, x2, y2, tol)) return false;
  double qx[2], qy[2];
  const int n =
      SegmentCircleIntersections(cx, cy, r, x1, y1, x2, y2, &qx[0], &qy[0], &qx[1], &qy[1], tol);
  for (int i = 0; i < n; ++i)
    if (directionOnArc(qx[i], qy[i], cx, cy, r, s, e, tol)) return true;
  return false;
}

bool DiskMeetsSegment(double cx, double cy, double r, double x1, double y1, double x2,
                      double y2, double tol) {
  return PointSegmentDistance(cx, cy, x1, y1, x2, y2) - r < tol;
}

bool SegmentMeetsPolygon(int n, const double* xs, const double* ys, double x1, double y1,
                         double x2, double y2, double tol) {
  if (!validPolygon(n, xs, ys)) return false;
  if (PointInConvexPolygon(x1, y1, n, xs, ys, tol) || PointInConvexPolygon(x2, y2, n, xs, ys, tol))
    return true;
  return anyEdge(n, xs, ys, [&](double ax, double ay, double bx, double by) {
    return SegmentsMeet(x1, y1, x2, y2, ax, ay, bx, by, tol);
  });
}

bool DiskMeetsPolygon(double cx, double cy, double r, int n, const double* xs, const double* ys,
                      double tol) {
  if (!validPolygon(n, xs, ys)) return false;
  if (PointInConvexPolygon(cx, cy, n, xs, ys, tol)) return true;
  for (int i = 0; i < n; ++i)
    if (PointDistance(xs[i], ys[i], cx, cy) < r + tol) return true;
  return anyEdge(n, xs, ys, [&](double ax, double ay, double bx, double by) {
    return DiskMeetsSegment(cx, cy, r, ax, ay, bx, by, tol);
  });
}

bool PolygonsOverlap(int count1, const double* xs1, const double* ys1, int count2,
                     const double* xs2, const double* ys2, double tol) {
  if (!validPolygon(count1, xs1, ys1) || !validPolygon(count2, xs2, ys2)) return false;
  double box[2][4];
  const int counts[2] = {count1, count2};
  const double* xs[2] = {xs1, xs2};
  const double* ys[2] = {ys1, ys2};
  for (int k = 0; k < 2; ++k) {
    double* b = box[k];
    b[0] = b[2] = xs[k][0];
    b[1] = b[3] = ys[k][0];
    for (int i = 1; i < counts[k]; ++i)
      ExtendBounds(&b[0], &b[1], &b[2], &b[3], xs[k][i], ys[k][i]);
  }
  if (!BoxesOverlap(box[0][0], box[0][1], box[0][2], box[0][3], box[1][0], box[1][1], box[1][2],
                    box[1][3], tol))
    return false;
  for (int k = 0; k < 2; ++k) {
    const int o = 1 - k;
    for (int i = 0; i < counts[k]; ++i)
      if (PointInConvexPolygon(xs[k][i], ys[k][i], counts[o], xs[o], ys[o], kGeomSmallTol))
        return true;
  }
  return anyEdge(count1, xs1, ys1, [&](double ax, double ay, double bx, double by) {
    return anyEdge(count2, xs2, ys2, [&](double px, double py, double qx, double qy) {
      return SegmentsMeet(ax, ay, bx, by, px, py, qx, qy, tol);
    });
  });
}

bool CircleMeetsArc(double px, double py, double R, double cx, double cy, double r, double s,
                    double e, double tol) {
  for (double a : {s, e}) {
    double x, y;
    pointAtAngle(cx, cy, r, a, &x, &y);
    if (PointDistance(px, py, x, y) < R + tol) return true;
  }
  const double d = PointDistance(px, py, cx, cy);
  if (d > R + r + tol || d < std::fabs(R - r) - tol) return false;  // apart, or nested
  if (d < tol) return std::fabs(R - r) < tol;
  double qx[2], qy[2];
  const int n =
      CircleCircleIntersections(px, py, R, cx, cy, r, &qx[0], &qy[0], &qx[1], &qy[1], tol);
  for (int i = 0; i < n; ++i)
    if (directionOnArc(qx[i], qy[i], cx, cy, r, s, e, tol)) return true;
  return false;
}

bool PolygonMeetsArc(int n, const double* xs, const double* ys, double cx, double cy, double r,
                     double s, double e, double tol) {
  if (!validPolygon(n, xs, ys)) return false;
  for (double a : {s, e}) {
    double x, y;
    pointAtAngle(cx, cy, r, a, &x, &y);
    if (PointInConvexPolygon(x, y, n, xs, ys, tol)) return true;
  }
  return anyEdge(n, xs, ys, [&](double ax, double ay, double bx, double by) {
    return SegmentMeetsArc(ax, ay, bx, by, cx, cy, r, s, e, tol);
  });
}

bool CircleMeetsThickArc(double px, double py, double R, double cx, double cy, double r,
                         double w, double s, double e, double tol) {
  const ThickArc t{cx, cy, r, w, s, e};
  return onThickArc(px, py, t, tol) ||
         anyCorner(t, [&](double x, double y) { return PointInDisk(x, y, px, py, R, tol); }) ||
         CircleMeetsArc(px, py, R, cx, cy, t.outer(), s, e, tol) ||
         CircleMeetsArc(px, py, R, cx, cy, t.inner(), s, e, tol) ||
         anyRadialEnd(t, [&](double x1, double y1, double x2, double y2) {
           return CircleCrossesSegment(px, py, R, x1, y1, x2, y2, tol);
         });
}

bool SegmentMeetsThickArc(double x1, double y1, double x2, double y2, double cx, double cy,
                          double r, double w, double s, double e, double tol) {
  const ThickArc t{cx, cy, r, w, s, e};
  return onThickArc(x1, y1, t, tol) || onThickArc(x2, y2, t, tol) ||
         SegmentMeetsArc(x1, y1, x2, y2, cx, cy, t.outer(), s, e, tol) ||
         SegmentMeetsArc(x1, y1, x2, y2, cx, cy, t.inner(), s, e, tol) ||
         anyRadialEnd(t, [&](double ax, double ay, double bx, double by) {
           return SegmentsMeet(x1, y1, x2, y2, ax, ay, bx, by, tol);
         });
}

bool ArcMeetsThickArc(double c1x, double c1y, double r1, double s1, double e1, double c2x,
                      double c2y, double r2, double w2, double s2, double e2, double tol) {
  const ThickArc t{c2x, c2y, r2, w2, s2, e2};
  for (double a : {s1, e1}) {
    double x, y;
    pointAtAngle(c1x, c1y, r1, a, &x, &y);
    if (onThickArc(x, y, t, tol)) return true;
  }
  return anyRadialEnd(t,
                      [&](double x1, double y1, double x2, double y2) {
                        return SegmentMeetsArc(x1, y1, x2, y2, c1x, c1y, r1, s1, e1, tol);
                      }) ||
         arcCrossesEdgeArcs(c1x, c1y, r1, s1, e1, t, tol);
}

bool PolygonMeetsThickArc(int n, const double* xs, const double* ys, double cx, double cy,
                          double r, double w, double s, double e, double tol) {
  if (!validPolygon(n, xs, ys)) return false;
  const ThickArc t{cx, cy, r, w, s, e};
  if (anyCorner(t, [&](double x, double y) { return PointInConvexPolygon(x, y, n, xs, ys, tol); }))
    return true;
  for (int i = 0; i < n; ++i)
    if (onThickArc(xs[i], ys[i], t, tol)) return true;
  return PolygonMeetsArc(n, xs, ys, cx, cy, t.outer(), s, e, tol) ||
         PolygonMeetsArc(n, xs, ys, cx, cy, t.inner(), s, e, tol) ||
         anyRadialEnd(t, [&](double x1, double y1, double x2, double y2) {
           return SegmentMeetsPolygon(n, xs, ys, x1, y1, x2, y2, tol);
         });
}

bool ThickArcsMeet(double c1x, double c1y, double r1, double w1, double s1, double e1,
                   double c2x, double c2y, double r2, double w2, double s2, double e2,
                   double tol) {
  const ThickArc a{c1x, c1y, r1, w1, s1, e1};
  const ThickArc b{c2x, c2y, r2, w2, s2, e2};
  if (anyCorner(a, [&](double x, double y) { return onThickArc(x, y, b, tol); }) ||
      anyCorner(b, [&](double x, double y) { return onThickArc(x, y, a, tol); }))
    return true;
  if (anyRadialEnd(a, [&](double ax, double ay, double bx, double by) {
        return anyRadialEnd(b, [&](double px, double py, double qx, double qy) {
          return SegmentsMeet(ax, ay, bx, by, px, py, qx, qy, tol);
        });
      }))
    return true;
  for (double r : {a.outer(), a.inner()})
    if (arcCrossesEdgeArcs(a.cx, a.cy, r, a.s, a.e, b, tol)) return true;
  return false;
}
