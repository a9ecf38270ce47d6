#include <gtest/gtest.h>

#include <fstream>

#include "host/suite/suite.h"
#include "host/win/pathmap.h"
#include "support/paths.h"

namespace {

class Suite : public testing::Test {
 protected:
  void write(const std::string& text) {
    std::ofstream(dir / "suite.ini", std::ios::binary) << text;
    host::suite::setConfigFile(dir / "suite.ini");
  }
  void TearDown() override { host::suite::setConfigFile({}); }
  testsupport::TempDir dir;
};

TEST_F(Suite, AnswersFromTheConfigurationRelativeToItsFolder) {
  std::filesystem::create_directories(dir / "inst dir");
  write("[Suite]\nInstallFolder=inst dir\nProjectIni=Ini\\P.ini\nDrawIni=Ini/D.ini\n"
        "OpenDocIni=O.ini\nProjectDb=Data\\P.db\nLibraryDb=Data\\L.db\nEditions=3, 5\n");
  std::string base = host::hostPath(dir.path().string());
  char buf[1024];
  ASSERT_EQ(queryInstallFolder(buf), 1);
  EXPECT_EQ(std::string(buf), base + "\\inst dir");  // no trailing separator
  getProjectIniPath(buf);
  EXPECT_EQ(std::string(buf), base + "\\Ini\\P.ini");
  getDrawIniPath(buf);
  EXPECT_EQ(std::string(buf), base + "\\Ini\\D.ini");
  getOpenDocIniPath(buf);
  EXPECT_EQ(std::string(buf), base + "\\O.ini");
  ASSERT_NE(getProjectDbInitString(buf), 0);
  EXPECT_EQ(std::string(buf), "Provider=SQLite;Data Source=" + base + "\\Data\\P.db");
  char location[260];
  ASSERT_NE(getLibraryDbLocation(location), 0);
  ASSERT_NE(makeDbInitString(location, buf), 0);
  EXPECT_EQ(std::string(buf), "Provider=SQLite;Data Source=" + base + "\\Data\\L.db");
  EXPECT_NE(isEditionActive(3), 0);
  EXPECT_NE(isEditionActive(5), 0);
  EXPECT_EQ(isEditionActive(4), 0);
}

TEST_F(Suite, MissingOrBrokenConfigurationAnswersFailure) {
  for (const char* text : {"", "garbage without sections\n", "[Suite]\nInstallFolder=nowhere\n"}) {
    write(text);
    char buf[1024] = "unchanged";
    EXPECT_EQ(queryInstallFolder(buf), 0) << text;
    EXPECT_EQ(getProjectIniPath(buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(getProjectDbInitString(buf), 0);
    EXPECT_EQ(getLibraryDbLocation(buf), 0);
    EXPECT_EQ(makeDbInitString("", buf), 0);
    EXPECT_EQ(isEditionActive(3), 0);
  }
  host::suite::setConfigFile(dir / "absent.ini");
  char buf[260];
  EXPECT_EQ(queryInstallFolder(buf), 0);
}

}  // namespace
