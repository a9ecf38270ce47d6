// The symbols placed on section drawings: the cavern (ADDFKD), the elevation mark (ADDGC) and
// the retaining wall (ADDDP), run as a user runs them and read back from the drawing and the
// ini file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/db/arc.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/text.h"
#include "host/db/wipeout.h"
#include "host/ed/sysvars.h"
#include "support/session_fixture.h"
#include "symbols/section_symbol_geometry.h"
#include "symbols_support.h"
#include "toolkit/geometry.h"

namespace {

using testsupport::ModuleSession;
using namespace symtest;

// The id comes first in the text, so dialog(s, 1008, "ok") queues "1008 ok". Cavern tests use
// dialog 1008, elevation mark tests 1011.
void dialog(host::Session& s, unsigned id, const std::string& action) {
  s.input().push({host::ed::InputItem::Kind::kDialog, std::to_string(id) + " " + action});
}
// A sample is a cursor position during the drag. The point that ends the drag is pushed afterwards
// as text.
void drag(host::Session& s, const std::string& sample) {
  s.input().push({host::ed::InputItem::Kind::kDragSample, sample});
}

// A key that was never written comes back as an empty string, which the cancel tests rely on.
std::string drawIni(ModuleSession& s, const char* section, const char* key) {
  return testsupport::iniValue(s.ini("Draw.ini"), section, key);
}

std::vector<std::string> messageBoxes(ModuleSession& s) {
  std::vector<std::string> out;
  for (const auto& box : s.session().transcript().messageBoxes()) out.push_back(box.text);
  return out;
}

struct TextSeen {
  std::string text;
  double x, y, height;
};
// The texts come in the order of entitiesOf, and the tests index into it: for a cavern the lower
// label is first, the upper one second.
std::vector<TextSeen> texts() {
  std::vector<TextSeen> out;
  for (AcDbObjectId id : entitiesOf("AcDbText")) {
    AcDbText* t = nullptr;
    EXPECT_EQ(acdbOpenObject(t, id, AcDb::kForRead), Acad::eOk);
    out.push_back({t->textStringConst(), t->position().x, t->position().y, t->height()});
    t->close();
  }
  return out;
}

struct LineSeen {
  AcGePoint3d start, end;
  std::string layer;
  int colour;
};
std::vector<LineSeen> lines() {
  std::vector<LineSeen> out;
  for (AcDbObjectId id : entitiesOf("AcDbLine")) {
    AcDbLine* l = nullptr;
    EXPECT_EQ(acdbOpenObject(l, id, AcDb::kForRead), Acad::eOk);
    // The returned name belongs to the caller. push_back copies it into a std::string, so it can
    // be freed on the next line.
    char* layer = l->layer();
    out.push_back({l->startPoint(), l->endPoint(), layer, l->colorIndex()});
    acutDelString(layer);
    l->close();
  }
  return out;
}

// ---- Cavern ----

// A cavern's arch rises 0.52 - sqrt(0.52² - 0.25) = 0.3771714 widths above its walls.
TEST(CavernShape, RadiusRiseAndWallHeightByHand) {
  // The radius is 0.52 widths, and the wall gets what the arch leaves of the height. For 40 by 30
  // the radius is 20.8, the rise 20.8 - sqrt(20.8² - 20²) = 15.087 and the wall 14.913. A negative
  // wall height is returned as it is, and refusing it is left to the caller.
  struct Case {
    double width, height, radius, wallHeight;
  } cases[] = {
      {40, 30, 20.8, 30 - 20.8 + std::sqrt(32.64)},  // about 14.913
      {4, 3, 2.08, 3 - 2.08 + std::sqrt(0.3264)},    // about 1.4913
      {20, 30, 10.4, 30 - 10.4 + std::sqrt(8.16)},   // about 22.457
      {10, 3.7717, 5.2, 0.0},                        // the lowest cavern of that width
      {10, 3, 5.2, -0.7717},                         // too low: refused by ADDFKD
  };
  for (const Case& c : cases) {
    const CavernShape shape = cavernShape(c.width, c.height);
    EXPECT_NEAR(shape.radius, c.radius, 1e-9) << c.width;
    EXPECT_NEAR(shape.wallHeight, c.wallHeight, 1e-4) << c.width << " " << c.height;
    EXPECT_NEAR(shape.rise, 0.3771714 * c.width, 1e-5) << c.width;
  }
}

void fillCavern(ModuleSession& s, const char* floor, const char* width, const char* height,
                bool automatic = false) {
  // The check box is set before the fields and "ok" goes last, since it closes the dialog if the
  // values are accepted.
  if (automatic) dialog(s.session(), 1008, "check 2314 1");
  dialog(s.session(), 1008, std::string("set 2312 ") + floor);
  dialog(s.session(), 1008, std::string("set 2313 ") + width);
  dialog(s.session(), 1008, std::string("set 2318 ") + height);
  dialog(s.session(), 1008, "ok");
}

// Left wall, floor, arc and rule: the symbol's extent after the drag.
struct CavernSeen {
  double left, floor, wallTop, radius, top;
};
// Expects the left wall to be the first line, running up from the floor, and one arc whose highest
// point is its centre plus the radius. Missing entities leave zeros in the result, so the caller's
// comparisons fail instead of an index running out of range.
CavernSeen cavernSeen() {
  CavernSeen c{};
  std::vector<LineSeen> ls = lines();
  EXPECT_EQ(ls.size(), 2u);
  if (ls.empty()) return c;
  c.left = ls[0].start.x;
  c.floor = ls[0].start.y;
  c.wallTop = ls[0].end.y;
  std::vector<AcDbObjectId> arcs = entitiesOf("AcDbArc");
  EXPECT_EQ(arcs.size(), 1u);
  if (arcs.empty()) return c;
  AcDbArc* arc = nullptr;
  EXPECT_EQ(acdbOpenObject(arc, arcs[0], AcDb::kForRead), Acad::eOk);
  c.radius = arc->radius();
  c.top = arc->center().y + arc->radius();
  arc->close();
  return c;
}

TEST(Cavern, DrawnToTheScalesWithItsFloorLockedAtTheFloorElevation) {
  ModuleSession s;
  // At a scale of 100 a metre is 1000 / 100 = 10 drawing units: the width of 4 becomes 40, the
  // height of 3 becomes 30 and the floor at -5 lies at y -50.
  writeKrDict(100, 100, 0, 0);
  fillCavern(s, "-5", "4", "3", true);
  drag(s.session(), "30,40");
  s.session().input().pushText("70,80");
  ASSERT_TRUE(s.run("ADDFKD"));
  const CavernSeen c = cavernSeen();
  EXPECT_NEAR(c.left, 70, 1e-4);
  // The drop point supplies only the x of 70. Its y of 80 is overruled by the floor elevation.
  EXPECT_NEAR(c.floor, -50, 1e-4);
  EXPECT_NEAR(c.wallTop - c.floor, 30 - 20.8 + std::sqrt(32.64), 1e-4);
  EXPECT_NEAR(c.radius, 20.8, 1e-9);
  EXPECT_NEAR(c.top - c.floor, 30, 1e-9);
  for (const LineSeen& l : lines()) {
    EXPECT_EQ(l.layer, "FKD_LAYER");
    EXPECT_EQ(l.colour, 1);
  }
  // Floor elevation under the rule, the height above it, at the dialog's text height.
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "-5.00");
  EXPECT_EQ(t[1].text, "3.00");
  EXPECT_DOUBLE_EQ(t[0].height, 1.5);
  EXPECT_LT(t[0].y, t[1].y);
  // The layer was current only while the symbol was built.
  EXPECT_EQ(working()->clayer(), layer("0"));
  // The ini gets values with two decimals, whatever was typed: "-5" is stored as "-5.00".
  EXPECT_EQ(drawIni(s, "FKD", "DIBG"), "-5.00");
  EXPECT_EQ(drawIni(s, "FKD", "DIKD"), "4.00");
  EXPECT_EQ(drawIni(s, "FKD", "DONGG"), "3.00");
  EXPECT_EQ(drawIni(s, "FKD", "ZIG"), "1.50");
  EXPECT_EQ(drawIni(s, "FKD", "ZDBG"), "1");
  EXPECT_EQ(drawIni(s, "FKD", "SRDG"), "0");
}

