#include "symbols/zhezhouxian.h"

#include "host/rx/rxclass.h"
#include "host/rx/rxdictionary.h"

AcRxClass* CZheZhouXian::gpDesc = nullptr;

AcRxClass* CZheZhouXian::desc() {
  if (!gpDesc) gpDesc = static_cast<AcRxClass*>(acrxClassDictionary->at("CZheZhouXian"));
  return gpDesc;
}

AcRxClass* CZheZhouXian::isA() const { return CZheZhouXian::desc(); }

void CZheZhouXian::rxInit() {
  if (gpDesc) return;
  gpDesc = newAcRxClass("CZheZhouXian", "AcDbPolyline", 25, 0, 0,
                        []() -> AcRxObject* { return new CZheZhouXian(); }, "CZHEZHOUXIAN",
                        "CZHEZHOUXIAN");
}

CZheZhouXian::CZheZhouXian() = default;
CZheZhouXian::~CZheZhouXian() = default;

void makeSpindle(AcDbPolyline& line, const AcGePoint3d& start, const AcGePoint3d& end, double w) {
  line.reset(false, 3);
  line.addVertexAt(0, AcGePoint2d(start.x, start.y), 0.0, 0.0, w);
  line.addVertexAt(1, AcGePoint2d((start.x + end.x) / 2, (start.y + end.y) / 2), 0.0, w, 0.0);
  line.addVertexAt(2, AcGePoint2d(end.x, end.y), 0.0, 0.0, 0.0);
}

Acad::ErrorStatus CZheZhouXian::getGripPoints(AcGePoint3dArray& gripPoints,
                                              AcDbIntArray& osnapModes,
                                              AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (numVerts() != 3) return AcDbPolyline::getGripPoints(gripPoints, osnapModes, geomIds);
  AcGePoint3d first, last;
  getPointAt(0, first);
  getPointAt(2, last);
  gripPoints.append(first);
  gripPoints.append(last);
  return Acad::eOk;
}

Acad::ErrorStatus CZheZhouXian::moveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (numVerts() != 3) return AcDbPolyline::moveGripPointsAt(indices, offset);
  AcGePoint3d p[3];
  for (unsigned int i = 0; i < 3; ++i) getPointAt(i, p[i]);
  for (int k = 0; k < indices.length(); ++k) {
    if (indices[k] == 0) {
      p[0] += offset;
      p[1] += offset / 2;
    } else if (indices[k] == 1) {
      p[1] += offset / 2;
      p[2] += offset;
    }
  }
  for (unsigned int i = 0; i < 3; ++i) setPointAt(i, AcGePoint2d(p[i].x, p[i].y));
  return Acad::eOk;
}
