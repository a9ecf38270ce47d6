/*
 * Draws the polyline itself, then lays bars beside it, worked out anew from the vertices and the
 * start width on each draw. The pattern fields and the point list only record the result:
 * drawPattern refreshes them, setPattern and appendPoint seed them for a new line, and the two
 * filer methods store and reload them in one fixed order. Grip edits go to the polyline's
 * vertices, so the next draw brings the bars along.
 */
#include "symbols/line_polyline.h"

#include <exception>

#include "host/db/filers.h"
#include "host/gi/worldgeometry.h"
#include "host/mfc/messagebox.h"
#include "host/rx/rxclass.h"
#include "symbols/pattern_draw.h"
#include "symbols/pattern_record.h"

ACRX_DXF_DEFINE_MEMBERS(CLinePolyline, AcDbPolyline, 25, 0, 0, CLinePolyline, CLinePolyline)

CLinePolyline::CLinePolyline() = default;

CLinePolyline::CLinePolyline(AcGeVector3d normal) : m_normal(normal) {}

CLinePolyline::~CLinePolyline() = default;

Adesk::Boolean CLinePolyline::worldDraw(AcGiWorldDraw* wd) {
  AcDbPolyline::worldDraw(wd);
  drawPattern(wd);
  return Adesk::kTrue;
}

void CLinePolyline::drawPattern(AcGiWorldDraw* wd) {
  const unsigned int n = numVerts();
  // The count is recorded even for a line too short to have bars; the other pattern fields then
  // keep their earlier values.
  m_count = static_cast<Adesk::Int32>(n);
  if (n <= 1) return;
  const double w = startWidth(*this);
  const BarValues values = barValuesFor(w);
  m_width = values.width;
  m_offsetBase = values.offsetBase;
  m_barLength = values.barLength;
  m_gap = values.gap;
  m_left = patternOnLeft(*this);
  worldVertices(*this, m_points);
  try {
    // At width 0 the near and far edges of a bar both lie at distance 1, so it is a bare stroke
    // with nothing to fill.
    if (w != 0.0) {
      wd->subEntityTraits().setFillType(kAcGiFillAlways);
      wd->subEntityTraits().setSelectionMarker(2);
    }
    AcGiWorldGeometry& geometry = wd->geometry();
    layOutBars(m_points, values, m_left, [&](const AcGePoint3d* points, int count) {
      geometry.polygon(static_cast<Adesk::UInt32>(count), points);
    });
  } catch (const std::exception&) {
    AfxMessageBox("wrong", MB_OK);
  }
}

void CLinePolyline::setNormalAndWidth(const AcGeVector3d& normal, double width) {
  m_normal = normal;
  m_jigWidth = width;
}

void CLinePolyline::setPattern(Adesk::Int32 count, double width, double offsetBase,
                               double barLength, double gap, Adesk::Boolean left) {
  // These values last until the next drawPattern on two or more vertices, which overwrites them
  // all.
  m_count = count;
  m_width = width;
  m_offsetBase = offsetBase;
  m_barLength = barLength;
  m_gap = gap;
  m_left = left;
}

void CLinePolyline::appendPoint(AcGePoint3d point) { m_points.append(point); }

Acad::ErrorStatus CLinePolyline::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  worldVertices(*this, gripPoints, true);
  return Acad::eOk;
}

Acad::ErrorStatus CLinePolyline::moveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveVertices(*this, indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus CLinePolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  const Adesk::Int32 n = recordedCount(m_count, m_points);
  filer->writeInt32(n);
  filer->writeDouble(m_width);
  filer->writeDouble(m_offsetBase);
  filer->writeDouble(m_barLength);
  filer->writeDouble(m_gap);
  filer->writeDouble(m_jigWidth);
  filer->writeBoolean(m_left);
  writePointList(filer, n, m_points);
  return filer->filerStatus();
}

Acad::ErrorStatus CLinePolyline::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The fields carry no tags, so this order must mirror dwgOutFields; moving or adding one shifts
  // all that follow, in saved drawings too.
  Adesk::Int32 n = 0;
  filer->readInt32(&n);
  filer->readDouble(&m_width);
  filer->readDouble(&m_offsetBase);
  filer->readDouble(&m_barLength);
  filer->readDouble(&m_gap);
  filer->readDouble(&m_jigWidth);
  filer->readBoolean(&m_left);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (readPointList(filer, n, m_points) != Acad::eOk) return filer->filerStatus();
  // Set only once the points are in, so a failed read leaves the earlier count.
  m_count = n;
  return filer->filerStatus();
}
