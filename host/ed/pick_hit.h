#pragma once
// Hit tests of recorded primitives against an axis-parallel box of the XY plane, the drawing
// seen from above: the pick box round a picked point and the windows of selections. Edges
// count as inside. Lines, outlines, circles and arcs are hit where their curve passes through
// the box; filled areas and text boxes also where the box lies in them.
#include "host/ge/point3d.h"
#include "host/gi/primitive.h"

namespace host::ed {

struct PickBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  // The square of half-size half round the point.
  static PickBox around(const AcGePoint3d& center, double half);
  // The box of two corners, in any order.
  static PickBox spanning(const AcGePoint3d& a, const AcGePoint3d& b);
  bool contains(double x, double y) const {
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
  }
};

// Some of the primitive lies in the box (a crossing window, a pick).
bool touches(const host::gi::Primitive& primitive, const PickBox& box);
// All of the primitive lies in the box (a window); a primitive without extents never does.
bool liesWithin(const host::gi::Primitive& primitive, const PickBox& box);

// The plane tests these are built from.
bool segmentTouches(double ax, double ay, double bx, double by, const PickBox& box);
// Even-odd rule; the outline closes itself.
bool polygonContains(const std::vector<AcGePoint3d>& outline, double x, double y);

}  // namespace host::ed
