/*
 * Draws, explodes and files a polyline that carries rows of solid teeth. Drawing and exploding
 * both pass world vertices to one layout routine, which hands over each finished tooth through a
 * callback, so the screen and the exploded pieces agree. Teeth are not stored: they are worked out
 * from the vertices, size and spacing each time, and the file record adds just those two numbers
 * to the polyline's own data.
 */
#include "symbols/soil_line.h"

#include <cmath>

#include "host/db/filers.h"
#include "host/db/hatch.h"
#include "host/gi/worldgeometry.h"
#include "host/ge/matrix3d.h"
#include "host/rx/rxclass.h"
#include "symbols/pattern_record.h"
#include "toolkit/geometry.h"

ACRX_DXF_DEFINE_MEMBERS(CSoilLine, AcDbPolyline, 25, 0, 0x7F, CSoilLine, SoilLine Symbol)

void fillToothTemplate(AcGePoint3d* p) {
  // Both ends lie on the chord and the other points have negative y, which is the right-hand side
  // of a segment running along +X. Rotation keeps them on that side.
  static const double kTemplate[kToothPoints][2] = {
      {0, 0},        {0.2, -0.1}, {0.3, -0.2}, {0.4, -0.4}, {0.5, -0.8},
      {0.6, -0.4},   {0.7, -0.2}, {0.8, -0.1}, {1.0, 0}};
  for (int i = 0; i < kToothPoints; ++i) p[i].set(kTemplate[i][0], kTemplate[i][1], 0.0);
}

void layOutTeeth(const AcGePoint3dArray& vertices, double size, double spacing,
                 const ToothSink& sink) {
  const int n = vertices.length();
  if (n < 2) return;
  AcGePoint3d scaled[kToothPoints], tooth[kToothPoints];
  fillToothTemplate(scaled);
  for (AcGePoint3d& p : scaled) p.set(p.x * size, p.y * size, 0.0);
  // The budget is shared by all segments, so once it is used up the later ones get no teeth.
  long budget = kMaxTeethPerLine;
  for (int i = 0; i + 1 < n && budget > 0; ++i) {
    const AcGePoint3d& a = vertices[i];
    const AcGePoint3d& b = vertices[i + 1];
    const double length = a.distanceTo(b);
    const double angle = LineAngle(a.x, a.y, b.x, b.y);
    const double fit = std::fabs(length / spacing);
    if (!(fit >= 1.0)) continue;  // also a spacing of 0 (the ratio is then infinite) and NaN
    if (!std::isfinite(fit)) continue;
    // The ratio is compared with the budget before the cast, since converting a double too large
    // for a long is undefined.
    const long count = fit >= static_cast<double>(budget) ? budget : static_cast<long>(fit);
    budget -= count;
    // Centres the row on the segment. Length 10, spacing 2 and size 1 give 5 teeth and an offset
    // of (10 - (4 * 2 + 1)) / 2 = 0.5: they start at 0.5, 2.5 and so on to 8.5, and the last ends
    // at 9.5.
    const double offset = (length - ((static_cast<double>(count) - 1) * spacing + size)) / 2;
    for (long k = 0; k < count; ++k) {
      const double dx = std::fabs(spacing) * static_cast<double>(k) + offset;
      for (int j = 0; j < kToothPoints; ++j)
        tooth[j].set(scaled[j].x + a.x + dx, scaled[j].y + a.y, 0.0);
      // Each tooth is first placed as if the segment ran along +X from a, then turned about a. The
      // turn works in place, so the loop above refills the buffer from the unrotated template for
      // every tooth.
      CSoilLine::RotatePoints(angle, AcGePoint3d(a.x, a.y, 0.0), AcGeVector3d::kZAxis, tooth,
                              kToothPoints);
      // The buffer is reused for the next tooth; a sink that needs the points later must copy
      // them.
      sink(tooth);
    }
  }
}

CSoilLine::CSoilLine() = default;
CSoilLine::~CSoilLine() = default;