struct FallbackCase {
  const char* name;
  bool dictionary;  // KR_DICT with a scale of 0 counts as missing
};

class CavernWithoutReference : public testing::TestWithParam<FallbackCase> {};

// Without a usable scale a metre is one drawing unit, so the radius is 0.52 * 4 = 2.08. The floor
// then follows the drop point to y 20, as there is no reference that could turn -5 into a height.
TEST_P(CavernWithoutReference, UsesMetresAsDrawingUnitsAndDragsFreely) {
  ModuleSession s;
  if (GetParam().dictionary) writeKrDict(0, 100, 0, 0);
  fillCavern(s, "-5", "4", "3", true);
  s.session().input().pushText("10,20");
  ASSERT_TRUE(s.run("ADDFKD"));
  const CavernSeen c = cavernSeen();
  EXPECT_NEAR(c.floor, 20, 1e-4);
  EXPECT_NEAR(c.radius, 2.08, 1e-6);
  EXPECT_NEAR(c.top - c.floor, 3, 1e-6);
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[0].height, 0.4, 1e-9);
  // The wedge is as large as the text.
  std::vector<AcDbObjectId> plines = entitiesOf("AcDbPolyline");
  ASSERT_EQ(plines.size(), 2u);
  // The wedge is the second polyline. It widens to 0.4 like the text height and is half as high,
  // 0.2.
  std::vector<Vertex> wedge = verticesOf(plines[1]);
  ASSERT_EQ(wedge.size(), 2u);
  EXPECT_NEAR(wedge[0].endWidth, 0.4, 1e-9);
  EXPECT_NEAR(wedge[1].y - wedge[0].y, 0.2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(All, CavernWithoutReference,
                         testing::Values(FallbackCase{"NoDictionary", false},
                                         FallbackCase{"ZeroScale", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cavern, TheUpperLabelShowsTheRoofElevationWhenTheRoofIsGiven) {
  ModuleSession s;
  // The radio button switches from a typed height to a typed roof elevation. The height is then
  // 14.5 - 10 = 4.5, and with the floor dropped at y 0 the top lies at 4.5.
  dialog(s.session(), 1008, "radio 2317");
  dialog(s.session(), 1008, "set 2312 10");
  dialog(s.session(), 1008, "set 2313 4");
  dialog(s.session(), 1008, "set 2311 14.5");
  dialog(s.session(), 1008, "ok");
  s.session().input().pushText("0,0");
  ASSERT_TRUE(s.run("ADDFKD"));
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "10.00");
  EXPECT_EQ(t[1].text, "14.50");
  EXPECT_NEAR(cavernSeen().top, 4.5, 1e-6);
  EXPECT_EQ(drawIni(s, "FKD", "SRDG"), "1");
}

// Four OKs fail one after the other, on the width, the height, field 2315 and a roof at 4 below a
// floor at 5. Each bad value is put right before the next is tried, so each OK yields exactly one
// message, and their order is the order of the boxes.
TEST(Cavern, RefusedFieldsKeepTheDialogOpenAndCancelWritesNothing) {
  ModuleSession s;
  dialog(s.session(), 1008, "set 2313 0");
  dialog(s.session(), 1008, "ok");
  dialog(s.session(), 1008, "set 2313 4");
  dialog(s.session(), 1008, "set 2318 0");
  dialog(s.session(), 1008, "ok");
  dialog(s.session(), 1008, "set 2318 3");
  dialog(s.session(), 1008, "set 2315 11");
  dialog(s.session(), 1008, "ok");
  dialog(s.session(), 1008, "radio 2317");
  dialog(s.session(), 1008, "set 2315 2");
  dialog(s.session(), 1008, "set 2312 5");
  dialog(s.session(), 1008, "set 2311 4");
  dialog(s.session(), 1008, "ok");
  dialog(s.session(), 1008, "cancel");
  ASSERT_TRUE(s.run("ADDFKD"));
  std::vector<std::string> boxes = messageBoxes(s);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], "洞宽不能小于0!");
  EXPECT_EQ(boxes[1], "洞高不能小于0!");
  EXPECT_EQ(boxes[3], "顶高程不能小于底高程!");
  EXPECT_TRUE(entitiesOf("AcDbLine").empty());
  // The key is still missing, so neither a refused OK nor the cancel stored the values typed so
  // far.
  EXPECT_EQ(drawIni(s, "FKD", "DIKD"), "");
}

