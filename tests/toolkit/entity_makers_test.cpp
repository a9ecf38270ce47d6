#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/db/circle.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/symboltables.h"
#include "host/ed/sysvars.h"
#include "support/session_fixture.h"
#include "toolkit/entity_makers.h"
#include "toolkit/hatches.h"
#include "toolkit/layers.h"

namespace {

using testsupport::ModuleSession;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// The model-space entities of the working drawing, in drawing order.
std::vector<AcDbObjectId> modelSpace() {
  AcDbBlockTableRecord* ms = nullptr;
  EXPECT_EQ(acdbOpenObject(ms, working()->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  std::vector<AcDbObjectId> ids(ms->entityIds().begin(), ms->entityIds().end());
  ms->close();
  std::erase_if(ids, [](AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return true;
    e->close();
    return false;
  });
  return ids;
}

template <class T>
struct Opened {
  explicit Opened(AcDbObjectId id) { EXPECT_EQ(acdbOpenObject(p, id, AcDb::kForRead), Acad::eOk); }
  ~Opened() {
    if (p) p->close();
  }
  T* operator->() const { return p; }
  T* p = nullptr;
};

std::string cecolor() {
  resbuf rb{};
  acedGetVar("CECOLOR", &rb);
  std::string s = rb.resval.rstring ? rb.resval.rstring : "";
  acutDelString(rb.resval.rstring);
  return s;
}

void writePattern(const ModuleSession& s, const char* name) {
  const auto dir = s.install() / "Support" / "pat";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / (std::string(name) + ".pat")) << "*" << name << ", test\n45, 0,0, 0,3\n";
}

TEST(EntityMakers, LinesPassThroughSinglePrecision) {
  ModuleSession s;
  const AcDbObjectId id = makeLine(1234567.891f, 0.0f, 10.0f, 5.0f, 3);
  ASSERT_FALSE(id.isNull());
  Opened<AcDbLine> line(id);
  EXPECT_EQ(line->startPoint().x, 1234567.875);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(10, 5, 0));
  EXPECT_EQ(line->colorIndex(), 3);
}

TEST(EntityMakers, CirclesAndSolids) {
  ModuleSession s;
  appendLine(0, 0, 1234567.891, 1, 2, nullptr);
  const AcDbObjectId c = makeCircle(5, 6, 2.5f, 4);
  appendCircle(1, 1, 1.25, 6, nullptr);
  double x[] = {0, 4, 0, 4}, y[] = {0, 0, 3, 3};
  makeSolid(x, y, 3, 1, nullptr);
  makeSolid(x, y, 4, 2, nullptr);
  const auto ids = modelSpace();
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(Opened<AcDbLine>(ids[0])->endPoint().x, 1234567.891);
  EXPECT_EQ(ids[1], c);
  EXPECT_EQ(Opened<AcDbCircle>(ids[1])->radius(), 2.5);
  EXPECT_EQ(Opened<AcDbCircle>(ids[2])->center(), AcGePoint3d(1, 1, 0));
  AcGePoint3d p;
  Opened<AcDbSolid> three(ids[3]);
  three->getPointAt(3, p);
  EXPECT_EQ(p, AcGePoint3d(0, 3, 0));  // a three-corner solid repeats its third corner
  Opened<AcDbSolid> four(ids[4]);
  four->getPointAt(3, p);
  EXPECT_EQ(p, AcGePoint3d(4, 3, 0));
}

TEST(EntityMakers, LinetypedPolylineWithAMissingLinetypeIsShownAndStillDrawn) {
  ModuleSession s;
  double x[] = {0, 10, 10}, y[] = {0, 0, 5};
  const AcDbObjectId plain = makeLinetypePolyline(x, y, 3, 0.5, true, 3, "", nullptr, 2.0);
  EXPECT_TRUE(s.session().transcript().messageBoxes().empty());
  const AcDbObjectId missing = makeLinetypePolyline(x, y, 3, 0.0, false, 1, "虚线", nullptr, 1.5);
  ASSERT_EQ(s.session().transcript().messageBoxes().size(), 1u);
  EXPECT_EQ(s.session().transcript().messageBoxes()[0].text, "线型虚线没找到.");
  {
    Opened<AcDbPolyline> pl(plain);
    EXPECT_EQ(pl->numVerts(), 3u);
    EXPECT_TRUE(pl->isClosed());
    double w = 0;
    EXPECT_EQ(pl->getConstantWidth(w), Acad::eOk);
    EXPECT_EQ(w, 0.5);
    EXPECT_EQ(pl->linetypeScale(), 2.0);
    EXPECT_EQ(pl->colorIndex(), 3);
  }
  Opened<AcDbPolyline> pl(missing);
  EXPECT_FALSE(pl->isClosed());
  EXPECT_EQ(pl->linetypeScale(), 1.5);
  EXPECT_EQ(pl->linetypeId(), working()->byLayerLinetype());
}

TEST(EntityMakers, WidePolylineTakesWidthsAndBulgesPerVertex) {
  ModuleSession s;
  double x[] = {0, 10, 20}, y[] = {0, 0, 0}, sw[] = {0, 1, 2}, ew[] = {1, 2, 0},
         b[] = {0, 0.5, 0};
  const AcDbObjectId id =
      makeWidePolyline(x, y, 3, sw, ew, b, false, 2, "CONTINUOUS", nullptr, 1.0);
  Opened<AcDbPolyline> pl(id);
  double s1, e1, bulge;
  pl->getWidthsAt(1, s1, e1);
  pl->getBulgeAt(1, bulge);
  EXPECT_EQ(s1, 1.0);
  EXPECT_EQ(e1, 2.0);
  EXPECT_EQ(bulge, 0.5);
  EXPECT_EQ(pl->linetypeId(), working()->continuousLinetype());
}

// The hatch's boundary stays in the drawing and carries the hatch as reactor.
void expectAssociative(AcDbObjectId boundary, AcDbObjectId hatchId) {
  Opened<AcDbHatch> hatch(hatchId);
  ASSERT_NE(hatch.p, nullptr);
  EXPECT_TRUE(hatch->associative());
  AcDbObjectIdArray assoc;
  hatch->getAssocObjIds(assoc);
  ASSERT_EQ(assoc.length(), 1);
  EXPECT_EQ(assoc[0], boundary);
  Opened<AcDbEntity> b(boundary);
  ASSERT_EQ(b->persistentReactors().size(), 1u);
  EXPECT_EQ(b->persistentReactors()[0], hatchId);
}

TEST(Hatches, FromAPatternFileOfTheInstallationOnly) {
  ModuleSession s;
  double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
  makeHatchFromPatFile(x, y, 4, "YANTU", 2.0, 0.5, 5, nullptr);
  EXPECT_TRUE(modelSpace().empty());  // no such file: nothing, no message
  EXPECT_TRUE(s.session().transcript().messageBoxes().empty());
  writePattern(s, "YANTU");
  makeHatchFromPatFile(x, y, 4, "YANTU", 2.0, 0.5, 5, nullptr);
  makeHatchFromPatFile(x, y, 4, "YANTU", 1.0, 0.0, 0, nullptr);
  const auto ids = modelSpace();
  ASSERT_EQ(ids.size(), 4u);
  {
    Opened<AcDbPolyline> boundary(ids[0]);
    EXPECT_TRUE(boundary->isClosed());
    EXPECT_EQ(boundary->numVerts(), 4u);
  }
  expectAssociative(ids[0], ids[1]);
  Opened<AcDbHatch> hatch(ids[1]);
  EXPECT_STREQ(hatch->patternName(), "YANTU");
  EXPECT_EQ(hatch->patternScale(), 2.0);
  EXPECT_EQ(hatch->patternAngle(), 0.5);
  EXPECT_EQ(hatch->colorIndex(), 5);
  EXPECT_EQ(Opened<AcDbHatch>(ids[3])->colorIndex(), 256);  // the host's default
}

TEST(Hatches, NearRepeatsLeaveTheBoundaryAndTooFewPointsDrawNothing) {
  ModuleSession s;
  AcDbObjectId boundary;
  AcGeDoubleArray xs, ys;
  xs.append(0);
  xs.append(10);
  ys.append(0);
  ys.append(0);
  makeHatch(xs, ys, "SOLID", 1.0, 0.0, boundary, nullptr);
  EXPECT_TRUE(boundary.isNull());
  EXPECT_TRUE(modelSpace().empty());
  xs.append(10.05);
  xs.append(10);
  ys.append(0.05);
  ys.append(10);
  makeHatch(xs, ys, "SOLID", 1.0, 0.0, boundary, nullptr);
  ASSERT_FALSE(boundary.isNull());
  const auto ids = modelSpace();
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], boundary);
  EXPECT_EQ(Opened<AcDbPolyline>(boundary)->numVerts(), 3u);
  expectAssociative(boundary, ids[1]);
}

