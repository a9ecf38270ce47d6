#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/win/pathmap.h"
#include "support/paths.h"
#include "win_files.h"

namespace fs = std::filesystem;
using wintest::utf8;
using wintest::winPath;

namespace {

class PathMap : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(tmp.path() / "Support" / "Block");
    wintest::writeBytes(tmp.path() / "Support" / "Block" / utf8("断层0.dwg"), "x");
    fs::create_directories(tmp.path() / utf8("誠"));  // GBK 0xD5 0x5C
    wintest::writeBytes(tmp.path() / utf8("誠") / "a.txt", "x");
  }
  std::string root() const { return winPath(tmp.path()); }
  testsupport::TempDir tmp;
};

TEST_F(PathMap, ResolvesEachExistingComponentWithoutRegardToCase) {
  const fs::path t = tmp.path();
  struct Case {
    std::string in;
    fs::path out;
  } cases[] = {
      {root() + "\\Support\\Block\\断层0.dwg", t / "Support/Block" / utf8("断层0.dwg")},
      {root() + "\\support\\BLOCK\\断层0.DWG", t / "Support/Block" / utf8("断层0.dwg")},
      {root() + "/SUPPORT/block/断层0.dwg", t / "Support/Block" / utf8("断层0.dwg")},
      // The part from the first missing component is kept as written.
      {root() + "\\SUPPORT\\New\\SUPPORT\\x.dwg", t / "Support/New/SUPPORT/x.dwg"},
      {root() + "\\\\Support\\\\\\Block\\", t / "Support/Block/"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::nativePath(c.in), c.out.string()) << c.in;
}

TEST_F(PathMap, TrailByteEqualToBackslashDoesNotSeparate) {
  const std::string inside = root() + "\\誠\\A.TXT";
  ASSERT_NE(inside.find("\xD5\x5C\\"), std::string::npos);
  EXPECT_EQ(host::nativePath(inside), (tmp.path() / utf8("誠") / "a.txt").string());
  // As the last component, the trail byte is no trailing separator either.
  EXPECT_EQ(host::nativePath(root() + "\\誠"), (tmp.path() / utf8("誠")).string());
  EXPECT_EQ(host::nativePath("乗\\b"), utf8("乗") + "/b");
}

TEST_F(PathMap, DriveLettersAndRelativePaths) {
  EXPECT_EQ(host::nativePath(""), "");
  EXPECT_EQ(host::nativePath("C:\\"), "/");
  EXPECT_EQ(host::nativePath("d:/"), "/");
  EXPECT_EQ(host::nativePath("C:"), ".");
  EXPECT_EQ(host::nativePath("no-such-dir\\x.ini"), "no-such-dir/x.ini");
  EXPECT_EQ(host::nativePath("D:no-such-dir\\x.ini"), "no-such-dir/x.ini");
  EXPECT_EQ(host::nativePath(".\\no-such\\..\\x"), "./no-such/../x");

  // Relative paths are looked up from the current folder.
  const fs::path before = fs::current_path();
  fs::current_path(tmp.path());
  EXPECT_EQ(host::nativePath("SUPPORT\\block\\断层0.DWG"), "Support/Block/" + utf8("断层0.dwg"));
  EXPECT_EQ(host::nativePath(".\\support"), "./Support");
  fs::current_path(before);
}

TEST_F(PathMap, ExactSpellingWinsAndCaseTwinsResolveTheSameWay) {
  fs::create_directory(tmp.path() / "data");
  fs::create_directory(tmp.path() / "Data");
  EXPECT_EQ(host::nativePath(root() + "\\data"), (tmp.path() / "data").string());
  EXPECT_EQ(host::nativePath(root() + "\\Data"), (tmp.path() / "Data").string());
  // No exact entry: the first in byte order, whatever the order of the listing.
  EXPECT_EQ(host::nativePath(root() + "\\DATA"), (tmp.path() / "Data").string());
}

TEST_F(PathMap, AFileInTheMiddleEndsTheLookUp) {
  EXPECT_EQ(host::nativePath(root() + "\\SUPPORT\\Block\\断层0.dwg\\X"),
            (tmp.path() / "Support/Block" / utf8("断层0.dwg") / "X").string());
}

TEST_F(PathMap, HostPathIsTheGbkWindowsFormAndRoundTrips) {
  EXPECT_EQ(host::hostPath("/tmp/" + utf8("岩土") + "/a.dwg"), "\\tmp\\岩土\\a.dwg");
  EXPECT_EQ(host::hostPath("rel/" + utf8("誠")), "rel\\誠");
  const fs::path file = tmp.path() / utf8("誠") / "a.txt";
  EXPECT_EQ(host::nativePath(host::hostPath(file.string())), file.string());
}

}  // namespace
