#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "host/win/folders.h"
#include "host/win/profile.h"
#include "support/paths.h"
#include "win_files.h"

namespace fs = std::filesystem;

namespace {

class ProfileWrite : public ::testing::Test {
 protected:
  void TearDown() override { host::setProfileWriteFaultForTesting(std::nullopt); }
  std::string path(const char* name) { return wintest::winPath(tmp / name); }
  std::string bytes(const char* name) { return wintest::readBytes(tmp / name); }
  std::string read(const char* section, const char* key, const char* file) {
    char buf[256];
    GetPrivateProfileString(section, key, "<none>", buf, sizeof buf, file);
    return buf;
  }
  int entriesIn(const fs::path& dir) {
    int n = 0;
    for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it) ++n;
    return n;
  }
  testsupport::TempDir tmp;
};

const char kOld[] =
    "; frame settings\n"
    "[TUKUANG]\n"
    "TfSel = 3\n"
    "; the title bar\n"
    "BTL=tk_dl_2\n"
    "\n"
    "[FKD]\n"
    "fWidth=2.50\n";

TEST_F(ProfileWrite, CreatesFileAndSection) {
  const std::string f = path("new.ini");
  ASSERT_TRUE(WritePrivateProfileString("BASE", "ZEROGAOCHENG", "12.5", f.c_str()));
  EXPECT_EQ(bytes("new.ini"), "[BASE]\r\nZEROGAOCHENG=12.5\r\n");
  ASSERT_TRUE(WritePrivateProfileString("FKD", "nJc", "4", f.c_str()));
  EXPECT_EQ(bytes("new.ini"), "[BASE]\r\nZEROGAOCHENG=12.5\r\n[FKD]\r\nnJc=4\r\n");
}

TEST_F(ProfileWrite, EditsKeepEveryOtherLine) {
  struct Case {
    const char* what;
    const char* section;
    const char* key;
    const char* value;
    const char* expected;
  } cases[] = {
      {"replace in place, keeping the file's spelling of the key", "tukuang", "Tfsel", "5",
       "; frame settings\r\n[TUKUANG]\r\nTfSel=5\r\n; the title bar\r\nBTL=tk_dl_2\r\n\r\n"
       "[FKD]\r\nfWidth=2.50\r\n"},
      {"new key after the section's last key", "TUKUANG", "HQL", "1",
       "; frame settings\r\n[TUKUANG]\r\nTfSel = 3\r\n; the title bar\r\nBTL=tk_dl_2\r\n"
       "HQL=1\r\n\r\n[FKD]\r\nfWidth=2.50\r\n"},
      {"null value removes the key", "TUKUANG", "btl", nullptr,
       "; frame settings\r\n[TUKUANG]\r\nTfSel = 3\r\n; the title bar\r\n\r\n"
       "[FKD]\r\nfWidth=2.50\r\n"},
      {"null key removes the section", "tukuang", nullptr, nullptr,
       "; frame settings\r\n[FKD]\r\nfWidth=2.50\r\n"},
      {"new section at the end", "GCBZ", "fSize", "3.0",
       "; frame settings\r\n[TUKUANG]\r\nTfSel = 3\r\n; the title bar\r\nBTL=tk_dl_2\r\n\r\n"
       "[FKD]\r\nfWidth=2.50\r\n[GCBZ]\r\nfSize=3.0\r\n"},
  };
  for (const Case& c : cases) {
    wintest::writeBytes(tmp / "draw.ini", kOld);
    const std::string f = path("draw.ini");
    EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, f.c_str())) << c.what;
    EXPECT_EQ(bytes("draw.ini"), c.expected) << c.what;
  }
}

TEST_F(ProfileWrite, RemovalsMakeReadsGiveDefaults) {
  wintest::writeBytes(tmp / "d.ini", "[a]\nk=1\nK=2\n[b]\nk=3\n[A]\nk=4\n");
  const std::string f = path("d.ini");
  ASSERT_TRUE(WritePrivateProfileString("A", "K", nullptr, f.c_str()));
  EXPECT_EQ(read("a", "k", f.c_str()), "<none>");
  EXPECT_EQ(read("b", "k", f.c_str()), "3");
  ASSERT_TRUE(WritePrivateProfileString("a", nullptr, nullptr, f.c_str()));
  EXPECT_EQ(bytes("d.ini"), "[b]\r\nk=3\r\n");
  // Nothing to remove: success, and no file is made.
  EXPECT_TRUE(WritePrivateProfileString("x", "y", nullptr, path("none.ini").c_str()));
  EXPECT_TRUE(WritePrivateProfileString("x", nullptr, nullptr, path("none.ini").c_str()));
  EXPECT_FALSE(fs::exists(tmp / "none.ini"));
}