// The dialog accepts both numbers, as each is valid alone. Together they fail: the arch rises
// 0.377 * 10 = 3.77, more than the height of 3, and the wall height would be negative.
TEST(Cavern, ALowWideCavernIsRefusedBeforeAnythingIsDrawn) {
  ModuleSession s;
  // 10 wide needs a height of 3.77 for its arch.
  fillCavern(s, "0", "10", "3");
  s.session().input().pushText("0,0");
  ASSERT_TRUE(s.run("ADDFKD"));
  std::vector<std::string> boxes = messageBoxes(s);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "洞高过小,容不下此洞宽的拱顶!");
  EXPECT_TRUE(entitiesOf("AcDbLine").empty());
  EXPECT_TRUE(entitiesOf("AcDbArc").empty());
  // The refusal has to leave the current layer as it was, just like a finished command.
  EXPECT_EQ(working()->clayer(), layer("0"));
}

// ---- Elevation mark ----

void fillMark(ModuleSession& s, const std::vector<std::string>& actions) {
  // Actions keep their order in the queue, so a "radio" that selects a mode belongs before the
  // "set" of that mode's field.
  for (const std::string& a : actions) dialog(s.session(), 1011, a);
  dialog(s.session(), 1011, "ok");
}

TEST(ElevationMark, WithoutTheReferenceTheTypedElevationDragsFreely) {
  ModuleSession s;
  dialog(s.session(), 1011, "dump");
  fillMark(s, {"set 2323 95.5", "set 2321 孔口 标高"});
  drag(s.session(), "5,5");
  s.session().input().pushText("40,30");
  ASSERT_TRUE(s.run("ADDGC"));
  // Reading an elevation from the drawing needs the reference, so this mode is disabled and the
  // typed elevation is the one selected.
  EXPECT_NE(s.commandLine().find("control 2319: auto radio button \"自动标高程\" check 0 disabled"),
            std::string::npos);
  EXPECT_NE(s.commandLine().find("control 2318: auto radio button \"输入绝对高程\" check 1"),
            std::string::npos);
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "孔口 标高95.500m");
  // Tip at the drop point: the label at (x - H, y + H + 0.3 t) with H 3 and t 2.5.
  EXPECT_NEAR(t[0].x, 37, 1e-4);
  EXPECT_NEAR(t[0].y, 33.75, 1e-4);
  // The space in the prefix is stored as "!" in the ini, while the label in the drawing keeps the
  // space.
  EXPECT_EQ(drawIni(s, "GCBZ", "GCWZ"), "孔口!标高");
  EXPECT_EQ(drawIni(s, "GCBZ", "GCFS"), "2");
  EXPECT_EQ(drawIni(s, "GCBZ", "JDGC"), "95.50");
  EXPECT_EQ(drawIni(s, "GCBZ", "FHGD"), "3.0");
}

