#pragma once
// A polyline that draws a row of bars along one side: the side is coded in the bulge of its
// first segment, the bars are recomputed from the vertices at every draw.
#include "host/acarray.h"
#include "host/db/polyline.h"
#include "host/ge/vector3d.h"

class CLinePolyline : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(CLinePolyline);
  CLinePolyline();
  explicit CLinePolyline(AcGeVector3d normal);
  ~CLinePolyline() override;

  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices,
                                     const AcGeVector3d& offset) override;
  virtual void drawPattern(AcGiWorldDraw* wd);
  virtual void setNormalAndWidth(const AcGeVector3d& normal, double width);

  void setPattern(Adesk::Int32 count, double width, double offsetBase, double barLength,
                  double gap, Adesk::Boolean left);
  void appendPoint(AcGePoint3d point);

  // The state of the last draw, for callers that look.
  Adesk::Int32 vertexCount() const { return m_count; }
  double patternWidth() const { return m_width; }
  double offsetBase() const { return m_offsetBase; }
  double barLength() const { return m_barLength; }
  double gap() const { return m_gap; }
  double jigWidth() const { return m_jigWidth; }
  Adesk::Boolean isLeft() const { return m_left; }
  const AcGePoint3dArray& vertexList() const { return m_points; }
  AcGeVector3d patternNormal() const { return m_normal; }

 private:
  AcGeVector3d m_normal{0.0, 0.0, 0.0};
  Adesk::Int32 m_count = 0;
  double m_width = 0.0;
  double m_offsetBase = 0.0;
  double m_barLength = 0.0;
  double m_gap = 0.0;
  AcGePoint3dArray m_points{0, 8};
  double m_jigWidth = 0.0;
  Adesk::Boolean m_left = false;
};
