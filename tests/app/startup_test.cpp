#include <gtest/gtest.h>

#include <string>

#include "toolkit/module_state.h"
#include "host/ed/mainwindow.h"
#include "host/win/pathmap.h"
#include "host/win/topwindows.h"
#include "support/session_fixture.h"

namespace {

using testsupport::ModuleSession;

TEST(Startup, TakesTheThreeIniPathsFromTheSuiteAndTitlesTheMainWindow) {
  ModuleSession s;
  EXPECT_EQ(std::string(g_ProjectIniPath), s.iniHostPath("Project.ini"));
  EXPECT_EQ(std::string(g_DrawIniPath), s.iniHostPath("Draw.ini"));
  EXPECT_EQ(std::string(g_OpenDocIniPath), s.iniHostPath("OpenDoc.ini"));
  char title[64];
  GetWindowText(adsw_acadMainWnd(), title, sizeof title);
  EXPECT_STREQ(title, "岩勘绘图8(AutoCAD)");
}

TEST(Startup, AMissingSuiteConfigurationLeavesThePathsEmpty) {
  ModuleSession s(false);
  std::filesystem::remove(s.install() / "suite.ini");
  ASSERT_TRUE(s.loadModule());
  EXPECT_TRUE(g_ProjectIniPath.IsEmpty());
  EXPECT_TRUE(g_DrawIniPath.IsEmpty());
  EXPECT_TRUE(g_OpenDocIniPath.IsEmpty());
  EXPECT_EQ(g_RunVer4, 0);
}

struct RunVerCase {
  const char* value;  // null: no key
  int expected;
};

class RunVersion : public testing::TestWithParam<RunVerCase> {};

TEST_P(RunVersion, SetsTheFlagOnlyForFour) {
  ModuleSession s(false);
  testsupport::writeIniValue(s.ini("Project.ini"), "Pelkar", "RUNVER", GetParam().value);
  ASSERT_TRUE(s.loadModule());
  EXPECT_EQ(g_RunVer4, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, RunVersion,
                         testing::Values(RunVerCase{nullptr, 0}, RunVerCase{"4", 1},
                                         RunVerCase{"04", 1}, RunVerCase{" 4 ", 1},
                                         RunVerCase{"3", 0}, RunVerCase{"abc", 0},
                                         RunVerCase{"4abc", 1}, RunVerCase{"-4", 0}),
                         [](const testing::TestParamInfo<RunVerCase>& info) {
                           if (!info.param.value) return std::string("NoKey");
                           std::string name = "Value_";
                           for (const char* c = info.param.value; *c; ++c)
                             name += *c == ' ' ? std::string("Blank")
                                     : *c == '-' ? std::string("Minus")
                                                 : std::string(1, *c);
                           return name;
                         });

}  // namespace
