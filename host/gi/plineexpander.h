#pragma once
// Lightweight polylines are drawn by the layer that knows them: the database layer installs
// an expander that breaks segments fromIndex .. fromIndex + numSegs − 1 (all when numSegs is
// 0) into polylines, arcs and, for wide segments, filled polygons, drawn on the geometry it
// is given. Without an expander the recorder draws nothing for them and counts the request.
#include "host/gi/worldgeometry.h"

namespace host::gi {

using PlineExpander = void (*)(const AcDbPolyline& polyline, unsigned fromIndex,
                               unsigned numSegs, AcGiWorldGeometry& geometry);

// Installs the expander and returns the one it replaces; nullptr removes it.
PlineExpander setPlineExpander(PlineExpander expander);
PlineExpander plineExpander();

}  // namespace host::gi
