#include <gtest/gtest.h>

#include "host/db/symboltables.h"
#include "host/ed/selection.h"
#include "support/session_fixture.h"
#include "symbols/edit_state.h"
#include "symbols_support.h"

namespace {

using testsupport::ModuleSession;
using namespace symtest;

constexpr const char* kStratum = "TaLVO_PouXian";
constexpr const char* kGround = "TaLVO_DiMianXian";

void drag(host::Session& s, const std::string& samples, const std::string& final) {
  for (size_t at = 0; at < samples.size();) {
    size_t end = samples.find(' ', at);
    if (end == std::string::npos) end = samples.size();
    s.input().push({host::ed::InputItem::Kind::kDragSample, samples.substr(at, end - at)});
    at = end + 1;
  }
  if (final == "esc") s.input().pushEscape();
  else s.input().pushText(final);
}

bool samePoints(const std::vector<Vertex>& v, const std::vector<std::pair<double, double>>& p) {
  if (v.size() != p.size()) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (std::abs(v[i].x - p[i].first) > 1e-9 || std::abs(v[i].y - p[i].second) > 1e-9)
      return false;
  return true;
}

#define EXPECT_POINTS(id, ...) \
  EXPECT_TRUE(samePoints(verticesOf(id), {__VA_ARGS__})) << "line " << #id

TEST(Cxbj, TheStratumLineAndALineMeetingItAtThePickedEndFollowTheDrag) {
  ModuleSession s;
  AcDbObjectId stratum = addPolyline({{0, 90}, {30, 88}, {60, 89}}, kStratum);
  // Two vertices 0.05 apart collapse into one before the move.
  AcDbObjectId boundary = addPolyline({{30, 88}, {40, 84}, {40.05, 83.95}, {50, 78}}, "JX");
  AcDbObjectId apart = addPolyline({{0, 50}, {1, 50}, {1.05, 50.05}}, "JX");
  s.session().input().pushText("30.2,88.05");
  drag(s.session(), "31,87 32,86.5", "30,86");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(stratum, {0, 90}, {30, 86}, {60, 89});
  EXPECT_POINTS(boundary, {30, 86}, {40, 84}, {50, 78});
  EXPECT_POINTS(apart, {0, 50}, {1, 50}, {1.05, 50.05});  // not moved, not cleaned
  EXPECT_FALSE(isHighlighted(stratum));
  EXPECT_EQ(g_EdgeStart, AcGePoint3d(30, 88, 0));
  EXPECT_EQ(g_EdgeEnd, AcGePoint3d(0, 90, 0));
  EXPECT_EQ(g_MovedEnd, AcGePoint3d(30, 86, 0));
}

struct PickCase {
  const char* name;
  const char* pick;
  std::vector<std::pair<double, double>> stratum, meeting;
};

class CxbjPick : public testing::TestWithParam<PickCase> {};

// A pick more than 1.0 from every vertex moves to the nearest vertex and selects again round
// it, so a line meeting there is found; a pick within 1.0 keeps its own window.
TEST_P(CxbjPick, MovesToTheNearestVertexOnlyWhenFarFromEvery) {
  const PickCase& c = GetParam();
  ModuleSession s;
  AcDbObjectId stratum = addPolyline({{0, 0}, {10, 0}, {20, 0}}, kGround);
  AcDbObjectId meeting = addPolyline({{10, 0}, {12, 5}}, "JX");
  s.session().input().pushText(c.pick);
  drag(s.session(), "10,1", "10,2");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_TRUE(samePoints(verticesOf(stratum), c.stratum));
  EXPECT_TRUE(samePoints(verticesOf(meeting), c.meeting));
}

INSTANTIATE_TEST_SUITE_P(
    All, CxbjPick,
    testing::Values(PickCase{"FarFromVertices", "8.5,0", {{0, 0}, {10, 2}, {20, 0}}, {{10, 2}, {12, 5}}},
                    PickCase{"NearAVertex", "9.2,0", {{0, 0}, {10, 2}, {20, 0}}, {{10, 0}, {12, 5}}}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

struct NoStratumCase {
  const char* name;
  const char* layer;
  bool closed;
};

class CxbjNoStratumLine : public testing::TestWithParam<NoStratumCase> {};

// Without a stratum line the command ends before the drag: nothing moves, even with an edge
// left over from an earlier command.
TEST_P(CxbjNoStratumLine, EndsWithoutAnyChange) {
  const NoStratumCase& c = GetParam();
  ModuleSession s;
  g_EdgeStart.set(30, 88, 0);
  g_EdgeEnd.set(0, 90, 0);
  AcDbObjectId line = addPolyline({{0, 90}, {30, 88}, {60, 89}}, c.layer, c.closed);
  AcDbObjectId meeting = addPolyline({{30, 88}, {40, 84}}, "JX");
  s.session().input().pushText("30.2,88.05");
  drag(s.session(), "31,87", "30,86");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(line, {0, 90}, {30, 88}, {60, 89});
  EXPECT_POINTS(meeting, {30, 88}, {40, 84});
  EXPECT_EQ(s.commandLine().find("请指定层线的移动终点"), std::string::npos);
  EXPECT_FALSE(isHighlighted(line));
}

INSTANTIATE_TEST_SUITE_P(
    All, CxbjNoStratumLine,
    testing::Values(NoStratumCase{"OtherLetterCase", "TALVO_POUXIAN", false},
                    NoStratumCase{"OtherLetterCaseGround", "Talvo_DiMianXian", false},
                    NoStratumCase{"OtherLayer", "JX", false},
                    NoStratumCase{"ClosedOnAStratumLayer", kStratum, true}),
    [](const testing::TestParamInfo<NoStratumCase>& info) { return std::string(info.param.name); });

TEST(Cxbj, AClosedPolylineOnAStratumLayerMovesAsAMeetingLine) {
  ModuleSession s;
  AcDbObjectId lens = addPolyline({{30, 88}, {35, 86}, {30, 84}}, kStratum, true);
  AcDbObjectId stratum = addPolyline({{0, 90}, {30, 88}, {60, 89}}, kStratum);
  s.session().input().pushText("29.8,88.05");
  drag(s.session(), "", "30,87");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(stratum, {0, 90}, {30, 87}, {60, 89});
  EXPECT_POINTS(lens, {30, 87}, {35, 86}, {30, 84});
}

TEST(Cxbj, ATallVerticalPickedEdgeMakesItTryTheNextStratumLine) {
  ModuleSession s;
  AcDbObjectId wall = addPolyline({{10, -5}, {10, 5}}, kStratum);
  AcDbObjectId stratum = addPolyline({{0, 0}, {10, 0}}, kStratum);
  s.session().input().pushText("9.9,0");
  drag(s.session(), "10,0.5", "10,1");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(wall, {10, -5}, {10, 5});  // its vertical edge is no meeting edge either
  EXPECT_POINTS(stratum, {0, 0}, {10, 1});
  EXPECT_FALSE(isHighlighted(wall));
  EXPECT_FALSE(isHighlighted(stratum));
}

TEST(Cxbj, ACancelledDragLeavesEveryLineAsItWas) {
  ModuleSession s;
  AcDbObjectId stratum = addPolyline({{0, 90}, {30, 88}, {60, 89}}, kStratum);
  AcDbObjectId boundary = addPolyline({{30, 88}, {40, 84}, {40.05, 83.95}}, "JX");
  s.session().input().pushText("30.2,88.05");
  drag(s.session(), "31,87", "esc");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(stratum, {0, 90}, {30, 88}, {60, 89});
  EXPECT_POINTS(boundary, {30, 88}, {40, 84}, {40.05, 83.95});
  EXPECT_FALSE(isHighlighted(stratum));
}

TEST(Cxbj, LinesOnTheHiddenWorkLayerFollowAndLockedOnesStay) {
  ModuleSession s;
  AcDbObjectId work = layer("Talvo_temp", false, true);
  AcDbObjectId stratum = addPolyline({{0, 90}, {30, 88}, {60, 89}}, kStratum);
  AcDbObjectId hidden = addPolyline({{30, 88}, {36, 95}}, "Talvo_temp");
  layer("Talvo_temp", false, true);
  AcDbObjectId frozenLine = addPolyline({{30, 88}, {24, 95}}, "LOCKED");
  layer("LOCKED", true);
  s.session().input().pushText("30.2,88.05");
  drag(s.session(), "", "30,86");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(stratum, {0, 90}, {30, 86}, {60, 89});
  EXPECT_POINTS(hidden, {30, 86}, {36, 95});
  EXPECT_POINTS(frozenLine, {30, 88}, {24, 95});
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, work, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(rec->isOff());
  rec->close();
}

TEST(Cxbj, ALockedStratumLineIsNotTheOneMoved) {
  ModuleSession s;
  AcDbObjectId stratum = addPolyline({{0, 90}, {30, 88}, {60, 89}}, kStratum);
  AcDbObjectId meeting = addPolyline({{30, 88}, {40, 84}}, "JX");
  layer(kStratum, true);
  s.session().input().pushText("30.2,88.05");
  drag(s.session(), "", "30,86");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(stratum, {0, 90}, {30, 88}, {60, 89});
  EXPECT_POINTS(meeting, {30, 88}, {40, 84});
}

TEST(Cxbj, AUserCoordinateSystemIsAppliedToThePickOnce) {
  ModuleSession s;
  ASSERT_EQ(working()->setUcs(AcGePoint3d(100, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis),
            Acad::eOk);
  AcDbObjectId stratum = addPolyline({{0, 90}, {30, 88}, {60, 89}}, kStratum);
  s.session().input().pushText("-69.8,88.05");  // (30.2, 88.05) in the world
  drag(s.session(), "", "30,86");               // drags report world points
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_POINTS(stratum, {0, 90}, {30, 86}, {60, 89});
}

TEST(Cxbj, APickOnNothingSaysSoAndAnythingButAPointEnds) {
  ModuleSession s;
  AcDbObjectId work = layer("Talvo_temp", false, true);
  s.session().input().pushText("500,500");
  ASSERT_TRUE(s.run("CXBJ"));
  EXPECT_NE(s.commandLine().find("\r\n未选中任何实体."), std::string::npos);
  s.session().input().pushEscape();
  ASSERT_TRUE(s.run("CXBJ"));
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, work, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(rec->isOff());
  rec->close();
  EXPECT_EQ(host::ed::openSelectionSets(), 0u);
}

TEST(NearDuplicates, RemovalsRunFromTheLastVertexDownThenClosingVertexZero) {
  struct Case {
    std::vector<AcGePoint2d> points;
    bool closed;
    std::vector<unsigned int> removed;
  };
  const Case cases[] = {
      {{{0, 0}, {0.05, 0.05}, {5, 5}}, false, {1}},
      {{{0, 0}, {0.1, 0.1}, {0.2, 0.2}}, false, {2, 1}},
      {{{0, 0}, {0.11, 0}, {5, 5}}, false, {}},
      {{{0, 0}, {5, 0}, {5, 5}, {0.05, 0.02}}, true, {0}},
      {{{0, 0}, {5, 0}, {5, 5}, {0.05, 0.02}}, false, {}},
      {{{0, 0}}, true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(nearDuplicateRemovals(c.points, c.closed), c.removed);
}

}  // namespace
