// How a frame shows itself: border, inner frame and grid; explode and list.
#include <cmath>

#include "frames/tukuang.h"
#include "host/db/database.h"
#include "host/db/symboltables.h"
#include "host/base/cmdline.h"
#include "toolkit/layers.h"
#include "toolkit/linetypes_styles.h"

namespace {
constexpr double kBorderWidth = 0.25;
constexpr double kGridSpacing = 10.0;

AcDbPolyline* polylineOf(std::initializer_list<AcGePoint3d> points, double width) {
  auto* p = new AcDbPolyline;
  unsigned i = 0;
  for (const AcGePoint3d& pt : points) p->addVertexAt(i++, AcGePoint2d(pt.x, pt.y), 0.0, -1.0, -1.0);
  if (width >= 0) p->setConstantWidth(width);
  return p;
}
}  // namespace

void CTukuang::fillScratch(std::initializer_list<AcGePoint3d> points) {
  m_pline.reset(false, 0);
  unsigned i = 0;
  for (const AcGePoint3d& pt : points)
    m_pline.addVertexAt(i++, AcGePoint2d(pt.x, pt.y), 0.0, -1.0, -1.0);
}

Adesk::Boolean CTukuang::worldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  mode->subEntityTraits().setSelectionMarker(1);
  fillScratch({outerLowerLeft(), outerLowerRight(), outerUpperRight(), outerUpperLeft()});
  m_pline.setClosed(true);
  m_pline.setConstantWidth(kBorderWidth);
  drawPolyline(mode);
  fillScratch({innerLowerLeft(), innerLowerRight(), innerUpperRight(), innerUpperLeft()});
  m_pline.setClosed(true);
  m_pline.setConstantWidth(m_fTkxk);
  drawPolyline(mode);
  if (m_nGrid == 0) return Adesk::kFalse;
  drawGrid(mode);
  return Adesk::kFalse;
}

void CTukuang::drawGrid(AcGiWorldDraw* mode) {
  AcDbObjectId id;
  if (getLinetypeId("MYDOT", id) == Acad::eOk) mode->subEntityTraits().setLineType(id);
  if (getLayerId("GRID", id, nullptr) == Acad::eOk) mode->subEntityTraits().setLayer(id);
  AcGePoint3d lowerLeft = innerLowerLeft(), upperRight = innerUpperRight();
  // The loops test after drawing: each direction has at least one line.
  double d = kGridSpacing;
  do {
    fillScratch({{lowerLeft.x + d, lowerLeft.y, 0}, {lowerLeft.x + d, upperRight.y, 0}});
    drawPolyline(mode);
    d += kGridSpacing;
  } while (m_fL - (m_fA + m_fC) > d);
  d = kGridSpacing;
  do {
    fillScratch({{lowerLeft.x, lowerLeft.y + d, 0}, {upperRight.x, lowerLeft.y + d, 0}});
    m_pline.setConstantWidth(kBorderWidth);
    drawPolyline(mode);
    d += kGridSpacing;
  } while (m_fB - 2 * m_fC > d);
}

void CTukuang::drawPolyline(AcGiWorldDraw* mode) {
  if (m_bNativePline) {
    mode->geometry().pline(m_pline, 0, 0);
    return;
  }
  unsigned n = m_pline.numVerts();
  if (m_pline.hasWidth()) {
    unsigned segments = m_pline.isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned i = 0; i < segments; ++i) {
      if (m_pline.segType(i) != AcDbPolyline::kLine) continue;
      AcGePoint3d p0, p1;
      m_pline.getPointAt(i, p0);
      m_pline.getPointAt(i + 1 < n ? i + 1 : 0, p1);
      double w0 = 0, w1 = 0;
      m_pline.getWidthsAt(i, w0, w1);
      w0 /= 2;
      w1 /= 2;
      AcGeVector3d u(-(p1.y - p0.y), p1.x - p0.x, 0);
      if (u.isZeroLength()) continue;
      u.normalize();
      AcGePoint3d quad[4] = {p0 + u * w0, p1 + u * w1, p1 - u * w1, p0 - u * w0};
      mode->subEntityTraits().setFillType(kAcGiFillAlways);
      mode->geometry().polygon(4, quad);
      mode->subEntityTraits().setFillType(kAcGiFillNever);
    }
    return;
  }
  AcGePoint3dArray points;
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint3d p;
    m_pline.getPointAt(i, p);
    points.append(p);
  }
  if (m_pline.isClosed() && n > 0) points.append(points[0]);
  if (points.length() > 0)
    mode->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
}

Acad::ErrorStatus CTukuang::explode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  entitySet.append(polylineOf({outerLowerLeft(), outerLowerRight(), outerUpperRight(),
                               outerUpperLeft(), outerLowerLeft()},
                              kBorderWidth));
  entitySet.append(polylineOf({innerLowerLeft(), innerLowerRight(), innerUpperRight(),
                               innerUpperLeft(), innerLowerLeft(), innerLowerRight()},
                              m_fTkxk));
  if (!m_nGrid) return Acad::eOk;
  AcGePoint3d lowerLeft = innerLowerLeft(), upperRight = innerUpperRight();
  auto gridLine = [&](AcGePoint3d a, AcGePoint3d b) {
    AcDbPolyline* p = polylineOf({a, b}, -1);
    p->setLinetype("MYDOT");
    p->setLayer("grid");
    entitySet.append(p);
  };
  double d = kGridSpacing;
  do {
    gridLine({lowerLeft.x + d, lowerLeft.y, 0}, {lowerLeft.x + d, upperRight.y, 0});
    d += kGridSpacing;
  } while (m_fL - (m_fA + m_fC) > d);
  d = kGridSpacing;
  do {
    gridLine({lowerLeft.x, lowerLeft.y + d, 0}, {upperRight.x, lowerLeft.y + d, 0});
    d += kGridSpacing;
  } while (m_fB - 2 * m_fC > d);
  return Acad::eOk;
}

void CTukuang::list() const {
  assertReadEnabled();
  acutPrintf("\n\n\n 图框");
  acutPrintf("\n 插入基点为:X=%9.16q0,Y=%9.16q0,Z=%9.16q0", m_ptInsert.x, m_ptInsert.y, m_ptInsert.z);
  acutPrintf("\n 高度为为:b=%9.16q0", m_fB);
  acutPrintf("\n 长度为:L=%9.16q0", m_fL);
}
