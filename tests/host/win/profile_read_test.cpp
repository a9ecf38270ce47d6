#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/win/profile.h"
#include "support/paths.h"
#include "win_files.h"

namespace {

// One file with the shapes the readers meet: blanks, quotes, comments, case, GBK names.
const char* const kLines[] = {
    "; written by the suite",
    "[Project]",
    "Name = 岩土工程 ",
    "WJH=  \"quoted value\"  ",
    "Single='x'",
    "Mixed=\"a'",
    "Empty=",
    "GCSY=-1",
    "Num=04",
    "Hex=0x1F",
    "Tail=12abc",
    "Word=abc",
    "Quoted=\"42\"",
    "",
    "[tukuang]",
    "TfSel=3",
    "; a comment is no key",
    "  Spaced Key  =  v w  ",
    "[Other]",
    "[誠]",
    "k=v",
    "[project]",
    "Name=shadowed by the first section of the name",
};

std::string fileText(const char* eol) {
  std::string s;
  for (const char* line : kLines) s += std::string(line) + eol;
  return s;
}

// The same file with LF and with CRLF line ends.
class ProfileRead : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    wintest::writeBytes(tmp / "draw.ini", fileText(GetParam()));
    file = wintest::winPath(tmp / "draw.ini");
  }
  std::string read(const char* section, const char* key, const char* def, DWORD size = 256) {
    std::vector<char> buf(size + 1, '#');
    DWORD n = GetPrivateProfileString(section, key, def, buf.data(), size, file.c_str());
    EXPECT_EQ(buf[n], '\0');
    EXPECT_EQ(buf[size], '#') << "wrote past the buffer";
    return std::string(buf.data(), n);
  }
  std::string readList(const char* section, const char* key, DWORD size, DWORD* ret) {
    std::vector<char> buf(size + 1, '#');
    *ret = GetPrivateProfileString(section, key, "dflt", buf.data(), size, file.c_str());
    EXPECT_EQ(buf[size], '#') << "wrote past the buffer";
    return std::string(buf.data(), size);
  }
  testsupport::TempDir tmp;
  std::string file;
};

