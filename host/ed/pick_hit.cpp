#include "host/ed/pick_hit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/ge/angle.h"

namespace host::ed {
namespace {

using host::gi::Primitive;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kTessellation = 128;

struct Pt {
  double x, y;
};

Pt flat(const AcGePoint3d& p) { return {p.x, p.y}; }

bool anySegmentTouches(const std::vector<Pt>& pts, bool closed, const PickBox& box) {
  if (pts.size() == 1) return box.contains(pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    if (segmentTouches(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, box)) return true;
  return closed && pts.size() > 2 &&
         segmentTouches(pts.back().x, pts.back().y, pts.front().x, pts.front().y, box);
}

bool outlineTouches(const std::vector<AcGePoint3d>& points, bool closed, bool filled,
                    const PickBox& box) {
  if (points.empty()) return false;
  std::vector<Pt> pts;
  pts.reserve(points.size());
  for (const AcGePoint3d& p : points) pts.push_back(flat(p));
  if (anySegmentTouches(pts, closed, box)) return true;
  // No edge reaches the box: it lies wholly inside the area or wholly outside.
  return filled && polygonContains(points, (box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2);
}

// A circle or arc of the XY plane, counter-clockwise seen from above.
struct FlatArc {
  Pt center;
  double radius, start, sweep;

  bool holdsAngle(double angle) const {
    const double d = host::ge::normalizeAngle(angle - start);
    return d <= sweep + 1e-12 || sweep >= kTwoPi - 1e-12;
  }
  Pt at(double angle) const {
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
  }
};

// Where the circle crosses the segment, within the arc's sweep.
bool arcCrossesSegment(const FlatArc& arc, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double fx = a.x - arc.center.x, fy = a.y - arc.center.y;
  const double qa = dx * dx + dy * dy;
  const double qb = 2 * (fx * dx + fy * dy);
  const double qc = fx * fx + fy * fy - arc.radius * arc.radius;
  if (qa < 1e-24) {  // a box of no size: is its point on the curve?
    const double off = std::abs(std::sqrt(fx * fx + fy * fy) - arc.radius);
    return off <= 1e-9 * std::max(1.0, arc.radius) && arc.holdsAngle(std::atan2(fy, fx));
  }
  const double disc = qb * qb - 4 * qa * qc;
  if (disc < 0) return false;
  const double root = std::sqrt(disc);
  for (double t : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
    if (t < 0 || t > 1) continue;
    if (arc.holdsAngle(std::atan2(fy + t * dy, fx + t * dx))) return true;
  }
  return false;
}

bool curveTouches(const FlatArc& arc, const PickBox& box) {
  const Pt s = arc.at(arc.start), e = arc.at(arc.start + arc.sweep);
  if (box.contains(s.x, s.y) || box.contains(e.x, e.y)) return true;
  // Connected and with no end inside: it reaches the box only by crossing its border.
  const Pt c[4] = {{box.minX, box.minY}, {box.maxX, box.minY}, {box.maxX, box.maxY},
                   {box.minX, box.maxY}};
  for (int i = 0; i < 4; ++i)
    if (arcCrossesSegment(arc, c[i], c[(i + 1) % 4])) return true;
  return false;
}

// Whether the point lies in the closed area of a circle, sector or chord segment.
bool areaContains(const FlatArc& arc, const Primitive& p, Pt q) {
  const double dx = q.x - arc.center.x, dy = q.y - arc.center.y;
  if (dx * dx + dy * dy > arc.radius * arc.radius) return false;
  if (p.kind == Primitive::Circle) return true;
  if (p.arcType == kAcGiArcSector) return arc.holdsAngle(std::atan2(dy, dx));
  const Pt s = arc.at(arc.start), e = arc.at(arc.start + arc.sweep);
  const Pt m = arc.at(arc.start + arc.sweep / 2);
  auto side = [&](Pt r) { return (e.x - s.x) * (r.y - s.y) - (e.y - s.y) * (r.x - s.x); };
  return side(q) * side(m) >= 0;
}

bool arcTouches(const Primitive& p, const PickBox& box) {
  const bool closed = p.isClosedArea();
  const bool inXY = std::hypot(p.normal.x, p.normal.y) < 1e-9;
  if (!inXY) {
    // Seen from above, a tilted circle is an ellipse: test its tessellation.
    std::vector<AcGePoint3d> pts;
    if (p.kind == Primitive::Arc && p.arcType == kAcGiArcSector) pts.push_back(p.center);
    const int n = p.kind == Primitive::Circle ? kTessellation : kTessellation + 1;
    for (int i = 0; i < n; ++i) pts.push_back(p.pointAt(p.sweep * i / kTessellation));
    return outlineTouches(pts, closed, p.isFilled(), box);
  }
  FlatArc arc{flat(p.center), p.radius, std::atan2(p.startVector.y, p.startVector.x),
              std::min(p.sweep, kTwoPi)};
  if (p.normal.z < 0) arc.start -= arc.sweep;  // clockwise seen from above
  if (curveTouches(arc, box)) return true;
  if (p.kind == Primitive::Arc && p.arcType != kAcGiArcSimple) {
    const Pt s = arc.at(arc.start), e = arc.at(arc.start + arc.sweep);
    if (p.arcType == kAcGiArcChord) {
      if (segmentTouches(s.x, s.y, e.x, e.y, box)) return true;
    } else if (segmentTouches(arc.center.x, arc.center.y, s.x, s.y, box) ||
               segmentTouches(arc.center.x, arc.center.y, e.x, e.y, box)) {
      return true;
    }
  }
  return closed && p.isFilled() &&
         areaContains(arc, p, {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2});
}

std::vector<AcGePoint3d> textBox(const Primitive& p) {
  const AcGeVector3d along = p.direction * p.width;
  const AcGeVector3d rise = p.up * p.height + p.direction * (p.height * std::tan(p.oblique));
  return {p.position, p.position + along, p.position + along + rise, p.position + rise};
}

}  // namespace

PickBox PickBox::around(const AcGePoint3d& c, double half) {
  half = std::abs(half);
  return {c.x - half, c.y - half, c.x + half, c.y + half};
}

PickBox PickBox::spanning(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool segmentTouches(double ax, double ay, double bx, double by, const PickBox& box) {
  // Clips the segment a + t (b - a), t in [0, 1], against the four sides.
  double t0 = 0.0, t1 = 1.0;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - box.minX, box.maxX - ax, ay - box.minY, box.maxY - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;  // parallel to this side and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool polygonContains(const std::vector<AcGePoint3d>& outline, double x, double y) {
  bool inside = false;
  const size_t n = outline.size();
  for (size_t i = 0, j = n - 1; n > 2 && i < n; j = i++) {
    const AcGePoint3d& a = outline[i];
    const AcGePoint3d& b = outline[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool touches(const Primitive& p, const PickBox& box) {
  switch (p.kind) {
    case Primitive::Polyline: return outlineTouches(p.points, false, false, box);
    case Primitive::Polygon: return outlineTouches(p.points, true, p.isFilled(), box);
    case Primitive::Circle:
    case Primitive::Arc: return p.radius > 0 && arcTouches(p, box);
    case Primitive::Text: return !p.text.empty() && outlineTouches(textBox(p), true, true, box);
  }
  return false;
}

bool liesWithin(const Primitive& p, const PickBox& box) {
  const AcDbExtents ext = host::gi::extentsOf(p);
  if (!ext.isValid()) return false;
  return box.contains(ext.minPoint().x, ext.minPoint().y) &&
         box.contains(ext.maxPoint().x, ext.maxPoint().y);
}

}  // namespace host::ed
