#include "host/gi/textstyle.h"

#include <gtest/gtest.h>

#include <string>

#include "host/gi/recorder.h"
#include "host/gi/textcodes.h"

namespace {

AcGiTextStyle styleOf(double size, double xScale) {
  AcGiTextStyle s;
  s.setTextSize(size);
  s.setXScale(xScale);
  return s;
}

struct WidthCase {
  const char* name;
  const char* text;
  int length;
  bool raw;
  double ems;  // expected width in text sizes at x scale 1
};

const WidthCase kWidths[] = {
    {"single-byte", "ABC", -1, false, 1.8},
    {"double-byte", "图框", -1, false, 2.0},
    {"mixed", "A图", -1, false, 1.6},
    {"cut by length", "ABCDEF", 2, false, 1.2},
    {"length past the end", "AB", 10, false, 1.2},
    {"degree code shows one double-byte sign", "30%%d", -1, false, 2.2},
    {"raw text counts the code as typed", "30%%d", -1, true, 3.0},
    {"underline switch shows nothing", "%%uAB%%u", -1, false, 1.2},
    {"empty", "", -1, false, 0.0},
};

// Every byte one text size wide; fonts named "missing" do not load.
class ByteMeasurer final : public host::gi::TextMeasurer {
 public:
  int load(const AcGiTextStyle& s) const override {
    return std::string(s.fileName()) == "missing" ? 0 : 7;
  }
  AcGePoint2d measure(const AcGiTextStyle& s, std::string_view text) const override {
    return {static_cast<double>(text.size()) * s.textSize(), 2 * s.textSize()};
  }
};

}  // namespace

TEST(TextStyle, FixedMetrics) {
  for (const WidthCase& c : kWidths) {
    SCOPED_TRACE(c.name);
    const AcGePoint2d box = styleOf(2.0, 0.5).extents(c.text, false, c.length, c.raw);
    EXPECT_NEAR(box.x, c.ems * 2.0 * 0.5, 1e-12);
    EXPECT_NEAR(box.y, c.ems > 0 ? 2.0 : 0.0, 1e-12);
  }
  const AcGePoint2d none = styleOf(2.0, 1.0).extents(nullptr);
  EXPECT_EQ(none.x, 0.0);
  EXPECT_EQ(none.y, 0.0);
}

TEST(TextStyle, FontFieldsAndLoading) {
  AcGiTextStyle s;
  EXPECT_STREQ(s.fileName(), "");
  EXPECT_DOUBLE_EQ(s.textSize(), 1.0);
  EXPECT_DOUBLE_EQ(s.xScale(), 1.0);
  s.setStyleName("HZ");
  s.setFileName("txt.shx");
  s.setBigFontFileName("hztxt.shx");
  s.setObliquingAngle(0.25);
  EXPECT_STREQ(s.styleName(), "HZ");
  EXPECT_STREQ(s.fileName(), "txt.shx");
  EXPECT_STREQ(s.bigFontFileName(), "hztxt.shx");
  EXPECT_DOUBLE_EQ(s.obliquingAngle(), 0.25);
  s.setBigFontFileName(nullptr);
  EXPECT_STREQ(s.bigFontFileName(), "");
  EXPECT_EQ(s.loadStyleRec(), 1);
}

TEST(TextStyle, AnInstalledMeasurerServesStylesAndTheRecorder) {
  const ByteMeasurer bytes;
  const host::gi::TextMeasurer* previous = host::gi::setTextMeasurer(&bytes);
  EXPECT_EQ(previous, &host::gi::fixedTextMetrics());

  AcGiTextStyle s = styleOf(3.0, 1.0);
  EXPECT_EQ(s.loadStyleRec(), 7);
  s.setFileName("missing");
  EXPECT_EQ(s.loadStyleRec(), 0);
  EXPECT_DOUBLE_EQ(s.extents("AB%%%").x, 9.0);  // "AB%" after expansion
  EXPECT_DOUBLE_EQ(s.extents("AB%%%").y, 6.0);

  host::gi::Recorder r;
  r.geometry().text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, "%%c20", -1, false, s);
  r.geometry().text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, "%%c20", 3, true, s);
  ASSERT_EQ(r.primitives().size(), 2u);
  EXPECT_EQ(r.primitives()[0].text, "Φ20");
  EXPECT_DOUBLE_EQ(r.primitives()[0].width, 4 * 3.0);
  EXPECT_EQ(r.primitives()[0].fontFile, "missing");
  EXPECT_EQ(r.primitives()[1].text, "%%c");
  EXPECT_DOUBLE_EQ(r.primitives()[1].width, 3 * 3.0);

  EXPECT_EQ(host::gi::setTextMeasurer(nullptr), &bytes);
  EXPECT_EQ(&host::gi::textMeasurer(), &host::gi::fixedTextMetrics());
}

TEST(TextCodes, Expansion) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"30%%d", "30°"},      {"%%D", "°"},          {"%%p0.5", "±0.5"},
      {"%%c100", "Φ100"},    {"5%%%", "5%"},        {"%%uAB%%U", "AB"},
      {"%%oX", "X"},         {"%%065B", "AB"},      {"%%x", "%%x"},
      {"%%", "%%"},          {"100%", "100%"},      {"%%256", "%%256"},
      {"%%06", "%%06"},      {"图%%d框", "图°框"},  {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(host::gi::expandTextCodes(c.in), c.out) << c.in;
}

TEST(TextCodes, DoubleByteCharactersAreNotSplit) {
  // 0x81 0x25 is not GBK, but a lead byte always takes the next byte with it, so the trail
  // byte '%' never starts a code.
  const std::string odd = std::string("\x81%%d", 4);
  EXPECT_EQ(host::gi::expandTextCodes(odd), odd);
  // A lead byte at the very end stays as it is.
  EXPECT_EQ(host::gi::expandTextCodes("A\xB0"), "A\xB0");
}
