#pragma once
// A linetype's dash pattern laid along a run of points: the dashes to draw, in order. Pattern
// lengths are drawing units at scale 1: above 0 a dash, below 0 a gap, 0 a dot.
#include <vector>

#include "host/ge/point3d.h"

namespace host::gi {

// The dashes of a pattern along the points (closed: back to the first), the pattern scaled by
// `scale` and started afresh at the first point. Each dash is its points (a dot is one
// point). Empty when the line shows solid: no pattern, a pattern without length, or one so
// fine against the line that it would draw more than `maxDashes` dashes.
std::vector<std::vector<AcGePoint3d>> dashesAlong(const std::vector<AcGePoint3d>& points,
                                                  bool closed, const std::vector<double>& pattern,
                                                  double scale, std::size_t maxDashes = 20000);

}  // namespace host::gi
