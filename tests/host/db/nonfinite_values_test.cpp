// Values no drawing file can hold (NaN, infinities) are refused where they enter an entity or
// a record, so that saving never meets them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "host/acarray.h"
#include "host/db/arc.h"
#include "host/db/blockreference.h"
#include "host/db/circle.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "host/db/wipeout.h"
#include "host/ge/scale3d.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Refusal {
  const char* what;
  // Makes the object, tries the bad value, and says whether the object kept its old value.
  std::function<bool(Acad::ErrorStatus&)> attempt;
};

template <class Object, class Setter, class Getter>
Refusal refusal(const char* what, Setter set, Getter get) {
  return {what, [set, get](Acad::ErrorStatus& es) {
            auto obj = std::make_unique<Object>();
            const auto before = get(*obj);
            es = set(*obj);
            return get(*obj) == before;
          }};
}

AcGePoint2dArray square(const AcGePoint2d& corner) {
  AcGePoint2dArray pts;
  for (const AcGePoint2d& p : {corner, AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)})
    pts.append(p);
  return pts;
}

TEST(NonFiniteValues, AreRefusedByTheSettersAndLeaveTheOldValue) {
  const AcGePoint3d nanPoint(kNan, 0, 0), infPoint(0, kInf, 0);
  const AcGeVector3d nanNormal(0, 0, kNan);
  const Refusal cases[] = {
      refusal<AcDbText>(
          "text position", [&](AcDbText& t) { return t.setPosition(nanPoint); },
          [](AcDbText& t) { return t.position().x; }),
      refusal<AcDbText>(
          "text alignment point", [&](AcDbText& t) { return t.setAlignmentPoint(infPoint); },
          [](AcDbText& t) { return t.alignmentPoint().y; }),
      refusal<AcDbText>(
          "text normal", [&](AcDbText& t) { return t.setNormal(nanNormal); },
          [](AcDbText& t) { return t.normal().z; }),
      refusal<AcDbText>(
          "text height", [](AcDbText& t) { return t.setHeight(kInf); },
          [](AcDbText& t) { return t.height(); }),
      refusal<AcDbText>(
          "text rotation", [](AcDbText& t) { return t.setRotation(kNan); },
          [](AcDbText& t) { return t.rotation(); }),
      refusal<AcDbLine>(
          "line start", [&](AcDbLine& l) { return l.setStartPoint(nanPoint); },
          [](AcDbLine& l) { return l.startPoint().x; }),
      refusal<AcDbLine>(
          "line end", [&](AcDbLine& l) { return l.setEndPoint(infPoint); },
          [](AcDbLine& l) { return l.endPoint().y; }),
      refusal<AcDbArc>(
          "arc centre", [&](AcDbArc& a) { return a.setCenter(nanPoint); },
          [](AcDbArc& a) { return a.center().x; }),
      refusal<AcDbArc>(
          "arc radius", [](AcDbArc& a) { return a.setRadius(kInf); },
          [](AcDbArc& a) { return a.radius(); }),
      refusal<AcDbArc>(
          "arc start angle", [](AcDbArc& a) { return a.setStartAngle(kNan); },
          [](AcDbArc& a) { return a.startAngle(); }),
      refusal<AcDbCircle>(
          "circle centre", [&](AcDbCircle& c) { return c.setCenter(infPoint); },
          [](AcDbCircle& c) { return c.center().y; }),
      refusal<AcDbBlockReference>(
          "insert position", [&](AcDbBlockReference& b) { return b.setPosition(nanPoint); },
          [](AcDbBlockReference& b) { return b.position().x; }),
      refusal<AcDbBlockReference>(
          "insert normal", [&](AcDbBlockReference& b) { return b.setNormal(nanNormal); },
          [](AcDbBlockReference& b) { return b.normal().z; }),
      refusal<AcDbBlockReference>(
          "insert scale",
          [](AcDbBlockReference& b) { return b.setScaleFactors(AcGeScale3d(kInf)); },
          [](AcDbBlockReference& b) { return b.scaleFactors().sx; }),
      refusal<AcDbSolid>(
          "solid corner", [&](AcDbSolid& s) { return s.setPointAt(2, nanPoint); },
          [](AcDbSolid& s) {
            AcGePoint3d p;
            s.getPointAt(2, p);
            return p.x;
          }),
      refusal<AcDbSolid>(
          "solid normal", [&](AcDbSolid& s) { return s.setNormal(nanNormal); },
          [](AcDbSolid& s) { return s.normal().z; }),
      refusal<AcDbHatch>(
          "hatch origin", [](AcDbHatch& h) { return h.setOriginPoint(AcGePoint2d(kNan, 0)); },
          [](AcDbHatch& h) { return h.originPoint().x; }),
      refusal<AcDbHatch>(
          "hatch normal", [&](AcDbHatch& h) { return h.setNormal(nanNormal); },
          [](AcDbHatch& h) { return h.normal().z; }),
      refusal<AcDbHatch>(
          "hatch loop",
          [](AcDbHatch& h) {
            return h.appendLoop(0, square(AcGePoint2d(kNan, 0)), AcGeDoubleArray());
          },
          [](AcDbHatch& h) { return h.numLoops(); }),
      refusal<AcDbWipeout>(
          "wipeout boundary",
          [](AcDbWipeout& w) {
            return w.setFrom(square(AcGePoint2d(0, kInf)), AcGeVector3d::kZAxis);
          },
          [](AcDbWipeout& w) {
            AcGePoint3dArray pts;
            w.getVertices(pts);
            return pts.length();
          }),
      refusal<AcDbLine>(
          "linetype scale", [](AcDbLine& l) { return l.setLinetypeScale(kInf); },
          [](AcDbLine& l) { return l.linetypeScale(); }),
      refusal<AcDbPolyline>(
          "polyline vertex", [](AcDbPolyline& p) { return p.addVertexAt(0, AcGePoint2d(kNan, 0)); },
          [](AcDbPolyline& p) { return p.numVerts(); }),
      refusal<AcDbTextStyleTableRecord>(
          "style text size", [](AcDbTextStyleTableRecord& s) { return s.setTextSize(kNan); },
          [](AcDbTextStyleTableRecord& s) { return s.textSize(); }),
      refusal<AcDbTextStyleTableRecord>(
          "style width factor", [](AcDbTextStyleTableRecord& s) { return s.setXScale(kNan); },
          [](AcDbTextStyleTableRecord& s) { return s.xScale(); }),
      refusal<AcDbTextStyleTableRecord>(
          "style oblique angle",
          [](AcDbTextStyleTableRecord& s) { return s.setObliquingAngle(kInf); },
          [](AcDbTextStyleTableRecord& s) { return s.obliquingAngle(); }),
  };
  for (const Refusal& c : cases) {
    Acad::ErrorStatus es = Acad::eOk;
    const bool kept = c.attempt(es);
    EXPECT_EQ(es, Acad::eInvalidInput) << c.what;
    EXPECT_TRUE(kept) << c.what << ": the old value stays";
  }
}

}  // namespace