// The tip's drawing y = e1 + (elevation - e2) * 1000 / s2, whatever the cursor's height.
TEST(ElevationMark, TypedElevationsLockTheTipAtTheirHeight) {
  struct Case {
    int s2;
    double e1, e2;
    const char* mode;
    const char* field;
    const char* value;
    double zero, tipY;
    const char* label;
  } cases[] = {
      {200, 0, 100, "2318", "2323", "95.5", 0, -22.5, "95.500m"},
      {100, 50, 10, "2318", "2323", "12", 0, 70, "12.000m"},
      {500, 100, 20, "2317", "2322", "2.5", 22.5, 110, "25.000m"},  // ±0.000 at 22.5 m
  };
  // By hand: 0 + (95.5 - 100) * 5 = -22.5, then 50 + (12 - 10) * 10 = 70. The third value is
  // relative to the zero level: 22.5 + 2.5 = 25 m, so 100 + (25 - 20) * 2 = 110.
  for (const Case& c : cases) {
    ModuleSession s;
    writeKrDict(100, c.s2, c.e1, c.e2);
    // The zero level has to be in the ini before the command starts. Only the third case, whose
    // mode is relative, adds it to the typed value.
    testsupport::writeIniValue(s.ini("Draw.ini"), "BASE", "ZEROGAOCHENG",
                               std::to_string(c.zero).c_str());
    fillMark(s, {std::string("radio ") + c.mode, std::string("set ") + c.field + " " + c.value});
    // The heights 999 and -400 are far from each expected tip, so a tip that followed the cursor's
    // y would fail at once.
    drag(s.session(), "3,999");
    s.session().input().pushText("25,-400");
    ASSERT_TRUE(s.run("ADDGC"));
    std::vector<LineSeen> base = lines();
    ASSERT_EQ(base.size(), 1u);
    EXPECT_NEAR(base[0].start.y, c.tipY, 1e-4) << c.value;
    // The cursor still decides the x: the base line is centred on 25.
    EXPECT_NEAR((base[0].start.x + base[0].end.x) / 2, 25, 1e-4);
    std::vector<TextSeen> t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, c.label);
  }
}

