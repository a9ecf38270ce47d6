#pragma once
// The bars and dots of a pattern line, computed from its path (the vertices as drawn, bulges
// not considered) and handed to a sink one shape at a time.
#include <functional>
#include <vector>

#include "host/acarray.h"
#include "host/ge/point3d.h"

// The pattern's values as the polyline's start width w gives them.
struct BarValues {
  double width, offsetBase, barLength, gap;
  double nearDistance() const { return width + offsetBase; }
  double farDistance() const { return 2 * width + offsetBase; }
  double period() const { return barLength + gap; }
};
struct DotValues {
  double radius, offsetBase, spacing;
  double distance() const { return radius + offsetBase; }
};
BarValues barValuesFor(double w);
DotValues dotValuesFor(double w);

// More bars or dots than this on one line are not drawn: a path of absurd length would
// otherwise take the drawing down with it.
inline constexpr long kMaxPatternShapes = 1L << 21;
// How many shapes of one period fit along a length, within the cap; 0 for no length.
long patternCount(double length, double period);

// Each bar as one closed outline: its near edge in order, then its far edge back.
using BarSink = std::function<void(const AcGePoint3d* points, int count)>;
void layOutBars(const AcGePoint3dArray& path, const BarValues& values, bool left,
                const BarSink& sink);
// The centre of each dot.
using DotSink = std::function<void(const AcGePoint3d& centre)>;
void layOutDots(const AcGePoint3dArray& path, const DotValues& values, bool left,
                const DotSink& sink);