TEST_F(ProfileWrite, GbkTextsRoundTrip) {
  const std::string f = path("gbk.ini");
  const char* value = "岩土工程\\誠 乗 \"引号\"";
  ASSERT_TRUE(WritePrivateProfileString("工程", "名称", value, f.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("誠", "K", "表", f.c_str()));
  EXPECT_EQ(read("工程", "名称", f.c_str()), value);
  EXPECT_EQ(read("誠", "k", f.c_str()), "表");
  EXPECT_EQ(bytes("gbk.ini"), std::string("[工程]\r\n名称=") + value + "\r\n[誠]\r\nK=表\r\n");
  EXPECT_EQ(std::string("工程"), "\xB9\xA4\xB3\xCC");  // the file holds GBK bytes
}

TEST_F(ProfileWrite, RefusesTextsThatCannotBeReadBack) {
  wintest::writeBytes(tmp / "d.ini", kOld);
  const std::string f = path("d.ini");
  const char* bad[][3] = {{"S", "k", "two\r\nlines"}, {"S", "k\n", "v"}, {"S]", "k", "v"},
                          {"S", "a=b", "v"},          {"S", "; c", "v"},  {"S", "  ", "v"}};
  for (auto& b : bad) EXPECT_FALSE(WritePrivateProfileString(b[0], b[1], b[2], f.c_str())) << b[1];
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", f.c_str()));
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", nullptr));
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", path("no-dir\\x.ini").c_str()));
  EXPECT_EQ(bytes("d.ini"), kOld);
}

TEST_F(ProfileWrite, FailedWriteLeavesTheOldFileWhole) {
  wintest::writeBytes(tmp / "draw.ini", kOld);
  const std::string f = path("draw.ini");
  for (std::size_t failAfter : {std::size_t{0}, std::size_t{1}, std::size_t{20}, sizeof kOld}) {
    host::setProfileWriteFaultForTesting(failAfter);
    EXPECT_FALSE(WritePrivateProfileString("TUKUANG", "TfSel", "9", f.c_str())) << failAfter;
    EXPECT_EQ(bytes("draw.ini"), kOld) << failAfter;
    EXPECT_EQ(entriesIn(tmp.path()), 1) << "a temporary file stayed behind";
    EXPECT_EQ(read("TUKUANG", "TfSel", f.c_str()), "3");
  }
  // The fault was for one write only.
  EXPECT_TRUE(WritePrivateProfileString("TUKUANG", "TfSel", "9", f.c_str()));
  EXPECT_EQ(read("TUKUANG", "TfSel", f.c_str()), "9");

  host::setProfileWriteFaultForTesting(3);
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", path("fresh.ini").c_str()));
  EXPECT_FALSE(fs::exists(tmp / "fresh.ini"));
}

TEST_F(ProfileWrite, KeepsPermissionsAndFindsTheFileWithoutRegardToCase) {
  wintest::writeBytes(tmp / "config.ini", "[S]\nk=1\n");
  ::chmod((tmp / "config.ini").c_str(), 0640);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", path("CONFIG.INI").c_str()));
  EXPECT_EQ(bytes("config.ini"), "[S]\r\nk=2\r\n");
  EXPECT_FALSE(fs::exists(tmp / "CONFIG.INI"));
  EXPECT_EQ(fs::status(tmp / "config.ini").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProfileWrite, WritesThroughASymbolicLink) {
  wintest::writeBytes(tmp / "real.ini", "[S]\nk=1\n");
  fs::create_symlink(tmp / "real.ini", tmp / "link.ini");
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", path("link.ini").c_str()));
  EXPECT_TRUE(fs::is_symlink(tmp / "link.ini"));
  EXPECT_EQ(bytes("real.ini"), "[S]\r\nk=2\r\n");
}

TEST_F(ProfileWrite, BareFileNameLiesInTheWindowsFolder) {
  const std::string before = host::windowsDirectory();
  host::setWindowsDirectory(wintest::winPath(tmp.path()));
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "v", "veska.ini"));
  EXPECT_EQ(read("s", "K", "VESKA.INI"), "v");
  host::setWindowsDirectory(before);
  EXPECT_EQ(bytes("veska.ini"), "[S]\r\nk=v\r\n");
}

}  // namespace