TEST(ElevationMark, AutomaticModeReadsTheElevationAtTheDropPoint) {
  ModuleSession s;
  writeKrDict(100, 200, 0, 100);
  fillMark(s, {"radio 2319", "check 2330 1", "set 2321 地面"});
  // The elevation is worked out backwards from the drop point: 100 + (-22.5 - 0) * 200 / 1000 =
  // 95.5.
  s.session().input().pushText("10,-22.5");
  ASSERT_TRUE(s.run("ADDGC"));
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "地面95.500");
  EXPECT_NEAR(t[0].x, 7, 1e-4);
  EXPECT_NEAR(t[0].y, -22.5 + 3 + 0.75, 1e-4);
  // Filled: the tapering first segment makes the triangle solid.
  std::vector<AcDbObjectId> plines = entitiesOf("AcDbPolyline");
  ASSERT_EQ(plines.size(), 1u);
  std::vector<Vertex> v = verticesOf(plines[0]);
  ASSERT_EQ(v.size(), 3u);
  // The segment widens to 6, twice the symbol height of 3.
  EXPECT_DOUBLE_EQ(v[0].endWidth, 6.0);
  EXPECT_EQ(drawIni(s, "GCBZ", "FHTC"), "1");
}

TEST(ElevationMark, ALongPrefixComesBackWithoutAHalfCharacter) {
  ModuleSession s;
  // One ASCII letter and nine GB characters: 19 bytes, cut by the ini's buffer to 18.
  testsupport::writeIniValue(s.ini("Draw.ini"), "GCBZ", "GCWZ", "a地面高程点位说明文");
  testsupport::writeIniValue(s.ini("Draw.ini"), "GCBZ", "GCFS", "2");
  fillMark(s, {"set 2323 1"});
  s.session().input().pushText("0,0");
  ASSERT_TRUE(s.run("ADDGC"));
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 1u);
  // The cut at 18 bytes leaves "a", eight whole characters of two bytes and the first byte of the
  // ninth. That odd byte has to go, or it would join with the digit that follows it in the label.
  EXPECT_EQ(t[0].text, "a地面高程点位说明1.000m");
}