TEST_P(ProfileRead, StringValues) {
  struct Case {
    const char* section;
    const char* key;
    const char* def;
    std::string expected;
  } cases[] = {
      {"Project", "Name", "d", "岩土工程"},
      {"PROJECT", "name", "d", "岩土工程"},
      {"Project", "WJH", "d", "quoted value"},
      {"Project", "Single", "d", "x"},
      {"Project", "Mixed", "d", "\"a'"},
      {"Project", "Empty", "d", ""},
      {"Project", "Missing", "dflt  ", "dflt"},
      {"Project", "Missing", nullptr, ""},
      {"NoSuch", "Name", "d", "d"},
      {"TUKUANG", "tfsel", "1", "3"},
      {"tukuang", "SPACED KEY", "", "v w"},
      {"tukuang", "; a comment is no key", "none", "none"},
      {"誠", "K", "", "v"},
      {"Other", "k", "none", "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(read(c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
}

TEST_P(ProfileRead, ValueIsCutToTheBuffer) {
  EXPECT_EQ(read("Project", "Name", "", 5), "岩土");
  EXPECT_EQ(read("Project", "Name", "", 4), std::string("岩土").substr(0, 3));  // bytes, not characters
  EXPECT_EQ(read("Project", "Name", "", 1), "");
  EXPECT_EQ(read("Project", "Missing", "default", 4), "def");
  char one = '#';
  EXPECT_EQ(GetPrivateProfileString("Project", "Name", "", &one, 0, file.c_str()), 0u);
  EXPECT_EQ(one, '#');
}

TEST_P(ProfileRead, SectionAndKeyLists) {
  DWORD ret = 0;
  std::string names = readList(nullptr, nullptr, 64, &ret);
  const std::string all = std::string("Project\0tukuang\0Other\0", 22) + "誠" + std::string("\0\0", 2);
  EXPECT_EQ(names.substr(0, all.size()), all);
  EXPECT_EQ(ret, all.size() - 1);

  EXPECT_EQ(readList("TUKUANG", nullptr, 32, &ret).substr(0, 18),
            std::string("TfSel\0Spaced Key\0\0", 18));
  EXPECT_EQ(ret, 17u);

  // A list that does not fit: the last name is cut and two zeros end it.
  EXPECT_EQ(readList(nullptr, nullptr, 12, &ret), std::string("Project\0tu\0\0", 12));
  EXPECT_EQ(ret, 10u);
  EXPECT_EQ(readList(nullptr, nullptr, 2, &ret), std::string("\0\0", 2));
  EXPECT_EQ(ret, 0u);

  // Keys of a missing section: the default, as for a missing key.
  EXPECT_EQ(readList("NoSuch", nullptr, 8, &ret).substr(0, 5), std::string("dflt\0", 5));
  EXPECT_EQ(ret, 4u);
  EXPECT_EQ(readList("Other", nullptr, 8, &ret).substr(0, 2), std::string("\0\0", 2));
  EXPECT_EQ(ret, 0u);
}

TEST_P(ProfileRead, SectionEntries) {
  char buf[64];
  DWORD n = GetPrivateProfileSection("TUKUANG", buf, sizeof buf, file.c_str());
  const std::string expected("TfSel=3\0Spaced Key=v w\0\0", 24);
  EXPECT_EQ(std::string(buf, expected.size()), expected);
  EXPECT_EQ(n, expected.size() - 1);
  EXPECT_EQ(GetPrivateProfileSection("NoSuch", buf, sizeof buf, file.c_str()), 0u);
  EXPECT_EQ(GetPrivateProfileSectionNames(buf, 9, file.c_str()), 7u);
  EXPECT_EQ(std::string(buf, 9), std::string("Project\0\0", 9));
}

TEST_P(ProfileRead, Integers) {
  struct Case {
    const char* key;
    int expected;
  } cases[] = {
      {"GCSY", -1}, {"Num", 4},   {"Hex", 31},    {"Tail", 12},   {"Word", 0},
      {"Name", 0},  {"WJH", 0},   {"Quoted", 42}, {"Empty", 7},   {"Missing", 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("project", c.key, 7, file.c_str())),
              c.expected)
        << c.key;
  EXPECT_EQ(static_cast<int>(GetPrivateProfileInt("Pelkar", "RUNVER", -1, file.c_str())), -1);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileRead, ::testing::Values("\n", "\r\n"),
                         [](const auto& info) { return std::string(info.param[0] == '\r' ? "CRLF" : "LF"); });

TEST(ProfileMissingFile, GivesDefaultsAndEmptyLists) {
  testsupport::TempDir tmp;
  const std::string file = wintest::winPath(tmp / "none.ini");
  char buf[16];
  EXPECT_EQ(GetPrivateProfileString("Project", "Name", "d  ", buf, sizeof buf, file.c_str()), 1u);
  EXPECT_STREQ(buf, "d");
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "d", buf, sizeof buf, file.c_str()), 0u);
  EXPECT_EQ(std::string(buf, 2), std::string("\0\0", 2));
  EXPECT_EQ(GetPrivateProfileInt("Pelkar", "RUNVER", -1, file.c_str()), static_cast<UINT>(-1));
  EXPECT_EQ(GetPrivateProfileString("a", "b", "d", buf, sizeof buf, nullptr), 1u);
  // A folder where the file should be reads as a missing file.
  EXPECT_EQ(GetPrivateProfileString("a", "b", "d", buf, sizeof buf,
                                    wintest::winPath(tmp.path()).c_str()), 1u);
}

TEST(ProfileLargeInput, HugeLinesAndOversizedFiles) {
  testsupport::TempDir tmp;
  const std::string longValue(4u << 20, 'x');
  wintest::writeBytes(tmp / "big.ini", "[S]\nlong=" + longValue + "\n" + std::string(1u << 20, '[') +
                                           "\n[T]\nk=after\n");
  const std::string file = wintest::winPath(tmp / "big.ini");
  char buf[8];
  EXPECT_EQ(GetPrivateProfileString("S", "long", "", buf, sizeof buf, file.c_str()), 7u);
  EXPECT_STREQ(buf, "xxxxxxx");
  EXPECT_EQ(GetPrivateProfileString("T", "k", "", buf, sizeof buf, file.c_str()), 5u);
  EXPECT_STREQ(buf, "after");

  // Beyond the size limit the file counts as unreadable: defaults, and writes refused.
  std::filesystem::resize_file(tmp / "big.ini", host::kMaxProfileFileBytes + 1);
  EXPECT_EQ(GetPrivateProfileString("S", "long", "d", buf, sizeof buf, file.c_str()), 1u);
  EXPECT_EQ(WritePrivateProfileString("S", "k", "v", file.c_str()), FALSE);
  EXPECT_EQ(std::filesystem::file_size(tmp / "big.ini"), host::kMaxProfileFileBytes + 1);
}

}  // namespace
