#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/gi/recorder.h"
#include "host/rx/rxclass.h"
#include "support/session_fixture.h"
#include "symbols/daoyinxian.h"
#include "symbols/zhezhouxian.h"
#include "symbols_support.h"

namespace {

using testsupport::ModuleSession;
using namespace symtest;

void sample(host::Session& s, const char* point) {
  s.input().push({host::ed::InputItem::Kind::kDragSample, point});
}

bool near(const AcGePoint3d& p, double x, double y) {
  return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9 && p.z == 0.0;
}

TEST(GuideArrowhead, FromTheWidthAndTheFirstSegment) {
  struct Case {
    AcGePoint2d p0, p1;
    double w;
    double tx, ty, b1x, b1y, b2x, b2y;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, 2.0, -10.4, -1.0, 0, -1.0, 0, 4.6},  // 10.4 long, 5.6 wide
      {{0, 0}, {10, 0}, 0.0, -3.0, 0, 0, 0, 0, 0.6},         // 3.0 long, 0.6 wide
      {{5, 5}, {5, 15}, 1.0, 5.5, -1.7, 5.5, 5, 2.4, 5},  // drawn upwards: the barb on the left
  };
  for (const Case& c : cases) {
    AcGePoint3d t, b1, b2;
    ASSERT_TRUE(guideArrowhead(c.p0, c.p1, c.w, t, b1, b2));
    EXPECT_TRUE(near(t, c.tx, c.ty)) << t.x << "," << t.y;
    EXPECT_TRUE(near(b1, c.b1x, c.b1y)) << b1.x << "," << b1.y;
    EXPECT_TRUE(near(b2, c.b2x, c.b2y)) << b2.x << "," << b2.y;
  }
  AcGePoint3d t, b1, b2;
  EXPECT_FALSE(guideArrowhead({0, 0}, {0.005, 0.005}, 2.0, t, b1, b2));
}

TEST(CDaoYinXian, DrawsItselfThenAFilledArrowheadUnlessTheFirstSegmentIsTooShort) {
  ModuleSession s;
  struct Case {
    std::vector<AcGePoint2d> points;
    bool arrow;
  };
  const Case cases[] = {{{{0, 0}, {10, 0}}, true}, {{{0, 0}, {0.005, 0}, {10, 0}}, false},
                        {{{0, 0}}, false}};
  for (const Case& c : cases) {
    CDaoYinXian line;
    for (const AcGePoint2d& p : c.points) line.addVertexAt(line.numVerts(), p);
    line.setWidth(AcGeVector3d(1, 0, 0), 2.0);
    EXPECT_EQ(line.normal(), AcGeVector3d::kZAxis);
    host::gi::Recorder r;
    EXPECT_TRUE(line.worldDraw(&r));
    const auto& prims = r.primitives();
    const bool last = !prims.empty() && prims.back().kind == host::gi::Primitive::Polygon &&
                      prims.back().points.size() == 3 && prims.back().fill == kAcGiFillAlways &&
                      prims.back().marker == 1;
    EXPECT_EQ(last, c.arrow) << c.points.size();
  }
}

TEST(Dyx, DrawsPointByPointAndEnterAppendsWithoutTheRubberBand) {
  ModuleSession s;
  s.session().input().pushEnter();  // the width: 2.0
  s.session().input().pushText("10,60");
  sample(s.session(), "20,60");
  s.session().input().pushText("30,60");
  sample(s.session(), "35,62");
  s.session().input().pushText("40,65");
  s.session().input().pushEnter();
  ASSERT_TRUE(s.run("DYX"));
  auto lines = entitiesOf("CDaoYinXian");
  ASSERT_EQ(lines.size(), 1u);
  auto v = verticesOf(lines[0]);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1].x, 30);
  EXPECT_EQ(v[2].y, 65);
  for (const Vertex& vertex : v) EXPECT_EQ(vertex.startWidth, 2.0);
  EXPECT_EQ(currentLinetype(), "ByLayer");
  // A second line whose cursor stays within 0.1 of the point sampled last: Enter fixes the
  // second vertex where the rubber band starts, 1.0 to the +x side.
  s.session().input().pushText("1.5");
  s.session().input().pushText("40.05,65");
  s.session().input().pushEnter();
  s.session().input().pushEnter();
  ASSERT_TRUE(s.run("DYX"));
  lines = entitiesOf("CDaoYinXian");
  ASSERT_EQ(lines.size(), 2u);
  v = verticesOf(lines[1]);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[1].x, 41.05, 1e-9);
  EXPECT_EQ(v[1].y, 65);
  EXPECT_EQ(v[0].startWidth, 1.5);
}

