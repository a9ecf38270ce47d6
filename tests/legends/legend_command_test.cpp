/*
 * Runs the SCTL command from start to finish and checks what it draws, stores and prints. A test
 * writes a stored choice into the ALLTL section, queues dialog actions, or does both; the run then
 * consumes the queue, and the assertions read the drawing back as a flat list in creation order.
 * The input has to be queued before the run, because nothing can answer a prompt once the command
 * has started. Cell positions are compared through frame corners, captions through their x
 * coordinate.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/db/symboltables.h"
#include "host/ed/docman.h"
#include "legend_drawing.h"
#include "legends/legend_state.h"
#include "support/session_fixture.h"
#include "toolkit/db_connections.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/texts.h"

namespace {
using namespace legendtest;
using testsupport::ModuleSession;

// SCTL on a copy of the sample installation (project kind 0), the choice stored in ALLTL.
class LegendCommand : public testing::Test {
 protected:
  void SetUp() override { CloseDbConnections(); }
  // Runs before the member s is destroyed, so the connections are closed while the session still
  // exists.
  void TearDown() override { CloseDbConnections(); }

  void alltl(const char* key, const char* value) { testsupport::writeIniValue(s.ini("Draw.ini"), "ALLTL", key, value); }
  std::string stored(const char* key) { return testsupport::iniValue(s.ini("Draw.ini"), "ALLTL", key); }
  // Only queues the action; it takes effect during the next run, in the order pushed.
  void act(const std::string& action) { s.session().input().push({host::ed::InputItem::Kind::kDialog, "2251 " + action}); }
  // OK in the dialog, then the corner.
  void runWith(const char* corner) {
    // Pushed after the actions a test has queued itself, so those are handled while the dialog is
    // still up. The corner follows because the command asks for it after the dialog.
    act("ok");
    if (corner) s.session().input().pushText(corner);
    s.run("SCTL");
  }
  std::string drawIni() {
    // Binary mode keeps line endings untranslated, which the byte-for-byte comparison after a
    // cancel relies on.
    std::ifstream in(s.ini("Draw.ini"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The upper-left corners of the cells' frames (closed polylines of four vertices).
  static std::vector<AcGePoint2d> cellCorners(const std::vector<Drawn>& all) {
    std::vector<AcGePoint2d> out;
    for (const Drawn& d : ofKind(all, "polyline"))
      if (d.closed && d.vertices.size() == 4) out.push_back(d.vertices[0]);
    return out;
  }
  static std::vector<std::string> captions(const std::vector<Drawn>& all, double x) {
    std::vector<std::string> out;
    // A caption starts 25 right of its cell's corner, so x picks out one column: 25 for a column
    // at 0, 100 for one at 75. Codes, cell texts and the title start elsewhere.
    for (const Drawn& d : ofKind(all, "text"))
      if (std::abs(d.at.x - x) < 1e-9) out.push_back(d.text);
    return out;
  }

  ModuleSession s;
};

TEST_F(LegendCommand, CellsFillTheColumnsFromTheTopAsAUserChoosesThem) {
  // The user picks categories and legends in the dialog: ages first, then rock and soil.
  act("dblclick 2279 地质时代");
  // The index follows the order in which the categories were chosen: 0 for the ages, 1 for rock
  // and soil.
  act("select 2280 0");
  act("dblclick 2277 全新统");
  act("dblclick 2277 上更新统");
  act("dblclick 2279 岩土名称");
  act("select 2280 1");
  act("dblclick 2277 杂填土");
  act("dblclick 2277 黏土");
  act("dblclick 2277 卵石");
  act("set 2263 2");
  runWith("0,0");
  std::vector<Drawn> all = drawnEntities();
  // 5 legends in 2 columns: 3 rows; W 15, H 10, HJ 10, LJ 60.
  EXPECT_EQ(cellCorners(all), (std::vector<AcGePoint2d>{{0, 0}, {0, -20}, {0, -40}, {75, 0}, {75, -20}}));
  EXPECT_EQ(captions(all, 25), (std::vector<std::string>{"全新统", "上更新统", "杂填土"}));
  EXPECT_EQ(captions(all, 100), (std::vector<std::string>{"黏土", "卵石"}));
  std::vector<Drawn> hatches = ofKind(all, "hatch");
  // Only the three soils are hatched; the two ages are typeset as text.
  ASSERT_EQ(hatches.size(), 3u);
  EXPECT_EQ(hatches[0].text, "ZTT");
  EXPECT_EQ(hatches[1].text, "NT");
  EXPECT_EQ(hatches[2].text, "LS");
  EXPECT_EQ(stored("TLLX"), "地质时代,岩土名称,");
  EXPECT_EQ(stored("TCMC"), "杂填土,黏土,卵石,");
  EXPECT_NE(s.commandLine().find("请指定图例区左上角点."), std::string::npos);
  EXPECT_NE(s.commandLine().find("正在生成图例..."), std::string::npos);
  EXPECT_EQ(acDocManager->curDocument()->viewLog().back(), "E");
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST_F(LegendCommand, RowsFollowTheCountAndTheColumns) {
  struct Case {
    const char* name;
    const char* rocks;
    const char* columns;
    std::vector<AcGePoint2d> corners;
  };
  // Rows are the count divided by the columns, rounded up; cells step down by 10 + 10 and across
  // by 15 + 60. In the last case four names in two columns give two rows, so both drawn cells stay
  // in the first column. Counting only those two would give one row and move the second cell to
  // (85, 5).
  const Case cases[] = {
      {"FourInTwoColumns", "杂填土,素填土,黏土,卵石,", "2", {{10, 5}, {10, -15}, {85, 5}, {85, -15}}},
      {"OneInThreeColumns", "黏土,", "3", {{10, 5}}},
      {"FiveInOneColumn", "杂填土,素填土,黏土,卵石,中砂,", "1", {{10, 5}, {10, -15}, {10, -35}, {10, -55}, {10, -75}}},
      // a name the library no longer holds is counted but draws nothing: the columns keep
      // their length and the legend ends earlier
      {"SkippedNamesKeepTheRows", "杂填土,旧名称,黏土,另一旧名,", "2", {{10, 5}, {10, -15}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The drawing is not cleared between cases, so each one looks only at what was added after
    // this count.
    const size_t before = drawnEntities().size();
    alltl("TLLX", "岩土名称,");
    alltl("TCMC", c.rocks);
    alltl("COL", c.columns);
    runWith("10,5");
    std::vector<Drawn> all = drawnEntities();
    EXPECT_EQ(cellCorners(std::vector<Drawn>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end())), c.corners);
  }
}

TEST_F(LegendCommand, TheTitleIsCentredOverTheColumnsWithTwoLinesUnderIt) {
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "黏土,");
  alltl("COL", "3");
  runWith("0,0");
  std::vector<Drawn> all = drawnEntities();
  // The title is the last entity created, after its two lines.
  const Drawn& title = all.back();
  EXPECT_EQ(title.text, "工 程 地 质 图 例");
  EXPECT_EQ(title.height, 12.0);
  AcDbObjectId bt;
  ASSERT_EQ(getTextStyleId("BTStyle", nullptr, bt), Acad::eOk);
  EXPECT_EQ(working()->textstyle(), bt);  // the title's style stays current
  // Measured in the title's own style, since the width, and with it the expected start point,
  // depends on the font.
  const double tw = measureTextWidth("工 程 地 质 图 例", bt, 12.0);
  // 0.4 * 3 * 75 = 90; counting only the filled column would give 30.
  const double centre = 0.4 * 3 * (15 + 60);  // one cell, but three columns
  EXPECT_NEAR(title.at.x, centre - tw / 2, 1e-9);
  EXPECT_EQ(title.at.y, 15.0);
  std::vector<Drawn> lines;
  for (const Drawn& d : ofKind(all, "polyline"))
    if (!d.closed) lines.push_back(d);
  ASSERT_EQ(lines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(lines[i].vertices.size(), 2u);
    EXPECT_NEAR(lines[i].vertices[0].x, centre - tw / 2, 1e-9);
    EXPECT_NEAR(lines[i].vertices[1].x, centre + tw / 2, 1e-9);
    EXPECT_EQ(lines[i].vertices[0].y, i == 0 ? 12.0 : 10.0);
    EXPECT_EQ(lines[i].colour, 7);
  }
  AcDbObjectId celtype;
  ASSERT_EQ(getLinetypeId("BYLAYER", celtype), Acad::eOk);
  EXPECT_EQ(working()->celtype(), celtype);
}

TEST_F(LegendCommand, EveryKindOfCellFromTheLibrary) {
  alltl("TLLX", "不良地貌,地质构造,钻孔类型,地质时代,地质成因,岩土名称,");
  alltl("BLDM", "滑坡,");
  alltl("DZGZ", "正断层,");
  alltl("ZKLX", "静力触探孔,");
  alltl("DZSD", "全新统上段,");
  alltl("DZCY", "冲洪积,");
  alltl("TCMC", "素填土,");
  // Six legends in six columns make a single row.
  alltl("COL", "6");
  act("check 2309 1");
  runWith("0,0");
  std::vector<Drawn> all = drawnEntities();
  std::vector<Drawn> inserts = ofKind(all, "insert");
  ASSERT_EQ(inserts.size(), 3u);
  EXPECT_EQ(inserts[0].text, "hp");
  EXPECT_EQ(inserts[1].text, "zdc");
  EXPECT_FLOAT_EQ(inserts[1].sx, 0.5);  // 30 wide in a cell of 15
  EXPECT_EQ(inserts[2].text, "jtk0");
  std::vector<Drawn> hatches = ofKind(all, "hatch");
  ASSERT_EQ(hatches.size(), 1u);
  EXPECT_EQ(hatches[0].text, "ZTT");
  // The scale passes through a float, and 0.6f widened to double differs from 0.6 by more than
  // this comparison tolerates.
  EXPECT_DOUBLE_EQ(hatches[0].sx, 0.6f);
  std::vector<std::string> texts;
  for (const Drawn& d : ofKind(all, "text")) texts.push_back(d.text);
  // The stacked age (fixed rule), the typeset genesis, the cell text and the code of the soil.
  const std::vector<std::string> want = {"滑坡", "正断层", "静力触探孔", "Q", "4", "2", "全新统上段", "al+pl", "Q",
                                         "4", "冲洪积", "素填土", "①-1", "1-1", "工 程 地 质 图 例"};
  // Cells follow the order of TLLX, and each caption comes after its cell's content. In the
  // typeset genesis the superscript is created before the normal run and the subscript, hence
  // al+pl ahead of Q and 4.
  EXPECT_EQ(texts, want);
  AcDbObjectId alltlStyle;
  EXPECT_EQ(getTextStyleId("ALLTLStyle", nullptr, alltlStyle), Acad::eOk);
}

TEST_F(LegendCommand, CancelAndNoPointDrawNothing) {
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "黏土,");
  // Taken after the test's own writes, so a difference could only come from the cancelled run.
  const std::string before = drawIni();
  act("cancel");
  s.run("SCTL");
  EXPECT_TRUE(drawnEntities().empty());
  EXPECT_EQ(drawIni(), before);  // byte for byte
  act("ok");
  // Escape answers the corner prompt, as the dialog has already been accepted.
  s.session().input().push({host::ed::InputItem::Kind::kEscape, ""});
  s.run("SCTL");
  EXPECT_TRUE(drawnEntities().empty());
  // Covers both runs: the progress message appears only once a corner has been given.
  EXPECT_EQ(s.commandLine().find("正在生成图例..."), std::string::npos);
}

TEST_F(LegendCommand, NoLegendChosenPrintsTheProgressAndDrawsNothing) {
  runWith("0,0");
  EXPECT_NE(s.commandLine().find("正在生成图例..."), std::string::npos);
  EXPECT_TRUE(drawnEntities().empty());  // not even the title
}

TEST_F(LegendCommand, TheStoredSpacingsAndColumnsPresetTheDialog) {
  alltl("TLLX", "岩土名称,");
  alltl("TCMC", "杂填土,素填土,黏土,");
  alltl("HJ", "5.5");
  alltl("LJ", "40");
  alltl("COL", "3");
  runWith("0,0");
  // The column step is 15 + 40 = 55; with three legends in three columns the row spacing does not
  // show yet.
  EXPECT_EQ(cellCorners(drawnEntities()), (std::vector<AcGePoint2d>{{0, 0}, {55, 0}, {110, 0}}));
  EXPECT_EQ(stored("HJ"), "5.500000");
  EXPECT_EQ(stored("LJ"), "40.000000");
  // A second run shows the stored choice; one row of cells 5.5 apart now.
  act("set 2263 1");
  runWith("0,-100");
  std::vector<AcGePoint2d> corners = cellCorners(drawnEntities());
  // Three frames from the first run come first, then three new ones, stepping down by 10 + 5.5 =
  // 15.5.
  ASSERT_EQ(corners.size(), 6u);
  EXPECT_EQ(std::vector<AcGePoint2d>(corners.begin() + 3, corners.end()),
            (std::vector<AcGePoint2d>{{0, -100}, {0, -115.5}, {0, -131}}));
}

}  // namespace
