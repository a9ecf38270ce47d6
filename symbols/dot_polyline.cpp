/*
 * Draws a polyline with a row of filled dots beside it and saves the pattern with the drawing.
 * worldDraw draws the base polyline, then drawPattern derives radius, offset, spacing and side
 * from the polyline itself and refreshes the members. Those members are therefore a record of the
 * last draw, which dwgOutFields writes and dwgInFields reads back; changing them does not change
 * the dots, apart from m_normal, which orients the circles.
 */
#include "symbols/dot_polyline.h"

#include <exception>

#include "host/db/filers.h"
#include "host/gi/worldgeometry.h"
#include "host/mfc/messagebox.h"
#include "host/rx/rxclass.h"
#include "symbols/pattern_draw.h"
#include "symbols/pattern_record.h"

ACRX_DXF_DEFINE_MEMBERS(CDotPolyline, AcDbPolyline, 25, 0, 0, CDotPolyline, CDotPolyline)

CDotPolyline::CDotPolyline() = default;

CDotPolyline::CDotPolyline(AcGeVector3d normal) : m_normal(normal) {}

CDotPolyline::~CDotPolyline() = default;

Adesk::Boolean CDotPolyline::worldDraw(AcGiWorldDraw* wd) {
  AcDbPolyline::worldDraw(wd);
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->subEntityTraits().setSelectionMarker(2);
  drawPattern(wd);
  return Adesk::kTrue;
}

void CDotPolyline::drawPattern(AcGiWorldDraw* wd) {
  const unsigned int n = numVerts();
  m_count = static_cast<Adesk::Int32>(n);
  // With fewer than two vertices only the count is refreshed; the other members keep their earlier
  // values.
  if (n <= 1) return;
  const DotValues values = dotValuesFor(startWidth(*this));
  m_radius = values.radius;
  m_offsetBase = values.offsetBase;
  m_spacing = values.spacing;
  m_left = patternOnLeft(*this);
  worldVertices(*this, m_points);
  // A zero-length m_normal means none was given, so the polyline's own normal is used.
  const AcGeVector3d normal = m_normal.length() > 0.0 ? m_normal : this->normal();
  try {
    AcGiWorldGeometry& geometry = wd->geometry();
    layOutDots(m_points, values, m_left, [&](const AcGePoint3d& centre) {
      geometry.circle(centre, values.radius, normal);
    });
  } catch (const std::exception&) {
    AfxMessageBox("wrong", MB_OK);
  }
}

// The width is only kept and filed; drawPattern takes its width from the polyline.
void CDotPolyline::setNormalAndWidth(const AcGeVector3d& normal, double width) {
  m_normal = normal;
  m_jigWidth = width;
}

void CDotPolyline::setPattern(Adesk::Int32 count, double radius, double offsetBase,
                              double spacing, Adesk::Boolean left) {
  m_count = count;
  m_radius = radius;
  m_offsetBase = offsetBase;
  m_spacing = spacing;
  m_left = left;
}

// Adds to the recorded list only; the polyline's vertices and m_count stay as they are.
void CDotPolyline::appendPoint(AcGePoint3d point) { m_points.append(point); }

Acad::ErrorStatus CDotPolyline::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                              AcDbIntArray&) const {
  assertReadEnabled();
  worldVertices(*this, gripPoints, true);
  return Acad::eOk;
}

Acad::ErrorStatus CDotPolyline::moveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveVertices(*this, indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus CDotPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The count goes out before the points, because the reader needs it to know how many to read.
  const Adesk::Int32 n = recordedCount(m_count, m_points);
  filer->writeInt32(n);
  filer->writeDouble(m_radius);
  filer->writeDouble(m_offsetBase);
  filer->writeDouble(m_spacing);
  filer->writeDouble(m_jigWidth);
  filer->writeBoolean(m_left);
  filer->writeVector3d(m_normal);
  writePointList(filer, n, m_points);
  return filer->filerStatus();
}

Acad::ErrorStatus CDotPolyline::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int32 n = 0;
  // Same order and types as in dwgOutFields; a field added to only one of them would shift all
  // later values.
  filer->readInt32(&n);
  filer->readDouble(&m_radius);
  filer->readDouble(&m_offsetBase);
  filer->readDouble(&m_spacing);
  filer->readDouble(&m_jigWidth);
  filer->readBoolean(&m_left);
  filer->readVector3d(&m_normal);
  // Checked before n is used as the length of the list.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (readPointList(filer, n, m_points) != Acad::eOk) return filer->filerStatus();
  m_count = n;
  return filer->filerStatus();
}
