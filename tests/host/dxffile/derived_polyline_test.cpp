// A module class derived from the lightweight polyline: the polyline's own filing, drawing and
// editing stay the base's, while the class's DXF name and CLASSES record are its own.
#include <gtest/gtest.h>

#include <memory>

#include "drawing_fixture.h"
#include "host/db/symboltables.h"
#include "host/db/filers.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/gi/recorder.h"
#include "host/gi/worldgeometry.h"
#include "host/rx/rxclass.h"

namespace {

// Draws the polyline and a circle at its first vertex, and files a spacing after the base.
class VeskaTestBarLine : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VeskaTestBarLine);
  double spacing = 2.5;

  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) override {
    AcDbPolyline::worldDraw(wd);
    AcGePoint3d first;
    if (numVerts() > 0 && getPointAt(0, first) == Acad::eOk)
      wd->geometry().circle(first, spacing, AcGeVector3d::kZAxis);
    return Adesk::kTrue;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    const Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeDouble(spacing);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readDouble(&spacing);
    return filer->filerStatus();
  }
};

ACRX_DXF_DEFINE_MEMBERS(VeskaTestBarLine, AcDbPolyline, 25, 0, 0, VeskaTestBarLine, VeskaTestBar)

void registerBarLine() {
  static const bool done = [] {
    VeskaTestBarLine::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)done;
}

// A drawing holding one bar line (0,0) (30,0) (30,10) whose first segment bulges by 0.0001.
std::unique_ptr<AcDbDatabase> drawingWithBarLine(AcDbObjectId* lineId = nullptr) {
  registerBarLine();
  auto db = std::make_unique<AcDbDatabase>(true, true);
  auto* line = new VeskaTestBarLine;
  line->addVertexAt(0, AcGePoint2d(0, 0), 0.0001, 0.5, 0.5);
  line->addVertexAt(1, AcGePoint2d(30, 0));
  line->addVertexAt(2, AcGePoint2d(30, 10));
  line->spacing = 4.0;
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  space->close();
  if (lineId) *lineId = id;
  return db;
}

TEST(DerivedPolyline, IsAPolylineOfItsOwnClass) {
  registerBarLine();
  VeskaTestBarLine line;
  EXPECT_STREQ(line.isA()->name(), "VeskaTestBarLine");
  EXPECT_EQ(line.isA()->myParent(), AcDbPolyline::desc());
  EXPECT_NE(AcDbPolyline::cast(&line), nullptr);
  EXPECT_NE(AcDbCurve::cast(&line), nullptr);
  AcDbPolyline plain;
  EXPECT_EQ(VeskaTestBarLine::cast(&plain), nullptr);
}

TEST(DerivedPolyline, DxfCarriesItsOwnNameAndClassWithThePolylinesGroups) {
  const auto db = drawingWithBarLine();
  const std::string text = dxftest::writeText(db.get());
  EXPECT_NE(text.find("\n  0\nVeskaTestBarLine\n"), std::string::npos);
  EXPECT_EQ(text.find("\n  0\nLWPOLYLINE\n"), std::string::npos);
  const std::size_t cls = text.find("\n  0\nCLASS\n  1\nVeskaTestBarLine\n");
  ASSERT_NE(cls, std::string::npos);
  const std::string entry =
      "\n  0\nCLASS\n  1\nVeskaTestBarLine\n  2\nVeskaTestBarLine\n  3\nVeskaTestBar\n"
      " 90\n0\n 91\n1\n280\n0\n281\n1\n";  // an entity class, one instance
  EXPECT_EQ(text.substr(cls, entry.size()), entry);
  const std::size_t rec = text.find("\n  0\nVeskaTestBarLine\n");
  const std::size_t sub = text.find("\n100\nAcDbPolyline\n 90\n3\n", rec);
  ASSERT_NE(sub, std::string::npos) << text.substr(rec, 300);
  const std::size_t end = text.find("\n  0\n", rec + 5);
  EXPECT_LT(sub, end);
  EXPECT_NE(text.substr(rec, end - rec).find("\n 42\n1.0e-04\n"), std::string::npos);
}

TEST(DerivedPolyline, ReadBackAsItsClassWithVerticesAndTheExactBulge) {
  const auto db = drawingWithBarLine();
  const std::string first = dxftest::writeText(db.get());
  const dxftest::ReadResult read = dxftest::readText(first);
  ASSERT_EQ(read.status, Acad::eOk) << read.report.error;
  EXPECT_TRUE(read.report.notes.empty()) << read.report.notes.front();
  const VeskaTestBarLine* line = nullptr;
  for (const host::db::ObjectStub& stub : read.db->stubs())
    if (const VeskaTestBarLine* l = VeskaTestBarLine::cast(stub.object)) line = l;
  ASSERT_NE(line, nullptr);
  AcDbObject::HostAccess access(line);
  ASSERT_EQ(line->numVerts(), 3u);
  double bulge = 0.0, sw = 0.0, ew = 0.0;
  line->getBulgeAt(0, bulge);
  line->getWidthsAt(0, sw, ew);
  EXPECT_EQ(bulge, 0.0001);  // bit for bit: the side of a pattern line is coded in it
  EXPECT_EQ(sw, 0.5);
  AcGePoint2d p;
  line->getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(30, 10));
  EXPECT_EQ(dxftest::writeText(read.db.get()), first);
}

TEST(DerivedPolyline, CopiesFileTheBaseAndTheOwnFields) {
  registerBarLine();
  VeskaTestBarLine line;
  line.addVertexAt(0, AcGePoint2d(1, 2), 0.0001);
  line.addVertexAt(1, AcGePoint2d(5, 2));
  line.setClosed(true);
  line.spacing = 7.0;
  std::unique_ptr<AcRxObject> copy(line.clone());
  const auto* made = VeskaTestBarLine::cast(copy.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->spacing, 7.0);
  EXPECT_EQ(made->numVerts(), 2u);
  EXPECT_TRUE(made->isClosed());
  double bulge = 0.0;
  made->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.0001);
}

TEST(DerivedPolyline, DrawsThePolylineAndItsOwnGraphics) {
  registerBarLine();
  VeskaTestBarLine line;
  line.addVertexAt(0, AcGePoint2d(0, 0));
  line.addVertexAt(1, AcGePoint2d(10, 0));
  host::gi::Recorder rec;
  line.worldDraw(&rec);
  ASSERT_EQ(rec.primitives().size(), 2u);
  EXPECT_EQ(rec.primitives()[0].kind, host::gi::Primitive::Polyline);
  EXPECT_EQ(rec.primitives()[1].kind, host::gi::Primitive::Circle);
  AcDbExtents box;
  ASSERT_EQ(line.getGeomExtents(box), Acad::eOk);  // the base's: the polyline alone
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(10, 0, 0));
}

TEST(DerivedPolyline, EditingAndExplodeAreTheBasePolylines) {
  registerBarLine();
  VeskaTestBarLine line;
  line.addVertexAt(0, AcGePoint2d(0, 0));
  line.addVertexAt(1, AcGePoint2d(10, 0));
  line.addVertexAt(2, AcGePoint2d(10, 10));
  AcDbIntArray indices;
  indices.append(2);
  ASSERT_EQ(line.moveGripPointsAt(indices, AcGeVector3d(5, 0, 0)), Acad::eOk);
  ASSERT_EQ(line.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 0))), Acad::eOk);
  AcGePoint2d p;
  line.getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(15, 11));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(line.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    EXPECT_NE(AcDbLine::cast(piece), nullptr);
    delete piece;
  }
}

}  // namespace