// The zero level typed as 7.25 must not reach the ini, although OK was pressed twice: both times
// another field was refused, first the symbol height of 0, then the text "abc".
TEST(ElevationMark, RefusedValuesLeaveTheIniAsItWasAfterCancel) {
  ModuleSession s;
  testsupport::writeIniValue(s.ini("Draw.ini"), "BASE", "ZEROGAOCHENG", "3.5");
  dialog(s.session(), 1011, "radio 2317");
  dialog(s.session(), 1011, "set 2328 7.25");
  dialog(s.session(), 1011, "set 2325 0");
  dialog(s.session(), 1011, "ok");
  dialog(s.session(), 1011, "set 2325 3");
  dialog(s.session(), 1011, "set 2322 abc");  // not a number: the field exchange refuses it
  dialog(s.session(), 1011, "ok");
  dialog(s.session(), 1011, "cancel");
  ASSERT_TRUE(s.run("ADDGC"));
  std::vector<std::string> boxes = messageBoxes(s);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "符号高度不能小于0!");
  EXPECT_EQ(drawIni(s, "BASE", "ZEROGAOCHENG"), "3.5");
  // No earlier run stored this key, so an empty value shows that the refused height of 0 was not
  // written either.
  EXPECT_EQ(drawIni(s, "GCBZ", "FHGD"), "");
  EXPECT_TRUE(texts().empty());
}

// The base line may be 0, unlike the symbol height. The label uses the zero level from the same
// dialog, 7.25 + 1 = 8.25, and the accepted OK stores that level for later runs.
TEST(ElevationMark, AZeroBaseLineIsAcceptedAndTheOkWritesTheZeroLevel) {
  ModuleSession s;
  fillMark(s, {"radio 2317", "set 2320 0", "set 2328 7.25", "set 2322 1"});
  s.session().input().pushText("0,0");
  ASSERT_TRUE(s.run("ADDGC"));
  EXPECT_TRUE(messageBoxes(s).empty());
  EXPECT_EQ(drawIni(s, "BASE", "ZEROGAOCHENG"), "7.25");
  std::vector<TextSeen> t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "8.250m");
  EXPECT_EQ(drawIni(s, "GCBZ", "DIXC"), "0.00");
}

// ---- Retaining wall ----

bool segmentsCross(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                   const AcGePoint2d& d) {
  // Each signed area tells on which side of one segment an end of the other lies. The segments
  // cross only if both pairs lie on opposite sides by more than 1e-9, so touching ends and
  // segments on one line don't count.
  const double d1 = SignedArea2(a.x, a.y, b.x, b.y, c.x, c.y);
  const double d2 = SignedArea2(a.x, a.y, b.x, b.y, d.x, d.y);
  const double d3 = SignedArea2(c.x, c.y, d.x, d.y, a.x, a.y);
  const double d4 = SignedArea2(c.x, c.y, d.x, d.y, b.x, b.y);
  return ((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) &&
         ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9));
}

// Treats the points as a closed outline and compares each edge with those that don't adjoin it,
// hence the start at i + 2.
bool selfCrossing(const std::vector<AcGePoint2d>& p) {
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      // The first and the last edge share point 0 through the closing of the outline, so they are
      // neighbours as well.
      if (i == 0 && j == n - 1) continue;
      if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
    }
  return false;
}

std::vector<AcGePoint2d> points(const std::vector<std::pair<double, double>>& xy) {
  std::vector<AcGePoint2d> out;
  for (auto [x, y] : xy) out.emplace_back(x, y);
  return out;
}

