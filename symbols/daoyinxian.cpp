/*
 * Registers a polyline class with the host and draws it with a filled arrowhead at its first
 * vertex. worldDraw lets the base class draw the line, then passes the first two vertices and the
 * constant width to guideArrowhead and fills the triangle it returns. The arrowhead is computed
 * anew at each draw and not stored, so it follows edits of the vertices or the width.
 */
#include "symbols/daoyinxian.h"

#include <cmath>

#include "host/gi/subentitytraits.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdictionary.h"

AcRxClass* CDaoYinXian::gpDesc = nullptr;

AcRxClass* CDaoYinXian::desc() {
  if (!gpDesc) gpDesc = static_cast<AcRxClass*>(acrxClassDictionary->at("CDaoYinXian"));
  return gpDesc;
}

AcRxClass* CDaoYinXian::isA() const { return CDaoYinXian::desc(); }

void CDaoYinXian::rxInit() {
  if (gpDesc) return;
  gpDesc = newAcRxClass("CDaoYinXian", "AcDbPolyline", 25, 0, 0,
                        []() -> AcRxObject* { return new CDaoYinXian(); }, "CDAOYINXIAN",
                        "CDAOYINXIAN");
}

CDaoYinXian::CDaoYinXian() = default;
CDaoYinXian::~CDaoYinXian() = default;

bool guideArrowhead(const AcGePoint2d& p0, const AcGePoint2d& p1, double w, AcGePoint3d& tip,
                    AcGePoint3d& base1, AcGePoint3d& base2) {
  const double d = std::hypot(p0.x - p1.x, p0.y - p1.y);
  // Also keeps the division by d below away from zero.
  if (d < 0.01) return false;
  // u points away from the line at its start; n is the right-hand side of the drawing
  // direction, so the barb stands out on the left.
  const double ux = (p0.x - p1.x) / d, uy = (p0.y - p1.y) / d;
  const double nx = -uy, ny = ux;
  const double half = w / 2;
  const double length = half + 3.0 + 3.2 * w;
  const double back = 2 * w + 0.6;
  // For w = 1, p0 = (0, 0) and p1 = (10, 0), base1 is (0, -0.5), base2 (0, 2.6) and the tip (-6.7,
  // -0.5).
  base1.set(p0.x + half * nx, p0.y + half * ny, 0.0);
  base2.set(p0.x - back * nx, p0.y - back * ny, 0.0);
  tip.set(p0.x + length * ux + half * nx, p0.y + length * uy + half * ny, 0.0);
  return true;
}

Adesk::Boolean CDaoYinXian::worldDraw(AcGiWorldDraw* wd) {
  AcDbPolyline::worldDraw(wd);
  if (numVerts() < 2) return Adesk::kTrue;
  double w = 0.0;
  getConstantWidth(w);
  AcGePoint2d p0, p1;
  getPointAt(0, p0);
  getPointAt(1, p1);
  AcGePoint3d head[3];
  if (!guideArrowhead(p0, p1, w, head[0], head[1], head[2])) return Adesk::kTrue;
  // Set after the base class has drawn, so the fill is meant for the arrowhead and not the line.
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->subEntityTraits().setSelectionMarker(1);
  wd->geometry().polygon(3, head);
  return Adesk::kTrue;
}

void CDaoYinXian::setWidth(const AcGeVector3d&, double width) {
  assertWriteEnabled();
  setConstantWidth(width);
  setNormal(AcGeVector3d::kZAxis);
}
