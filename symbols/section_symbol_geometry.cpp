/*
 * Calculates cavern and retaining-wall shapes from plain coordinates, without opening or changing
 * drawing entities. A wall starts as the ground vertices inside the rectangle; the positions of
 * the two crossings along the ground line then decide the order in which they close the outline.
 * The resulting corner list can be subdivided, and both steps treat it as a ring whose last corner
 * joins the first.
 */
#include "symbols/section_symbol_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/mfc/carray.h"
#include "toolkit/geometry.h"
#include "toolkit/polyline_geometry.h"

namespace {
constexpr double kArchRadiusPerWidth = 0.52;
constexpr double kInsideTolerance = 0.00001;

// How far along the ground line a point on it lies: the index of its nearest segment plus
// the fraction of that segment.
double positionAlong(const std::vector<AcGePoint2d>& ground, bool closed, const AcGePoint2d& p) {
  const std::size_t n = ground.size();
  // Needs at least two vertices: with none, n - 1 would wrap round to a huge unsigned count.
  // retainingWallOutline returns before calling with fewer.
  const std::size_t segments = closed ? n : n - 1;
  double best = std::numeric_limits<double>::max();
  double position = 0.0;
  for (std::size_t i = 0; i < segments; ++i) {
    const AcGePoint2d& a = ground[i];
    const AcGePoint2d& b = ground[(i + 1) % n];
    const double d = PointSegmentDistance(p.x, p.y, a.x, a.y, b.x, b.y);
    // A tie keeps the earlier segment. A point on vertex 2 of an open line gets 1 + 1.0 = 2.0 from
    // segment 1, the same value segment 2 would give.
    if (d >= best) continue;
    best = d;
    const double length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    const double t = length2 > 0 ? ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length2 : 0;
    position = static_cast<double>(i) + std::clamp(t, 0.0, 1.0);
  }
  return position;
}
}  // namespace

CavernShape cavernShape(double width, double height) {
  const double r = kArchRadiusPerWidth * width;
  // The factor must stay above 0.5 or the root turns negative. Width 10 and height 8 give r = 5.2,
  // d = 1.43, rise 3.77 and walls 4.23; rise and walls add up to the height.
  const double d = std::sqrt(r * r - width * width / 4);
  return {r, r - d, height - r + d};
}

std::vector<AcGePoint2d> retainingWallOutline(const std::vector<AcGePoint2d>& ground,
                                              bool groundClosed, const WallRect& rect,
                                              const AcGePoint2d& first,
                                              const AcGePoint2d& second) {
  std::vector<AcGePoint2d> q;
  for (const AcGePoint2d& v : ground)
    if (PointInRect(rect.xmin, rect.ymin, rect.xmax, rect.ymax, v.x, v.y, kInsideTolerance))
      q.push_back(v);
  if (ground.size() < 2) return q;
  const AcGePoint2d a = second.x > first.x ? second : first;
  const AcGePoint2d b = second.x > first.x ? first : second;
  // Here a is the right-hand crossing and b the left-hand one. For a = (10, 5) and b = (2, 3), c
  // is (10, 3): below the higher crossing, level with the lower.
  const AcGePoint2d c = b.y <= a.y ? AcGePoint2d(a.x, b.y) : AcGePoint2d(b.x, a.y);
  // The vertices run from the crossing met first along the line to the other one.
  const bool bFirst = positionAlong(ground, groundClosed, b) <= positionAlong(ground, groundClosed, a);
  // The inside vertices already lead from b to a, so a comes next and the outline returns through
  // c to b. The reverse order would make it cross itself.
  if (bFirst) q.insert(q.end(), {a, c, b});
  else q.insert(q.end(), {b, c, a});
  return q;
}

std::vector<AcGePoint2d> subdivideOutline(const std::vector<AcGePoint2d>& corners, int parts) {
  std::vector<AcGePoint2d> out;
  const std::size_t n = corners.size();
  CArray<double, double> xs, ys;
  for (std::size_t i = 0; i < n; ++i) {
    const AcGePoint2d& p = corners[i];
    const AcGePoint2d& next = corners[(i + 1) % n];
    out.push_back(p);
    // The last edge runs from the last corner back to corner 0, so no closing point is repeated at
    // the end.
    divideLine(p.x, p.y, next.x, next.y, parts, xs, ys);
    for (INT_PTR k = 0; k < xs.GetSize(); ++k) out.emplace_back(xs[k], ys[k]);
  }
  return out;
}
