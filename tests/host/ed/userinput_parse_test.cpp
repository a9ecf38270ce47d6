#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/ed/userinput_parse.h"

namespace {

using host::ed::IntAnswer;
using host::ed::KeywordList;

TEST(RealAnswer, NumbersAsTyped) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"1.5", true, 1.5},   {"1e3", true, 1000},  {".5", true, 0.5},     {"5.", true, 5},
      {"-2", true, -2},     {"+3", true, 3},      {"-.25", true, -0.25}, {"2.5E-2", true, 0.025},
      {"0", true, 0},       {"", false, 0},       {".", false, 0},       {"-", false, 0},
      {"1e", false, 0},     {"e3", false, 0},     {"1.2.3", false, 0},   {"inf", false, 0},
      {"nan", false, 0},    {"0x10", false, 0},   {" 1", false, 0},      {"1 ", false, 0},
      {"1,2", false, 0},    {"+-1", false, 0},    {"1e999", false, 0},   {"abc", false, 0},
  };
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(host::ed::parseRealAnswer(c.text, v), c.ok) << c.text;
    if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    else EXPECT_EQ(v, -99) << c.text << ": a refused answer leaves the value alone";
  }
}

TEST(IntAnswer, PlatformRange) {
  struct Case {
    const char* text;
    IntAnswer result;
    int value;
  } cases[] = {
      {"12", IntAnswer::kOk, 12},          {"-5", IntAnswer::kOk, -5},
      {"+7", IntAnswer::kOk, 7},           {"32767", IntAnswer::kOk, 32767},
      {"-32768", IntAnswer::kOk, -32768},  {"007", IntAnswer::kOk, 7},
      {"32768", IntAnswer::kOutOfRange, 0}, {"-32769", IntAnswer::kOutOfRange, 0},
      {"99999999999999999999", IntAnswer::kOutOfRange, 0},
      {"1.5", IntAnswer::kNotInteger, 0},  {"1e3", IntAnswer::kNotInteger, 0},
      {"", IntAnswer::kNotInteger, 0},     {"-", IntAnswer::kNotInteger, 0},
      {"12a", IntAnswer::kNotInteger, 0},  {"a", IntAnswer::kNotInteger, 0},
  };
  for (const Case& c : cases) {
    int v = 0;
    EXPECT_EQ(host::ed::parseIntAnswer(c.text, v), c.result) << c.text;
    if (c.result == IntAnswer::kOk) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(PointAnswer, AbsoluteRelativeAndPolar) {
  const double last[3] = {10, 20, 5};
  struct Case {
    const char* text;
    bool ok;
    double x, y, z;
  } cases[] = {
      {"1,2", true, 1, 2, 0},          {"1,2,3", true, 1, 2, 3},
      {"-1.5,.5,1e1", true, -1.5, 0.5, 10},
      {"@1,2", true, 11, 22, 5},       {"@1,2,-5", true, 11, 22, 0},
      {"@", true, 10, 20, 5},          {"@0,0", true, 10, 20, 5},
      {"2<90", true, 0, 2, 0},         {"@2<180", true, 8, 20, 5},
      {"1", false, 0, 0, 0},           {"1,", false, 0, 0, 0},       {",1", false, 0, 0, 0},
      {"1,2,3,4", false, 0, 0, 0},     {"a,b", false, 0, 0, 0},      {"@@1,2", false, 0, 0, 0},
      {"1<", false, 0, 0, 0},          {"<45", false, 0, 0, 0},      {"", false, 0, 0, 0},
      {"1;2", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double p[3] = {-1, -1, -1};
    ASSERT_EQ(host::ed::parsePointAnswer(c.text, last, p), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_NEAR(p[0], c.x, 1e-12) << c.text;
    EXPECT_NEAR(p[1], c.y, 1e-12) << c.text;
    EXPECT_NEAR(p[2], c.z, 1e-12) << c.text;
  }
}

TEST(Keywords, CapitalLettersAreTheAbbreviation) {
  KeywordList list("Arc Line LType eXit LTYPE2,LT2 Width,W arc2 CLOSE");
  struct Case {
    const char* typed;
    const char* keyword;  // null: no match
  } cases[] = {
      {"a", "Arc"},        {"A", "Arc"},        {"ar", "Arc"},      {"ARC", "Arc"},
      {"arcs", nullptr},   {"l", "Line"},       {"line", "Line"},   {"lt", "LType"},
      {"LTY", "LType"},    {"ltype", "LType"},  {"x", "eXit"},      {"exit", "eXit"},
      {"ex", nullptr},     {"e", nullptr},      {"lt2", "LTYPE2"},  {"LTYP", "LType"},
      {"ltype2", "LTYPE2"}, {"w", "Width"},     {"wid", "Width"},   {"arc2", "arc2"},
      {"ARC2", "arc2"},    {"close", "CLOSE"},  {"clo", nullptr},   {"", nullptr},
      {"q", nullptr},
  };
  for (const Case& c : cases) {
    const std::string* got = list.match(c.typed);
    if (!c.keyword) {
      EXPECT_EQ(got, nullptr) << c.typed << " matched " << *got;
    } else {
      ASSERT_NE(got, nullptr) << c.typed;
      EXPECT_EQ(*got, c.keyword) << c.typed;
    }
  }
}

TEST(Keywords, FullNameWinsOverAnEarlierAbbreviation) {
  KeywordList list("Lines L");
  ASSERT_NE(list.match("l"), nullptr);
  EXPECT_EQ(*list.match("l"), "L");
  EXPECT_EQ(*list.match("li"), "Lines");
}

TEST(Keywords, ListShapes) {
  EXPECT_TRUE(KeywordList(nullptr).empty());
  EXPECT_TRUE(KeywordList("").empty());
  EXPECT_TRUE(KeywordList("   ").empty());
  EXPECT_EQ(KeywordList("  Yes \t No  ").keywords().size(), 2u);
  // Only the local part of a "local _ global" list is used.
  KeywordList localGlobal("Ja Nein _ Yes No");
  EXPECT_EQ(localGlobal.keywords().size(), 2u);
  EXPECT_EQ(*localGlobal.match("j"), "Ja");
  EXPECT_EQ(localGlobal.match("yes"), nullptr);
}

TEST(Keywords, DoubleByteKeywords) {
  // "圽" is 0x88 0x5C in GBK: its trail byte must not split or fold.
  KeywordList list("是 否 Y圽 圽\\");
  EXPECT_EQ(*list.match("是"), "是");
  EXPECT_EQ(*list.match("否"), "否");
  EXPECT_EQ(*list.match("y"), "Y圽");
  EXPECT_EQ(*list.match("y圽"), "Y圽");
  EXPECT_EQ(*list.match("圽\\"), "圽\\");
  EXPECT_EQ(list.match("\x88"), nullptr) << "half a character is no prefix";
  EXPECT_EQ(list.match("Y\x88"), nullptr);
}

}  // namespace
