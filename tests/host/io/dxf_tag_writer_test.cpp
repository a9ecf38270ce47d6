#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "host/io/dxf_tags.h"

using host::dxf::CollectedTag;
using host::dxf::Tag;
using host::dxf::TagCollector;
using host::dxf::TagReader;
using host::dxf::TagWriter;

TEST(TagWriter, AlignsCodesInThreeColumns) {
  TagWriter w;
  w.writeString(0, "SECTION");
  w.writeString(2, "ENTITIES");
  w.writeDouble(10, 1.5);
  w.writeString(100, "AcDbEntity");
  w.writeString(1001, "VESKA");
  w.writeInt(-1, 7);
  EXPECT_EQ(w.text(),
            "  0\nSECTION\n  2\nENTITIES\n 10\n1.5\n100\nAcDbEntity\n1001\nVESKA\n -1\n7\n");
  EXPECT_FALSE(w.failed());
}

TEST(TagWriter, WritesEachValueKind) {
  TagCollector c;
  c.writeInt(70, -32768);
  c.writeInt(160, std::numeric_limits<long long>::max());
  c.writeHandle(5, 0x2afULL);
  c.writeHandle(330, 0);
  c.writeHandle(5, 0xFFFFFFFFFFFFFFFFULL);
  c.writeBool(290, true);
  c.writeBool(291, false);
  c.writeString(1, "  岩层 ");
  c.writePoint(10, 1, -2.5, 0);
  c.writePoint2d(11, 3, 4);
  const std::vector<CollectedTag> expected = {
      {70, "-32768"},  {160, "9223372036854775807"}, {5, "2AF"}, {330, "0"},
      {5, "FFFFFFFFFFFFFFFF"}, {290, "1"}, {291, "0"}, {1, "  岩层 "},
      {10, "1.0"}, {20, "-2.5"}, {30, "0.0"}, {11, "3.0"}, {21, "4.0"}};
  EXPECT_EQ(c.tags(), expected);
}

