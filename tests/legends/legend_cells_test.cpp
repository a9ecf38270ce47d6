#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/db/text.h"
#include "host/win/codepage.h"
#include "host/win/pathmap.h"
#include "legend_drawing.h"
#include "legends/legend_cells.h"
#include "legends/legend_state.h"
#include "legends/legend_text_cell.h"
#include "legends/text_list.h"
#include "support/session_fixture.h"
#include "toolkit/install_folder.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/texts.h"

namespace {
using namespace legendtest;
using testsupport::ModuleSession;

// Widths as the typesetting measures them: in the drawing's current style.
double width(const char* text, double h) { return measureTextWidth(text, AcDbObjectId::kNull, h); }
double legendWidth(const char* text, double h) { return measureTextWidth(text, g_LegendTextStyleId, h); }

class LegendCells : public testing::Test {
 protected:
  void SetUp() override {
    for (CLegendTextMap* map : {&g_MapYTTL, &g_MapYTDJFH, &g_MapYTDH}) map->RemoveAll();
    g_MapTLBL.RemoveAll();
    createTextStyle("ALLTLStyle", "ComFont.shx", "Hztxt12a.shx", nullptr, g_LegendTextStyleId);
  }
  std::vector<Drawn> texts() { return ofKind(drawnEntities(), "text"); }
  // What the drawing gained since it held `before` entities.
  static std::vector<Drawn> since(size_t before) {
    std::vector<Drawn> all = drawnEntities();
    return std::vector<Drawn>(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
  }
  ModuleSession s;
};

struct Placed {
  std::string text;
  double x, y, height;
};

void expectTexts(const std::vector<Drawn>& got, const std::vector<Placed>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].text);
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_NEAR(got[i].at.x, want[i].x, 1e-9);
    EXPECT_NEAR(got[i].at.y, want[i].y, 1e-9);
    EXPECT_DOUBLE_EQ(got[i].height, want[i].height);
    EXPECT_EQ(got[i].colour, 7);
  }
}

// The cell of W 15, H 10 at (0, 0): t = 6, the caption at (25, -8).
constexpr double kT = 6.0;
const Placed kCaption{"名称", 25.0, -8.0, 6.0};