TEST(Hatches, IslandsAndFilledCircles) {
  ModuleSession s;
  makeFilledCircle(5, 5, 2, 3, nullptr);
  auto ids = modelSpace();
  ASSERT_EQ(ids.size(), 2u);
  expectAssociative(ids[0], ids[1]);
  EXPECT_TRUE(Opened<AcDbHatch>(ids[1])->isSolidFill());
  EXPECT_EQ(Opened<AcDbHatch>(ids[1])->colorIndex(), 3);
  AcGeDoubleArray xs, ys;
  for (double v : {0.0, 10.0, 10.0, 0.0}) xs.append(v);
  for (double v : {0.0, 0.0, 10.0, 10.0}) ys.append(v);
  AcDbObjectIdArray islands;
  islands.append(ids[0]);
  makeHatchWithIslands(xs, ys, "SOLID", 1.0, 0.0, islands, nullptr);
  ids = modelSpace();
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(Opened<AcDbHatch>(ids[3])->numLoops(), 2);
}

// A closed square round (5, 5) for -BHATCH to find.
void drawSquare() {
  double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
  makeLinetypePolyline(x, y, 4, 0.0, true, 7, "", nullptr, 1.0);
}

TEST(Hatches, ByCommandUnderASolidFillAndTheColourKept) {
  ModuleSession s;
  drawSquare();
  writePattern(s, "YANTU");
  const std::string before = cecolor();
  EXPECT_EQ(hatchByCommand(5, 5, 2.0f, 0.25f, "", 3, 4), 0);
  EXPECT_EQ(modelSpace().size(), 1u);
  EXPECT_EQ(hatchByCommand(5, 5, 2.0f, 0.25f, "YANTU", 300, 4), 1);
  auto ids = modelSpace();
  ASSERT_EQ(ids.size(), 3u);
  {
    Opened<AcDbHatch> fill(ids[1]);
    EXPECT_TRUE(fill->isSolidFill());
    EXPECT_EQ(fill->colorIndex(), 4);
    EXPECT_TRUE(fill->associative());
    Opened<AcDbHatch> pattern(ids[2]);
    EXPECT_STREQ(pattern->patternName(), "YANTU");
    EXPECT_EQ(pattern->colorIndex(), 7);  // 300 is no colour
    EXPECT_EQ(pattern->patternScale(), 2.0);
    EXPECT_EQ(pattern->patternAngle(), 0.25);
  }
  EXPECT_EQ(cecolor(), before);
  EXPECT_EQ(hatchByCommand(5, 5, 1.0f, 0.0f, "YANTU", 2, 0), 1);  // no fill: one hatch
  ids = modelSpace();
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(Opened<AcDbHatch>(ids[3])->colorIndex(), 2);
}