TEST(TagWriter, RealsAlwaysHaveADecimalPoint) {
  struct Case {
    double value;
    int precision;
    const char* text;
  };
  const Case cases[] = {
      {0.0, -1, "0.0"},           {-0.0, -1, "-0.0"},         {12.5, -1, "12.5"},
      {100.0, -1, "100.0"},       {0.1, -1, "0.1"},           {1e20, -1, "1.0e+20"},
      {1.5e-7, -1, "1.5e-07"},    {1.0 / 3, -1, "0.3333333333333333"},
      {1.0 / 3, 6, "0.333333"},   {2.0, 6, "2.0"},            {123456789.0, 4, "1.235e+08"},
      {0.1 + 0.2, -1, "0.30000000000000004"},                 {0.1 + 0.2, 16, "0.3"},
      {-5e-324, -1, "-5.0e-324"}, {1.7976931348623157e308, -1, "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    TagCollector col;
    col.writeDouble(40, c.value, c.precision);
    ASSERT_EQ(col.tags().size(), 1u);
    EXPECT_EQ(col.tags()[0].value, c.text) << c.value << " precision " << c.precision;
  }
}

TEST(TagWriter, FaultsAreRecordedAndTheFileStaysReadable) {
  TagWriter w;
  w.writeString(1, "two\nlines");
  w.writeDouble(40, std::nan(""));
  EXPECT_TRUE(w.failed());
  EXPECT_EQ(w.error(), "group code 1: string holds a line break");
  TagReader r(w.text());
  Tag t;
  ASSERT_TRUE(r.next(t));
  EXPECT_EQ(t.value, "two lines");
  ASSERT_TRUE(r.next(t));
  double d = 0;
  EXPECT_FALSE(r.asDouble(t, d));

  TagCollector c;
  c.writeDouble(10, std::numeric_limits<double>::infinity());
  EXPECT_EQ(c.error(), "group code 10: real is not finite");
}

namespace {
// A random group: a code of each value type, its value text as the writer made it.
struct Written {
  int code;
  std::string text;
};

double randomReal(std::mt19937_64& rng) {
  switch (rng() % 4) {
    case 0: {
      double d;
      const unsigned long long bits = rng();
      std::memcpy(&d, &bits, sizeof d);
      return std::isfinite(d) ? d : 0.5;
    }
    case 1: return std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
    case 2: return static_cast<double>(static_cast<long long>(rng() % 20001) - 10000) / 8.0;
    default: return std::ldexp(1.0, static_cast<int>(rng() % 2000) - 1000);
  }
}

std::string randomString(std::mt19937_64& rng) {
  static const char* const pieces[] = {"", " ", "LINE", "  lead", "trail  ", "岩层", "圖\\P",
                                       "{\\fSimHei;X}", "a,b;c", "\t"};
  std::string s;
  for (int n = static_cast<int>(rng() % 4); n > 0; --n) s += pieces[rng() % 10];
  return s;
}
}  // namespace

TEST(TagWriter, WhatIsWrittenReadsBackIdentically) {
  std::mt19937_64 rng(20240611);
  TagWriter w;
  std::vector<int> codes;
  std::vector<double> reals;
  std::vector<long long> ints;
  std::vector<unsigned long long> handles;
  std::vector<std::string> strings;
  for (int i = 0; i < 20000; ++i) {
    const auto kind = rng() % 4;
    if (kind == 0) {
      codes.push_back(10 + static_cast<int>(rng() % 50));
      reals.push_back(randomReal(rng));
      w.writeDouble(codes.back(), reals.back());
    } else if (kind == 1) {
      codes.push_back(90);
      ints.push_back(static_cast<long long>(rng()));
      w.writeInt(90, ints.back());
    } else if (kind == 2) {
      codes.push_back(5);
      handles.push_back(rng());
      w.writeHandle(5, handles.back());
    } else {
      codes.push_back(static_cast<int>(rng() % 5));
      strings.push_back(randomString(rng));
      w.writeString(codes.back(), strings.back());
    }
  }
  ASSERT_FALSE(w.failed());
  TagReader r(w.text());
  Tag t;
  std::size_t ri = 0, ii = 0, hi = 0, si = 0;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    ASSERT_TRUE(r.next(t)) << r.error();
    ASSERT_EQ(t.code, codes[k]);
    ASSERT_EQ(t.line, static_cast<int>(2 * k + 1));
    if (t.code >= 10 && t.code < 60) {
      double d = 0;
      ASSERT_TRUE(r.asDouble(t, d)) << r.error();
      const double want = reals[ri++];
      ASSERT_EQ(std::memcmp(&d, &want, sizeof d), 0) << t.value;  // bit for bit, -0.0 too
    } else if (t.code == 90) {
      long v = 0;
      ASSERT_TRUE(r.asInt(t, v));
      ASSERT_EQ(v, ints[ii++]);
    } else if (t.code == 5) {
      unsigned long long h = 0;
      ASSERT_TRUE(r.asHandle(t, h));
      ASSERT_EQ(h, handles[hi++]);
    } else {
      ASSERT_EQ(t.value, strings[si++]);
    }
  }
  EXPECT_FALSE(r.next(t));
  EXPECT_FALSE(r.failed());
}

TEST(TagWriter, ReadingAndWritingAgainGivesTheSameText) {
  TagWriter first;
  first.writeString(0, "LWPOLYLINE");
  first.writeHandle(5, 0x3E8);
  first.writeString(8, "  地层线");
  first.writeInt(90, 10);
  for (int i = 0; i < 10; ++i) first.writePoint2d(10, i * 0.1, -i / 3.0);
  first.writeDouble(43, 0.25, 6);
  TagReader r(first.text());
  TagWriter second;
  Tag t;
  while (r.next(t)) second.writeString(t.code, t.value);
  EXPECT_FALSE(r.failed());
  EXPECT_EQ(second.text(), first.text());
}
