#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "host/db/arc.h"
#include "host/db/circle.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/db/symboltables.h"
#include "host/rx/rxclass.h"
#include "host/session/session.h"
#include "tests/host/curves/curves_test_util.h"

using curvetest::dwgBytes;
using curvetest::expectPointNear;
using testsupport::TestDxfFiler;

namespace {
constexpr double kPi = std::numbers::pi;

std::unique_ptr<AcDbPolyline> fullPolyline() {
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0), 0.25, 1.0, 2.0);
  pl->addVertexAt(1, AcGePoint2d(10, 0));
  pl->addVertexAt(2, AcGePoint2d(10, 10), -1.0, 0.0, 0.5);
  pl->setClosed(true);
  pl->setPlinegen(true);
  pl->setElevation(2.5);
  pl->setThickness(1.5);
  pl->setNormal({0, 0.6, 0.8});
  return pl;
}

AcGePoint3dArray fitPoints() {
  AcGePoint3dArray pts;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0), AcGePoint3d(12, 1, 0)})
    pts.append(p);
  return pts;
}

// Writes an entity's binary record, reads it into a new one and writes that again.
template <class T>
void expectDwgRoundTrip(const T& entity) {
  const auto copy = curvetest::dwgRoundTrip(entity);
  EXPECT_EQ(dwgBytes(*copy), dwgBytes(entity));
}

// Writes an entity's groups, reads them into a new one and writes that again: the same groups,
// reals equal up to rounding (object coordinates go through a change of axes).
template <class T>
void expectDxfRoundTrip(const T& entity) {
  TestDxfFiler filer, again;
  const auto copy = curvetest::dxfRoundTrip(entity, filer);
  ASSERT_EQ(copy->dxfOutFields(&again), Acad::eOk);
  ASSERT_EQ(again.codes(), filer.codes());
  for (size_t i = 0; i < filer.groups().size(); ++i) {
    const auto &a = filer.groups()[i], &b = again.groups()[i];
    EXPECT_EQ(a.kind, b.kind) << "group " << a.code;
    EXPECT_EQ(a.integer, b.integer) << "group " << a.code;
    EXPECT_EQ(a.text, b.text) << "group " << a.code;
    EXPECT_NEAR(a.real, b.real, 1e-12 * std::max(1.0, std::fabs(a.real))) << "group " << a.code;
    for (unsigned k = 0; k < 3; ++k)
      EXPECT_NEAR(a.point[k], b.point[k], 1e-12 * std::max(1.0, std::fabs(a.point[k])));
  }
}

// A group as a file gives it: a point, a real or an integer, as its code says.
TestDxfFiler::Group group(int code, double x = 0, double y = 0, double z = 0) {
  TestDxfFiler::Group g;
  g.code = code;
  switch (resbufKind(code)) {
    case ResbufKind::Point: g.kind = TestDxfFiler::Group::kPoint; g.point.set(x, y, z); break;
    case ResbufKind::Real: g.kind = TestDxfFiler::Group::kReal; g.real = x; break;
    default: g.kind = TestDxfFiler::Group::kInt; g.integer = static_cast<long long>(x); break;
  }
  return g;
}

TestDxfFiler::Group marker(const char* name) {
  TestDxfFiler::Group g;
  g.code = 100;
  g.text = name;
  return g;
}
}  // namespace

TEST(CurveFiling, BinaryRecordsReadBackToTheSameEntity) {
  AcDbLine line({1, 2, 3}, {4, 5, 6});
  line.setThickness(2.0);
  line.setNormal({1, 0, 0});
  expectDwgRoundTrip(line);
  AcDbArc arc({1, 1, 0}, {0, 0, -1}, 3.0, 0.5, 4.0);
  arc.setThickness(-1.0);
  expectDwgRoundTrip(arc);
  AcDbCircle circle({1, 2, 3}, {0, 1, 0}, 7.0);
  expectDwgRoundTrip(circle);
  expectDwgRoundTrip(*fullPolyline());
  expectDwgRoundTrip(AcDbSpline(fitPoints(), 4, 0.01));
  const auto pl = curvetest::dwgRoundTrip(*fullPolyline());
  double s = 0.0, e = 0.0, b = 0.0;
  ASSERT_EQ(pl->getWidthsAt(2, s, e), Acad::eOk);
  EXPECT_EQ(e, 0.5);
  ASSERT_EQ(pl->getBulgeAt(2, b), Acad::eOk);
  EXPECT_EQ(b, -1.0);
  EXPECT_TRUE(pl->hasPlinegen());
}

