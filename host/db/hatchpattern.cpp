#include "host/db/hatchpattern.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "host/db/database.h"
#include "host/win/pathmap.h"

namespace host::db {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRadians = std::numbers::pi / 180.0;
constexpr double kArcStep = kTwoPi / 128.0;

AcGeVector2d unit(double angle) { return {std::cos(angle), std::sin(angle)}; }

AcGeVector2d rotated(const AcGeVector2d& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

double signedArea(const HatchRing& ring) {
  double twice = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2.0;
}

// Odd parity with half-open edges: a vertex on the ray's line counts on one side only.
bool insideRing(const AcGePoint2d& p, const HatchRing& ring) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
      inside = !inside;
  }
  return inside;
}

double normalizedSweep(double sweep) {
  while (sweep <= 0.0) sweep += kTwoPi;
  while (sweep > kTwoPi) sweep -= kTwoPi;
  return sweep;
}

bool readText(const std::string& gbPath, std::string& text) {
  std::ifstream in(host::nativePath(gbPath), std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

bool patternFromFile(const std::string& file, const std::string& name,
                     host::io::HatchPatternDef& def) {
  char found[1024];
  if (acdbHostApplicationServices()->findFile(found, sizeof found, file.c_str()) != Acad::eOk)
    return false;
  std::string text;
  if (!readText(found, text)) return false;
  const host::io::PatFile pat = host::io::parsePatFile(text);
  const host::io::HatchPatternDef* hit = pat.find(name);
  if (!hit) return false;
  def = *hit;
  return true;
}

// The dashes of one line between u = from and u = to; the pattern starts at u = phase.
bool emitDashes(const HatchLine& line, double phase, double from, double to,
                const AcGePoint2d& origin, const AcGeVector2d& dir,
                std::vector<HatchSegment>& out) {
  auto at = [&](double u) { return origin + dir * u; };
  double period = 0.0;
  for (double d : line.dashes) period += std::fabs(d);
  if (line.dashes.empty() || period <= 1e-12) {
    out.emplace_back(at(from), at(to));
    return true;
  }
  if ((to - from) / period > kMaxHatchSegments) return false;
  // Pieces of a dash cut down to rounding noise at a boundary are not drawn.
  const double sliver = 1e-9 * period;
  for (double n = std::floor((from - phase) / period); phase + n * period <= to; n += 1.0) {
    double t = phase + n * period;
    for (double d : line.dashes) {
      const double length = std::fabs(d);
      if (d > 0.0) {
        const double a = std::max(t, from), b = std::min(t + length, to);
        if (b - a > sliver) out.emplace_back(at(a), at(b));
      } else if (d == 0.0 && t >= from && t <= to) {
        out.emplace_back(at(t), at(t));
      }
      t += length;
    }
    if (static_cast<long>(out.size()) > kMaxHatchSegments) return false;
  }
  return true;
}
}  // namespace

std::pair<double, double> arcSweep(const HatchEdge& arc) {
  const double sweep = normalizedSweep(arc.endAngle - arc.startAngle);
  return arc.ccw ? std::make_pair(arc.startAngle, sweep) : std::make_pair(-arc.startAngle, -sweep);
}

void appendBulgeArc(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, HatchRing& out) {
  const AcGeVector2d chord = b - a;
  if (chord.length() <= 1e-12 || std::fabs(bulge) <= 1e-12) return;
  const double sweep = 4.0 * std::atan(bulge);
  const AcGePoint2d center =
      a + chord / 2.0 + chord.perpVector() * ((1.0 - bulge * bulge) / (4.0 * bulge));
  const double radius = (a - center).length();
  const double start = std::atan2(a.y - center.y, a.x - center.x);
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStep)));
  for (int k = 1; k < steps; ++k) out.push_back(center + unit(start + sweep * k / steps) * radius);
}

HatchRing loopOutline(const HatchLoop& loop) {
  HatchRing ring;
  if (loop.isPolyline()) {
    const size_t n = loop.vertices.size();
    for (size_t i = 0; i < n; ++i) {
      ring.push_back(loop.vertices[i]);
      const double bulge = i < loop.bulges.size() ? loop.bulges[i] : 0.0;
      appendBulgeArc(loop.vertices[i], loop.vertices[(i + 1) % n], bulge, ring);
    }
  } else {
    for (const HatchEdge& e : loop.edges) {
      if (e.type == HatchEdge::kLine) {
        ring.push_back(e.start);
        continue;
      }
      const auto [start, sweep] = arcSweep(e);
      const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kArcStep)));
      for (int k = 0; k < steps; ++k)
        ring.push_back(e.center + unit(start + sweep * k / steps) * e.radius);
    }
  }
  // Points that repeat their neighbour add nothing.
  HatchRing clean;
  for (const AcGePoint2d& p : ring)
    if (clean.empty() || (p - clean.back()).length() > 1e-12) clean.push_back(p);
  while (clean.size() > 1 && (clean.front() - clean.back()).length() <= 1e-12) clean.pop_back();
  return clean;
}

std::vector<int> ringDepths(const std::vector<HatchRing>& rings) {
  std::vector<int> depths(rings.size(), 0);
  for (size_t i = 0; i < rings.size(); ++i) {
    if (rings[i].empty()) continue;
    for (size_t j = 0; j < rings.size(); ++j)
      if (i != j && rings[j].size() >= 3 && insideRing(rings[i].front(), rings[j])) ++depths[i];
  }
  return depths;
}

std::vector<HatchRing> styledRings(const std::vector<HatchRing>& rings, int style) {
  const std::vector<int> depths = ringDepths(rings);
  const int deepest = style == 2 ? 0 : style == 1 ? 1 : -1;
  std::vector<HatchRing> out;
  for (size_t i = 0; i < rings.size(); ++i)
    if (rings[i].size() >= 3 && (deepest < 0 || depths[i] <= deepest)) out.push_back(rings[i]);
  return out;
}