struct NothingCase {
  const char* name;
  std::vector<std::string> answers;  // "esc", "enter" or text
};

class GuideAndFoldNothingDrawn : public testing::TestWithParam<NothingCase> {};

TEST_P(GuideAndFoldNothingDrawn, AppendNothing) {
  const NothingCase& c = GetParam();
  ModuleSession s;
  std::string command = c.answers[0];
  for (size_t i = 1; i < c.answers.size(); ++i) {
    const std::string& a = c.answers[i];
    if (a == "esc") s.session().input().pushEscape();
    else if (a == "enter") s.session().input().pushEnter();
    else if (a.rfind("drag ", 0) == 0) sample(s.session(), a.substr(5).c_str());
    else s.session().input().pushText(a);
  }
  ASSERT_TRUE(s.run(command));
  EXPECT_TRUE(entitiesOf("CDaoYinXian").empty());
  EXPECT_TRUE(entitiesOf("CZheZhouXian").empty());
  EXPECT_EQ(currentLinetype(), "ByLayer");
  if (c.answers[1] == "-1") {
    EXPECT_NE(s.commandLine().find(" \n宽度必须大于或等于0"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, GuideAndFoldNothingDrawn,
    testing::Values(NothingCase{"DyxNegativeWidth", {"DYX", "-1", "0,0"}},
                    NothingCase{"DyxCancelledWidth", {"DYX", "esc"}},
                    NothingCase{"DyxCancelledStart", {"DYX", "enter", "esc"}},
                    NothingCase{"DyxCancelledFirstDrag", {"DYX", "enter", "0,0", "drag 5,5", "esc"}},
                    NothingCase{"DyxCancelledLaterDrag",
                                {"DYX", "enter", "0,0", "5,5", "drag 9,9", "esc"}},
                    NothingCase{"ZzzxBCancelledDrag", {"ZZZX_B", "enter", "0,0", "drag 5,5", "esc"}},
                    NothingCase{"ZzzxXCancelledStart", {"ZZZX_X", "enter", "esc"}},
                    NothingCase{"ZzzxXCancelledWidth", {"ZZZX_X", "esc"}}),
    [](const testing::TestParamInfo<NothingCase>& info) { return std::string(info.param.name); });

TEST(Zzzx, ASpindleFromStartToEndWithTheWidthAtItsMiddle) {
  ModuleSession s;
  s.session().input().pushEnter();  // 5.0
  s.session().input().pushText("0,0");
  sample(s.session(), "10,3");
  s.session().input().pushText("20,0");
  ASSERT_TRUE(s.run("ZZZX_X"));
  auto lines = entitiesOf("CZheZhouXian");
  ASSERT_EQ(lines.size(), 1u);
  auto v = verticesOf(lines[0]);
  ASSERT_EQ(v.size(), 3u);
  const double expected[3][4] = {{0, 0, 0, 5}, {10, 0, 5, 0}, {20, 0, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v[i].x, expected[i][0]);
    EXPECT_EQ(v[i].y, expected[i][1]);
    EXPECT_EQ(v[i].startWidth, expected[i][2]);
    EXPECT_EQ(v[i].endWidth, expected[i][3]);
  }
  EXPECT_EQ(linetypeOf(lines[0]), "ACAD_ISO02W100");
  EXPECT_EQ(currentLinetype(), "ByLayer");
  // Enter before the cursor moves more than 0.1 from the point sampled last: the spindle runs
  // to the start point + (0.1, 0.1).
  s.session().input().pushText("2");
  s.session().input().pushText("20.05,0");
  s.session().input().pushEnter();
  ASSERT_TRUE(s.run("ZZZX_B"));
  lines = entitiesOf("CZheZhouXian");
  ASSERT_EQ(lines.size(), 2u);
  v = verticesOf(lines[1]);
  EXPECT_NEAR(v[2].x, 20.15, 1e-9);
  EXPECT_NEAR(v[2].y, 0.1, 1e-9);
  EXPECT_EQ(linetypeOf(lines[1]), "ByLayer");
}

TEST(CZheZhouXian, EndGripsKeepTheMiddleOnTheMidpoint) {
  ModuleSession s;
  struct Case {
    std::vector<int> grips;
    double x1, x2;  // the middle and end vertices' x after a move by (10, 0)
    double x0;
  };
  const Case cases[] = {{{1}, 15, 30, 0}, {{0}, 15, 20, 10}, {{0, 1}, 20, 30, 10}, {{2}, 10, 20, 0}};
  for (const Case& c : cases) {
    CZheZhouXian line;
    makeSpindle(line, {0, 0, 0}, {20, 0, 0}, 5.0);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(line.getGripPoints(grips, modes, ids), Acad::eOk);
    ASSERT_EQ(grips.length(), 2);
    EXPECT_EQ(grips[1], AcGePoint3d(20, 0, 0));
    AcDbIntArray which;
    for (int g : c.grips) which.append(g);
    ASSERT_EQ(line.moveGripPointsAt(which, AcGeVector3d(10, 0, 0)), Acad::eOk);
    AcGePoint2d p0, p1, p2;
    line.getPointAt(0, p0);
    line.getPointAt(1, p1);
    line.getPointAt(2, p2);
    EXPECT_EQ(p0.x, c.x0);
    EXPECT_EQ(p1.x, c.x1);
    EXPECT_EQ(p2.x, c.x2);
  }
}

TEST(CZheZhouXian, ALineOfAnotherVertexCountHasThePolylinesGrips) {
  ModuleSession s;
  for (unsigned int n : {0u, 1u, 2u, 5u}) {
    CZheZhouXian line;
    for (unsigned int i = 0; i < n; ++i) line.addVertexAt(i, AcGePoint2d(i, 0));
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    EXPECT_EQ(line.getGripPoints(grips, modes, ids), Acad::eOk);
    EXPECT_EQ(grips.length(), static_cast<int>(n));
    AcDbIntArray which;
    which.append(0);
    which.append(1);
    line.moveGripPointsAt(which, AcGeVector3d(0, 1, 0));
    EXPECT_EQ(line.numVerts(), n);
  }
}

std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(GuideAndFoldLines, ADrawingWithThemSavedReopenedAndSavedAgainIsTheSame) {
  ModuleSession s;
  s.session().input().pushEnter();
  s.session().input().pushText("0,0");
  s.session().input().pushText("10,0");
  s.session().input().pushText("10,5");
  s.session().input().pushEnter();
  ASSERT_TRUE(s.run("DYX"));
  s.session().input().pushText("3");
  s.session().input().pushText("0,20");
  s.session().input().pushText("20,20");
  ASSERT_TRUE(s.run("ZZZX_X"));
  testsupport::TempDir dir;
  const std::string first = (dir / "a.dxf").string(), second = (dir / "b.dxf").string();
  ASSERT_EQ(working()->saveAs(first.c_str()), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(first.c_str()), Acad::eOk);
  ASSERT_EQ(back.saveAs(second.c_str()), Acad::eOk);
  const std::string a = readAll(first), b = readAll(second);
  EXPECT_NE(a.find("CDAOYINXIAN"), std::string::npos);
  EXPECT_NE(a.find("CZHEZHOUXIAN"), std::string::npos);
  EXPECT_EQ(a, b);
  size_t guides = 0, folds = 0;
  for (const host::db::ObjectStub& stub : back.stubs()) {
    if (!stub.object || stub.erased) continue;
    guides += CDaoYinXian::cast(stub.object) != nullptr;
    folds += CZheZhouXian::cast(stub.object) != nullptr;
  }
  EXPECT_EQ(guides, 1u);
  EXPECT_EQ(folds, 1u);
}

}  // namespace
