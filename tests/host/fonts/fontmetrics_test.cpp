#include "host/files/fontmetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "support/paths.h"

using host::fonts::FontSpec;
using host::fonts::measureText;
using host::fonts::TextBox;

namespace fs = std::filesystem;

namespace {

const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

FontSpec spec(fs::path font, double height, double widthFactor = 1.0, double oblique = 0.0) {
  FontSpec s;
  s.fontFile = std::move(font);
  s.height = height;
  s.widthFactor = widthFactor;
  s.obliqueAngle = oblique;
  return s;
}

double widthOf(const std::string& text, const FontSpec& s) { return measureText(text, s).width; }

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

// ---- TrueType -----------------------------------------------------------------------

TEST(TrueTypeMetrics, LatinTextHasPlausibleWidthAndScalesLinearly) {
  ASSERT_TRUE(fs::exists(kDejaVu));
  const double w = widthOf("ABC", spec(kDejaVu, 10.0));
  EXPECT_GT(w, 15.0);
  EXPECT_LT(w, 30.0);
  EXPECT_NEAR(widthOf("ABC", spec(kDejaVu, 20.0)), 2.0 * w, 1e-9);
  EXPECT_NEAR(widthOf("ABC", spec(kDejaVu, 10.0, 0.7)), 0.7 * w, 1e-9);
  EXPECT_NEAR(widthOf("ABC", spec(kDejaVu, 2.5, 3.0)), 0.75 * w, 1e-9);
  // Capitals of a TrueType font are narrower than the fixed metrics' full squares.
  EXPECT_LT(w, widthOf("ABC", spec("txt.shx", 10.0)));
}

TEST(TrueTypeMetrics, WidthIsTheSumOfTheCharactersAdvances) {
  const FontSpec s = spec(kDejaVu, 7.0);
  EXPECT_NEAR(widthOf("AB", s) + widthOf("C", s), widthOf("ABC", s), 1e-9);
  // A narrow letter is narrower than a wide one, and a trailing space counts.
  EXPECT_LT(widthOf("i", s), widthOf("W", s));
  EXPECT_GT(widthOf("A ", s), widthOf("A", s));
}

TEST(TrueTypeMetrics, CjkCharacterIsAboutAsWideAsTheTextHeight) {
  ASSERT_TRUE(fs::exists(kWenQuanYi));
  const FontSpec s = spec(kWenQuanYi, 10.0);
  const double w = widthOf("工程地质", s);
  EXPECT_GT(w / 4.0, 8.0);
  EXPECT_LT(w / 4.0, 12.0);
  // Ideographs share one advance; a big font plays no part with TrueType.
  EXPECT_NEAR(widthOf("工程", s), w / 2.0, 1e-9);
  FontSpec withBig = s;
  withBig.bigFontFile = "gbcbig.shx";
  EXPECT_DOUBLE_EQ(widthOf("工程地质", withBig), w);
}

TEST(TrueTypeMetrics, BoxHeightIsTheTextHeightAndDescentFollowsTheGlyphs) {
  const TextBox caps = measureText("ABC", spec(kDejaVu, 10.0));
  EXPECT_DOUBLE_EQ(caps.height, 10.0);
  EXPECT_GE(caps.descent, 0.0);
  EXPECT_LT(caps.descent, 0.3);  // only the overshoot of the round 'C'
  EXPECT_DOUBLE_EQ(measureText("HEH", spec(kDejaVu, 10.0)).descent, 0.0);
  const TextBox low = measureText("gyp", spec(kDejaVu, 10.0));
  EXPECT_GT(low.descent, 1.0);
  EXPECT_LT(low.descent, 4.0);
}

TEST(TrueTypeMetrics, ExtensionIsRecognisedWithoutRegardToCase) {
  testsupport::TempDir dir;
  fs::copy_file(kDejaVu, dir / "SANS.TTF");
  EXPECT_TRUE(host::fonts::isTrueTypeName(dir / "SANS.TTF"));
  EXPECT_TRUE(host::fonts::isTrueTypeName("a.Otf"));
  EXPECT_TRUE(host::fonts::isTrueTypeName("a.ttc"));
  EXPECT_FALSE(host::fonts::isTrueTypeName("txt.shx"));
  EXPECT_FALSE(host::fonts::isTrueTypeName("ttf"));
  EXPECT_DOUBLE_EQ(widthOf("ABC", spec(dir / "SANS.TTF", 10.0)),
                   widthOf("ABC", spec(kDejaVu, 10.0)));
}

TEST(TrueTypeMetrics, RewrittenFileIsMeasuredAfresh) {
  testsupport::TempDir dir;
  const fs::path font = dir / "font.ttf";
  fs::copy_file(kDejaVu, font);
  const double dejaVu = widthOf("ABC", spec(font, 10.0));
  EXPECT_DOUBLE_EQ(dejaVu, widthOf("ABC", spec(kDejaVu, 10.0)));

  fs::copy_file(kWenQuanYi, font, fs::copy_options::overwrite_existing);
  EXPECT_DOUBLE_EQ(widthOf("ABC", spec(font, 10.0)), widthOf("ABC", spec(kWenQuanYi, 10.0)));

  writeFile(font, "no longer a font");
  EXPECT_DOUBLE_EQ(widthOf("ABC", spec(font, 10.0)), widthOf("ABC", spec("txt.shx", 10.0)));
  fs::remove(font);
  EXPECT_DOUBLE_EQ(widthOf("ABC", spec(font, 10.0)), widthOf("ABC", spec("txt.shx", 10.0)));
}

TEST(TrueTypeMetrics, ManyFontFilesStayCorrectAsTheCacheTurnsOver) {
  testsupport::TempDir dir;
  const double expected = widthOf("AB工", spec(kDejaVu, 5.0));
  std::vector<fs::path> copies;
  for (int i = 0; i < 20; ++i) {
    copies.push_back(dir / ("f" + std::to_string(i) + ".ttf"));
    fs::copy_file(kDejaVu, copies.back());
  }
  for (int round = 0; round < 2; ++round)
    for (const fs::path& f : copies) EXPECT_DOUBLE_EQ(widthOf("AB工", spec(f, 5.0)), expected);
}

TEST(TrueTypeMetrics, ConcurrentMeasurementsAgree) {
  const double latin = widthOf("Hello, world", spec(kDejaVu, 3.0));
  const double cjk = widthOf("工程地质图例", spec(kWenQuanYi, 3.0));
  std::vector<std::thread> threads;
  std::vector<int> faults(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        if (widthOf("Hello, world", spec(kDejaVu, 3.0)) != latin) ++faults[t];
        if (widthOf("工程地质图例", spec(kWenQuanYi, 3.0)) != cjk) ++faults[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int f : faults) EXPECT_EQ(f, 0);
}

// ---- Fixed metrics ------------------------------------------------------------------

struct FixedCase {
  const char* name;
  const char* text;
  double advances;  // in text heights at width factor 1
  double descent;   // in text heights
};

class FixedMetrics : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedMetrics, AdvancesFollowTheTable) {
  const FixedCase& c = GetParam();
  for (const FontSpec& s : {spec("txt.shx", 4.0, 0.5), spec("C:/nowhere/simsun.ttf", 4.0, 0.5)}) {
    const TextBox box = measureText(c.text, s);
    EXPECT_NEAR(box.width, c.advances * 4.0 * 0.5, 1e-12) << s.fontFile;
    EXPECT_NEAR(box.descent, c.descent * 4.0, 1e-12) << s.fontFile;
    EXPECT_DOUBLE_EQ(box.height, 4.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedMetrics,
    ::testing::Values(FixedCase{"Capitals", "ABC", 3.0, 0.0}, FixedCase{"Wide", "W0xZ", 4.0, 0.0},
                      FixedCase{"Narrow", "il1.,:;'!|", 5.0, 0.0},
                      FixedCase{"TrailingSpace", "A ", 1.5, 0.0},
                      FixedCase{"Spaces", "   ", 1.5, 0.0},
                      FixedCase{"DoubleByte", "工程地质", 4.0, 0.0},
                      FixedCase{"Mixed", "a工b", 3.0, 0.0},
                      FixedCase{"DescenderG", "gA", 2.0, 1.0 / 3.0},
                      FixedCase{"DescenderY", "Py", 2.0, 1.0 / 3.0},
                      // Trail bytes equal to '|' and 'l' belong to their double-byte character.
                      FixedCase{"TrailBar", "\x81\x7C", 1.0, 0.0},
                      FixedCase{"TrailL", "\x81\x6C", 1.0, 0.0},
                      // A lead byte without its trail byte is one character of its own.
                      FixedCase{"LoneLeadByte", "A\x81", 2.0, 0.0}),
    [](const ::testing::TestParamInfo<FixedCase>& info) { return std::string(info.param.name); });

TEST(FixedMetricsFallback, UnusableTrueTypeFilesMeasureAsShapeFonts) {
  testsupport::TempDir dir;
  writeFile(dir / "placeholder.ttf", "shape file placeholder");
  writeFile(dir / "empty.otf", "");
  fs::create_directory(dir / "folder.ttc");
  const std::string text = "ABC 工程";
  const double fixed = widthOf(text, spec("txt.shx", 10.0));
  EXPECT_DOUBLE_EQ(fixed, 10.0 * 5.5);
  for (const fs::path& f : {dir / "missing.ttf", dir / "placeholder.ttf", dir / "empty.otf",
                            dir / "folder.ttc", fs::path()})
    EXPECT_DOUBLE_EQ(widthOf(text, spec(f, 10.0)), fixed) << f;
}

TEST(FixedMetricsFallback, BigFontDoesNotChangeDoubleByteAdvance) {
  FontSpec s = spec("ComFont.shx", 3.0);
  const double without = widthOf("图例", s);
  s.bigFontFile = "Hztxt12a.shx";
  EXPECT_DOUBLE_EQ(widthOf("图例", s), without);
  EXPECT_DOUBLE_EQ(without, 6.0);
}

// ---- Both kinds ---------------------------------------------------------------------

TEST(TextBoxRules, EmptyTextHasAnEmptyBox) {
  for (const fs::path& f : {kDejaVu, kWenQuanYi, fs::path("txt.shx")}) {
    const TextBox box = measureText("", spec(f, 10.0, 1.0, 0.3));
    EXPECT_EQ(box.width, 0.0) << f;
    EXPECT_EQ(box.height, 0.0) << f;
    EXPECT_EQ(box.descent, 0.0) << f;
  }
}

TEST(TextBoxRules, ObliqueWidensByHeightTimesTangent) {
  const double angle = 15.0 * std::numbers::pi / 180.0;
  for (const fs::path& f : {kDejaVu, fs::path("txt.shx")}) {
    const double upright = widthOf("ABC", spec(f, 10.0, 0.7));
    const double expected = upright + 10.0 * std::tan(angle);
    EXPECT_NEAR(widthOf("ABC", spec(f, 10.0, 0.7, angle)), expected, 1e-9) << f;
    EXPECT_NEAR(widthOf("ABC", spec(f, 10.0, 0.7, -angle)), expected, 1e-9) << f;
  }
  // The slant is limited to 85 degrees, so a right angle stays finite.
  const double steep = widthOf("A", spec("txt.shx", 1.0, 1.0, std::numbers::pi / 2));
  EXPECT_NEAR(steep, 1.0 + std::tan(85.0 * std::numbers::pi / 180.0), 1e-9);
}

TEST(TextBoxRules, UnusableParametersGiveDefinedResults) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double h : {0.0, -2.0, kNan, kInf}) {
    const TextBox box = measureText("ABC", spec(kDejaVu, h));
    EXPECT_EQ(box.width, 0.0) << h;
    EXPECT_EQ(box.height, 0.0) << h;
  }
  const double normal = widthOf("ABC", spec("txt.shx", 2.0));
  for (double wf : {0.0, -1.0, kNan, kInf})
    EXPECT_DOUBLE_EQ(widthOf("ABC", spec("txt.shx", 2.0, wf)), normal) << wf;
  EXPECT_DOUBLE_EQ(widthOf("ABC", spec("txt.shx", 2.0, 1.0, kNan)), normal);
}
