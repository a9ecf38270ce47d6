#pragma once
// The fold-axis line: three vertices whose widths swell from 0 at the start to w at the
// midpoint and back to 0 at the end. Its two grips are the ends; moving one keeps the middle
// vertex on the midpoint. ZZZX_B and ZZZX_X drag its end point.
#include "host/db/polyline.h"
#include "host/ed/jig.h"

class CZheZhouXian : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(CZheZhouXian);
  CZheZhouXian();
  ~CZheZhouXian() override;
  // A line of another vertex count (read from a file made elsewhere) has the polyline's own
  // grips.
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices,
                                     const AcGeVector3d& offset) override;
};

// Fills the line with the spindle from start to end of width w.
void makeSpindle(AcDbPolyline& line, const AcGePoint3d& start, const AcGePoint3d& end, double w);

class CZheZhouXianJig : public AcEdJig {
 public:
  CZheZhouXianJig(const AcGePoint3d& start, double width);
  ~CZheZhouXianJig() override;
  void doIt();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;
  // Appends a copy with all three vertices.
  virtual void finish();

 private:
  CZheZhouXian* m_line = nullptr;
  CZheZhouXian* m_finished = nullptr;
  AcGePoint3d m_start;
  AcGePoint3d m_end;
  double m_width;
};

// The body of ZZZX_B and ZZZX_X: the width, the start point, then the drag.
void drawFoldAxisLine();