TEST(RetainingWallOutline, FollowsTheGroundLineWhereverItTurns) {
  const WallRect r{10, 0, 30, 20};
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> ground;
    AcGePoint2d first, second;
    std::vector<std::pair<double, double>> outline;
  } cases[] = {
      {"LeftToRight", {{0, 5}, {20, 10}, {40, 15}}, {10, 7.5}, {30, 12.5},
       {{20, 10}, {30, 12.5}, {30, 7.5}, {10, 7.5}}},
      {"RightToLeft", {{40, 15}, {20, 10}, {0, 5}}, {30, 12.5}, {10, 7.5},
       {{20, 10}, {10, 7.5}, {30, 7.5}, {30, 12.5}}},
      {"NoVertexInside", {{0, 5}, {40, 15}}, {10, 7.5}, {30, 12.5},
       {{30, 12.5}, {30, 7.5}, {10, 7.5}}},
      {"LeftHigher", {{0, 15}, {40, 5}}, {10, 12.5}, {30, 7.5},
       {{30, 7.5}, {10, 7.5}, {10, 12.5}}},
      // Starts leftwards outside, then turns and crosses the rectangle left to right.
      {"TurnsBeforeTheRectangle", {{5, 4}, {0, 6}, {15, 10}, {25, 12}, {40, 14}},
       {10, 26.0 / 3}, {30, 38.0 / 3},
       {{15, 10}, {25, 12}, {30, 38.0 / 3}, {30, 26.0 / 3}, {10, 26.0 / 3}}},
      // Runs right into the top edge, turns left inside and leaves through the left side.
      {"TurnsBackInside", {{24, 30}, {26, 22}, {22, 16}, {16, 14}, {0, 10}}, {74.0 / 3, 20},
       {10, 12.5}, {{22, 16}, {16, 14}, {10, 12.5}, {74.0 / 3, 12.5}, {74.0 / 3, 20}}},
  };
  // The outline takes the ground vertices inside the rectangle, then the second crossing, a corner
  // and the first crossing. The corner lies straight below the higher crossing, level with the
  // lower one: crossings at (10,7.5) and (30,12.5) give (30,7.5). When the line runs the other
  // way, the order of the points turns with it.
  for (const Case& c : cases) {
    const std::vector<AcGePoint2d> outline =
        retainingWallOutline(points(c.ground), false, r, c.first, c.second);
    EXPECT_EQ(outline, points(c.outline)) << c.name;
    EXPECT_FALSE(selfCrossing(outline)) << c.name;
  }
}

TEST(RetainingWallOutline, SubdividesEachEdgeIntoEightParts) {
  const std::vector<AcGePoint2d> out = subdivideOutline(points({{0, 0}, {8, 0}, {8, 8}}), 8);
  // The closing edge is divided too, so three edges give 3 * 8 = 24 points. An edge contributes
  // its start but not its end, which opens the next edge, so no corner appears twice.
  ASSERT_EQ(out.size(), 24u);
  EXPECT_EQ(out[1], AcGePoint2d(1, 0));
  EXPECT_EQ(out[8], AcGePoint2d(8, 0));
  EXPECT_EQ(out[23], AcGePoint2d(1, 1));
}

// The two points are opposite corners of the rectangle, given in the order in which the command
// asks for them.
void pickRectangle(ModuleSession& s, const char* p1, const char* p2) {
  s.session().input().pushText(p1);
  s.session().input().pushText(p2);
}

