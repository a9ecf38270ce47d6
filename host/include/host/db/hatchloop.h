#pragma once
// The data of a hatch in its plane's coordinates: boundary loops and pattern line families.
#include <utility>
#include <vector>

#include "host/adesk.h"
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

}  // namespace host::db
