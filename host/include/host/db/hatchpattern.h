#pragma once
// The geometry of hatches, as plain functions of the hatch's plane coordinates: boundary loops
// and their outlines, pattern line families, and the clipping of pattern lines to the loops by
// the odd-parity rule (a point is hatched when a ray from it crosses the chosen loops an odd
// number of times).
#include <string>
#include <utility>
#include <vector>

#include "host/adesk.h"
#include "host/db/errorstatus.h"
#include "host/files/patfile.h"
#include "host/ge/point2d.h"
#include "host/ge/vector2d.h"
#include "host/objectid.h"

namespace host::db {

// One edge of an edge loop. Arc angles are radians as the drawing format gives them: a
// counter-clockwise arc runs from startAngle to endAngle; a clockwise one is stored mirrored,
// running clockwise from −startAngle to −endAngle.
struct HatchEdge {
  enum Type { kLine = 1, kCircArc = 2 };
  Type type = kLine;
  AcGePoint2d start, end;  // a line
  AcGePoint2d center;      // an arc
  double radius = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;
  bool ccw = true;
};

// A boundary loop: a closed polyline (vertices with the bulge of the segment that starts at
// each; the last segment returns to the first vertex) when its type has the polyline bit,
// else a chain of edges. sources are the objects it was made from.
struct HatchLoop {
  Adesk::Int32 type = 0;
  std::vector<AcGePoint2d> vertices;
  std::vector<double> bulges;
  std::vector<HatchEdge> edges;
  std::vector<AcDbObjectId> sources;
  bool isPolyline() const { return type & 2; }
};

// A family of parallel pattern lines in drawing units: line k passes through base + k·offset
// along the direction angle (radians); its dashes start there (> 0 dash, < 0 gap, 0 dot;
// none: continuous).
struct HatchLine {
  double angle = 0.0;
  AcGePoint2d base;
  AcGeVector2d offset;
  std::vector<double> dashes;
};

using HatchRing = std::vector<AcGePoint2d>;
using HatchSegment = std::pair<AcGePoint2d, AcGePoint2d>;

// Limits of one evaluation: beyond them a pattern is too dense for its area.
constexpr long kMaxHatchLines = 100000;
constexpr long kMaxHatchSegments = 1000000;

// The loop's outline as a closed ring (the last point does not repeat the first); arcs are
// followed in steps of at most 2π/128.
HatchRing loopOutline(const HatchLoop& loop);
// The start point and signed sweep of an edge arc (counter-clockwise positive).
std::pair<double, double> arcSweep(const HatchEdge& arc);
// Points of the arc of a bulge from a to b, without a and b.
void appendBulgeArc(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, HatchRing& out);

// How many of the other rings enclose each ring.
std::vector<int> ringDepths(const std::vector<HatchRing>& rings);
// The rings a hatch style fills: 0 normal (all), 1 outer (the outermost and their holes),
// 2 ignore (the outermost only).
std::vector<HatchRing> styledRings(const std::vector<HatchRing>& rings, int style);
// One polygon that fills the rings by odd parity: outermost rings turn counter-clockwise, holes
// clockwise, joined by bridges that run there and back.
HatchRing solidFillPolygon(const std::vector<HatchRing>& rings);

// The lines of a pattern definition (.pat units: degrees, line frame offsets) at a scale and an
// angle (radians) about the pattern origin.
std::vector<HatchLine> patternLines(const host::io::HatchPatternDef& def, double scale,
                                    double angle, const AcGePoint2d& origin);
// The lines of a user-defined pattern: one family at angle with that spacing, and one more at
// right angles when doubled.
std::vector<HatchLine> userPatternLines(double angle, double spacing, bool doubled,
                                        const AcGePoint2d& origin);
// The definition that patternLines turns into these lines at that scale and angle (origin 0).
host::io::HatchPatternDef definitionOf(const std::vector<HatchLine>& lines, double scale,
                                       double angle);

// The pattern lines within the rings by odd parity, dashes applied. eInvalidInput (and no
// segments) when a family has no spacing or the pattern would exceed the limits above.
Acad::ErrorStatus clipPatternLines(const std::vector<HatchLine>& lines,
                                   const std::vector<HatchRing>& rings,
                                   std::vector<HatchSegment>& segments);

// A pattern by name from the .pat files on the support path: "<name>.pat", then "acad.pat".
// False when neither holds it.
bool findPattern(const std::string& name, host::io::HatchPatternDef& def);

}  // namespace host::db
