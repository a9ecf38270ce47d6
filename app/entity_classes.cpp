#include "app/entity_classes.h"

#include "frames/tukuang.h"
#include "host/rx/rxclass.h"

// The custom entity classes, in the order the host must know them: CTukuang, then (as they
// are built) CDaoYinXian, CZheZhouXian, CLinePolyline, CDotPolyline, CSoilLine.
void registerEntityClasses() {
  CTukuang::rxInit();
  acrxBuildClassHierarchy();
}

void unregisterEntityClasses() {
  deleteAcRxClass(CTukuang::desc());
  // The module may stay mapped in a process that loads it again (a test program links it):
  // its descriptor pointer must not outlive the class.
  CTukuang::gpDesc = nullptr;
}