HatchRing solidFillPolygon(const std::vector<HatchRing>& rings) {
  const std::vector<int> depths = ringDepths(rings);
  HatchRing polygon;
  for (size_t i = 0; i < rings.size(); ++i) {
    if (rings[i].size() < 3) continue;
    HatchRing ring = rings[i];
    const bool wantCcw = depths[i] % 2 == 0;
    if ((signedArea(ring) > 0.0) != wantCcw) std::reverse(ring.begin(), ring.end());
    const bool first = polygon.empty();
    const AcGePoint2d home = first ? ring.front() : polygon.front();
    polygon.insert(polygon.end(), ring.begin(), ring.end());
    polygon.push_back(ring.front());  // the ring closes, then the bridge runs back
    if (!first) polygon.push_back(home);
  }
  return polygon;
}

std::vector<HatchLine> patternLines(const host::io::HatchPatternDef& def, double scale,
                                    double angle, const AcGePoint2d& origin) {
  std::vector<HatchLine> lines;
  for (const host::io::PatternLine& p : def.lines) {
    HatchLine l;
    l.angle = p.angle * kRadians + angle;
    l.base = origin + rotated(AcGeVector2d(p.xOrigin, p.yOrigin), angle) * scale;
    l.offset = rotated(AcGeVector2d(p.deltaX, p.deltaY), l.angle) * scale;
    for (double d : p.dashes) l.dashes.push_back(d * scale);
    lines.push_back(std::move(l));
  }
  return lines;
}

std::vector<HatchLine> userPatternLines(double angle, double spacing, bool doubled,
                                        const AcGePoint2d& origin) {
  std::vector<HatchLine> lines;
  for (int i = 0; i < (doubled ? 2 : 1); ++i) {
    HatchLine l;
    l.angle = angle + i * std::numbers::pi / 2.0;
    l.base = origin;
    l.offset = rotated(AcGeVector2d(0.0, spacing), l.angle);
    lines.push_back(l);
  }
  return lines;
}

host::io::HatchPatternDef definitionOf(const std::vector<HatchLine>& lines, double scale,
                                       double angle) {
  host::io::HatchPatternDef def;
  const double s = scale != 0.0 ? scale : 1.0;
  for (const HatchLine& l : lines) {
    host::io::PatternLine p;
    p.angle = (l.angle - angle) / kRadians;
    const AcGeVector2d base = rotated(l.base.asVector(), -angle) / s;
    const AcGeVector2d offset = rotated(l.offset, -l.angle) / s;
    p.xOrigin = base.x;
    p.yOrigin = base.y;
    p.deltaX = offset.x;
    p.deltaY = offset.y;
    for (double d : l.dashes) p.dashes.push_back(d / s);
    def.lines.push_back(std::move(p));
  }
  return def;
}

Acad::ErrorStatus clipPatternLines(const std::vector<HatchLine>& lines,
                                   const std::vector<HatchRing>& rings,
                                   std::vector<HatchSegment>& segments) {
  segments.clear();
  long lineCount = 0;
  std::vector<double> crossings;
  for (const HatchLine& line : lines) {
    const AcGeVector2d dir = unit(line.angle);
    const AcGeVector2d perp = dir.perpVector();
    double spacing = line.offset.dotProduct(perp);
    double shift = line.offset.dotProduct(dir);
    if (!(std::fabs(spacing) > 1e-12) || !std::isfinite(spacing)) {
      segments.clear();
      return Acad::eInvalidInput;
    }
    if (spacing < 0.0) {  // the same family counted the other way
      spacing = -spacing;
      shift = -shift;
    }
    // The rings in the line's own axes: u along it, v across, from its base point.
    std::vector<std::vector<std::pair<double, double>>> uv;
    double vmin = 1e300, vmax = -1e300;
    for (const HatchRing& ring : rings) {
      auto& r = uv.emplace_back();
      for (const AcGePoint2d& p : ring) {
        const AcGeVector2d d = p - line.base;
        r.emplace_back(d.dotProduct(dir), d.dotProduct(perp));
        vmin = std::min(vmin, r.back().second);
        vmax = std::max(vmax, r.back().second);
      }
    }
    if (vmin > vmax) continue;
    const double kmin = std::ceil(vmin / spacing), kmax = std::floor(vmax / spacing);
    if (kmax - kmin + 1.0 + lineCount > kMaxHatchLines) {
      segments.clear();
      return Acad::eInvalidInput;
    }
    for (double k = kmin; k <= kmax; k += 1.0) {
      ++lineCount;
      const double c = k * spacing;
      crossings.clear();
      for (const auto& r : uv) {
        for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
          const double va = r[j].second - c, vb = r[i].second - c;
          if ((va > 0.0) != (vb > 0.0))
            crossings.push_back(r[j].first + (r[i].first - r[j].first) * va / (va - vb));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      const AcGePoint2d origin = line.base + perp * c;
      for (size_t m = 0; m + 1 < crossings.size(); m += 2) {
        if (crossings[m + 1] - crossings[m] <= 1e-9 * spacing) continue;  // a corner grazed
        if (!emitDashes(line, k * shift, crossings[m], crossings[m + 1], origin, dir, segments)) {
          segments.clear();
          return Acad::eInvalidInput;
        }
      }
    }
  }
  return Acad::eOk;
}

bool findPattern(const std::string& name, host::io::HatchPatternDef& def) {
  if (name.empty()) return false;
  return patternFromFile(name + ".pat", name, def) || patternFromFile("acad.pat", name, def);
}

}  // namespace host::db
