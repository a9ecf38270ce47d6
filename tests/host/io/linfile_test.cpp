#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "host/files/linfile.h"
#include "support/paths.h"

using host::io::ComplexElement;
using host::io::ComplexKind;
using host::io::LinFile;
using host::io::parseLinFile;
using host::io::RotationMode;

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

std::string errorsOf(const LinFile& f) {
  std::string out;
  for (const auto& e : f.errors) out += e.text() + "\n";
  return out;
}
}  // namespace

TEST(LinFile, ReadsSimpleLinetypes) {
  const LinFile f = parseLinFile(
      ";; Simple linetypes\r\n"
      "*DASHDOT,Dash dot __ . __ . __\r\n"
      "A,.5,-.25,0,-.25\r\n"
      "\r\n"
      "*HIDDEN\r\n"
      "A, 0.25 , -0.125\r\n");
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_EQ(f.linetypes.size(), 2u);
  const auto& dd = f.linetypes[0];
  EXPECT_EQ(dd.name, "DASHDOT");
  EXPECT_EQ(dd.description, "Dash dot __ . __ . __");
  EXPECT_EQ(dd.dashes, (std::vector<double>{0.5, -0.25, 0.0, -0.25}));
  EXPECT_DOUBLE_EQ(dd.patternLength, 1.0);
  EXPECT_TRUE(dd.complex.empty());
  EXPECT_EQ(dd.line, 2);
  EXPECT_EQ(f.linetypes[1].name, "HIDDEN");
  EXPECT_EQ(f.linetypes[1].description, "");
  EXPECT_EQ(f.linetypes[1].dashes, (std::vector<double>{0.25, -0.125}));
}

