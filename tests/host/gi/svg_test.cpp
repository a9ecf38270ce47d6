#include "host/gi/svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "host/ge/plane.h"
#include "host/gi/recorder.h"
#include "support/paths.h"
#include "tests/host/gi/gi_test_util.h"

using host::gi::Primitive;
using host::gi::Recorder;
using host::gi::SvgOptions;

namespace {
constexpr double kPi = std::numbers::pi;

// Attribute values of every element with the tag, in document order.
std::vector<std::string> attributes(const std::string& svg, const std::string& tag,
                                    const std::string& name) {
  std::vector<std::string> values;
  const std::regex element("<" + tag + "\\s[^>]*>");
  const std::regex attribute("\\s" + name + "=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element);
       it != std::sregex_iterator(); ++it) {
    std::smatch m;
    const std::string el = it->str();
    if (std::regex_search(el, m, attribute)) values.push_back(m[1]);
  }
  return values;
}

std::string first(const std::string& svg, const std::string& tag, const std::string& name) {
  const std::vector<std::string> all = attributes(svg, tag, name);
  return all.empty() ? std::string() : all.front();
}

std::vector<double> numbers(const std::string& s) {
  std::vector<double> out;
  const std::regex number("-?[0-9.]+(e[-+]?[0-9]+)?");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator();
       ++it)
    out.push_back(std::stod(it->str()));
  return out;
}

// Parses the document with Python's XML parser; true when it is well-formed.
bool wellFormed(const std::string& svg) {
  testsupport::TempDir dir;
  const std::string file = (dir / "view.svg").string();
  std::ofstream(file, std::ios::binary) << svg;
  const std::string cmd =
      "python3 -c \"import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])\" '" + file +
      "' 2>/dev/null";
  return std::system(cmd.c_str()) == 0;
}

// The centre and the midpoint of an SVG arc "M x1,y1 A r r 0 fA fS x2,y2", computed the way
// SVG renderers resolve the flags (implementation notes, endpoint to centre).
struct SvgArc {
  double cx, cy, midX, midY;
};

SvgArc resolve(const std::string& d) {
  double x1, y1, r, rr, rot, x2, y2;
  int fa, fs;
  EXPECT_EQ(std::sscanf(d.c_str(), "M %lf,%lf A %lf %lf %lf %d %d %lf,%lf", &x1, &y1, &r, &rr, &rot,
                        &fa, &fs, &x2, &y2),
            9)
      << d;
  const double hx = (x1 - x2) / 2, hy = (y1 - y2) / 2;
  const double k2 = (r * r - hx * hx - hy * hy) / (hx * hx + hy * hy);
  const double k = (fa != fs ? 1.0 : -1.0) * std::sqrt(std::max(0.0, k2));
  SvgArc a;
  a.cx = k * hy + (x1 + x2) / 2;
  a.cy = -k * hx + (y1 + y2) / 2;
  const double t1 = std::atan2(y1 - a.cy, x1 - a.cx);
  double dt = std::atan2(y2 - a.cy, x2 - a.cx) - t1;
  if (fs == 1 && dt < 0) dt += 2 * kPi;
  if (fs == 0 && dt > 0) dt -= 2 * kPi;
  a.midX = a.cx + r * std::cos(t1 + dt / 2);
  a.midY = a.cy + r * std::sin(t1 + dt / 2);
  return a;
}

SvgOptions noMargin() {
  SvgOptions o;
  o.margin = 0.0;
  return o;
}
}  // namespace

TEST(Svg, EveryKindMakesAWellFormedDocument) {
  Recorder r;
  AcGiWorldGeometry& g = r.geometry();
  const AcGePoint3d pts[] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};
  g.polyline(3, pts);
  r.subEntityTraits().setFillType(kAcGiFillAlways);
  g.polygon(3, pts);
  g.circle({3, 3, 0}, 1.0, AcGeVector3d::kZAxis);
  g.circle({3, 3, 0}, 1.0, AcGeVector3d(1, 1, 1));
  for (AcGiArcType t : {kAcGiArcSimple, kAcGiArcSector, kAcGiArcChord})
    g.circularArc({5, 5, 0}, 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 4.0, t);
  g.circularArc({5, 5, 0}, 2.0, AcGeVector3d::kYAxis, AcGeVector3d::kXAxis, 2.0, kAcGiArcSector);
  g.circularArc({5, 5, 0}, 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2 * kPi);
  g.text({0, 8, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.7, 0.2,
         "图框 <A&B> \"q\" 'a' \x01");
  const AcGePoint3d dot[] = {{1, 1, 0}};
  g.polyline(1, dot);

  SvgOptions options;
  options.fontFamily = "A \"quoted\" & <odd> font";
  const std::string svg = host::gi::writeSvg(r.primitives(), options);
  EXPECT_TRUE(wellFormed(svg)) << svg;
  EXPECT_TRUE(wellFormed(host::gi::writeSvg({})));
  EXPECT_FALSE(wellFormed(svg + "<"));  // the check itself can fail
}

