#include "shape_entity.h"

#include <cmath>

#include "host/gi/worldgeometry.h"
#include "host/rx/rxclass.h"

namespace seltest {

ACRX_DXF_DEFINE_MEMBERS(TestShape, AcDbEntity, 0, 0, 0, TESTSHAPE, SelTest)
ACRX_DXF_DEFINE_MEMBERS(TestLine, TestShape, 0, 0, 0, LINE, SelTest)
ACRX_DXF_DEFINE_MEMBERS(TestPline, TestShape, 0, 0, 0, LWPOLYLINE, SelTest)
ACRX_DXF_DEFINE_MEMBERS(TestCircle, TestShape, 0, 0, 0, CIRCLE, SelTest)
ACRX_DXF_DEFINE_MEMBERS(TestText, TestShape, 0, 0, 0, TEXT, SelTest)
ACRX_DXF_DEFINE_MEMBERS(TestFixed, TestShape, 0, 0, 0, TESTFIXED, SelTest)

void TestShape::registerClasses() {
  TestShape::rxInit();
  TestLine::rxInit();
  TestPline::rxInit();
  TestCircle::rxInit();
  TestText::rxInit();
  TestFixed::rxInit();
}

const std::vector<Shape>& TestShape::shapes() const {
  assertReadEnabled();
  return m_shapes;
}

void TestShape::setShapes(std::vector<Shape> shapes) {
  assertWriteEnabled();
  m_shapes = std::move(shapes);
  recordGraphicsModified();
}

Adesk::Boolean TestShape::worldDraw(AcGiWorldDraw* mode) {
  AcGiWorldGeometry& g = mode->geometry();
  for (const Shape& s : m_shapes) {
    mode->subEntityTraits().setFillType(s.filled ? kAcGiFillAlways : kAcGiFillNever);
    const auto n = static_cast<Adesk::UInt32>(s.points.size());
    switch (s.kind) {
      case Shape::Polyline: g.polyline(n, s.points.data()); break;
      case Shape::Polygon: g.polygon(n, s.points.data()); break;
      case Shape::Circle: g.circle(s.center, s.radius, AcGeVector3d::kZAxis); break;
      case Shape::Arc:
        g.circularArc(s.center, s.radius, AcGeVector3d::kZAxis,
                      AcGeVector3d(std::cos(s.startAngle), std::sin(s.startAngle), 0), s.sweep);
        break;
      case Shape::Text:
        g.text(s.center, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, s.height, 1.0, 0.0,
               s.text.c_str());
        break;
    }
  }
  mode->subEntityTraits().setFillType(kAcGiFillNever);
  return Adesk::kTrue;
}

Acad::ErrorStatus TestShape::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  const double scale = (xform * AcGeVector3d::kXAxis).length();
  for (Shape& s : m_shapes) {
    for (AcGePoint3d& p : s.points) p = xform * p;
    const AcGeVector3d start =
        xform * AcGeVector3d(std::cos(s.startAngle), std::sin(s.startAngle), 0);
    s.startAngle = std::atan2(start.y, start.x);
    s.center = xform * s.center;
    s.radius *= scale;
    s.height *= scale;
  }
  recordGraphicsModified();
  return Acad::eOk;
}

}  // namespace seltest
