#include "app/entity_classes.h"

#include "frames/tukuang.h"
#include "host/rx/rxclass.h"
#include "symbols/daoyinxian.h"
#include "symbols/dot_polyline.h"
#include "symbols/line_polyline.h"
#include "symbols/soil_line.h"
#include "symbols/zhezhouxian.h"

// The custom entity classes, in the order the host must know them: CTukuang, CDaoYinXian,
// CZheZhouXian, CLinePolyline, CDotPolyline, CSoilLine.
void registerEntityClasses() {
  CTukuang::rxInit();
  CDaoYinXian::rxInit();
  CZheZhouXian::rxInit();
  CLinePolyline::rxInit();
  CDotPolyline::rxInit();
  CSoilLine::rxInit();
  acrxBuildClassHierarchy();
}

namespace {
// The module may stay mapped in a process that loads it again (a test program links it): a
// descriptor pointer must not outlive its class.
void deleteClass(AcRxClass*& descriptor) {
  if (descriptor) deleteAcRxClass(descriptor);
  descriptor = nullptr;
}
}  // namespace

// Deleted in the order CTukuang, CDaoYinXian, CZheZhouXian, CDotPolyline, CLinePolyline,
// CSoilLine.
void unregisterEntityClasses() {
  deleteClass(CTukuang::gpDesc);
  deleteClass(CDaoYinXian::gpDesc);
  deleteClass(CZheZhouXian::gpDesc);
  deleteClass(CDotPolyline::gpDesc);
  deleteClass(CLinePolyline::gpDesc);
  deleteClass(CSoilLine::gpDesc);
}
