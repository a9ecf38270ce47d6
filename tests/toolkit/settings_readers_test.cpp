/*
 * Checks how settings are read from the drawing's KR_DICT dictionary and from Draw.ini, how
 * elevations convert to drawing coordinates, how folders are made, and how a title block point is
 * handed to the CTKFD command. The drawing tests first write the dictionary through writeKrDict,
 * then call the reader and look at the values and at the objects left open. Each test that touches
 * a drawing, an ini file or a folder starts its own session. The command test passes its findings
 * through a global record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "toolkit/module_state.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/xrecord.h"
#include "host/ed/commandstack.h"
#include "host/rx/rxdictionary.h"
#include "support/session_fixture.h"
#include "toolkit/settings_readers.h"

namespace {

using testsupport::ModuleSession;

// Puts KR_DICT into the working drawing as the suite writes it: shorts and reals.
void writeKrDict(bool withScale, bool withLevel, int values = 2) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbDictionary* nod = nullptr;
  // In a helper an ASSERT leaves only the helper: the calling test is marked as failed but goes
  // on.
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* kr = new AcDbDictionary;
  AcDbObjectId id;
  ASSERT_EQ(nod->setAt("KR_DICT", kr, id), Acad::eOk);
  nod->close();
  if (withScale) {
    auto* x = new AcDbXrecord;
    kr->setAt("Scale", x, id);
    // With values other than 2 the second scale is left out, which gives the incomplete record.
    // Group code 70 carries a short.
    resbuf* rb = values == 2 ? acutBuildList(70, 200, 70, 500, RTNONE) : acutBuildList(70, 200, RTNONE);
    x->setFromRbChain(*rb);
    acutRelRb(rb);
    x->close();
  }
  if (withLevel) {
    auto* x = new AcDbXrecord;
    kr->setAt("GaoCheng", x, id);
    // Group code 40 carries a real, and the arguments are variadic, so they have to be written as
    // doubles; a plain 100 would be passed as an int.
    resbuf* rb = acutBuildList(40, 100.0, 40, 20.0, RTNONE);
    x->setFromRbChain(*rb);
    acutRelRb(rb);
    x->close();
  }
  kr->close();
}

TEST(ScaleAndElevation, ReadsAllFourValues) {
  ModuleSession s;
  writeKrDict(true, true);
  int s1 = 1, s2 = 1000;
  double e1 = 0, e2 = 0;
  ASSERT_TRUE(readScaleAndElevation(s1, s2, e1, e2));
  EXPECT_EQ(s1, 200);
  EXPECT_EQ(s2, 500);
  EXPECT_DOUBLE_EQ(e1, 100.0);
  EXPECT_DOUBLE_EQ(e2, 20.0);
  // The reader has to close whatever it opened, on success as well as on the failures tested
  // below.
  EXPECT_TRUE(acdbHostApplicationServices()->workingDatabase()->openObjects().empty());
}

struct Missing {
  const char* name;
  bool dict, scale, level;
  int scaleValues;
};

class ScaleAndElevationMissing : public testing::TestWithParam<Missing> {};

// Reading is all or nothing. In OneScaleValue the first scale, 200, is there and the elevations
// are complete, yet s1 stays 1 and e1 stays 0, so callers can preset defaults and ignore a false
// result.
TEST_P(ScaleAndElevationMissing, LeavesTheCallersDefaults) {
  ModuleSession s;
  const Missing& m = GetParam();
  if (m.dict) writeKrDict(m.scale, m.level, m.scaleValues);
  int s1 = 1, s2 = 1000;
  double e1 = 0, e2 = 0;
  EXPECT_FALSE(readScaleAndElevation(s1, s2, e1, e2));
  EXPECT_EQ(s1, 1);
  EXPECT_EQ(s2, 1000);
  EXPECT_EQ(e1, 0.0);
  EXPECT_EQ(e2, 0.0);
  EXPECT_TRUE(acdbHostApplicationServices()->workingDatabase()->openObjects().empty());
}

// The name member becomes part of the test's name, so it has to be unique and limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScaleAndElevationMissing,
                         testing::Values(Missing{"NoDictionary", false, false, false, 2},
                                         Missing{"NoScale", true, false, true, 2},
                                         Missing{"NoGaoCheng", true, true, false, 2},
                                         Missing{"OneScaleValue", true, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Scales stored as reals, as some writers of the suite store them: those that no short holds
// and those of zero or below count as missing; a fraction is cut toward zero.
TEST(ScaleAndElevation, ScalesOutsideTheShortRangeOrNotPositiveCountAsMissing) {
  struct Case {
    double a, b;
    bool read;
  };
  // 32767 is the largest short and still passes, while 40000 and 50000 don't. The sign is judged
  // after the cut: 0.5 becomes 0 and counts as missing, whereas 200.9 and 500.2 are read as 200
  // and 500.
  const Case cases[] = {
      {50000, 500, false}, {200, 40000, false}, {0, 500, false},      {200, -5, false},
      {0.5, 500, false},   {-40000, 1, false},  {32767, 1, true},     {200.9, 500.2, true},
  };
  for (const Case& c : cases) {
    ModuleSession s;
    // Leaves the Scale record out, so that it can be added below with reals in place of the
    // helper's shorts.
    writeKrDict(false, true);
    AcDbDictionary* nod = nullptr;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(nod->getAt("KR_DICT", obj, AcDb::kForWrite), Acad::eOk);
    nod->close();
    AcDbDictionary* kr = AcDbDictionary::cast(obj);
    ASSERT_NE(kr, nullptr);
    auto* x = new AcDbXrecord;
    AcDbObjectId id;
    kr->setAt("Scale", x, id);
    resbuf* rb = acutBuildList(40, c.a, 40, c.b, RTNONE);
    x->setFromRbChain(*rb);
    acutRelRb(rb);
    x->close();
    kr->close();
    int s1 = 1, s2 = 1000;
    double e1 = 0, e2 = 0;
    EXPECT_EQ(readScaleAndElevation(s1, s2, e1, e2), c.read) << c.a << " " << c.b;
    if (c.read) {
      EXPECT_EQ(s1, static_cast<int>(c.a));
      EXPECT_EQ(s2, static_cast<int>(c.b));
    } else {
      EXPECT_EQ(s1, 1);
      EXPECT_EQ(s2, 1000);
      EXPECT_EQ(e1, 0.0);
    }
  }
}

// At 1:500 one metre is 1000 / 500 = 2 drawing units. Elevation 25 is 5 m above 20 and so lies 10
// units above y = 100; going back, y = 90 is 10 units below and gives 20 − 5 = 15. The length
// works the same way: 3 · 1000 / 200 = 15.
TEST(ScaleAndElevation, ConversionRulesGiveTheDocumentedValues) {
  // s2 = 500, e1 = 100, e2 = 20: elevation 25 is drawn at y 110, y 90 reads as 15.
  EXPECT_DOUBLE_EQ(drawingYOfElevation(25, 500, 100, 20), 110.0);
  EXPECT_DOUBLE_EQ(elevationOfDrawingY(90, 500, 100, 20), 15.0);
  // A horizontal length of 3 m at 1:200 is 15 drawing units.
  EXPECT_DOUBLE_EQ(drawingLengthOfMetres(3, 200), 15.0);
}

TEST(ZeroElevation, ReadsASinglePrecisionNumber) {
  ModuleSession s;
  // A missing entry reads as 0, the same as the text "abc" further down, so a caller can't tell
  // either from a stored zero.
  EXPECT_EQ(readZeroElevation(), 0.0f);
  testsupport::writeIniValue(s.ini("Draw.ini"), "BASE", "ZEROGAOCHENG", "12.345");
  EXPECT_EQ(readZeroElevation(), 12.345f);
  testsupport::writeIniValue(s.ini("Draw.ini"), "BASE", "ZEROGAOCHENG", "abc");
  EXPECT_EQ(readZeroElevation(), 0.0f);
}

TEST(MakeFolder, EntersOrCreatesAndReportsFailure) {
  ModuleSession s;
  // makeFolder changes the working directory of the whole process, so it is remembered here and
  // put back at the end for the tests that follow.
  auto saved = std::filesystem::current_path();
  std::string made = (s.install() / "made").string();
  EXPECT_EQ(makeFolder(made.c_str()), 1);
  EXPECT_TRUE(std::filesystem::is_directory(made));
  // The folder exists by now: the second call succeeds by entering it.
  EXPECT_EQ(makeFolder(made.c_str()), 1);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(made));
  // A folder beneath suite.ini can't be made, which forces the failure path with its result of 0
  // and a message box.
  std::string impossible = (s.install() / "suite.ini" / "x").string();
  EXPECT_EQ(makeFolder(impossible.c_str()), 0);
  ASSERT_FALSE(s.session().transcript().messageBoxes().empty());
  EXPECT_EQ(s.session().transcript().messageBoxes().back().text, "不能新建目录.");
  std::filesystem::current_path(saved);
}

// What CTKFD found when writeTitleBlockPoint ran it: the point in the ini and the database in
// the service dictionary, both there before the command starts.
struct FrameFromDataSeen {
  int runs = 0;
  std::string x, y;
  AcRxObject* db = nullptr;
  // Filled in by the test before the command runs, because the recorder needs to know which file
  // to read; the other members are results.
  std::filesystem::path drawIni;
};
// Global because a command function takes no arguments and returns nothing, so the test has no
// other way to reach it.
FrameFromDataSeen g_seen;

void recordFrameFromData() {
  ++g_seen.runs;
  g_seen.x = testsupport::iniValue(g_seen.drawIni, "TUKUANG_DATA", "PT_X");
  g_seen.y = testsupport::iniValue(g_seen.drawIni, "TUKUANG_DATA", "PT_Y");
  g_seen.db = acrxServiceDictionary->at("TALVO_DB");
}

TEST(TitleBlockPoint, WritesThePointAndHandsTheDatabaseOnToCtkfd) {
  ModuleSession s;
  g_seen = FrameFromDataSeen{};
  g_seen.drawIni = s.ini("Draw.ini");
  // CTKFD by its local name, standing in for the module's own: it records what it finds.
  ASSERT_EQ(acedRegCmds->removeCmd("TALVO_TOOL", "CREATETUKUANGFROMDATA"), Acad::eOk);
  ASSERT_EQ(acedRegCmds->addCommand("TEST_CTKFD", "CREATETUKUANGFROMDATA", "CTKFD", 0,
                                    recordFrameFromData, nullptr, -1, nullptr),
            Acad::eOk);
  // A second database, separate from the working one, so that the check on g_seen.db can tell
  // which of the two was handed over.
  AcDbDatabase side(true, true);
  writeTitleBlockPoint(AcGePoint3d(12.345, -7.5, 3), &side);
  EXPECT_EQ(g_seen.runs, 1) << s.commandLine();
  // Coordinates are written with two decimals: 12.345 becomes 12.35 and -7.5 becomes -7.50.
  EXPECT_EQ(g_seen.x, "12.35");
  EXPECT_EQ(g_seen.y, "-7.50");
  EXPECT_EQ(g_seen.db, &side) << "the database given, not the working one";
  // side is destroyed when the test ends, while the service dictionary lives on; without this the
  // entry would point to a dead database.
  acrxServiceDictionary->remove("TALVO_DB");
  acedRegCmds->removeGroup("TEST_CTKFD");
}

}  // namespace
