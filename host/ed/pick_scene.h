#pragma once
// What picks and selection windows see: the entities of model space of the working drawing,
// drawn as the screen shows them, tested with the recorded primitives.
#include <vector>

#include "host/db/entity.h"
#include "host/ed/pick_hit.h"
#include "host/gi/recorder.h"

namespace host::ed {

// Half the side of the pick box, in drawing units (the host's stand-in for the PICKBOX
// aperture at the current zoom). Per session; 3.0 until set.
double pickTolerance();
void setPickTolerance(double halfSize);

// Draws the entity with its own traits (a layer not yet set shows as the drawing's current
// one). xform, when given, moves what is drawn, never the entity.
void drawEntity(const AcDbEntity* entity, host::gi::Recorder& recorder,
                const AcGeMatrix3d* xform = nullptr);

// Model space of the working drawing in drawing order, erased entities left out. shownOnly
// also leaves out invisible entities and those on layers that are off or frozen.
std::vector<AcDbObjectId> modelSpaceEntities(bool shownOnly);

// The primitives of an entity that the screen shows: those on layers off or frozen dropped.
std::vector<host::gi::Primitive> shownPrimitives(AcDbObjectId id);

// The topmost (last drawn) shown entity in the pick box round the point; null when none.
AcDbObjectId entityAtPoint(const AcGePoint3d& point);
// Shown entities that the box touches (crossing) or that lie wholly in it (window), in
// drawing order.
std::vector<AcDbObjectId> entitiesCrossing(const PickBox& box);
std::vector<AcDbObjectId> entitiesWithin(const PickBox& box);

}  // namespace host::ed
