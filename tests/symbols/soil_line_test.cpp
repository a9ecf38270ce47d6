// Cultivated-soil lines: teeth along each chord, explode, the file record, the jig that draws
// one, and the sample drawing of the installation that holds such lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

#include "host/db/hatch.h"
#include "host/db/memfiler.h"
#include "host/db/symboltables.h"
#include "host/gi/recorder.h"
#include "host/rx/rxclass.h"
#include "support/paths.h"
#include "support/session_fixture.h"
#include "symbols/soil_line.h"
#include "symbols_support.h"

namespace {

using host::gi::Primitive;
using testsupport::ModuleSession;

std::unique_ptr<CSoilLine> soilLine(std::initializer_list<AcGePoint2d> points) {
  auto line = std::make_unique<CSoilLine>();
  unsigned i = 0;
  for (const AcGePoint2d& p : points) line->addVertexAt(i++, p);
  return line;
}

std::vector<Primitive> teethOf(CSoilLine& line) {
  host::gi::Recorder rec;
  line.worldDraw(&rec);
  std::vector<Primitive> out;
  for (const Primitive& p : rec.primitives())
    if (p.kind == Primitive::Polygon) out.push_back(p);
  return out;
}

class SoilLines : public testing::Test {
 protected:
  ModuleSession session;
};

TEST_F(SoilLines, FiveTeethCentredOnATenUnitSegment) {
  auto line = soilLine({{0, 0}, {10, 0}});
  const auto teeth = teethOf(*line);
  ASSERT_EQ(teeth.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    ASSERT_EQ(teeth[k].points.size(), 9u);
    EXPECT_NEAR(teeth[k].points.front().x, 0.5 + 2 * k, 1e-9);
    EXPECT_NEAR(teeth[k].points.back().x, 1.5 + 2 * k, 1e-9);
    EXPECT_NEAR(teeth[k].points[4].y, -0.8, 1e-9);  // the tip, right of the direction
    EXPECT_EQ(teeth[k].fill, kAcGiFillAlways);
    EXPECT_EQ(teeth[k].marker, 1);
    EXPECT_EQ(teeth[k].color, 7);
  }
}

TEST_F(SoilLines, TeethFollowEachChord) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> points;
    double bulge0;
    size_t teeth;
  } cases[] = {
      {"shorter than the spacing", {{0, 0}, {1.9, 0}}, 0.0, 0},
      {"one vertex", {{5, 5}}, 0.0, 0},
      {"an arc carries them on its chord", {{0, 0}, {10, 0}}, 1.0, 5},
      {"two segments", {{0, 0}, {10, 0}, {10, 4}}, 0.0, 7},
  };
  for (const Case& c : cases) {
    CSoilLine line;
    for (unsigned i = 0; i < c.points.size(); ++i) line.addVertexAt(i, c.points[i]);
    if (c.points.size() > 1) line.setBulgeAt(0, c.bulge0);
    const auto teeth = teethOf(line);
    EXPECT_EQ(teeth.size(), c.teeth) << c.what;
    if (c.bulge0 != 0.0) {
      EXPECT_NEAR(teeth[0].points[4].y, -0.8, 1e-9) << c.what;
    }
  }
  // Going up, the teeth turn with the segment: their tips lie to the right, at x = 0.8.
  auto up = soilLine({{0, 0}, {0, 10}});
  const auto teeth = teethOf(*up);
  ASSERT_EQ(teeth.size(), 5u);
  EXPECT_NEAR(teeth[0].points[4].x, 0.8, 1e-6);  // the angle's pi is single precision
  EXPECT_NEAR(teeth[0].points[4].y, 1.0, 1e-6);
}

TEST_F(SoilLines, NoSpacingOrAlmostNoneDrawsNoFloodOfTeeth) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(10, 0, 0));
  const auto count = [&](double spacing) {
    long n = 0;
    layOutTeeth(points, 1.0, spacing, [&](const AcGePoint3d*) { ++n; });
    return n;
  };
  EXPECT_EQ(count(0.0), 0);
  EXPECT_EQ(count(std::nan("")), 0);
  EXPECT_EQ(count(1e-12), kMaxTeethPerLine);
  EXPECT_EQ(count(-2.0), 5);
  points.append(AcGePoint3d(20, 0, 0));
  EXPECT_EQ(count(1e-12), kMaxTeethPerLine);  // the cap is for the whole line
}

TEST_F(SoilLines, ExplodeGivesThePolylinePiecesThenAnOutlineAndAFillPerTooth) {
  auto line = soilLine({{0, 0}, {10, 0}, {10, 2}});  // 5 teeth, one segment too short
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(line->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2 + 2 * 6);
  for (int i = 2; i < pieces.length(); i += 2) {
    auto* outline = AcDbPolyline::cast(static_cast<AcDbObject*>(pieces[i]));
    auto* fill = AcDbHatch::cast(static_cast<AcDbObject*>(pieces[i + 1]));
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(outline->isClosed());
    EXPECT_EQ(outline->numVerts(), 9u);
    EXPECT_TRUE(fill->isSolidFill());
    EXPECT_TRUE(fill->associative());
    AcGePoint2dArray loop;
    AcGeDoubleArray bulges;
    Adesk::Int32 type = 0;
    ASSERT_EQ(fill->getLoopAt(0, type, loop, bulges), Acad::eOk);
    EXPECT_GE(loop.length(), 9);  // the closing point may be dropped as the loop closes itself
    EXPECT_LE(loop.length(), 10);
    AcGePoint2d tip;
    outline->getPointAt(4, tip);
    EXPECT_EQ(loop[4], tip);
  }
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbObject*>(pieces[i]);
  auto lone = soilLine({{1, 1}});
  AcDbVoidPtrArray none;
  EXPECT_EQ(lone->explode(none), Acad::eOk);
  for (int i = 0; i < none.length(); ++i) delete static_cast<AcDbObject*>(none[i]);
}