TEST(Svg, YAxisIsFlippedAndTheViewBoxFitsTheDrawing) {
  Recorder r;
  const AcGePoint3d pts[] = {{0, 0, 0}, {10, 5, 0}};
  r.geometry().polyline(2, pts);
  const std::string svg = host::gi::writeSvg(r.primitives(), noMargin());
  EXPECT_EQ(first(svg, "polyline", "points"), "0,0 10,-5");
  EXPECT_EQ(first(svg, "svg", "viewBox"), "0 -5 10 5");
  EXPECT_EQ(first(svg, "svg", "width"), "1200");
  EXPECT_EQ(first(svg, "svg", "height"), "600");
  // A hairline of one pixel: 10 units drawn 1200 pixels wide.
  EXPECT_EQ(first(svg, "polyline", "stroke-width"), "0.008333333333");

  SvgOptions margin;
  margin.margin = 0.1;
  EXPECT_EQ(first(host::gi::writeSvg(r.primitives(), margin), "svg", "viewBox"), "-1 -6 12 7");

  SvgOptions window = noMargin();
  window.window = AcDbExtents({-100, -100, 0}, {100, 0, 0});
  EXPECT_EQ(first(host::gi::writeSvg(r.primitives(), window), "svg", "viewBox"), "-100 0 200 100");

  // A drawing without area still gets a square view about it.
  Recorder line;
  const AcGePoint3d flat[] = {{0, 2, 0}, {4, 2, 0}};
  line.geometry().polyline(2, flat);
  EXPECT_EQ(first(host::gi::writeSvg(line.primitives(), noMargin()), "svg", "viewBox"),
            "0 -4 4 4");
}

TEST(Svg, ArcsTurnTheWayTheyDoInTheWorld) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
    double startDeg, sweepDeg;
  };
  const Case cases[] = {
      {"counter-clockwise minor", {0, 0, 1}, 10, 80},
      {"counter-clockwise major", {0, 0, 1}, 200, 250},
      {"clockwise minor", {0, 0, -1}, 30, 60},
      {"clockwise major", {0, 0, -1}, 300, 300},
      {"over the angle zero", {0, 0, 1}, 350, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;
    const double s = c.startDeg * kPi / 180;
    const AcGePoint3d center(4, 7, 0);
    r.geometry().circularArc(center, 3.0, c.normal, AcGeVector3d(std::cos(s), std::sin(s), 0),
                             c.sweepDeg * kPi / 180);
    const Primitive& p = r.primitives().at(0);
    const std::string d = first(host::gi::writeSvg(r.primitives()), "path", "d");
    const SvgArc a = resolve(d);
    EXPECT_NEAR(a.cx, center.x, 1e-6) << d;
    EXPECT_NEAR(a.cy, -center.y, 1e-6) << d;
    const AcGePoint3d mid = p.pointAt(p.sweep / 2);
    EXPECT_NEAR(a.midX, mid.x, 1e-6) << d;
    EXPECT_NEAR(a.midY, -mid.y, 1e-6) << d;
  }
}

TEST(Svg, FlagsOfAQuarterArc) {
  Recorder r;
  r.geometry().circularArc({0, 0, 0}, 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi / 2);
  r.geometry().circularArc({0, 0, 0}, 1.0, {0, 0, -1}, AcGeVector3d::kXAxis, kPi / 2);
  const std::vector<std::string> d = attributes(host::gi::writeSvg(r.primitives()), "path", "d");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0], "M 1,0 A 1 1 0 0 0 0,-1");
  EXPECT_EQ(d[1], "M 1,0 A 1 1 0 0 1 0,1");
}

TEST(Svg, FullTurnArcIsTwoHalves) {
  Recorder r;
  r.subEntityTraits().setFillType(kAcGiFillAlways);
  r.geometry().circularArc({0, 0, 0}, 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2 * kPi,
                           kAcGiArcChord);
  const std::string svg = host::gi::writeSvg(r.primitives());
  EXPECT_EQ(first(svg, "path", "d"), "M 1,0 A 1 1 0 0 0 -1,0 A 1 1 0 0 0 1,0 Z");
  EXPECT_EQ(first(svg, "path", "fill"), "#000000");
}

