#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "host/win/folders.h"
#include "host/win/lasterror.h"
#include "support/paths.h"
#include "win_files.h"

namespace fs = std::filesystem;

namespace {

class WindowsFolder : public ::testing::Test {
 protected:
  void SetUp() override { before = host::windowsDirectory(); }
  void TearDown() override { host::setWindowsDirectory(before); }
  std::string before;
};

TEST_F(WindowsFolder, ReturnRulesOfTheBuffer) {
  host::setWindowsDirectory("C:\\Windows\\");
  EXPECT_EQ(host::windowsDirectory(), "C:\\Windows");
  EXPECT_EQ(GetWindowsDirectory(nullptr, 0), 11u);  // needed, zero included
  char buf[16];
  std::memset(buf, '#', sizeof buf);
  EXPECT_EQ(GetWindowsDirectory(buf, 10), 11u);
  EXPECT_EQ(buf[0], '#') << "nothing is copied when it does not fit";
  EXPECT_EQ(GetWindowsDirectory(buf, 11), 10u);
  EXPECT_STREQ(buf, "C:\\Windows");
}

TEST_F(WindowsFolder, TrailingSeparatorsGoButRootsAndTrailBytesStay) {
  const struct {
    std::string in, out;
  } cases[] = {{"C:\\", "C:\\"}, {"\\", "\\"}, {"D:\\win//", "D:\\win"}, {"D:\\誠", "D:\\誠"},
               {"D:\\誠\\", "D:\\誠"}};
  for (const auto& c : cases) {
    host::setWindowsDirectory(c.in);
    EXPECT_EQ(host::windowsDirectory(), c.out) << c.in;
  }
}

TEST_F(WindowsFolder, NoneSetAnswersZero) {
  host::setWindowsDirectory("");
  char buf[8] = "#######";
  EXPECT_EQ(GetWindowsDirectory(buf, sizeof buf), 0u);
  EXPECT_STREQ(buf, "");
}

class CurrentFolder : public ::testing::Test {
 protected:
  void SetUp() override { before = fs::current_path(); }
  void TearDown() override { fs::current_path(before); }
  fs::path before;
  testsupport::TempDir tmp;
};

TEST_F(CurrentFolder, SetAndGetThroughWindowsPaths) {
  fs::create_directories(tmp.path() / wintest::utf8("钻孔") / "Sub");
  const std::string asked = wintest::winPath(tmp.path()) + "\\钻孔\\SUB";
  ASSERT_TRUE(SetCurrentDirectory(asked.c_str()));
  const fs::path real = fs::canonical(tmp.path() / wintest::utf8("钻孔") / "Sub");
  EXPECT_EQ(fs::current_path(), real);

  const std::string expected = host::hostPath(real.string());
  EXPECT_EQ(GetCurrentDirectory(0, nullptr), expected.size() + 1);
  std::string buf(expected.size() + 1, '#');
  EXPECT_EQ(GetCurrentDirectory(static_cast<DWORD>(expected.size()), buf.data()),
            expected.size() + 1);
  EXPECT_EQ(buf[0], '#');
  EXPECT_EQ(GetCurrentDirectory(static_cast<DWORD>(buf.size()), buf.data()), expected.size());
  EXPECT_EQ(buf.c_str(), expected);

  EXPECT_FALSE(SetCurrentDirectory((wintest::winPath(tmp.path()) + "\\missing").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(fs::current_path(), real);
  EXPECT_FALSE(SetCurrentDirectory(nullptr));
}

TEST_F(CurrentFolder, CreateDirectoryMakesOneFolder) {
  const std::string root = wintest::winPath(tmp.path());
  fs::create_directory(tmp.path() / "Data");
  ASSERT_TRUE(CreateDirectory((root + "\\DATA\\地质").c_str(), nullptr));
  EXPECT_TRUE(fs::is_directory(tmp.path() / "Data" / wintest::utf8("地质")));

  EXPECT_FALSE(CreateDirectory((root + "\\data\\地质").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectory((root + "\\a\\b").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(fs::exists(tmp.path() / "a"));
  EXPECT_FALSE(CreateDirectory("", nullptr));
}

}  // namespace