TEST(LinFile, ReadsTextAndShapeElements) {
  const LinFile f = parseLinFile(
      "*HOT_WATER_SUPPLY,Hot water supply ---- HW ---- HW ----\n"
      "A,.5,-.2,[\"HW\",STANDARD,S=.1,R=0.0,X=-0.1,Y=-.05],-.2\n"
      "*FENCE,Fence ---0-----0---\n"
      "A,.25,-.1,[CIRC1,ltypeshp.shx,x=-.1,s=.1,a=90],-.1,1\n"
      "*MARK\n"
      "A,1,-0.5,[\"a,]b\",S=2,U=1.5r],-0.5,[\"c\",R=100g]\n");
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_EQ(f.linetypes.size(), 3u);

  const auto& hw = f.linetypes[0];
  EXPECT_EQ(hw.dashes, (std::vector<double>{0.5, -0.2, -0.2}));
  EXPECT_DOUBLE_EQ(hw.patternLength, 0.9);
  ASSERT_EQ(hw.complex.size(), 1u);
  const ComplexElement& t = hw.complex[0];
  EXPECT_EQ(t.kind, ComplexKind::Text);
  EXPECT_EQ(t.text, "HW");
  EXPECT_EQ(t.style, "STANDARD");
  EXPECT_DOUBLE_EQ(t.scale, 0.1);
  EXPECT_EQ(t.rotationMode, RotationMode::Relative);
  EXPECT_DOUBLE_EQ(t.rotation, 0.0);
  EXPECT_DOUBLE_EQ(t.xOffset, -0.1);
  EXPECT_DOUBLE_EQ(t.yOffset, -0.05);
  EXPECT_EQ(t.dashIndex, 1);

  const ComplexElement& s = f.linetypes[1].complex.at(0);
  EXPECT_EQ(s.kind, ComplexKind::Shape);
  EXPECT_EQ(s.text, "CIRC1");
  EXPECT_EQ(s.style, "ltypeshp.shx");
  EXPECT_DOUBLE_EQ(s.scale, 0.1);
  EXPECT_EQ(s.rotationMode, RotationMode::Absolute);
  EXPECT_DOUBLE_EQ(s.rotation, 90 * kDeg);
  EXPECT_DOUBLE_EQ(s.xOffset, -0.1);
  EXPECT_DOUBLE_EQ(s.yOffset, 0.0);
  EXPECT_EQ(f.linetypes[1].dashes.size(), 4u);

  const auto& mark = f.linetypes[2];
  ASSERT_EQ(mark.complex.size(), 2u);
  EXPECT_EQ(mark.complex[0].text, "a,]b");
  EXPECT_EQ(mark.complex[0].style, "");
  EXPECT_DOUBLE_EQ(mark.complex[0].scale, 2.0);
  EXPECT_EQ(mark.complex[0].rotationMode, RotationMode::Upright);
  EXPECT_DOUBLE_EQ(mark.complex[0].rotation, 1.5);
  EXPECT_EQ(mark.complex[0].dashIndex, 1);
  EXPECT_DOUBLE_EQ(mark.complex[1].rotation, std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(mark.complex[1].scale, 1.0);
  EXPECT_EQ(mark.complex[1].dashIndex, 2);
}

TEST(LinFile, KeepsGbText) {
  // 擺 ends in the byte '[' and 漖 in ']', 圖 in 'D': none of them may be read as ASCII.
  const LinFile f = parseLinFile(
      "*地质界线,地质界线 —— 擺 ——\n"
      "A,1,-.5,[\"漖圖\",岩性擺,S=.2],-.5\n"
      "*土層線,[圖]\n"
      "A,1,-.5,[符號漖,地質孿.shx],-.5\n");
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_EQ(f.linetypes.size(), 2u);
  EXPECT_EQ(f.linetypes[0].name, "地质界线");
  EXPECT_EQ(f.linetypes[0].description, "地质界线 —— 擺 ——");
  EXPECT_EQ(f.linetypes[0].complex.at(0).text, "漖圖");
  EXPECT_EQ(f.linetypes[0].complex.at(0).style, "岩性擺");
  EXPECT_EQ(f.linetypes[1].description, "[圖]");
  EXPECT_EQ(f.linetypes[1].complex.at(0).text, "符號漖");
  EXPECT_EQ(f.linetypes[1].complex.at(0).style, "地質孿.shx");
}

TEST(LinFile, FindsNamesWithoutCase) {
  const LinFile f = parseLinFile("*Dashed,a\nA,.5,-.25\n*dashed,second\nA,1,-1\n*圖D,x\nA,1\n");
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_NE(f.find("DASHED"), nullptr);
  EXPECT_EQ(f.find("DASHED")->description, "a");  // the first of a name wins
  EXPECT_EQ(f.find("dashed")->description, "a");
  ASSERT_NE(f.find("圖d"), nullptr);
  // 圖 is 0x88 0x44; its trail byte must not be folded like the letter 'D'.
  EXPECT_EQ(f.find("\x88\x64" "D"), nullptr);
  EXPECT_EQ(f.find("DASH"), nullptr);
}

struct BadLin {
  const char* text;
  const char* errors;  // every error, one a line
  std::size_t linetypes;  // good definitions still read
};

TEST(LinFile, FaultsNameTheLine) {
  const BadLin cases[] = {
      {"A,.5,-.25\n", "line 1: pattern line without a '*NAME' header line before it\n", 0},
      {"*A1,x\nA,.5,-.25\nA,1\n", "line 3: pattern line without a '*NAME' header line before it\n", 1},
      {";c\n*A1,x\n*A2,y\nA,1,-1\n", "line 2: linetype A1 has no pattern line\n", 1},
      {"*A1,x\n", "line 1: linetype A1 has no pattern line\n", 0},
      {"*,x\nA,1\n", "line 1: linetype name missing after '*'\n"
                     "line 2: pattern line without a '*NAME' header line before it\n", 0},
      {"*A1\nA,.5,-.2x5\n*A2\nA,1\n", "line 2: linetype A1: bad length '-.2x5'\n", 1},
      {"*A1\nA,.5,,-.25\n", "line 2: linetype A1: empty length in the pattern\n", 0},
      {"*A1\nA,.5,\n", "line 2: linetype A1: empty length in the pattern\n", 0},
      {"*A1\nA\n", "line 2: linetype A1: pattern has no lengths\n", 0},
      {"*A1\nB,1\n", "line 1: linetype A1 has no pattern line\n"
                     "line 2: header '*NAME,description' or pattern 'A,...' expected, found "
                     "'B,1'\n", 0},
      {"*A1\nA,1,[\"T\",S=.1\n", "line 2: linetype A1: '[' without a closing ']'\n", 0},
      {"*A1\nA,1,[\"T],-1\n", "line 2: linetype A1: '[' without a closing ']'\n", 0},
      {"*A1\nA,[\"T\"],1\n", "line 2: linetype A1: text or shape element before the first length\n", 0},
      {"*A1\nA,1,[\"T\",S=x]\n", "line 2: linetype A1: bad number 'x' for S=\n", 0},
      {"*A1\nA,1,[\"T\",R=1,A=2]\n", "line 2: linetype A1: more than one rotation (R=, A=, U=) in [ ]\n", 0},
      {"*A1\nA,1,[\"T\",X=1,X=2]\n", "line 2: linetype A1: X= given twice in [ ]\n", 0},
      {"*A1\nA,1,[\"T\",STD,Q=1]\n", "line 2: linetype A1: unexpected field 'Q=1' in [ ]\n", 0},
      {"*A1\nA,1,[SHP]\n", "line 2: linetype A1: shape SHP has no shape file\n", 0},
      {"*A1\nA,1,[]\n", "line 2: linetype A1: text or shape name missing in [ ]\n", 0},
      {"*A1\nA,1,[\"T\"] -1\n", "line 2: linetype A1: ',' expected after ']'\n", 0},
      {"*A1\nA,1,[\"T\",R=5q]\n", "line 2: linetype A1: bad number '5q' for R=\n", 0},
  };
  for (const BadLin& c : cases) {
    const LinFile f = parseLinFile(c.text);
    EXPECT_EQ(errorsOf(f), c.errors) << c.text;
    EXPECT_EQ(f.linetypes.size(), c.linetypes) << c.text;
  }
}

TEST(LinFile, ReadsTheSampleFile) {
  std::ifstream in(testsupport::sourceDir() / "tests/host/io/data/geology.lin", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const LinFile f = parseLinFile(text.str());
  ASSERT_TRUE(f.ok()) << errorsOf(f);
  ASSERT_EQ(f.linetypes.size(), 4u);
  const auto* fault = f.find("fault");
  ASSERT_NE(fault, nullptr);
  EXPECT_EQ(fault->description, "断层线 —— F —— F ——");
  ASSERT_EQ(fault->complex.size(), 1u);
  EXPECT_EQ(fault->complex[0].text, "F");
  EXPECT_EQ(fault->complex[0].style, "STANDARD");
  EXPECT_DOUBLE_EQ(fault->complex[0].yOffset, -0.05);
  const auto* water = f.find("地下水位线");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->complex.at(0).text, "水");
  EXPECT_EQ(water->dashes.size(), 3u);
}