TEST(Svg, GbkTextBecomesEscapedUtf8OnTheTextsAxes) {
  Recorder r;
  r.subEntityTraits().setColor(1);
  r.geometry().text({5, 6, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, 2.0, 1.0, 0.0,
                    "图框 A&B<1>");
  const std::string svg = host::gi::writeSvg(r.primitives());
  EXPECT_NE(svg.find(gitest::utf8(u8">图框 A&amp;B&lt;1&gt;</text>")), std::string::npos) << svg;
  EXPECT_EQ(first(svg, "text", "font-size"), "2");
  EXPECT_EQ(first(svg, "text", "font-family"), "WenQuanYi Micro Hei, sans-serif");
  EXPECT_EQ(first(svg, "text", "fill"), "#ff0000");
  // Fixed metrics: two double-byte characters and seven single-byte ones at height 2.
  EXPECT_EQ(first(svg, "text", "textLength"), "12.4");

  // Glyph space (x along the text, y down) mapped by the transform lands on the world's axes.
  const std::vector<double> m = numbers(first(svg, "text", "transform"));
  ASSERT_EQ(m.size(), 6u);
  auto map = [&](double gx, double gy) {
    return AcGePoint3d(m[0] * gx + m[2] * gy + m[4], -(m[1] * gx + m[3] * gy + m[5]), 0);
  };
  gitest::expectPointNear(map(0, 0), {5, 6, 0});
  gitest::expectPointNear(map(1, 0), {5, 7, 0});   // along the direction, up the page
  gitest::expectPointNear(map(0, -1), {4, 6, 0});  // a glyph's top leans to the left
}

TEST(Svg, SlantedAndMirroredTextKeepTheirShape) {
  Recorder r;
  AcGiTextStyle s;
  s.setTextSize(1.0);
  s.setObliquingAngle(kPi / 4);
  r.geometry().pushModelTransform(
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)));
  r.geometry().text({1, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, "A", -1, false, s);
  const std::vector<double> m = numbers(first(host::gi::writeSvg(r.primitives()), "text",
                                              "transform"));
  ASSERT_EQ(m.size(), 6u);
  auto map = [&](double gx, double gy) {
    return AcGePoint3d(m[0] * gx + m[2] * gy + m[4], -(m[1] * gx + m[3] * gy + m[5]), 0);
  };
  // Mirrored in x: runs to the left; the top of a glyph leans along the text, to the left.
  gitest::expectPointNear(map(0, 0), {-1, 0, 0});
  gitest::expectPointNear(map(1, 0), {-2, 0, 0});
  gitest::expectPointNear(map(0, -1), {-2, 1, 0});
}

TEST(Svg, ColoursByIndexLayerAndBackground) {
  gitest::FakeIds ids;
  Recorder r;
  const AcGePoint3d pts[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  AcGiSubEntityTraits& t = r.subEntityTraits();
  for (Adesk::UInt16 c : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    t.setColor(c);
    r.geometry().polyline(3, pts);
  }
  t.setColor(256);
  t.setLayer(ids.id(0));
  r.geometry().polyline(3, pts);
  t.setColor(0);
  r.geometry().polyline(3, pts);
  t.setColor(3);
  t.setFillType(kAcGiFillAlways);
  r.geometry().polygon(3, pts);
  t.setFillType(kAcGiFillNever);
  r.geometry().polygon(3, pts);

  const std::vector<std::string> plain = attributes(host::gi::writeSvg(r.primitives()),
                                                    "polyline", "stroke");
  const std::vector<std::string> expected = {"#ff0000", "#ffff00", "#00ff00", "#00ffff",
                                             "#0000ff", "#ff00ff", "#000000", "#808080",
                                             "#c0c0c0", "#000000", "#000000"};
  EXPECT_EQ(plain, expected);

  SvgOptions o;
  o.darkBackground = true;
  o.resolveColor = [&](Adesk::UInt16 c, AcDbObjectId layer) -> Adesk::UInt16 {
    if (c == 256) return layer == ids.id(0) ? 5 : 1;
    return c == 0 ? 6 : c;
  };
  const std::string dark = host::gi::writeSvg(r.primitives(), o);
  const std::vector<std::string> resolved = attributes(dark, "polyline", "stroke");
  ASSERT_EQ(resolved.size(), 11u);
  EXPECT_EQ(resolved[6], "#ffffff");
  EXPECT_EQ(resolved[9], "#0000ff");
  EXPECT_EQ(resolved[10], "#ff00ff");
  EXPECT_EQ(first(dark, "rect", "fill"), "#000000");
  EXPECT_EQ(attributes(dark, "polygon", "fill"), (std::vector<std::string>{"#00ff00", "none"}));
}

TEST(Svg, CirclesInThePlaneAndSeenFromAbove) {
  Recorder r;
  r.geometry().circle({2, 3, 0}, 1.5, {0, 0, -1});
  r.geometry().circle({2, 3, 0}, 1.0, AcGeVector3d::kXAxis);  // seen edge-on: a vertical line
  const std::string svg = host::gi::writeSvg(r.primitives());
  EXPECT_EQ(first(svg, "circle", "cx"), "2");
  EXPECT_EQ(first(svg, "circle", "cy"), "-3");
  EXPECT_EQ(first(svg, "circle", "r"), "1.5");
  const std::vector<double> edge = numbers(first(svg, "path", "d"));
  ASSERT_FALSE(edge.empty());
  for (size_t i = 0; i < edge.size(); i += 2) {
    EXPECT_NEAR(edge[i], 2.0, 1e-9);
    EXPECT_LE(std::fabs(edge[i + 1] + 3.0), 1.0 + 1e-9);
  }
}
