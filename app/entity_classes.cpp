#include "app/entity_classes.h"

#include "frames/tukuang.h"
#include "host/rx/rxclass.h"
#include "symbols/dot_polyline.h"
#include "symbols/line_polyline.h"

// The custom entity classes, in the order the host must know them: CTukuang, then (as they
// are built) CDaoYinXian, CZheZhouXian, CLinePolyline, CDotPolyline, CSoilLine.
void registerEntityClasses() {
  CTukuang::rxInit();
  CLinePolyline::rxInit();
  CDotPolyline::rxInit();
  acrxBuildClassHierarchy();
}

namespace {
// The module may stay mapped in a process that loads it again (a test program links it): a
// descriptor pointer must not outlive its class.
template <class Entity>
void unregister() {
  deleteAcRxClass(Entity::desc());
  Entity::gpDesc = nullptr;
}
}  // namespace

// Deleted in their own order: the dot class before the bar class.
void unregisterEntityClasses() {
  unregister<CTukuang>();
  unregister<CDotPolyline>();
  unregister<CLinePolyline>();
}
