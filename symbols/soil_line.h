#pragma once
// The cultivated-soil line: a lightweight polyline with a row of small filled teeth along
// each segment's chord, on the right-hand side of its direction. No command makes one; they
// come in drawings from elsewhere in the suite, and CSoilLineJig draws one point by point for
// the tools that need it.
#include <functional>

#include "host/db/polyline.h"
#include "host/ed/jig.h"
#include "host/ge/point3d.h"

class CSoilLine : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(CSoilLine);
  CSoilLine();
  ~CSoilLine() override;

  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The polyline's own pieces, then a closed polyline and a solid hatch for each tooth.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  // The constant width; the normal becomes (0, 0, 1) whatever is given.
  virtual void setWidth(const AcGeVector3d& normal, double width);

  void setSymbolSize(double size) { m_size = size; }
  void setSymbolSpacing(double spacing) { m_spacing = spacing; }
  double symbolSize() const { return m_size; }
  double symbolSpacing() const { return m_spacing; }
  void DrawSymbols(AcGiWorldDraw* wd);
  // Turns the points by the angle about the axis through the centre.
  static void RotatePoints(double angle, AcGePoint3d centre, const AcGeVector3d& axis,
                           AcGePoint3d* points, int count);

 private:
  double m_size = 1.0;
  double m_spacing = 2.0;
  AcGePoint3d m_scratch[11];  // the polygon buffer of worldDraw
};

// The tooth template in tooth units: 9 points, the tip at (0.5, -0.8).
void fillToothTemplate(AcGePoint3d* points);
inline constexpr int kToothPoints = 9;
// More teeth than this on one line are not laid out (a spacing of almost nothing would ask for
// billions); a spacing of 0, or one that is not a number, gives a segment no teeth.
inline constexpr long kMaxTeethPerLine = 200000;
// The teeth of a line of these vertices, each as its 9 points.
using ToothSink = std::function<void(const AcGePoint3d* points)>;
void layOutTeeth(const AcGePoint3dArray& vertices, double size, double spacing,
                 const ToothSink& sink);

// Draws a soil line point by point: Enter appends it, Esc throws it away.
class CSoilLineJig : public AcEdJig {
 public:
  CSoilLineJig(const AcGePoint3d& start, const AcGeVector3d& normal);
  ~CSoilLineJig() override;
  void doIt();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;
  virtual void finish();
  void setWidth(double width) { m_width = width; }
  // The line appended by the last finish, or a null id.
  AcDbObjectId appended() const { return m_appended; }

 private:
  CSoilLine* m_line = nullptr;
  CSoilLine* m_finished = nullptr;
  AcGeVector3d m_normal;
  AcGePoint3d m_start;
  int m_index = 0;
  double m_width = 0.1;
  AcDbObjectId m_appended;
};
