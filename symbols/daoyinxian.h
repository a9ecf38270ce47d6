#pragma once
// The guide line: a lightweight polyline of constant width with a filled one-sided arrowhead in
// front of its first vertex, and the rubber-band jig of DYX that draws one point by point.
#include "host/db/polyline.h"
#include "host/ed/jig.h"
#include "host/ge/point2d.h"

class CDaoYinXian : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(CDaoYinXian);
  CDaoYinXian();
  ~CDaoYinXian() override;
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  // The constant width; the normal becomes (0, 0, 1) whatever is given.
  virtual void setWidth(const AcGeVector3d& normal, double width);
};

// The arrowhead of a line of width w whose first segment runs from p0 to p1: the tip and the
// two base corners. False when the segment is shorter than 0.01 (no arrowhead).
bool guideArrowhead(const AcGePoint2d& p0, const AcGePoint2d& p1, double w, AcGePoint3d& tip,
                    AcGePoint3d& base1, AcGePoint3d& base2);

class CDaoYinXianJig : public AcEdJig {
 public:
  CDaoYinXianJig(const AcGePoint3d& start, const AcGeVector3d& normal);
  ~CDaoYinXianJig() override;
  void doIt();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;
  // Appends a copy of the line without its rubber-band vertex.
  virtual void finish();
  void setWidth(double width) { m_width = width; }

 private:
  void addRubberBandVertex(unsigned int index, const AcGePoint2d& at);

  CDaoYinXian* m_line = nullptr;
  CDaoYinXian* m_finished = nullptr;
  AcGeVector3d m_normal;
  AcGePoint3d m_start;
  int m_index = 0;
  double m_width = 0.1;
};

// The body of DYX: the width, the start point, then the drag.
void drawGuideLine();
