#include "app/entity_classes.h"

#include "host/rx/rxclass.h"

// The six entity classes join here as they are built: CTukuang, CDaoYinXian, CZheZhouXian,
// CLinePolyline, CDotPolyline, CSoilLine.
void registerEntityClasses() { acrxBuildClassHierarchy(); }

void unregisterEntityClasses() {}
