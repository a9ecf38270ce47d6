#include <gtest/gtest.h>

#include "host/db/arc.h"
#include "host/db/symboltables.h"
#include "support/session_fixture.h"
#include "symbols/daoyinxian.h"
#include "symbols/edge_edit_jigs.h"
#include "symbols/edit_state.h"
#include "symbols_support.h"

namespace {

using testsupport::ModuleSession;
using namespace symtest;

void dragTo(host::Session& s, const char* sample, const char* final) {
  s.input().push({host::ed::InputItem::Kind::kDragSample, sample});
  if (std::string(final) == "esc") s.input().pushEscape();
  else s.input().pushText(final);
}

TEST(ArcBulge, FromTheThirdPointsSideAndTheArcsSize) {
  struct Case {
    AcGePoint3d t;
    double bulge;
  };
  const Case cases[] = {
      {{5, -2, 0}, 0.4},   // right of the edge: counter-clockwise
      {{5, 2, 0}, -0.4},   // left: clockwise
      {{5, -8, 0}, 1.6},   // a major arc
      {{5, 8, 0}, -1.6},
      {{2, -4, 0}, arcBulge({0, 0, 0}, {10, 0, 0}, {8, -4, 0})},  // one circle, one bulge
      {{5, 0, 0}, 0.0},    // on the edge's line: no circle, the edge stays straight
      {{0, 0, 0}, 0.0},    // on an end
  };
  for (const Case& c : cases)
    EXPECT_NEAR(arcBulge({0, 0, 0}, {10, 0, 0}, c.t), c.bulge, 1e-9) << c.t.x << "," << c.t.y;
}

TEST(Xgbx, BendsEveryHitEdgeOfTheWindowThroughTheOneDraggedPoint) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}, {10, 10}});
  AcDbObjectId b = addPolyline({{0, 0.1}, {10, 0.1}});
  AcDbObjectId line = addLine(5, -1, 5, 1, nullptr, 1.0);
  s.session().input().pushText("5,0.05");
  dragTo(s.session(), "5,-1", "5,-2");
  ASSERT_TRUE(s.run("XGBX"));
  EXPECT_NEAR(verticesOf(a)[0].bulge, 0.4, 1e-9);
  EXPECT_EQ(verticesOf(a)[1].bulge, 0.0);
  EXPECT_NEAR(verticesOf(b)[0].bulge, arcBulge({0, 0.1, 0}, {10, 0.1, 0}, {5, -2, 0}), 1e-12);
  EXPECT_NE(s.commandLine().find("请选择PolyLine."), std::string::npos);
  EXPECT_EQ(g_DraggedPoint, AcGePoint3d(5, -2, 0));
  EXPECT_NEAR(g_EdgeBulge, 0.4, 1e-9);
  (void)line;
}

TEST(Xgbx, TheClosingEdgeOfAClosedPolylineEndsAtVertexZero) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{10, 0}, {10, 10}, {0, 10}, {0, 0}}, "0", true);
  s.session().input().pushText("5,0");
  dragTo(s.session(), "5,-1", "5,2");  // left of the edge from (0, 0) to (10, 0)
  ASSERT_TRUE(s.run("XGBX"));
  EXPECT_NEAR(verticesOf(a)[3].bulge, -0.4, 1e-9);
  EXPECT_EQ(g_EdgeStart, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(g_EdgeEnd, AcGePoint3d(10, 0, 0));
}

struct UnchangedCase {
  const char* name;
  const char* command;
  const char* layer;
  const char* final;
};

class EdgeCommandsLeaveAlone : public testing::TestWithParam<UnchangedCase> {};

TEST_P(EdgeCommandsLeaveAlone, CancelledDragsAndLockedLines) {
  const UnchangedCase& c = GetParam();
  ModuleSession s;
  layer(c.layer);
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}}, c.layer);
  if (std::string(c.layer) == "LOCKED") layer(c.layer, true);
  const std::vector<Vertex> before = verticesOf(a);
  s.session().input().pushText("5,0");
  dragTo(s.session(), "5,-1", c.final);
  ASSERT_TRUE(s.run(c.command));
  const std::vector<Vertex> after = verticesOf(a);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].x, before[i].x);
    EXPECT_EQ(after[i].bulge, before[i].bulge);
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, EdgeCommandsLeaveAlone,
    testing::Values(UnchangedCase{"XgbxCancelled", "XGBX", "0", "esc"},
                    UnchangedCase{"AdddCancelled", "addd", "0", "esc"},
                    UnchangedCase{"XgbxLocked", "XGBX", "LOCKED", "5,-2"},
                    UnchangedCase{"AdddLocked", "addd", "LOCKED", "5,-2"},
                    UnchangedCase{"DeldLocked", "deld", "LOCKED", "0,0"}),
    [](const testing::TestParamInfo<UnchangedCase>& info) { return std::string(info.param.name); });