TEST(CurveFiling, ABadBinaryRecordFailsAndLeavesTheEntity) {
  host::db::MemoryDwgFiler filer;
  fullPolyline()->dwgOutFields(&filer);
  std::string bytes = filer.bytes();
  filer.setBytes(bytes.substr(0, bytes.size() - 5));
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(7, 7));
  EXPECT_NE(pl.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 1u);

  host::db::MemoryDwgFiler spline;
  AcDbSpline(fitPoints()).dwgOutFields(&spline);
  bytes = spline.bytes();
  spline.setBytes(bytes.substr(0, bytes.size() / 2));
  AcDbSpline s;
  EXPECT_NE(s.dwgInFields(&spline), Acad::eOk);
  EXPECT_EQ(s.numFitPoints(), 0);
}

TEST(CurveFiling, DxfGroupsReadBackToTheSameEntity) {
  AcDbLine line({1, 2, 3}, {4, 5, 6});
  line.setThickness(2.0);
  line.setNormal({0, 1, 0});
  expectDxfRoundTrip(line);
  expectDxfRoundTrip(AcDbArc({1, 1, 0}, {0, 0, -1}, 3.0, 0.5, 4.0));
  expectDxfRoundTrip(AcDbCircle({1, 2, 3}, {0, 0.6, 0.8}, 7.0));
  expectDxfRoundTrip(AcDbSpline(fitPoints(), 4, 0.01));
  AcDbPolyline uniform;
  uniform.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  uniform.addVertexAt(1, AcGePoint2d(3, 4));
  uniform.setConstantWidth(0.7);
  expectDxfRoundTrip(uniform);
}

TEST(CurveFiling, LineAndCircleGroups) {
  TestDxfFiler filer;
  AcDbLine({1, 2, 3}, {4, 5, 6}).dxfOutFields(&filer);
  EXPECT_EQ(filer.codesOf("AcDbLine"), (std::vector<int>{10, 11}));  // defaults left out

  // A circle keeps its centre in the object coordinates of its normal.
  TestDxfFiler c;
  AcDbCircle circle({1, 2, 3}, {0, 0, -1}, 4.0);
  circle.setThickness(0.5);
  circle.dxfOutFields(&c);
  EXPECT_EQ(c.codesOf("AcDbCircle"), (std::vector<int>{39, 10, 40, 210}));
  const auto center = c.all(10).at(0);
  EXPECT_EQ(center.point.x, -1.0);
  EXPECT_EQ(center.point.y, 2.0);
  EXPECT_EQ(center.point.z, -3.0);
}

TEST(CurveFiling, ArcAnglesGoOutInDegreesAfterTheCircleGroups) {
  TestDxfFiler filer;
  AcDbArc({0, 0, 0}, 2.0, kPi / 2, kPi).dxfOutFields(&filer);
  EXPECT_EQ(filer.codesOf("AcDbCircle"), (std::vector<int>{10, 40}));
  EXPECT_EQ(filer.codesOf("AcDbArc"), (std::vector<int>{50, 51}));
  EXPECT_NEAR(filer.all(50).at(0).real, 90.0, 1e-12);
  EXPECT_NEAR(filer.all(51).at(0).real, 180.0, 1e-12);
}

TEST(CurveFiling, PolylineGroupsFollowTheFormat) {
  TestDxfFiler filer;
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  pl.addVertexAt(1, AcGePoint2d(10, 0));
  pl.setClosed(true);
  pl.setConstantWidth(0.25);
  pl.setElevation(1.0);
  pl.dxfOutFields(&filer);
  EXPECT_EQ(filer.codesOf("AcDbPolyline"), (std::vector<int>{90, 70, 43, 38, 10, 42, 10}));
  EXPECT_EQ(filer.all(90).at(0).integer, 2);
  EXPECT_EQ(filer.all(70).at(0).integer, 1);
  EXPECT_EQ(filer.all(43).at(0).real, 0.25);

  // Widths of their own go out per vertex, and the constant width is left out.
  TestDxfFiler wide;
  const auto full = fullPolyline();
  full->dxfOutFields(&wide);
  EXPECT_EQ(wide.codesOf("AcDbPolyline"),
            (std::vector<int>{90, 70, 38, 39, 10, 40, 41, 42, 10, 40, 41, 10, 40, 41, 42, 210}));
  EXPECT_EQ(wide.all(70).at(0).integer, 129);
}

