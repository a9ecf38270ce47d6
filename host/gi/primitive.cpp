#include "host/gi/primitive.h"

#include <cmath>
#include <numbers>

#include "host/ge/angle.h"

namespace host::gi {
namespace {

// Each coordinate of a circle's point is c + r (u cos t + v sin t); its extremes lie at
// t = atan2(v, u) and half a turn further. Those within the sweep bound the arc, with its ends.
void addArc(const Primitive& p, AcDbExtents& box) {
  box.addPoint(p.startPoint());
  box.addPoint(p.endPoint());
  const AcGeVector3d v = p.normal.crossProduct(p.startVector);
  for (unsigned axis = 0; axis < 3; ++axis) {
    const double t0 = std::atan2(v[axis], p.startVector[axis]);
    for (double t : {t0, t0 + std::numbers::pi}) {
      t = host::ge::normalizeAngle(t);
      if (t <= p.sweep) box.addPoint(p.pointAt(t));
    }
  }
  if (p.kind == Primitive::Arc && p.arcType == kAcGiArcSector) box.addPoint(p.center);
}

void addText(const Primitive& p, AcDbExtents& box) {
  if (p.text.empty()) return;
  const AcGeVector3d along = p.direction * p.width;
  const AcGeVector3d rise = p.up * p.height + p.direction * (p.height * std::tan(p.oblique));
  box.addPoint(p.position);
  box.addPoint(p.position + along);
  box.addPoint(p.position + rise);
  box.addPoint(p.position + along + rise);
}

}  // namespace

AcGePoint3d Primitive::pointAt(double angle) const {
  const AcGeVector3d v = normal.crossProduct(startVector);
  return center + (startVector * std::cos(angle) + v * std::sin(angle)) * radius;
}

bool Primitive::isClosedArea() const {
  return kind == Polygon || kind == Circle || (kind == Arc && arcType != kAcGiArcSimple);
}

AcDbExtents extentsOf(const Primitive& p) {
  AcDbExtents box;
  switch (p.kind) {
    case Primitive::Polyline:
    case Primitive::Polygon:
      for (const AcGePoint3d& q : p.points) box.addPoint(q);
      break;
    case Primitive::Circle:
    case Primitive::Arc:
      addArc(p, box);
      break;
    case Primitive::Text:
      addText(p, box);
      break;
  }
  return box;
}

AcDbExtents extentsOf(const std::vector<Primitive>& primitives) {
  AcDbExtents box;
  for (const Primitive& p : primitives) {
    const AcDbExtents one = extentsOf(p);
    if (one.isValid()) box.addExt(one);
  }
  return box;
}

}  // namespace host::gi
