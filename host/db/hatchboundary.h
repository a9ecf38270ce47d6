#pragma once
// Boundaries from drawing objects. What an object draws is what bounds: each object is drawn
// into a recorder (host::gi::Recorder), and its polylines, polygons, circles and arcs (texts
// are passed over) are taken into the plane of the boundary and chained end to end into one
// closed loop of vertices and bulges. This serves polylines, circles, arcs and lines alike
// (and any custom entity) without knowing their classes; a wide polyline bounds by what it
// draws, so boundaries are expected to be drawn as thin outlines.
#include <vector>

#include "host/db/entity.h"
#include "host/ge/point2d.h"

namespace host::db {

// The closed loop the objects draw, in the coordinates of a plane (worldToPlane takes world
// points into it; z is dropped). One object may close by itself; several must chain into one
// loop. eInvalidInput when nothing closed comes of them, eNullObjectId / eWasErased /
// eNotAnEntity for an id that gives no entity.
Acad::ErrorStatus boundaryFromEntities(const std::vector<AcDbObjectId>& ids,
                                       const AcGeMatrix3d& worldToPlane,
                                       std::vector<AcGePoint2d>& vertices,
                                       std::vector<double>& bulges);
Acad::ErrorStatus boundaryFromEntity(const AcDbEntity* entity, const AcGeMatrix3d& worldToPlane,
                                     std::vector<AcGePoint2d>& vertices,
                                     std::vector<double>& bulges);

}  // namespace host::db
