#pragma once
// Entities for the selection tests: each draws the primitives it is given, so a test decides
// exactly what a pick or a window sees. Subclasses carry the DXF type names that filters
// look for.
#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/ge/point3d.h"

namespace seltest {

struct Shape {
  enum Kind { Polyline, Polygon, Circle, Arc, Text } kind = Polyline;
  std::vector<AcGePoint3d> points;  // Polyline, Polygon
  AcGePoint3d center;               // Circle, Arc; the start of a Text
  double radius = 0.0;
  double startAngle = 0.0, sweep = 0.0;  // Arc, radians counter-clockwise
  std::string text;
  double height = 0.0;
  bool filled = false;  // Polygon, Circle

  static Shape line(AcGePoint3d a, AcGePoint3d b) { return polyline({a, b}); }
  static Shape polyline(std::vector<AcGePoint3d> pts) {
    Shape s;
    s.points = std::move(pts);
    return s;
  }
  static Shape polygon(std::vector<AcGePoint3d> pts, bool fill = false) {
    Shape s = polyline(std::move(pts));
    s.kind = Polygon;
    s.filled = fill;
    return s;
  }
  static Shape circle(AcGePoint3d c, double r, bool fill = false) {
    Shape s;
    s.kind = Circle;
    s.center = c;
    s.radius = r;
    s.filled = fill;
    return s;
  }
  static Shape arc(AcGePoint3d c, double r, double start, double sweep) {
    Shape s = circle(c, r);
    s.kind = Arc;
    s.startAngle = start;
    s.sweep = sweep;
    return s;
  }
  static Shape label(AcGePoint3d at, const char* text, double height) {
    Shape s;
    s.kind = Text;
    s.center = at;
    s.text = text;
    s.height = height;
    return s;
  }
};

class TestShape : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(TestShape);
  TestShape() = default;
  explicit TestShape(std::vector<Shape> shapes) : m_shapes(std::move(shapes)) {}

  Adesk::Boolean worldDraw(AcGiWorldDraw* mode) override;
  // Moves, turns and scales uniformly (what the selection tests use).
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
  const std::vector<Shape>& shapes() const;
  void setShapes(std::vector<Shape> shapes);

  // Registers the test classes once per process.
  static void registerClasses();

 private:
  std::vector<Shape> m_shapes;
};

#define SELTEST_SHAPE_CLASS(NAME)        \
  class NAME : public TestShape {        \
   public:                               \
    ACRX_DECLARE_MEMBERS(NAME);          \
    NAME() = default;                    \
    using TestShape::TestShape;          \
  };
SELTEST_SHAPE_CLASS(TestLine)
SELTEST_SHAPE_CLASS(TestPline)
SELTEST_SHAPE_CLASS(TestCircle)
SELTEST_SHAPE_CLASS(TestText)
// An entity whose transformBy always fails.
class TestFixed : public TestShape {
 public:
  ACRX_DECLARE_MEMBERS(TestFixed);
  TestFixed() = default;
  using TestShape::TestShape;
  Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eNotApplicable; }
};

}  // namespace seltest