TEST_F(SoilLines, RecordHoldsSpacingThenSizeAfterThePolyline) {
  auto line = soilLine({{0, 0}, {10, 0}});
  line->setSymbolSpacing(3.0);
  line->setSymbolSize(0.5);
  host::db::MemoryDwgFiler filer(AcDb::kFileFiler);
  ASSERT_EQ(line->dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  AcDbPolyline base;
  ASSERT_EQ(base.dwgInFields(&filer), Acad::eOk);
  double first = 0, second = 0;
  filer.readDouble(&first);
  filer.readDouble(&second);
  EXPECT_EQ(first, 3.0);
  EXPECT_EQ(second, 0.5);
  EXPECT_TRUE(filer.atEnd());
  filer.rewind();
  CSoilLine back;
  ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(back.symbolSpacing(), 3.0);
  EXPECT_EQ(back.symbolSize(), 0.5);
  // A record cut short is refused and changes nothing.
  host::db::MemoryDwgFiler cut(AcDb::kFileFiler);
  base.dwgOutFields(&cut);
  cut.writeDouble(3.0);
  cut.rewind();
  CSoilLine victim;
  EXPECT_NE(victim.dwgInFields(&cut), Acad::eOk);
  EXPECT_EQ(victim.symbolSpacing(), 2.0);
}

TEST_F(SoilLines, RegisteredAsTheSuiteNamesThem) {
  const AcRxClass* cls = CSoilLine::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->dxfName(), "CSoilLine");
  EXPECT_STREQ(cls->appName(), "SoilLine Symbol");
  EXPECT_EQ(cls->proxyFlags(), 0x7F);
  EXPECT_EQ(cls->myParent(), AcDbPolyline::desc());
}

// The jig drives three lines into the working drawing.
void drawSampleLines(ModuleSession& s) {
  auto& in = s.session().input();
  const std::vector<std::vector<const char*>> lines = {
      {"20,0", "40,-5", "60,0"}, {"0,20", "60,20"}, {"0,40", "20,45", "40,40", "60,50"}};
  const AcGePoint3d starts[] = {{0, 0, 0}, {-20, 20, 0}, {-20, 40, 0}};
  for (size_t i = 0; i < lines.size(); ++i) {
    for (const char* p : lines[i]) in.pushText(p);
    in.pushEnter();
    CSoilLineJig jig(starts[i], AcGeVector3d::kZAxis);
    jig.setWidth(0.3);
    jig.doIt();
    ASSERT_FALSE(jig.appended().isNull());
  }
}

void expectSampleLines(AcDbDatabase* db) {
  std::vector<std::pair<unsigned, AcGePoint2d>> found;
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  for (const AcDbObjectId& id : ms->entityIds()) {
    CSoilLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) continue;
    AcGePoint2d last;
    line->getPointAt(line->numVerts() - 1, last);
    found.emplace_back(line->numVerts(), last);
    double w = 0;
    line->getConstantWidth(w);
    EXPECT_EQ(w, 0.3);
    line->close();
  }
  ms->close();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], std::make_pair(4u, AcGePoint2d(60, 0)));
  EXPECT_EQ(found[1], std::make_pair(3u, AcGePoint2d(60, 20)));
  EXPECT_EQ(found[2], std::make_pair(5u, AcGePoint2d(60, 50)));
}

TEST_F(SoilLines, TheJigDrawsLinesThatADrawingKeeps) {
  drawSampleLines(session);
  AcDbDatabase* db = symtest::working();
  expectSampleLines(db);
  const auto file = std::filesystem::temp_directory_path() / "veska_soil_lines_test.dxf";
  ASSERT_EQ(db->saveAs(file.string().c_str()), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(file.string().c_str()), Acad::eOk);
  expectSampleLines(&back);
  std::filesystem::remove(file);
  // VESKA_WRITE_SAMPLES=DIR writes the installation's sample drawing of these lines there.
  if (const char* dir = std::getenv("VESKA_WRITE_SAMPLES")) {
    ASSERT_EQ(db->saveAs((std::filesystem::path(dir) / "soil_lines.dxf").string().c_str()),
              Acad::eOk);
  }
}

TEST_F(SoilLines, TheSampleInstallationHoldsADrawingOfThem) {
  const auto file = session.install() / "Samples" / "soil_lines.dxf";
  ASSERT_TRUE(std::filesystem::exists(file)) << file;
  AcDbDatabase sample(false, true);
  ASSERT_EQ(sample.readDwgFile(file.string().c_str()), Acad::eOk);
  expectSampleLines(&sample);
}

TEST_F(SoilLines, EscThrowsTheLineAway) {
  auto& in = session.session().input();
  in.pushText("10,0");
  in.pushEscape();
  CSoilLineJig jig(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
  jig.doIt();
  EXPECT_TRUE(jig.appended().isNull());
  EXPECT_TRUE(symtest::entitiesOf("CSoilLine").empty());
}

}  // namespace
