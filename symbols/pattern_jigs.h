#pragma once
// The rubber-band jigs that draw a bar or a dot pattern line point by point: the width and the
// side are asked first, then each vertex is dragged with the pattern following the cursor.
#include "host/ed/jig.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "symbols/dot_polyline.h"
#include "symbols/line_polyline.h"

// What the two jigs share; Line is the entity class drawn.
template <class Line>
class PatternLineJig : public AcEdJig {
 public:
  PatternLineJig(const AcGePoint3d& start, const AcGeVector3d& normal, int side)
      : m_normal(normal), m_start(start), m_side(side) {}
  ~PatternLineJig() override;

  void doIt();
  DragStatus sampler() override;
  Adesk::Boolean update() override { return Adesk::kTrue; }
  AcDbEntity* entity() const override;
  virtual void finish();

  double width() const { return m_width; }
  int side() const { return m_side; }

 protected:
  // The pattern values the line starts with, from the width.
  virtual void setPatternOf(Line& line, Adesk::Int32 count) const = 0;

 private:
  bool askWidthAndSide();
  Line* m_entity = nullptr;  // the drawing's once appended
  AcGeVector3d m_normal;
  AcGePoint3d m_start;
  int m_index = 0;
  double m_width = 0.0;
  int m_side;  // 1 left, 0 right
  bool m_appended = false;
};

class CLinePolylineJig : public PatternLineJig<CLinePolyline> {
 public:
  CLinePolylineJig(const AcGePoint3d& start, const AcGeVector3d& normal)
      : PatternLineJig(start, normal, 0) {}

 protected:
  void setPatternOf(CLinePolyline& line, Adesk::Int32 count) const override;
};

class CDotPolylineJig : public PatternLineJig<CDotPolyline> {
 public:
  CDotPolylineJig(const AcGePoint3d& start, const AcGeVector3d& normal)
      : PatternLineJig(start, normal, 1) {}

 protected:
  void setPatternOf(CDotPolyline& line, Adesk::Int32 count) const override;
};