TEST(RetainingWall, MasksAndHatchesTheWallBodyAndLeavesTheGroundLine) {
  ModuleSession s;
  // The layer has to exist before the polyline is put on it, and it is what marks the polyline as
  // a ground line for the command.
  layer("TaLVO_DiMianXian");
  const AcDbObjectId ground =
      addPolyline({{0, 100}, {30, 101}, {38, 108}, {50, 112}}, "TaLVO_DiMianXian");
  // The rectangle covers x 34 to 45 and holds the vertex (38,108). The ground enters at y 101 + 4
  // * 7 / 8 = 104.5 and leaves at about 110.33, so the corner is (45,104.5).
  pickRectangle(s, "34,95", "45,120");
  ASSERT_TRUE(s.run("ADDDP"));
  EXPECT_TRUE(messageBoxes(s).empty());
  EXPECT_NE(s.commandLine().find("正在绘制挡土墙..."), std::string::npos);
  ASSERT_EQ(entitiesOf("AcDbWipeout").size(), 1u);
  std::vector<AcDbObjectId> hatches = entitiesOf("AcDbHatch");
  ASSERT_EQ(hatches.size(), 1u);
  AcDbHatch* h = nullptr;
  ASSERT_EQ(acdbOpenObject(h, hatches[0], AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(h->patternName(), "2209");
  EXPECT_DOUBLE_EQ(h->patternScale(), 0.5);
  h->close();
  // The ground line and the hatch's own boundary stay; the wipeout took the outline away.
  std::vector<AcDbObjectId> plines = entitiesOf("AcDbPolyline");
  ASSERT_EQ(plines.size(), 2u);
  EXPECT_EQ(plines[0], ground);
  // The ground line is only read: it keeps its id and its four vertices, with none added at the
  // crossings.
  EXPECT_EQ(verticesOf(ground).size(), 4u);
  // Corners (38,108), the crossings at x 45 and 34 and the corner (45, y at 34): 4 edges of
  // 8 parts each.
  std::vector<Vertex> boundary = verticesOf(plines[1]);
  EXPECT_EQ(boundary.size(), 32u);
}

TEST(RetainingWall, WhatItCannotUseEndsTheCommandWithItsMessage) {
  struct Case {
    const char* name;
    bool line;  // a line, not a polyline, on the ground layer
    const char* p1;
    const char* p2;
    const char* message;  // a message box, else the command-line text
    const char* printed;
  } cases[] = {
      {"NothingNearTheGround", false, "0,0", "5,5", nullptr, "请选择在地面线附近。"},
      {"NotAPolyline", true, "5,-5", "15,20", "未选中多义线!", nullptr},
      {"OneCrossing", false, "15,-5", "25,20", "交点数小于2,请重新选择!", nullptr},
  };
  // The first rectangle ends at y 5, below the ground at 10. The third spans x 15 to 25 while the
  // ground stops at 20, so only the side at 15 is crossed.
  for (const Case& c : cases) {
    ModuleSession s;
    layer("TaLVO_DiMianXian");
    if (c.line) addLine(0, 10, 20, 10, nullptr, 1.0, "TaLVO_DiMianXian");
    else addPolyline({{0, 10}, {20, 10}}, "TaLVO_DiMianXian");
    pickRectangle(s, c.p1, c.p2);
    // A selection that can't be used still counts as a command that ran, so the reason shows only
    // in the message box or the printed text.
    ASSERT_TRUE(s.run("ADDDP")) << c.name;
    std::vector<std::string> boxes = messageBoxes(s);
    if (c.message) {
      ASSERT_EQ(boxes.size(), 1u) << c.name;
      EXPECT_EQ(boxes[0], c.message) << c.name;
    } else {
      EXPECT_TRUE(boxes.empty()) << c.name;
      EXPECT_NE(s.commandLine().find(c.printed), std::string::npos) << c.name;
    }
    EXPECT_TRUE(entitiesOf("AcDbWipeout").empty()) << c.name;
    EXPECT_TRUE(entitiesOf("AcDbHatch").empty()) << c.name;
  }
}

TEST(RetainingWall, CancelledCornerRestoresTheObjectSnapMode) {
  ModuleSession s;
  // The mode is read before the command starts, so the comparison holds for whatever value the
  // session begins with.
  const double before = sysvarReal("OSMODE");
  s.session().input().pushText("0,0");
  // Escape comes at the second corner, after the first was accepted, so the command has to put the
  // snap mode back on this early way out too.
  s.session().input().pushEscape();
  ASSERT_TRUE(s.run("ADDDP"));
  EXPECT_EQ(sysvarReal("OSMODE"), before);
  EXPECT_EQ(s.commandLine().find("正在绘制挡土墙"), std::string::npos);
}

}  // namespace