TEST_F(LegendCells, FrequentAgesFollowTheirFixedRules) {
  struct Case {
    const char* code;
    std::vector<Placed> (*want)();
  };
  const Case cases[] = {
      {"!Q$3", [] { double wq = legendWidth("Q", kT);
                   return std::vector<Placed>{{"Q", 6, -8, kT}, {"3", 6 + 1.3 * wq, -8 - 1.2, 3}, kCaption}; }},
      {"!A$r", [] { double wa = legendWidth("A", kT);
                   return std::vector<Placed>{{"A", 6, -8, kT}, {"r", 6 + 1.3 * wa, -8 - 1.2, 3}, kCaption}; }},
      {"!Q$4@2", [] { double wq = legendWidth("Q", kT);
                     return std::vector<Placed>{{"Q", 6, -8, kT}, {"4", 6 + 1.2 * wq, -9.2, 3},
                                                {"2", 6 + 1.2 * wq, -8 + 3.6, 3}, kCaption}; }},
      {"!Q$4@1", [] { double wq = legendWidth("Q", kT);
                     return std::vector<Placed>{{"Q", 6, -8, kT}, {"4", 6 + 1.2 * wq, -9.2, 3},
                                                {"1", 6 + 1.2 * wq, -8 + 3.6, 3}, kCaption}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const size_t before = drawnEntities().size();
    FillLegendCellMarkers("名称", c.code, 0, 0, 15, 10);
    std::vector<Drawn> added = since(before);
    expectTexts(ofKind(added, "text"), c.want());
    EXPECT_EQ(ofKind(added, "polyline").size(), 1u);
  }
}

// Typeset items stand 0.1 up and right of their place; the baseline is 1.0 above the cell's
// bottom (by = -9), a short code starts a quarter in (bx = 3.75).
TEST_F(LegendCells, CodesAreTypesetRunByRun) {
  struct Case {
    const char* name;
    const char* code;
    std::vector<Placed> (*want)();
  };
  const Case cases[] = {
      // normal, subscript, normal: the second normal run starts where the subscript ends
      {"NormalSubscriptNormal", "!K$2!x", [] {
         const double k = width("K", 6), two = width("2", 3);
         return std::vector<Placed>{{"K", 3.85, -8.9, 6}, {"2", 3.75 + k + 0.3, -9.1, 3},
                                    {"x", 3.75 + k + 0.2 + two + 0.1, -8.9, 6}};
       }},
      // a subscript and a superscript of one normal run stand one above the other
      {"StackedScripts", "!T$2@j", [] {
         const double t = width("T", 6);
         return std::vector<Placed>{{"j", 3.75 + t + 0.3, -9 + 4 + 0.1, 3}, {"T", 3.85, -8.9, 6},
                                    {"2", 3.75 + t + 0.3, -9.1, 3}};
       }},
      // small scripts follow the advance of their side
      {"SmallScripts", "!T$2@j%2#a", [] {  // 10 bytes: from the left edge
         const double t = width("T", 6), two = width("2", 3), j = width("j", 3);
         return std::vector<Placed>{{"a", t + j + 0.6, -9 + 6 + 0.1, 1.5},
                                    {"j", t + 0.3, -8.9 + 4, 3},
                                    {"T", 0.1, -8.9, 6},
                                    {"2", t + 0.3, -9.1, 3},
                                    {"2", t + two + 0.6, -9.1, 1.5}};
       }},
      // plain text: one normal run at the origin, full height
      {"PlainText", "abc", [] { return std::vector<Placed>{{"abc", 3.85, -8.9, 6}}; }},
      // text before the first marker does not advance
      {"TextBeforeAMarker", "Q$4", [] { return std::vector<Placed>{{"Q", 3.85, -8.9, 6}, {"4", 3.95 + 0.1, -9.1, 3}}; }},
      // three subscripts: the first keeps its item, the third replaces the second
      {"ThreeSubscripts", "!A$1$2$3", [] {  // 8 bytes: from the left edge
         const double a = width("A", 6);
         return std::vector<Placed>{{"A", 0.1, -8.9, 6}, {"1", a + 0.3, -9.1, 3}, {"3", a + 0.3, -9.1, 3}};
       }},
      // eight bytes without a double-byte character: no longer short, from the left edge
      {"EightAsciiBytes", "!ABCDEFG", [] { return std::vector<Placed>{{"ABCDEFG", 0.1, -8.9, 6}}; }},
      // a Chinese character within 8 bytes is short; 9 bytes are not
      {"ChineseInEightBytes", "!第四系1", [] { return std::vector<Placed>{{"第四系1", 3.85, -8.9, 6}}; }},
      {"ChineseInNineBytes", "!第四系统", [] { return std::vector<Placed>{{"第四系统", 0.1, -8.9, 6}}; }},
      // a character whose second byte is the byte of "@" stays whole
      {"TrailByteOfTheSuperscriptMarker", "!丂$1@癅", [] {
         const double c = width("丂", 6);
         return std::vector<Placed>{{"癅", 3.75 + c + 0.3, -8.9 + 4, 3}, {"丂", 3.85, -8.9, 6},
                                    {"1", 3.75 + c + 0.3, -9.1, 3}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = drawnEntities().size();
    FillLegendCellMarkers("名称", c.code, 0, 0, 15, 10);
    std::vector<Placed> want = c.want();
    want.push_back(kCaption);
    expectTexts(ofKind(since(before), "text"), want);
  }
}

TEST_F(LegendCells, CodesSplitIntoRunsWithDoubleByteCharactersWhole) {
  struct Case {
    const char* code;
    std::vector<std::pair<char, std::string>> runs;
  };
  const Case cases[] = {
      {"", {}},
      {"abc", {{'\0', "abc"}}},
      {"!Q$4@al+pl", {{'!', "Q"}, {'$', "4"}, {'@', "al+pl"}}},
      {"!!", {{'!', ""}, {'!', ""}}},
      {"丂@癅", {{'\0', "丂"}, {'@', "癅"}}},
      {"!\x81", {{'!', "\x81"}}},  // a lead byte at the end stands alone
      {"!\x81@", {{'!', "\x81@"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<LegendCodeRun> runs;
    SplitLegendCode(c.code, runs);
    std::vector<std::pair<char, std::string>> got;
    for (const LegendCodeRun& r : runs) got.emplace_back(r.marker, r.text.str());
    EXPECT_EQ(got, c.runs);
  }
}

TEST_F(LegendCells, AnEmptyCodeLeavesTheFrameAlone) {
  FillLegendCellMarkers("名称", "", 10, 20, 15, 10);
  std::vector<Drawn> all = drawnEntities();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].kind, "polyline");
  EXPECT_TRUE(all[0].closed);
  EXPECT_EQ(all[0].colour, 7);
  EXPECT_EQ(all[0].vertices, (std::vector<AcGePoint2d>{{10, 20}, {25, 20}, {25, 10}, {10, 10}}));
}

TEST_F(LegendCells, TextListItemsAndCreation) {
  CTextList list(3);
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(list.GetColor(), 256);  // by layer unless told
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.text(i), "null");
    EXPECT_EQ(list.height(i), 2.0);
    EXPECT_EQ(list.position(i), AcGePoint3d::kOrigin);
  }
  list.SetItem(0, "上", AcGePoint3d(1, 2, 5), 3.0, 1.0, "null");
  list.SetItem(2, "下", AcGePoint3d(-1, -2, 0), 1.5, 0.0, "null");
  list.SetItem(3, "外", AcGePoint3d(9, 9, 0), 1.0, 0.0, "null");  // outside: ignored
  list.SetItem(-1, "外", AcGePoint3d(9, 9, 0), 1.0, 0.0, "null");
  list.AddItem();
  EXPECT_EQ(list.count(), 4);
  EXPECT_EQ(list.text(3), "null");
  EXPECT_EQ(list.position(0), AcGePoint3d(1.1, 2.1, 0));
  list.SetColor(3);
  EXPECT_EQ(list.CreateTexts(nullptr), 1);
  std::vector<Drawn> got = texts();
  ASSERT_EQ(got.size(), 2u);  // the "null" items are not drawn
  EXPECT_EQ(got[0].text, "上");
  EXPECT_EQ(got[0].at, AcGePoint3d(1.1, 2.1, 0));
  EXPECT_EQ(got[1].text, "下");
  EXPECT_EQ(got[1].colour, 3);
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
  AcDbText* t = nullptr;
  acdbOpenObject(t, model->entityIds()[0], AcDb::kForRead);
  EXPECT_EQ(t->widthFactor(), 0.7);
  EXPECT_EQ(t->rotation(), 0.0);  // kept in the list, not applied
  EXPECT_EQ(t->textStyle(), working()->textstyle());
  EXPECT_EQ(t->layerId(), working()->clayer());
  t->close();
  model->close();
}

TEST_F(LegendCells, TextListStopsAtTheFirstFailedAppend) {
  CTextList list(2);
  list.SetItem(0, "a", AcGePoint3d(0, 0, 0), 1.0, 0.0, "null");
  list.SetItem(1, "b", AcGePoint3d(0, 0, 0), 1.0, 0.0, "null");
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(list.CreateTexts(nullptr), 0);  // model space is open elsewhere
  model->close();
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST(LegendSymbolPlacement, SqueezedWhereLargerCentredWhereSmallerByItsExtents) {
  struct Case {
    const char* name;
    AcGePoint3d lo, hi, base;
    float sx, sy;
    double ix, iy;
  };
  const Case cases[] = {
      {"WideSymbol", {0, 0, 0}, {30, 5, 0}, {0, 0, 0}, 0.5f, 1.0f, 0, -7.5},
      {"TallSymbol", {0, 0, 0}, {10, 40, 0}, {0, 0, 0}, 1.0f, 0.25f, 2.5, -10},
      {"LargerBothWays", {0, 0, 0}, {30, 20, 0}, {0, 0, 0}, 0.5f, 0.5f, 0, -10},
      {"SmallSymbol", {0, 0, 0}, {5, 4, 0}, {0, 0, 0}, 1.0f, 1.0f, 5, -7},
      // drawn away from its base point: the extents, not the base point, land in the cell
      {"AwayFromItsBasePoint", {100, 50, 0}, {130, 55, 0}, {0, 0, 0}, 0.5f, 1.0f, -50, -57.5},
      {"BasePointInside", {-2, -1, 0}, {3, 3, 0}, {0, 0, 0}, 1.0f, 1.0f, 5 + 2, -7 + 1},
      {"NoExtents", {1e20, 1e20, 1e20}, {-1e20, -1e20, -1e20}, {0, 0, 0}, 1.0f, 1.0f, 7.5, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegendSymbolPlacement p = placeLegendSymbol(c.lo, c.hi, c.base, 0, 0, 15, 10);
    EXPECT_EQ(p.sx, c.sx);
    EXPECT_EQ(p.sy, c.sy);
    EXPECT_NEAR(p.ix, c.ix, 1e-9);
    EXPECT_NEAR(p.iy, c.iy, 1e-9);
  }
}

// The sample's symbols: zdc is 30 x 5 and drawn away from its base point, jtk exists only as
// jtk0.dwg and tj only as tj1.dwg.
TEST_F(LegendCells, SymbolCellsHoldTheirDrawingInsideTheFrame) {
  struct Case {
    const char* block;
    const char* inserted;
    double sx, sy;
  };
  const Case cases[] = {{"zdc", "zdc", 0.5, 1.0}, {"jtk", "jtk0", 0, 0}, {"tj", "tj1", 0, 0}};
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    DrawLegendBlockCell("名称", c.block, 100, y, 15, 10);
    std::vector<Drawn> all = drawnEntities();
    ASSERT_GE(all.size(), 3u);
    const Drawn& ref = all[all.size() - 2];
    ASSERT_EQ(ref.kind, "insert");
    EXPECT_EQ(ref.text, c.inserted);
    if (c.sx) {
      EXPECT_FLOAT_EQ(ref.sx, c.sx);
      EXPECT_FLOAT_EQ(ref.sy, c.sy);
    }
    EXPECT_EQ(all.back().text, "名称");
    EXPECT_NEAR(all.back().at.x, 125, 1e-9);
    // The reference lies inside the cell.
    AcDbBlockTableRecord* model = nullptr;
    acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
    AcDbEntity* e = nullptr;
    acdbOpenObject(e, model->entityIds()[all.size() - 2], AcDb::kForRead);
    AcDbExtents box;
    ASSERT_EQ(e->getGeomExtents(box), Acad::eOk);
    e->close();
    model->close();
    EXPECT_GE(box.minPoint().x, 100 - 1e-6);
    EXPECT_LE(box.maxPoint().x, 115 + 1e-6);
    EXPECT_GE(box.minPoint().y, y - 10 - 1e-6);
    EXPECT_LE(box.maxPoint().y, y + 1e-6);
    y -= 20;
  }
}

TEST_F(LegendCells, ASymbolWithoutDrawingShowsItsFrameOnly) {
  DrawLegendBlockCell("名称", "nosuch", 0, 0, 15, 10);
  std::vector<Drawn> all = drawnEntities();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].kind, "polyline");
}

TEST_F(LegendCells, HatchCellsWithScaleCellTextAndCode) {
  g_MapTLBL.SetAt("素填土", 0.6f);
  g_MapYTDJFH.SetAt("素填土", "①-1");
  g_MapYTDH.SetAt("素填土", "1-1");
  g_MapYTDH.SetAt("中砂", "4");
  DrawLegendHatchCell("素填土", "ZTT", 0, 0, 15, 10, 1);
  std::vector<Drawn> all = drawnEntities();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].kind, "polyline");  // the boundary is the frame
  EXPECT_TRUE(all[0].closed);
  EXPECT_EQ(all[0].vertices, (std::vector<AcGePoint2d>{{0, 0}, {15, 0}, {15, -10}, {0, -10}}));
  EXPECT_EQ(all[1].kind, "hatch");
  EXPECT_EQ(all[1].text, "ZTT");
  EXPECT_DOUBLE_EQ(all[1].sx, 0.6f);
  const double cellText = legendWidth("①-1", 4), code = legendWidth("1-1", 4);
  expectTexts({all[2], all[3], all[4]},
              {{"素填土", 25, -8, 6}, {"①-1", 7.5 - cellText / 2, -7, 4}, {"1-1", -code - 1, -8, 4}});
}

TEST_F(LegendCells, HatchCellsWithoutWhatTheyMayLack) {
  struct Case {
    const char* name;
    const char* pattern;
    int showCodes;
    std::vector<std::string> kinds;
    double scale;
  };
  g_MapYTDH.SetAt("有代号", "3");
  const Case cases[] = {
      {"没有比例", "NT", 1, {"polyline", "hatch", "text"}, 1.0},  // no scale: 1.0, no code: none
      {"有代号", "NT", 0, {"polyline", "hatch", "text"}, 1.0},    // codes not shown
      {"有代号", "NOPAT", 1, {"text", "text"}, 0},                 // no pattern file: texts only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = drawnEntities().size();
    DrawLegendHatchCell(c.name, c.pattern, 0, 0, 15, 10, c.showCodes);
    std::vector<Drawn> all = since(before);
    std::vector<std::string> kinds;
    for (const Drawn& d : all) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, c.kinds);
    if (c.scale) {
      EXPECT_EQ(all[1].sx, c.scale);
    }
  }
}

