/*
 * Runs linetype commands in a ModuleSession and reads the outcome back from the drawing, the
 * message boxes and the command line. Dialog answers go into the session's input queue through act
 * before s.run, because the command takes them while it runs. The SOILL tests change the linetype
 * scale of lines already drawn, and CollectLinesByLinetype and ApplyLinetypeScale are also called
 * directly. Each test builds its own session, so none depends on lines, layers or ini values left
 * by another.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/db/symboltables.h"
#include "support/session_fixture.h"
#include "symbols/linetype_scale.h"
#include "symbols_support.h"

namespace {

using testsupport::ModuleSession;
using namespace symtest;

// The text is the dialog id, a space and the action, so act(s, "ok") queues "1017 ok". Queue a
// "set" before the "ok" that has to accept it.
void act(host::Session& s, const std::string& action) {
  s.input().push({host::ed::InputItem::Kind::kDialog, "1017 " + action});
}

// Gives an empty name when the record can't be opened, which then simply compares unequal to the
// expected style. The name is copied before the record is closed, and the close keeps later opens
// for write possible.
std::string currentTextStyle() {
  AcDbTextStyleTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, working()->textstyle(), AcDb::kForRead) != Acad::eOk) return "";
  std::string name = rec->name();
  rec->close();
  return name;
}

struct StateCase {
  const char* command;
  double plineWidth;
  bool textStyle;
  const char* linetype;
};

class LinetypeStateCommands : public testing::TestWithParam<StateCase> {};

TEST_P(LinetypeStateCommands, SetWidthStyleAndLinetypeLoadedFromTheInstallation) {
  const StateCase& c = GetParam();
  ModuleSession s;
  ASSERT_TRUE(s.run(c.command));
  EXPECT_DOUBLE_EQ(sysvarReal("PLINEWID"), c.plineWidth);
  EXPECT_EQ(currentLinetype(), c.linetype);
  // This checks both directions: BZDTX, for instance, must not leave "tlstyle" current.
  EXPECT_EQ(currentTextStyle() == "tlstyle", c.textStyle);
  EXPECT_EQ(s.commandLine().find("未找到线型"), std::string::npos);
}

// The command name becomes the suffix of the test name, so it has to be unique in the list and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    All, LinetypeStateCommands,
    testing::Values(StateCase{"BLDZJX", 0.5, true, "tlkc_bldzjx"},
                    StateCase{"BZHJCX", 0.25, false, "tlkc_bzhjzx"},
                    StateCase{"BZDTX", 0.0, false, "TALVO_DTX"},
                    StateCase{"DZLDFJX", 0.35, true, "tlkc_dzldfjx"},
                    StateCase{"YCFHDFJX", 0.25, true, "tlkc_ycfhdfjx"},
                    StateCase{"YCFJX", 0.0, true, "tlkc_ycfjx"},
                    StateCase{"QFHX", 0.25, false, "tlkc_qfhx"},
                    StateCase{"HYX", 0.25, false, "tlkc_hyx"}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.command); });

// Pins the order of the steps: the width is already 0.5 when the font check fails, while the
// linetype has not been set.
TEST(LinetypeStateCommands, AMissingFontStopsBeforeTheLinetypeButAfterTheWidth) {
  ModuleSession s;
  // The font folders of the copy are links to the shared installation: the link goes, an
  // empty folder takes its place.
  const std::filesystem::path windows = s.install() / "Windows";
  ASSERT_TRUE(std::filesystem::is_symlink(windows) || std::filesystem::is_directory(windows));
  // Removing a symbolic link leaves its target alone, so the shared installation keeps its fonts.
  // A real directory is removed only if empty; otherwise remove throws.
  std::filesystem::remove(windows);
  std::filesystem::create_directories(windows / "Fonts");
  ASSERT_TRUE(s.run("BLDZJX"));
  EXPECT_DOUBLE_EQ(sysvarReal("PLINEWID"), 0.5);
  EXPECT_NE(currentLinetype(), "tlkc_bldzjx");
  ASSERT_EQ(s.session().transcript().messageBoxes().size(), 1u);
  EXPECT_EQ(s.session().transcript().messageBoxes()[0].text, "未找到字体文件SansS___.ttf");
}

// The scales 30 and 50 open the dialog with 30, and a plain OK already writes 30 to both lines, so
// b changes without any typing.
TEST(SoilLineScale, OpensWithTheSmallestScaleAndSetsAllMatchingLinesOnOk) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}}, "0", false, "gengtu1", 30.0);
  AcDbObjectId b = addLine(0, 5, 10, 5, "gengtu1", 50.0);
  AcDbObjectId other = addPolyline({{0, 9}, {10, 9}}, "0", false, "gengtu", 20.0);
  act(s.session(), "ok");  // first with the scale it opened with
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_DOUBLE_EQ(linetypeScaleOf(a), 30.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(b), 30.0);
  act(s.session(), "set 2345 40");
  act(s.session(), "ok");
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_DOUBLE_EQ(linetypeScaleOf(a), 40.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(b), 40.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(other), 20.0);  // the second name only when the first misses
}

TEST(SoilLineScale, TheDialogShowsItsTemplateWithTheSmallestChangeableScale) {
  ModuleSession s;
  addPolyline({{0, 0}, {10, 0}}, "0", false, "gengtu1", 50.0);
  addPolyline({{0, 5}, {10, 5}}, "0", false, "gengtu1", 30.0);
  // The smallest scale of all is 20, but this line's layer gets locked, so the dialog has to show
  // 30.
  addPolyline({{0, 9}, {10, 9}}, "LOCKED", false, "gengtu1", 20.0);
  layer("LOCKED", true);
  // The dump prints the dialog to the command line and leaves it open, hence the cancel that
  // follows.
  act(s.session(), "dump");
  act(s.session(), "cancel");
  ASSERT_TRUE(s.run("SOILL"));
  for (const char* shown : {"\"修改耕土线型比例\" running", "label \" 线型比例:\"",
                            "control 2345: edit \"30\"", "default button \"确定\"",
                            "button \"取消\""})
    EXPECT_NE(s.commandLine().find(shown), std::string::npos) << shown;
}

TEST(SoilLineScale, TheSecondNameServesWhenTheFirstMatchesNothing) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}}, "0", false, "gengtu", 20.0);
  act(s.session(), "set 2345 7.5");
  act(s.session(), "ok");
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_DOUBLE_EQ(linetypeScaleOf(a), 7.5);
}

TEST(SoilLineScale, CancelChangesNothing) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}}, "0", false, "gengtu1", 30.0);
  act(s.session(), "set 2345 40");
  act(s.session(), "cancel");
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_DOUBLE_EQ(linetypeScaleOf(a), 30.0);
}

// Each refused OK adds one message box and leaves the dialog waiting, so all five attempts belong
// to a single run of SOILL. The limit 10000 is itself accepted, 10000.5 is not.
TEST(SoilLineScale, RefusedValuesKeepTheDialogOpenWithTheRangeMessage) {
  ModuleSession s;
  AcDbObjectId a = addPolyline({{0, 0}, {10, 0}}, "0", false, "gengtu1", 30.0);
  for (const char* refused : {"0", "-1", "10000.5", "abc"}) {
    act(s.session(), std::string("set 2345 ") + refused);
    act(s.session(), "ok");
  }
  act(s.session(), "set 2345 10000");
  act(s.session(), "ok");
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_DOUBLE_EQ(linetypeScaleOf(a), 10000.0);
  const auto& boxes = s.session().transcript().messageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, "Please enter a number between 1e-06 and 10000.");
  EXPECT_EQ(boxes[1].text, boxes[0].text);
  EXPECT_EQ(boxes[2].text, boxes[0].text);
  EXPECT_EQ(boxes[3].text, "Please enter a number.");
}

TEST(SoilLineScale, RunVersionFourUsesTheRiverLinetypesFirst) {
  ModuleSession s;
  testsupport::writeIniValue(s.ini("Project.ini"), "Pelkar", "RUNVER", "4");
  // The session loaded the module before RUNVER was written, so it is loaded again to run with the
  // new value.
  ASSERT_TRUE(s.unloadModule());
  ASSERT_TRUE(s.loadModule());
  AcDbObjectId first = addPolyline({{0, 0}, {10, 0}}, "0", false, "hdgt1", 3.0);
  AcDbObjectId second = addPolyline({{0, 5}, {10, 5}}, "0", false, "hdgt", 3.0);
  AcDbObjectId plain = addPolyline({{0, 9}, {10, 9}}, "0", false, "gengtu1", 3.0);
  act(s.session(), "set 2345 6");
  act(s.session(), "ok");
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_DOUBLE_EQ(linetypeScaleOf(first), 6.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(second), 3.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(plain), 3.0);
}

TEST(CollectLinesByLinetype, MatchesNamesExactlyAndSkipsLockedAndByLayerLines) {
  ModuleSession s;
  loadLinetype("gengtu1");
  AcDbObjectId lay = layer("GT");
  {
    AcDbLayerTableRecord* rec = nullptr;
    acdbOpenObject(rec, lay, AcDb::kForWrite);
    AcDbLinetypeTable* table = nullptr;
    working()->getLinetypeTable(table, AcDb::kForRead);
    AcDbObjectId lt;
    table->getAt("gengtu1", lt);
    table->close();
    // The layer now carries gengtu1, so a BYLAYER polyline on it is drawn with that linetype
    // without naming it. Such a line must not be collected.
    rec->setLinetypeObjectId(lt);
    rec->close();
  }
  AcDbObjectId byLayer = addPolyline({{0, 0}, {10, 0}}, "GT", false, "BYLAYER", 2.0);
  AcDbObjectId line = addLine(0, 5, 10, 5, "gengtu1", 12000.0);
  layer("LOCKED");
  AcDbObjectId locked = addPolyline({{0, 9}, {10, 9}}, "LOCKED", false, "gengtu1", 5.0);
  layer("LOCKED", true);
  double scale = 0;
  AcDbObjectIdArray ids;
  EXPECT_EQ(CollectLinesByLinetype("gengtu1", &scale, &ids), 1);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], line);
  EXPECT_DOUBLE_EQ(scale, 1.0);  // the smallest is 10000 or more
  // A call without a match leaves ids as it was: the array still holds the line found before,
  // which the next call rescales.
  EXPECT_EQ(CollectLinesByLinetype("GENGTU1", &scale, &ids), 0);
  EXPECT_DOUBLE_EQ(scale, 1.0);
  EXPECT_EQ(ApplyLinetypeScale(8.0, ids), 1);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(line), 8.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(byLayer), 2.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(locked), 5.0);
  AcDbObjectIdArray withLocked;
  withLocked.append(locked);
  withLocked.append(line);
  // A locked line in the array is passed over without ending the loop, and the result counts only
  // the lines changed: 1 of 2.
  EXPECT_EQ(ApplyLinetypeScale(9.0, withLocked), 1);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(locked), 5.0);
  EXPECT_DOUBLE_EQ(linetypeScaleOf(line), 9.0);
}

// With nothing to take a minimum from, the scale falls back to 1, and OK on an empty set passes
// without a message.
TEST(SoilLineScale, WithoutSoilLinesTheDialogOpensWithOne) {
  ModuleSession s;
  double scale = 0;
  AcDbObjectIdArray ids;
  EXPECT_EQ(CollectLinesByLinetype("gengtu1", &scale, &ids), 0);
  EXPECT_DOUBLE_EQ(scale, 1.0);
  EXPECT_EQ(ids.length(), 0);
  act(s.session(), "dump");
  act(s.session(), "ok");
  ASSERT_TRUE(s.run("SOILL"));
  EXPECT_NE(s.commandLine().find("control 2345: edit \"1\""), std::string::npos);
  EXPECT_TRUE(s.session().transcript().messageBoxes().empty());
  EXPECT_EQ(s.commandLine().find("not found"), std::string::npos);
}

}  // namespace
