// CString over GB text: a double-byte character is one unit, so its trail byte is never found,
// trimmed, replaced or case-changed as the ASCII character of the same code.
#include <gtest/gtest.h>

#include <functional>

#include "host/mfc/cstring.h"
#include "case_names.h"

namespace {

// Characters whose trail byte is an ASCII code (checked against iconv's GBK table).
TEST(CStringGbk, LiteralsAreCompiledToGbk) {
  EXPECT_EQ(std::string("乗"), "\x81\x5C");  // trail byte '\\'
  EXPECT_EQ(std::string("圓"), "\x88\x41");  // trail byte 'A'
  EXPECT_EQ(std::string("癮"), "\xB0\x61");  // trail byte 'a'
  EXPECT_EQ(std::string("癆"), "\xB0\x41");  // 癮 with its trail byte in upper case
  EXPECT_EQ(std::string("語"), "\xD5\x5A");  // trail byte 'Z'
  EXPECT_EQ(std::string("数"), "\xCA\xFD");  // no ASCII trail byte
  EXPECT_EQ(CString("岩土").GetLength(), 4);
}

struct GbkCase {
  const char* name;
  const char* input;
  std::function<void(CString&)> edit;
  const char* expected;
};
void PrintTo(const GbkCase& c, std::ostream* os) { *os << c.name; }

class CStringGbkEdit : public ::testing::TestWithParam<GbkCase> {};

TEST_P(CStringGbkEdit, KeepsDoubleByteCharactersWhole) {
  CString s(GetParam().input);
  GetParam().edit(s);
  EXPECT_EQ(s.str(), std::string(GetParam().expected)) << GetParam().name << ": " << host::gbkToUtf8(s.str());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CStringGbkEdit,
    ::testing::Values(
        GbkCase{"upper", "圓a癮b乗z語", [](CString& s) { s.MakeUpper(); }, "圓A癮B乗Z語"},
        GbkCase{"lower", "圓A癮B語Z", [](CString& s) { s.MakeLower(); }, "圓a癮b語z"},
        GbkCase{"reverse", "ab乗c圓", [](CString& s) { s.MakeReverse(); }, "圓c乗ba"},
        GbkCase{"trim right backslash", "乗", [](CString& s) { s.TrimRight('\\'); }, "乗"},
        GbkCase{"trim right after", "乗\\\\", [](CString& s) { s.TrimRight('\\'); }, "乗"},
        GbkCase{"trim letter set", "圓A", [](CString& s) { s.TrimRight("A"); }, "圓"},
        GbkCase{"trim trail letter", "圓", [](CString& s) { s.Trim("A"); }, "圓"},
        GbkCase{"trim double-byte set", "，，岩，土，", [](CString& s) { s.Trim("，"); }, "岩，土"},
        GbkCase{"trim spaces", "  岩土  ", [](CString& s) { s.Trim(); }, "岩土"},
        GbkCase{"replace backslash", "D:\\乗\\x", [](CString& s) { EXPECT_EQ(s.Replace('\\', '/'), 2); },
                "D:/乗/x"},
        GbkCase{"replace text", "乗\\乗", [](CString& s) { EXPECT_EQ(s.Replace("\\", "/"), 1); }, "乗/乗"},
        GbkCase{"replace double-byte", "岩土岩", [](CString& s) { EXPECT_EQ(s.Replace("岩", "石"), 2); },
                "石土石"},
        GbkCase{"remove", "乗\\a癮", [](CString& s) { EXPECT_EQ(s.Remove('a'), 1); }, "乗\\癮"},
        GbkCase{"remove backslash", "乗\\", [](CString& s) { EXPECT_EQ(s.Remove('\\'), 1); }, "乗"}),
    mfc_test::ByName());

struct GbkFindCase {
  const char* text;
  std::function<int(const CString&)> find;
  int expected;
};
void PrintTo(const GbkFindCase& c, std::ostream* os) {
  mfc_test::printText(c.text, os);
  *os << " giving " << c.expected;
}

class CStringGbkFind : public ::testing::TestWithParam<GbkFindCase> {};

TEST_P(CStringGbkFind, NeverStopsOnATrailByte) {
  EXPECT_EQ(GetParam().find(CString(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Search, CStringGbkFind,
    ::testing::Values(
        // D : \ 符 符 号 号 \ 乗 乗 . d w g
        GbkFindCase{"D:\\符号\\乗.dwg", [](const CString& s) { return s.ReverseFind('\\'); }, 7},
        GbkFindCase{"D:\\符号\\乗.dwg", [](const CString& s) { return s.Find('\\', 3); }, 7},
        GbkFindCase{"乗.dwg", [](const CString& s) { return s.ReverseFind('\\'); }, -1},
        GbkFindCase{"乗\\x", [](const CString& s) { return s.Find('\\'); }, 2},
        GbkFindCase{"圓", [](const CString& s) { return s.Find('A'); }, -1},
        GbkFindCase{"乗A", [](const CString& s) { return s.Find("\\A"); }, -1},
        GbkFindCase{"岩土", [](const CString& s) { return s.Find("土"); }, 2},
        GbkFindCase{"圓癮", [](const CString& s) { return s.Find("A\xB0"); }, -1},
        GbkFindCase{"乗/", [](const CString& s) { return s.FindOneOf("\\/"); }, 2},
        GbkFindCase{"a岩b土", [](const CString& s) { return s.FindOneOf("土"); }, 4},
        GbkFindCase{"癮a", [](const CString& s) { return s.FindOneOf("a"); }, 2}),
    mfc_test::ByIndex());

TEST(CStringGbk, SpansCountWholeCharacters) {
  EXPECT_EQ(CString("乗\\x").SpanExcluding("\\").str(), std::string("乗"));
  EXPECT_EQ(CString("岩岩土").SpanIncluding("岩").str(), std::string("岩岩"));
  EXPECT_EQ(CString("圓A").SpanIncluding("A\x88").str(), "");  // a lone lead byte is not 圓
}

TEST(CStringGbk, CaseFoldingLeavesTrailBytesAlone) {
  EXPECT_EQ(CString("癮").CompareNoCase("癆"), 1);  // differ only in a trail byte's case
  EXPECT_EQ(CString("圓x").CompareNoCase("圓X"), 0);
  EXPECT_EQ(CString("岩").Compare("z"), 1);  // lead bytes order above ASCII
}

TEST(CStringGbk, LoneLeadByteAtTheEndStandsAlone) {
  CString s("ab\x88");
  EXPECT_EQ(s.Find('\x88'), 2);
  s.MakeReverse();
  EXPECT_EQ(s.str(), "\x88" "ba");
}

}  // namespace