TEST(Hatches, SectionLegendOnlyInSectionDrawings) {
  ModuleSession s;
  hatchSectionLegend();
  EXPECT_NE(s.commandLine().find("此功能仅对剖(断)面图适用!"), std::string::npos);
  EXPECT_TRUE(modelSpace().empty());
}

TEST(Hatches, SectionLegendHatchesLikeThePickedLegend) {
  ModuleSession s;
  AcDbObjectId temp, hatchLayer;
  createLayer("Talvo_temp", temp, nullptr, false);
  createLayer("Talvo_hatch", hatchLayer, nullptr, false);
  writePattern(s, "YANTU");
  working()->setClayer(hatchLayer);  // where a section drawing keeps its legends
  drawSquare();                      // the area to hatch, round (5, 5)
  double x[] = {20, 30, 30, 20}, y[] = {0, 0, 10, 10};
  makeLinetypePolyline(x, y, 4, 0.0, true, 7, "", nullptr, 1.0);
  hatchByCommand(25, 5, 0.5f, 0.5f, "YANTU", 6, 0);  // the legend, round (25, 5)
  auto& in = s.session().input();
  in.pushText("50,50");  // nothing there: asked again without a word
  in.pushText("0,5");    // the square's edge, no hatch
  in.pushText("25,5");   // the legend
  in.pushText("5,5");    // the internal point
  hatchSectionLegend();
  const std::string& out = s.commandLine();
  const std::size_t none = out.find("\r\n未选中图例.\r\n");
  ASSERT_NE(none, std::string::npos) << out;
  EXPECT_NE(out.find("\r\n选中图例.", none + 5), std::string::npos) << out;
  const auto ids = modelSpace();
  ASSERT_EQ(ids.size(), 4u);
  Opened<AcDbHatch> made(ids[3]);
  EXPECT_STREQ(made->patternName(), "YANTU");
  EXPECT_EQ(made->patternScale(), 0.5);
  EXPECT_EQ(made->patternAngle(), 0.5);
  EXPECT_EQ(made->colorIndex(), 6);
  EXPECT_EQ(made->layerId(), hatchLayer);
  EXPECT_EQ(working()->clayer(), hatchLayer);
  EXPECT_TRUE(isLayerOff(temp));
  EXPECT_FALSE(isLayerOff(hatchLayer));
}

}  // namespace
