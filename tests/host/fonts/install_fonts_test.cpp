// The fonts of the sample installation: the list of TrueType files the build copies in and
// the shape-file placeholders kept in the repository.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "host/files/fontmetrics.h"
#include "support/paths.h"

namespace fs = std::filesystem;

namespace {

struct FontCopy {
  std::string target;  // under the installation
  fs::path source;     // on this machine
};

std::vector<FontCopy> fontList() {
  std::ifstream in(testsupport::sourceDir() / "install" / "Fonts" / "FONTS.txt");
  EXPECT_TRUE(in) << "install/Fonts/FONTS.txt is missing";
  const std::regex line(R"(^\s*(\S+)\s+<-\s+(.*\S)\s*$)");
  std::vector<FontCopy> out;
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] == '#') continue;
    std::smatch m;
    EXPECT_TRUE(std::regex_match(text, m, line)) << "FONTS.txt line " << n << ": " << text;
    if (!m.empty()) out.push_back({m[1].str(), fs::path(m[2].str())});
  }
  return out;
}

}  // namespace

TEST(InstallFonts, ListedFontsAreTrueTypeFilesThatFreeTypeMeasures) {
  const std::vector<FontCopy> copies = fontList();
  std::set<std::string> targets;
  for (const FontCopy& c : copies) {
    targets.insert(c.target);
    EXPECT_TRUE(c.target.starts_with("Fonts/") || c.target.starts_with("Windows/Fonts/"))
        << c.target;
    EXPECT_TRUE(host::fonts::isTrueTypeName(c.target)) << c.target;
    ASSERT_TRUE(fs::is_regular_file(c.source)) << c.source;
    // Measured by the font itself, the capitals come out narrower than the fixed squares.
    host::fonts::FontSpec font;
    font.fontFile = c.source;
    font.height = 10.0;
    host::fonts::FontSpec shape = font;
    shape.fontFile = "txt.shx";
    EXPECT_LT(host::fonts::measureText("ABC", font).width,
              host::fonts::measureText("ABC", shape).width)
        << c.source;
  }
  // The names the module's text styles ask for.
  EXPECT_EQ(targets.count("Fonts/simsun.ttf"), 1u);
  EXPECT_EQ(targets.count("Windows/Fonts/SansS___.ttf"), 1u);
}

TEST(InstallFonts, ShapeFilesOfTheModuleArePresent) {
  const fs::path dir = testsupport::sourceDir() / "install" / "Fonts";
  for (const char* name : {"ComFont.shx", "Hztxt12a.shx", "txt.shx", "hztxt.shx", "gbcbig.shx"}) {
    EXPECT_TRUE(fs::is_regular_file(dir / name)) << name;
    EXPECT_FALSE(host::fonts::isTrueTypeName(name));
  }
}

TEST(InstallFonts, ChineseFontCoversTheLegendTitle) {
  // The legend title is drawn with "simsun.ttf": its ideographs are square, about as wide as
  // the text height, where a Latin font's missing-glyph box would be far narrower.
  for (const FontCopy& c : fontList()) {
    if (c.target != "Fonts/simsun.ttf") continue;
    host::fonts::FontSpec font;
    font.fontFile = c.source;
    font.height = 12.0;
    const double one = host::fonts::measureText("工", font).width;
    EXPECT_NEAR(host::fonts::measureText("工程地质图例", font).width, 6.0 * one, 1e-9);
    EXPECT_GT(one, 12.0 * 0.8);
    EXPECT_LT(one, 12.0 * 1.2);
  }
}
