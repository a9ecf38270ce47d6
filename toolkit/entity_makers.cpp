#include "toolkit/entity_makers.h"

#include <memory>

#include "toolkit/hoststrings.h"
#include "host/db/circle.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "toolkit/messages.h"
#include "toolkit/model_space.h"

namespace {
// Appends and closes; an entity the drawing refused is deleted. The new id, or null.
AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* db) {
  AcDbObjectId id;
  if (appendOwnedToModelSpace(std::unique_ptr<AcDbEntity>(entity), id, db) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

// Colour, linetype by name (a refused name is shown and the host's default kept) and scale.
void setLineProperties(AcDbPolyline* pl, Adesk::UInt16 colour, const CString& linetype,
                       double ltScale) {
  pl->setColorIndex(colour);
  if (!linetype.IsEmpty() && pl->setLinetype(toHostChars(linetype)) != Acad::eOk) {
    CString message("线型");
    message += linetype;
    message += "没找到.";
    showModuleMessage(message);
  }
  pl->setLinetypeScale(ltScale);
}
}  // namespace

AcDbObjectId makeLine(float x1, float y1, float x2, float y2, Adesk::UInt16 colour) {
  auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0));
  line->setColorIndex(colour);
  return append(line, nullptr);
}

void appendLine(double x1, double y1, double x2, double y2, Adesk::UInt16 colour,
                AcDbDatabase* db) {
  auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0));
  line->setColorIndex(colour);
  append(line, db);
}

AcDbObjectId makeCircle(double cx, double cy, float radius, Adesk::UInt16 colour) {
  auto* circle = new AcDbCircle(AcGePoint3d(cx, cy, 0.0), AcGeVector3d::kZAxis, radius);
  circle->setColorIndex(colour);
  return append(circle, nullptr);
}

void appendCircle(double cx, double cy, double radius, Adesk::UInt16 colour, AcDbDatabase* db) {
  auto* circle = new AcDbCircle(AcGePoint3d(cx, cy, 0.0), AcGeVector3d::kZAxis, radius);
  circle->setColorIndex(colour);
  append(circle, db);
}

void makeSolid(double x[], double y[], int n, Adesk::UInt16 colour, AcDbDatabase* db) {
  if (!x || !y || n < 3) return;
  const auto p = [&](int i) { return AcGePoint3d(x[i], y[i], 0.0); };
  auto* solid = n == 3 ? new AcDbSolid(p(0), p(1), p(2)) : new AcDbSolid(p(0), p(1), p(2), p(3));
  solid->setColorIndex(colour);
  append(solid, db);
}

AcDbObjectId makeLinetypePolyline(double x[], double y[], int n, double width, bool closed,
                                  Adesk::UInt16 colour, CString linetype, AcDbDatabase* db,
                                  double ltScale) {
  auto* pl = new AcDbPolyline;
  for (int i = 0; i < n; ++i) pl->addVertexAt(i, AcGePoint2d(x[i], y[i]), 0.0, -1.0, -1.0);
  if (closed) pl->setClosed(true);
  pl->setConstantWidth(width);
  setLineProperties(pl, colour, linetype, ltScale);
  return append(pl, db);
}

AcDbObjectId makeWidePolyline(double x[], double y[], int n, double startWidth[],
                              double endWidth[], double bulge[], bool closed, Adesk::UInt16 colour,
                              CString linetype, AcDbDatabase* db, double ltScale) {
  auto* pl = new AcDbPolyline;
  for (int i = 0; i < n; ++i)
    pl->addVertexAt(i, AcGePoint2d(x[i], y[i]), bulge[i], startWidth[i], endWidth[i]);
  if (closed) pl->setClosed(true);
  setLineProperties(pl, colour, linetype, ltScale);
  return append(pl, db);
}
