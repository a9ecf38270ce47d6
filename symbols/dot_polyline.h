#pragma once
// A polyline that draws a row of filled dots along one side: the side is coded in the bulge of its
// first segment, the dots are recomputed from the vertices at every draw.
#include "host/acarray.h"
#include "host/db/polyline.h"
#include "host/ge/vector3d.h"

class CDotPolyline : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(CDotPolyline);
  CDotPolyline();
  explicit CDotPolyline(AcGeVector3d normal);
  ~CDotPolyline() override;

  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices,
                                     const AcGeVector3d& offset) override;
  virtual void drawPattern(AcGiWorldDraw* wd);
  virtual void setNormalAndWidth(const AcGeVector3d& normal, double width);

  void setPattern(Adesk::Int32 count, double radius, double offsetBase, double spacing,
                  Adesk::Boolean left);
  void appendPoint(AcGePoint3d point);

  // The state of the last draw, for callers that look.
  Adesk::Int32 vertexCount() const { return m_count; }
  double radius() const { return m_radius; }
  double offsetBase() const { return m_offsetBase; }
  double spacing() const { return m_spacing; }
  double jigWidth() const { return m_jigWidth; }
  Adesk::Boolean isLeft() const { return m_left; }
  const AcGePoint3dArray& vertexList() const { return m_points; }
  AcGeVector3d patternNormal() const { return m_normal; }

 private:
  AcGeVector3d m_normal{0.0, 0.0, 0.0};  // of the dots; none (as from a DXF file): the polyline's
  Adesk::Int32 m_count = 0;
  double m_radius = 0.0;
  double m_offsetBase = 0.0;
  double m_spacing = 0.0;
  AcGePoint3dArray m_points{0, 8};
  double m_jigWidth = 0.0;
  Adesk::Boolean m_left = false;
};