// Pattern and symbol names come from the library database. One that would name a file
// outside Support\pat or Support\Block is treated as a name without a file, even where such a
// file exists; GB names whose trail bytes are 0x5C are plain names and are drawn.
TEST_F(LegendCells, LibraryNamesThatLeaveTheirFolderAreNamesWithoutAFile) {
  namespace fs = std::filesystem;
  CString folder;
  ASSERT_EQ(GetInstallFolder(folder), 1);
  // Plants a file where the unchecked path of a name would lead on this machine.
  auto plant = [&](const std::string& gbPath) {
    const fs::path file = host::nativePath(std::string(folder.GetString()) + gbPath);
    fs::create_directories(file.parent_path());
    return file;
  };
  const fs::path zdc = s.install() / "Support" / "Block" / "zdc.dwg";
  struct Case {
    const char* name;
    bool plain;
  };
  const Case cases[] = {
      {"淺灰礬土", true},  // 淺 and 礬 end in 0x5C
      {"礬.2", true},
      {"..\\x", false},
      {"a/b", false},
      {"C:x", false},
      {"..", false},
      {".", false},
      {"..礬", false},
      {"礬\\x", false},  // a real backslash after a 0x5C trail byte
  };
  using Kinds = std::vector<std::string>;
  const Kinds kHatched{"polyline", "hatch", "text"}, kTextOnly{"text"};
  const Kinds kInserted{"polyline", "insert", "text"}, kFrameOnly{"polyline"};
  double y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(host::gbkToUtf8(c.name));
    const std::string name = c.name;
    std::ofstream(plant("\\support\\pat\\" + name + ".pat"))
        << "*" << name << ", planted\n45, 0,0, 0,3\n";
    fs::copy_file(zdc, plant("\\Support\\Block\\" + name + ".dwg"),
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(isPlainFileName(c.name), c.plain);

    size_t before = drawnEntities().size();
    DrawLegendHatchCell("名称", c.name, 0, y, 15, 10, 0);
    std::vector<std::string> kinds;
    for (const Drawn& d : since(before)) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, c.plain ? kHatched : kTextOnly);

    before = drawnEntities().size();
    DrawLegendBlockCell("名称", c.name, 100, y, 15, 10);
    kinds.clear();
    for (const Drawn& d : since(before)) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, c.plain ? kInserted : kFrameOnly);
    y -= 20;
  }
  EXPECT_TRUE(s.session().transcript().messageBoxes().empty());
  EXPECT_TRUE(isPlainFileName(""));
  EXPECT_TRUE(isPlainFileName(nullptr));
}

}  // namespace