void CSoilLine::RotatePoints(double angle, AcGePoint3d centre, const AcGeVector3d& axis,
                             AcGePoint3d* points, int count) {
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(angle, axis, centre);
  for (int i = 0; i < count; ++i) points[i].transformBy(turn);
}

Adesk::Boolean CSoilLine::worldDraw(AcGiWorldDraw* wd) {
  // The base line is drawn before DrawSymbols changes the fill and colour traits, so it keeps its
  // own.
  AcDbPolyline::worldDraw(wd);
  DrawSymbols(wd);
  return Adesk::kTrue;
}

void CSoilLine::DrawSymbols(AcGiWorldDraw* wd) {
  AcGePoint3dArray vertices;
  worldVertices(*this, vertices);
  // Repeats the check in layOutTeeth so that a line without segments leaves the traits untouched.
  if (vertices.length() < 2) return;
  wd->subEntityTraits().setFillType(kAcGiFillAlways);
  wd->subEntityTraits().setSelectionMarker(1);
  wd->subEntityTraits().setColor(7);
  AcGiWorldGeometry& geometry = wd->geometry();
  layOutTeeth(vertices, m_size, m_spacing, [&](const AcGePoint3d* tooth) {
    for (int i = 0; i < kToothPoints; ++i) m_scratch[i] = tooth[i];
    geometry.polygon(kToothPoints, m_scratch);
  });
}

Acad::ErrorStatus CSoilLine::explode(AcDbVoidPtrArray& entitySet) const {
  AcDbPolyline::explode(entitySet);
  AcGePoint3dArray vertices;
  worldVertices(*this, vertices);
  if (vertices.length() < 2) return Acad::eOk;
  layOutTeeth(vertices, m_size, m_spacing, [&](const AcGePoint3d* tooth) {
    // The new outline and hatch are handed over in entitySet, and this object keeps no pointer to
    // them.
    auto* outline = new AcDbPolyline;
    AcGePoint2dArray loop;
    AcGeDoubleArray bulges;
    for (int i = 0; i < kToothPoints; ++i) {
      outline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(tooth[i].x, tooth[i].y), 0.0,
                           -1.0, -1.0);
      loop.append(AcGePoint2d(tooth[i].x, tooth[i].y));
      bulges.append(0.0);
    }
    outline->setClosed(true);
    // The outline closes by its flag, but the hatch loop closes by repeating its first point. The
    // loop thus has 10 points, and the extra bulge keeps both arrays the same length.
    loop.append(loop.first());
    bulges.append(0.0);
    auto* fill = new AcDbHatch;
    fill->setNormal(AcGeVector3d::kZAxis);
    fill->setElevation(0.0);
    fill->setPattern(AcDbHatch::kPreDefined, "SOLID");
    fill->setAssociative(true);
    fill->appendLoop(AcDbHatch::kDefault, loop, bulges);
    entitySet.append(outline);
    entitySet.append(fill);
  });
  return Acad::eOk;
}

Acad::ErrorStatus CSoilLine::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  return AcDbPolyline::saveAs(mode, st);
}

void CSoilLine::setWidth(const AcGeVector3d&, double width) {
  setConstantWidth(width);
  setNormal(AcGeVector3d::kZAxis);
}

Acad::ErrorStatus CSoilLine::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // Spacing goes before size, after the polyline's own fields, and dwgInFields must read in the
  // same order. The record has no version number, so a field added here would make older records
  // read wrongly.
  filer->writeDouble(m_spacing);
  filer->writeDouble(m_size);
  return filer->filerStatus();
}

Acad::ErrorStatus CSoilLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // A record cut short is an error, not a line of whatever spacing was left over.
  double spacing = m_spacing, size = m_size;
  filer->readDouble(&spacing);
  filer->readDouble(&size);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Both members change together, after both reads succeeded. On a failure they keep their old
  // values, although the polyline part has already been read in.
  m_spacing = spacing;
  m_size = size;
  return Acad::eOk;
}
