#pragma once
// The geometry of hatches, as plain functions of the hatch's plane coordinates: boundary loops
// and their outlines, pattern line families, and the clipping of pattern lines to the loops by
// the odd-parity rule (a point is hatched when a ray from it crosses the chosen loops an odd
// number of times).
#include <string>
#include <utility>
#include <vector>

#include "host/db/errorstatus.h"
#include "host/db/hatchloop.h"
#include "host/files/patfile.h"

namespace host::db {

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
