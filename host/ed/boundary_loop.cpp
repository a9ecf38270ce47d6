#include "host/ed/boundary_loop.h"

#include <cmath>
#include <numbers>

#include "host/ge/angle.h"

namespace host::ed {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

double bulgeAt(const std::vector<double>& bulges, size_t i) {
  return i < bulges.size() ? bulges[i] : 0.0;
}

// Whether the point lies in the circular segment between the chord a → b and its arc.
bool inArcSegment(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, const AcGePoint2d& p) {
  const AcGeVector2d chord = b - a;
  const double c = chord.length();
  if (bulge == 0.0 || c == 0.0) return false;
  // The arc lies to the right of the chord for a positive bulge, to the left for a negative one.
  // A point on the chord's line is taken as the crossing count takes it: a hair above, and
  // a hair further right than that.
  double side = chord.crossProduct(p - a);
  if (side == 0.0) side = chord.x != 0.0 ? chord.x : -chord.y;
  if (bulge > 0.0 ? side > 0.0 : side < 0.0) return false;
  const double half = bulgeSweep(bulge) / 2.0;
  const double radius = c / (2.0 * std::fabs(std::sin(half)));
  // The centre lies on the chord's perpendicular through its middle, at radius·cos(half)
  // towards the arc's side for a minor arc and away from it for a major one (cos < 0).
  const AcGePoint2d mid = a + chord * 0.5;
  const AcGeVector2d right(chord.y / c, -chord.x / c);
  const double towardsArc = radius * std::cos(half);
  const AcGePoint2d centre = bulge > 0.0 ? mid - right * towardsArc : mid + right * towardsArc;
  return p.distanceTo(centre) < radius;
}
}  // namespace

double bulgeSweep(double bulge) { return 4.0 * std::atan(bulge); }

double bulgeStartDirection(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  // The arc leaves its chord turned back by half its sweep.
  double angle = std::atan2(b.y - a.y, b.x - a.x) - bulgeSweep(bulge) / 2.0;
  angle = host::ge::normalizeAngle(angle);
  return angle >= kTwoPi - 1e-12 ? 0.0 : angle;  // a hair short of a turn is none
}

double bulgeCurvature(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  const double c = a.distanceTo(b);
  if (bulge == 0.0 || c == 0.0) return 0.0;
  return 2.0 * std::sin(bulgeSweep(bulge) / 2.0) / c;
}

AcGePoint2d bulgeMidPoint(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  // The sagitta is half the chord times the bulge, to the right of the chord when positive.
  const AcGeVector2d chord = b - a;
  return a + chord * 0.5 + AcGeVector2d(chord.y, -chord.x) * (bulge / 2.0);
}

double bulgeSegmentArea(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  const double c = a.distanceTo(b);
  if (bulge == 0.0 || c == 0.0) return 0.0;
  const double sweep = std::fabs(bulgeSweep(bulge));
  const double radius = c / (2.0 * std::sin(sweep / 2.0));
  const double area = radius * radius / 2.0 * (sweep - std::sin(sweep));
  return bulge > 0.0 ? area : -area;
}

double loopArea(const std::vector<AcGePoint2d>& vertices, const std::vector<double>& bulges) {
  const size_t n = vertices.size();
  if (n == 0) return 0.0;
  // Coordinates are taken from the first vertex so that far-off loops keep their precision.
  const AcGePoint2d& o = vertices[0];
  double twice = 0.0, arcs = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d& a = vertices[i];
    const AcGePoint2d& b = vertices[(i + 1) % n];
    twice += (a - o).crossProduct(b - o);
    arcs += bulgeSegmentArea(a, b, bulgeAt(bulges, i));
  }
  return twice / 2.0 + arcs;
}

bool loopContains(const std::vector<AcGePoint2d>& vertices, const std::vector<double>& bulges,
                  const AcGePoint2d& p) {
  const size_t n = vertices.size();
  bool inside = false;
  for (size_t i = 0; i < n; ++i) {
    const AcGePoint2d& a = vertices[i];
    const AcGePoint2d& b = vertices[(i + 1) % n];
    // The chord polygon by crossings of a ray to the right...
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
      if (x > p.x) inside = !inside;
    }
    // ...and each arc adds or takes away the segment between it and its chord.
    if (inArcSegment(a, b, bulgeAt(bulges, i), p)) inside = !inside;
  }
  return inside;
}

}  // namespace host::ed
