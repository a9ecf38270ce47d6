#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/win/gbkchars.h"

namespace {

// "誠" is 0xD5 0x5C and "乗" 0x81 0x5C in GBK: trail bytes equal to the backslash.
const std::string kTrail5C = "誠";
const std::string kTrail5D = "\x81\x5D";  // a character whose trail byte is ']'

TEST(GbkChars, TrailBytesAreNotCharactersOfTheirOwn) {
  ASSERT_EQ(kTrail5C, "\xD5\x5C");
  ASSERT_EQ(std::string("乗"), "\x81\x5C");
  EXPECT_EQ(host::gbkCharLength(kTrail5C, 0), 2u);
  EXPECT_EQ(host::gbkFindLastSeparator("a\\" + kTrail5C), 1u);
  EXPECT_EQ(host::gbkFindLastSeparator(kTrail5C + "x"), std::string::npos);
  EXPECT_EQ(host::gbkFind("[" + kTrail5D + "]", ']'), 3u);
  // A lead byte followed by no valid trail byte stands alone.
  EXPECT_EQ(host::gbkCharLength("\x81/", 0), 1u);
  EXPECT_EQ(host::gbkFindLastSeparator("\x81/"), 1u);
  EXPECT_EQ(host::gbkCharLength("\x81", 0), 1u);
}

TEST(GbkChars, CaseFoldsOnlySingleByteLetters) {
  EXPECT_TRUE(host::gbkEqualNoCase("TfSel", "tfsel"));
  EXPECT_TRUE(host::gbkEqualNoCase("图框Data", "图框DATA"));
  // 0x81 0x41 and 0x81 0x61 are two different characters, though 0x41 and 0x61 fold.
  EXPECT_FALSE(host::gbkEqualNoCase("\x81\x41", "\x81\x61"));
  EXPECT_FALSE(host::gbkEqualNoCase("abc", "abcd"));
  EXPECT_LT(host::gbkCompareNoCase("abc", "ABD"), 0);
  EXPECT_GT(host::gbkCompareNoCase("b", "A"), 0);
  EXPECT_LT(host::gbkCompareNoCase("ab", "AbC"), 0);
}

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

void PrintTo(const WildcardCase& c, std::ostream* os) {
  *os << '"' << c.pattern << "\" against \"" << c.name << '"';
}

class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, Matches) {
  const WildcardCase& c = GetParam();
  EXPECT_EQ(host::gbkMatchWildcard(c.pattern, c.name), c.matches)
      << "pattern " << c.pattern << " name " << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, Wildcard,
    ::testing::Values(WildcardCase{"tk*.dwg", "tk_dl_2.dwg", true},
                      WildcardCase{"tk*.dwg", "TK_DL_2.DWG", true},
                      WildcardCase{"tk*.dwg", "tk.dwg", true},
                      WildcardCase{"tk*.dwg", "atk.dwg", false},
                      WildcardCase{"tk*.dwg", "tk1.dwgx", false},
                      WildcardCase{"tk*.dwg", "tk图框.dwg", true},
                      WildcardCase{"*", "", true},
                      WildcardCase{"*.*", "README", true},
                      WildcardCase{"*.dwg", "a.dwg.dwg", true},
                      WildcardCase{"a*b*c", "aXbYbZc", true},
                      WildcardCase{"a*b*c", "aXbYbZ", false},
                      WildcardCase{"?.lin", "a.lin", true},
                      WildcardCase{"?.lin", "ab.lin", false},
                      // '?' takes a whole double-byte character, never half of one.
                      WildcardCase{"?.lin", "图.lin", true},
                      WildcardCase{"??.lin", "图.lin", false},
                      WildcardCase{"誠?", "誠x", true},
                      WildcardCase{"\x81\x41*", "\x81\x61x", false},
                      WildcardCase{"abc", "ABC", true},
                      WildcardCase{"abc", "abcd", false}));

}  // namespace
