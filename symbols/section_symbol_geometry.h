#pragma once
// The geometry of the symbols placed on section drawings, as plain functions: the cavern's
// arch and walls, and the outline of a retaining wall cut from a ground line by a rectangle.
#include <vector>

#include "host/ge/point2d.h"

// A cavern of a floor width and a height (drawing units): the arch's radius, its rise above
// the walls and the walls' height. A height below the rise gives walls of negative height.
struct CavernShape {
  double radius;
  double rise;
  double wallHeight;
};
CavernShape cavernShape(double width, double height);

struct WallRect {
  double xmin, ymin, xmax, ymax;
};

// The wall's corners: the ground-line vertices inside the rectangle, in vertex order, closed by
// the two crossings a, b (in the order the host reports them) and the corner below the higher
// one at the height of the lower one. The crossings are appended so that the outline follows
// the ground line from the first of them to the second and comes back by the corner, whichever
// way the line runs and wherever it turns.
std::vector<AcGePoint2d> retainingWallOutline(const std::vector<AcGePoint2d>& ground,
                                              bool groundClosed, const WallRect& rect,
                                              const AcGePoint2d& first,
                                              const AcGePoint2d& second);
// Each corner followed by the points that divide its edge to the next corner into parts.
std::vector<AcGePoint2d> subdivideOutline(const std::vector<AcGePoint2d>& corners, int parts);