TEST(Addd, ANewVertexOnAnArcEdgeTakesItsBulgeAndWidths) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0, 0.4, 0.5, 1.5}, {10, 0}});
  AcDbObjectId other = addPolyline({{0, 0.05}, {10, 0.05}});
  // The pick lies on the arc's chord side within 0.1 of the arc: its lowest point is (5, -2).
  s.session().input().pushText("5,-1.95");
  dragTo(s.session(), "6,-3", "5,-3");
  ASSERT_TRUE(s.run("addd"));
  std::vector<Vertex> v = verticesOf(a);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1].x, 5);
  EXPECT_EQ(v[1].y, -3);
  EXPECT_EQ(v[0].bulge, 0.4);
  EXPECT_EQ(v[1].bulge, 0.4);
  EXPECT_EQ(v[1].startWidth, 0.5);
  EXPECT_EQ(v[1].endWidth, 1.5);
  EXPECT_EQ(verticesOf(other).size(), 2u);  // 2.0 from the pick: no hit at 0.1
}

TEST(Addd, EveryHitEdgeGetsTheVertexAndAPickOffTheEdgeDragsNothing) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}});
  AcDbObjectId b = addPolyline({{0, 0.05}, {10, 0.05}});
  s.session().input().pushText("4,0.02");
  dragTo(s.session(), "4,1", "4,3");
  ASSERT_TRUE(s.run("addd"));
  EXPECT_EQ(verticesOf(a).size(), 3u);
  EXPECT_EQ(verticesOf(b).size(), 3u);
  EXPECT_EQ(verticesOf(b)[1].y, 3);
  s.session().input().pushText("7,0.19");  // 0.14 from the nearer edge
  dragTo(s.session(), "7,1", "7,3");
  ASSERT_TRUE(s.run("addd"));
  EXPECT_EQ(verticesOf(a).size(), 3u);
  EXPECT_EQ(verticesOf(b).size(), 3u);
}

struct DeldCase {
  const char* pick;
  size_t firstLeft, secondLeft;
  bool saysNoVertex;
};

class Deld : public testing::TestWithParam<DeldCase> {};

// At most one vertex goes, on the first polyline in selection order that has one near P.
TEST_P(Deld, RemovesTheVertexNearThePickOnce) {
  const DeldCase& c = GetParam();
  ModuleSession s;
  AcDbObjectId first = addPolyline({{0, 0}, {10, 0}, {20, 5}});
  AcDbObjectId second = addPolyline({{10, 0}, {10, 10}});
  s.session().input().pushText(c.pick);
  ASSERT_TRUE(s.run("deld"));
  EXPECT_EQ(verticesOf(first).size(), c.firstLeft);
  EXPECT_EQ(verticesOf(second).size(), c.secondLeft);
  EXPECT_EQ(s.commandLine().find("\r\n未选中节点.") != std::string::npos, c.saysNoVertex);
}

INSTANTIATE_TEST_SUITE_P(All, Deld,
                         testing::Values(DeldCase{"10.09,0", 2, 2, false},
                                         DeldCase{"10,0.11", 3, 2, true},
                                         DeldCase{"10.05,9.95", 3, 1, false},
                                         DeldCase{"10.05,0.05", 2, 2, false}));

TEST(ArcEdgeJig, FinishAppendsTheArcBetweenTheEdgeEnds) {
  ModuleSession s;
  struct FinishingArcJig : CArcEdgeJig {
    using CArcEdgeJig::CArcEdgeJig;
    using CArcEdgeJig::finish;
  };
  FinishingArcJig jig({10, 0, 0}, {0, 0, 0});
  dragTo(s.session(), "5,-1", "5,-2");
  ASSERT_TRUE(jig.doIt());
  jig.finish();
  std::vector<AcDbObjectId> arcs = entitiesOf("AcDbArc");
  ASSERT_EQ(arcs.size(), 1u);
  AcDbArc* arc = nullptr;
  ASSERT_EQ(acdbOpenObject(arc, arcs[0], AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(arc->center().y, 5.25, 1e-9);
  EXPECT_NEAR(arc->radius(), 7.25, 1e-9);
  EXPECT_LT(arc->startAngle(), arc->endAngle());
  EXPECT_EQ(arc->colorIndex(), 1);
  arc->close();
}

TEST(EdgeCommands, TheSystemsOwnLineEntitiesAreRefusedWithTheClassMessage) {
  struct Case {
    const char* command;
    const char* message;
  };
  for (const Case& c : {Case{"XGBX", "请选择PolyLine."}, Case{"addd", "请选择PolyLine."},
                        Case{"deld", "\r\n请选择PolyLine."}}) {
    ModuleSession s;
    auto* guide = new CDaoYinXian;
    guide->addVertexAt(0, AcGePoint2d(0, 0));
    guide->addVertexAt(1, AcGePoint2d(10, 0));
    guide->setDatabaseDefaults(working());
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    ASSERT_EQ(model->appendAcDbEntity(id, guide), Acad::eOk);
    model->close();
    guide->close();
    s.session().input().pushText(std::string(c.command) == "deld" ? "10,0" : "5,0");
    dragTo(s.session(), "5,-1", "5,-2");
    ASSERT_TRUE(s.run(c.command));
    EXPECT_NE(s.commandLine().find(c.message), std::string::npos) << c.command;
    EXPECT_EQ(verticesOf(id).size(), 2u) << c.command;
    EXPECT_EQ(verticesOf(id)[0].bulge, 0.0) << c.command;
  }
}

}  // namespace