TEST(CurveFiling, PolylineReadingToleratesOptionalGroupsAndStopsAtForeignOnes) {
  TestDxfFiler filer;
  filer.groups() = {marker("AcDbEntity"), marker("AcDbPolyline"), group(70, 1),
                  group(10, 1, 2),      group(91, 7),           group(41, 3),
                  group(10, 5, 6),      group(42, -0.5),        group(10, 9, 9)};
  TestDxfFiler::Group xdata;
  xdata.code = 1001;
  xdata.text = "APP";
  filer.groups().push_back(xdata);
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(100, 100));
  ASSERT_EQ(pl.dxfInFields(&filer), Acad::eOk);
  EXPECT_EQ(pl.numVerts(), 3u);
  EXPECT_TRUE(pl.isClosed());
  double s = -1.0, e = -1.0, b = 0.0;
  ASSERT_EQ(pl.getWidthsAt(0, s, e), Acad::eOk);
  EXPECT_EQ(s, 0.0);  // no 40 and no 43: no width
  EXPECT_EQ(e, 3.0);
  ASSERT_EQ(pl.getBulgeAt(1, b), Acad::eOk);
  EXPECT_EQ(b, -0.5);
  EXPECT_FALSE(filer.atEOF());  // the application data is left for the object's reader
  resbuf rb{};
  ASSERT_EQ(filer.readItem(&rb), Acad::eOk);
  EXPECT_EQ(rb.restype, 1001);
  acutDelString(rb.resval.rstring);
}

TEST(CurveFiling, SplineGroupsHoldControlPointsKnotsAndFitPoints) {
  TestDxfFiler filer;
  AcDbSpline s(fitPoints());
  s.dxfOutFields(&filer);
  const auto num = [&](int code) { return filer.all(code).at(0).integer; };
  EXPECT_EQ(num(70), 8);  // planar
  EXPECT_EQ(num(71), 3);
  EXPECT_EQ(num(74), 3);
  EXPECT_EQ(filer.all(11).size(), 3u);
  EXPECT_EQ(static_cast<long long>(filer.all(40).size()), num(72));
  EXPECT_EQ(static_cast<long long>(filer.all(10).size()), num(73));
  EXPECT_EQ(num(72), num(73) + 4);  // knots: control points plus the order
  EXPECT_EQ(filer.all(210).size(), 1u);

  // Fit points alone are fitted again to the same curve.
  TestDxfFiler fitOnly;
  fitOnly.groups() = {marker("AcDbSpline"), group(70, 8), group(71, 3), group(74, 3), group(44, 0)};
  for (int i = 0; i < 3; ++i) {
    const AcGePoint3d p = fitPoints()[i];
    fitOnly.groups().push_back(group(11, p.x, p.y, p.z));
  }
  AcDbSpline read;
  ASSERT_EQ(read.dxfInFields(&fitOnly), Acad::eOk);
  EXPECT_EQ(dwgBytes(read), dwgBytes(s));
}

TEST(CurveFiling, ClassesAreRegisteredWithTheirDxfNames) {
  const std::pair<AcRxClass*, const char*> classes[] = {
      {AcDbLine::desc(), "LINE"},     {AcDbArc::desc(), "ARC"},
      {AcDbCircle::desc(), "CIRCLE"}, {AcDbPolyline::desc(), "LWPOLYLINE"},
      {AcDbSpline::desc(), "SPLINE"}};
  for (const auto& [cls, dxf] : classes) {
    ASSERT_NE(cls, nullptr) << dxf;
    EXPECT_STREQ(cls->dxfName(), dxf);
    EXPECT_TRUE(cls->isDerivedFrom(AcDbCurve::desc()));
  }
  EXPECT_STREQ(AcDbCurve::desc()->parentName(), "AcDbEntity");
}

TEST(CurveFiling, AResidentPolylineClonesAndExplodesWithItsProperties) {
  host::Session session{{}};
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  host::db::resetAccessViolations();
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* pl = new AcDbPolyline;
  pl->setDatabaseDefaults(db);
  pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl->addVertexAt(1, AcGePoint2d(10, 0));
  pl->addVertexAt(2, AcGePoint2d(10, 10));
  pl->setColorIndex(3);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, pl), Acad::eOk);
  pl->close();
  space->close();

  AcDbPolyline* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(open->isA()->name(), "AcDbPolyline");
  std::unique_ptr<AcDbPolyline> copy(AcDbPolyline::cast(open->clone()));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->numVerts(), 3u);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(open->explode(pieces), Acad::eOk);
  open->close();
  ASSERT_EQ(pieces.length(), 2);
  std::unique_ptr<AcDbArc> arc(AcDbArc::cast(static_cast<AcRxObject*>(pieces[0])));
  std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcRxObject*>(pieces[1])));
  ASSERT_TRUE(arc && line);
  EXPECT_EQ(arc->colorIndex(), 3);
  expectPointNear(arc->center(), {5, 0, 0});
  EXPECT_NEAR(arc->startAngle(), kPi, 1e-12);  // the lower half, counter-clockwise
  EXPECT_NEAR(arc->endAngle(), 0.0, 1e-12);
  expectPointNear(line->endPoint(), {10, 10, 0});
  EXPECT_EQ(host::db::accessViolations(), 0);
  EXPECT_TRUE(db->openObjects().empty());
}
