#pragma once
// How the host draws a lightweight polyline, as CAD hosts do:
// - segments without width as lines: consecutive straight segments joined into one polyline,
//   each arc segment a circular arc through its start, middle and end points;
// - segments with width as filled polygons: a straight one as the quadrilateral
//   start + w0·u, end + w1·u, end − w1·u, start − w0·u (w0, w1 half the start and end widths,
//   u the unit normal on the segment's left), an arc as the ring sector between its inner and
//   outer edges, the half width running evenly from w0 to w1, in steps of at most π/32;
// - segments whose ends coincide, and lone vertices, draw nothing. Joints are not mitred.
// The thickness is not drawn. Fill comes from the traits: the polyline's own drawing sets
// kAcGiFillAlways around its segments when it has width.
#include "host/db/curve_support.h"
#include "host/gi/worldgeometry.h"

class AcDbPolyline;

namespace host::curves {

// The host's pline expander: draws segments fromIndex .. fromIndex + numSegs − 1 (to the last
// one when numSegs is 0) on the geometry.
void expandPolyline(const AcDbPolyline& polyline, unsigned fromIndex, unsigned numSegs,
                    AcGiWorldGeometry& geometry);

}  // namespace host::curves
