// CString: construction, clamping of indices, searching, editing and comparing ASCII text.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "host/mfc/cstring.h"
#include "case_names.h"

namespace {

struct EditCase {
  const char* name;
  const char* input;
  std::function<void(CString&)> edit;
  const char* expected;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class CStringEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(CStringEdit, GivesExpectedText) {
  const EditCase& c = GetParam();
  CString s(c.input);
  c.edit(s);
  EXPECT_EQ(s.str(), c.expected) << c.name;
  EXPECT_EQ(s.GetLength(), static_cast<int>(std::strlen(c.expected))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Trim, CStringEdit,
    ::testing::Values(
        EditCase{"white space both ends", " \t ab c \r\n\v\f", [](CString& s) { s.Trim(); }, "ab c"},
        EditCase{"only white space", " \t\n ", [](CString& s) { s.Trim(); }, ""},
        EditCase{"empty", "", [](CString& s) { s.Trim(); }, ""},
        EditCase{"left only", "  ab  ", [](CString& s) { s.TrimLeft(); }, "ab  "},
        EditCase{"right only", "  ab  ", [](CString& s) { s.TrimRight(); }, "  ab"},
        EditCase{"one char", "xxaxbxx", [](CString& s) { s.Trim('x'); }, "axb"},
        EditCase{"char set", "xy;ab;yx", [](CString& s) { s.Trim("xy;"); }, "ab"},
        EditCase{"set left", ",;a,b;", [](CString& s) { s.TrimLeft(";,"); }, "a,b;"},
        EditCase{"set right", ",;a,b;", [](CString& s) { s.TrimRight(";,"); }, ",;a,b"},
        EditCase{"char right", "a..", [](CString& s) { s.TrimRight('.'); }, "a"},
        EditCase{"empty set", " a ", [](CString& s) { s.Trim(""); }, " a "}),
    mfc_test::ByName());

INSTANTIATE_TEST_SUITE_P(
    EditClamped, CStringEdit,
    ::testing::Values(
        EditCase{"delete inside", "abcdef", [](CString& s) { EXPECT_EQ(s.Delete(2, 2), 4); }, "abef"},
        EditCase{"delete negative index", "abcdef", [](CString& s) { s.Delete(-1, 2); }, "cdef"},
        EditCase{"delete past end", "abcdef", [](CString& s) { s.Delete(4, 10); }, "abcd"},
        EditCase{"delete at end", "abcdef", [](CString& s) { s.Delete(6); }, "abcdef"},
        EditCase{"delete beyond end", "abcdef", [](CString& s) { s.Delete(9, 1); }, "abcdef"},
        EditCase{"delete negative count", "abcdef", [](CString& s) { s.Delete(1, -2); }, "abcdef"},
        EditCase{"insert inside", "abcdef", [](CString& s) { EXPECT_EQ(s.Insert(2, "XY"), 8); }, "abXYcdef"},
        EditCase{"insert negative", "abcdef", [](CString& s) { s.Insert(-3, "X"); }, "Xabcdef"},
        EditCase{"insert past end", "abcdef", [](CString& s) { s.Insert(100, 'X'); }, "abcdefX"},
        EditCase{"insert own text", "ab", [](CString& s) { s.Insert(1, s); }, "aabb"},
        EditCase{"replace char", "a.b.c", [](CString& s) { EXPECT_EQ(s.Replace('.', '/'), 2); }, "a/b/c"},
        EditCase{"replace same char", "a.b", [](CString& s) { EXPECT_EQ(s.Replace('.', '.'), 0); }, "a.b"},
        EditCase{"replace text", "aXbXXc", [](CString& s) { EXPECT_EQ(s.Replace("X", "yy"), 3); }, "ayybyyyyc"},
        EditCase{"replace non-overlapping", "aaaa", [](CString& s) { EXPECT_EQ(s.Replace("aa", "b"), 2); }, "bb"},
        EditCase{"replace by nothing", "a--b", [](CString& s) { s.Replace("--", nullptr); }, "ab"},
        EditCase{"replace empty pattern", "ab", [](CString& s) { EXPECT_EQ(s.Replace("", "x"), 0); }, "ab"},
        EditCase{"remove", "a b c ", [](CString& s) { EXPECT_EQ(s.Remove(' '), 3); }, "abc"},
        EditCase{"upper", "abZ_09", [](CString& s) { s.MakeUpper(); }, "ABZ_09"},
        EditCase{"lower", "ABz_09", [](CString& s) { s.MakeLower(); }, "abz_09"},
        EditCase{"reverse", "abc", [](CString& s) { s.MakeReverse(); }, "cba"},
        EditCase{"set at", "abc", [](CString& s) { s.SetAt(1, 'X'); }, "aXc"},
        EditCase{"append", "ab", [](CString& s) { s += s; s += 'c'; s += "d"; }, "ababcd"}),
    mfc_test::ByName());

struct ExtractCase {
  std::function<CString(const CString&)> extract;
  const char* expected;
};
void PrintTo(const ExtractCase& c, std::ostream* os) { *os << "giving \"" << c.expected << '"'; }

class CStringExtract : public ::testing::TestWithParam<ExtractCase> {};

TEST_P(CStringExtract, ClampsToTheString) {
  const CString s("abcdef");
  EXPECT_EQ(GetParam().extract(s).str(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    MidLeftRight, CStringExtract,
    ::testing::Values(ExtractCase{[](const CString& s) { return s.Mid(2); }, "cdef"},
                      ExtractCase{[](const CString& s) { return s.Mid(-3); }, "abcdef"},
                      ExtractCase{[](const CString& s) { return s.Mid(6); }, ""},
                      ExtractCase{[](const CString& s) { return s.Mid(9); }, ""},
                      ExtractCase{[](const CString& s) { return s.Mid(1, 3); }, "bcd"},
                      ExtractCase{[](const CString& s) { return s.Mid(-2, 3); }, "abc"},
                      ExtractCase{[](const CString& s) { return s.Mid(4, 10); }, "ef"},
                      ExtractCase{[](const CString& s) { return s.Mid(2, -1); }, ""},
                      ExtractCase{[](const CString& s) { return s.Mid(7, 2); }, ""},
                      ExtractCase{[](const CString& s) { return s.Left(2); }, "ab"},
                      ExtractCase{[](const CString& s) { return s.Left(-1); }, ""},
                      ExtractCase{[](const CString& s) { return s.Left(10); }, "abcdef"},
                      ExtractCase{[](const CString& s) { return s.Right(2); }, "ef"},
                      ExtractCase{[](const CString& s) { return s.Right(-1); }, ""},
                      ExtractCase{[](const CString& s) { return s.Right(10); }, "abcdef"},
                      ExtractCase{[](const CString& s) { return s.SpanIncluding("cba"); }, "abc"},
                      ExtractCase{[](const CString& s) { return s.SpanIncluding("x"); }, ""},
                      ExtractCase{[](const CString& s) { return s.SpanExcluding("dz"); }, "abc"},
                      ExtractCase{[](const CString& s) { return s.SpanExcluding(""); }, "abcdef"}),
    mfc_test::ByIndex());

struct FindCase {
  const char* text;
  std::function<int(const CString&)> find;
  int expected;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.text << " giving " << c.expected; }

class CStringFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(CStringFind, AnswersByteIndexOrMinusOne) {
  EXPECT_EQ(GetParam().find(CString(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Ascii, CStringFind,
    ::testing::Values(FindCase{"abcabc", [](const CString& s) { return s.Find('c'); }, 2},
                      FindCase{"abcabc", [](const CString& s) { return s.Find('c', 3); }, 5},
                      FindCase{"abcabc", [](const CString& s) { return s.Find('c', 6); }, -1},
                      FindCase{"abcabc", [](const CString& s) { return s.Find('c', 100); }, -1},
                      FindCase{"abcabc", [](const CString& s) { return s.Find('c', -5); }, 2},
                      FindCase{"abcabc", [](const CString& s) { return s.Find('x'); }, -1},
                      FindCase{"abcabc", [](const CString& s) { return s.Find("bc", 2); }, 4},
                      FindCase{"abcabc", [](const CString& s) { return s.Find("ca"); }, 2},
                      FindCase{"abcabc", [](const CString& s) { return s.Find("abcabcd"); }, -1},
                      FindCase{"abcabc", [](const CString& s) { return s.Find("", 3); }, 3},
                      FindCase{"abcabc", [](const CString& s) { return s.Find("a", 7); }, -1},
                      FindCase{"abcabc", [](const CString& s) { return s.ReverseFind('b'); }, 4},
                      FindCase{"abcabc", [](const CString& s) { return s.ReverseFind('x'); }, -1},
                      FindCase{"", [](const CString& s) { return s.ReverseFind('x'); }, -1},
                      FindCase{"a.b/c", [](const CString& s) { return s.FindOneOf("/."); }, 1},
                      FindCase{"abc", [](const CString& s) { return s.FindOneOf(""); }, -1}),
    mfc_test::ByIndex());

TEST(CString, ConstructsFromEveryKindOfSource) {
  EXPECT_EQ(CString().GetLength(), 0);
  EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
  EXPECT_EQ(CString("abcdef", 3).str(), "abc");
  EXPECT_EQ(CString("abc", -1).str(), "");
  EXPECT_EQ(CString('x', 3).str(), "xxx");
  EXPECT_EQ(CString('x').str(), "x");
  EXPECT_EQ(CString(std::string("a\0b", 3)).GetLength(), 3);
  const CString a("copy");
  CString b(a);
  b = "other";
  EXPECT_EQ(a.str(), "copy");
  EXPECT_STREQ(static_cast<const char*>(b), "other");
  b.Empty();
  EXPECT_TRUE(b.IsEmpty());
}

TEST(CString, ConcatenatesEveryCombination) {
  const CString a("a");
  EXPECT_EQ((a + "b").str(), "ab");
  EXPECT_EQ(("b" + a).str(), "ba");
  EXPECT_EQ((a + 'c').str(), "ac");
  EXPECT_EQ(('c' + a).str(), "ca");
  EXPECT_EQ((a + a + "x" + 'y' + CString("z")).str(), "aaxyz");
}

TEST(CString, IndexingOutsideTheStringThrows) {
  CString s("abc");
  EXPECT_EQ(s[0], 'a');
  EXPECT_EQ(s.GetAt(3), '\0');  // the terminator may be read
  EXPECT_THROW(s.GetAt(4), std::out_of_range);
  EXPECT_THROW(s.GetAt(-1), std::out_of_range);
  EXPECT_THROW(s.SetAt(3, 'x'), std::out_of_range);
  EXPECT_EQ(s.str(), "abc");
}

struct CompareCase {
  const char* a;
  const char* b;
  int compare;
  int noCase;
};
void PrintTo(const CompareCase& c, std::ostream* os) { *os << '"' << c.a << "\" / \"" << c.b << '"'; }

class CStringCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CStringCompare, OrdersBytesAndFoldsAsciiCase) {
  const CompareCase& c = GetParam();
  const CString a(c.a);
  EXPECT_EQ(a.Compare(c.b), c.compare) << c.a << " / " << c.b;
  EXPECT_EQ(a.CompareNoCase(c.b), c.noCase) << c.a << " / " << c.b;
  EXPECT_EQ(a == c.b, c.compare == 0);
  EXPECT_EQ(c.b == a, c.compare == 0);
  EXPECT_EQ(a != CString(c.b), c.compare != 0);
  EXPECT_EQ(a < c.b, c.compare < 0);
  EXPECT_EQ(c.b > a, c.compare < 0);
  EXPECT_EQ(a <= CString(c.b), c.compare <= 0);
  EXPECT_EQ(a >= c.b, c.compare >= 0);
  EXPECT_EQ(c.b <= a, c.compare >= 0);
}

INSTANTIATE_TEST_SUITE_P(Ascii, CStringCompare,
                         ::testing::Values(CompareCase{"abc", "abc", 0, 0}, CompareCase{"abc", "ABC", 1, 0},
                                           CompareCase{"abc", "abd", -1, -1}, CompareCase{"ABD", "abc", -1, 1},
                                           CompareCase{"a_", "aB", 1, -1},  // '_' lies between 'Z' and 'a'
                                           CompareCase{"", "", 0, 0}, CompareCase{"", "a", -1, -1},
                                           CompareCase{"ab", "a", 1, 1}, CompareCase{"\x80", "z", 1, 1}),
                         mfc_test::ByIndex());

TEST(CString, TokenizeWalksTokensBetweenDelimiters) {
  const CString s("%First Second#Third##");
  std::vector<std::string> tokens;
  int pos = 0;
  for (CString t = s.Tokenize("% #", pos); pos != -1; t = s.Tokenize("% #", pos)) tokens.push_back(t.str());
  EXPECT_EQ(tokens, (std::vector<std::string>{"First", "Second", "Third"}));
  pos = 100;
  EXPECT_TRUE(s.Tokenize("#", pos).IsEmpty());
  EXPECT_EQ(pos, -1);
}

TEST(CString, BufferAccessTakesTheWrittenLength) {
  CString s("abc");
  char* p = s.GetBuffer(10);
  EXPECT_STREQ(p, "abc");  // the old text is kept
  std::strcpy(p, "hello");
  s.ReleaseBuffer();
  EXPECT_EQ(s.str(), "hello");

  s.GetBuffer()[0] = 'J';
  s.ReleaseBuffer();
  EXPECT_EQ(s.str(), "Jello");

  s.GetBuffer(0);
  s.ReleaseBuffer(2);
  EXPECT_EQ(s.str(), "Je");

  std::memcpy(s.GetBufferSetLength(4), "wxyz", 4);  // no terminator written
  s.ReleaseBuffer();
  EXPECT_EQ(s.str(), "wxyz");

  s.GetBuffer(1);
  s.ReleaseBuffer(100);  // longer than the buffer: kept to it
  EXPECT_EQ(s.str(), "wxyz");
}

TEST(CString, WorksAsOrderedAndHashedKey) {
  std::map<CString, int> ordered{{"b", 1}, {"a", 2}, {"B", 3}};
  std::vector<std::string> keys;
  for (const auto& [k, v] : ordered) keys.push_back(k.str());
  EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "b"}));
  EXPECT_EQ(ordered.at("a"), 2);

  std::unordered_map<CString, int> hashed{{"x", 1}, {"y", 2}};
  EXPECT_EQ(hashed.at(CString("y")), 2);
  EXPECT_EQ(hashed.count(CString("z")), 0u);
}

}  // namespace
