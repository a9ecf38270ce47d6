// The hatch patterns of the sample installation: every file reads cleanly, every pattern
// hatches a square, and -BHATCH with its default pattern hatches a closed polyline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/db/symboltables.h"
#include "host/ed/acedcommand.h"
#include "host/files/patfile.h"
#include "support/session_fixture.h"

namespace {
namespace fs = std::filesystem;

fs::path patternFolder() { return testsupport::sampleInstall() / "Support" / "pat"; }

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SamplePatterns : public testing::Test {
 protected:
  SamplePatterns() : install(false) { db = acdbHostApplicationServices()->workingDatabase(); }
  ~SamplePatterns() override { EXPECT_TRUE(db->openObjects().empty()); }

  AcDbObjectId square(double size) {
    auto* pline = new AcDbPolyline;
    const double xy[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (unsigned i = 0; i < 4; ++i) pline->addVertexAt(i, AcGePoint2d(xy[i][0], xy[i][1]));
    pline->setClosed(true);
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(model->appendAcDbEntity(id, pline), Acad::eOk);
    pline->close();
    model->close();
    return id;
  }

  // The number of hatch lines a pattern gives in a square loop of that size.
  int linesOf(const std::string& pattern, double size) {
    AcDbHatch hatch;
    hatch.setDatabaseDefaults(db);
    if (hatch.setPattern(AcDbHatch::kPreDefined, pattern.c_str()) != Acad::eOk) return -1;
    AcGePoint2dArray v;
    AcGeDoubleArray b;
    const double xy[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (const auto& p : xy) {
      v.append(AcGePoint2d(p[0], p[1]));
      b.append(0.0);
    }
    if (hatch.appendLoop(AcDbHatch::kExternal, v, b) != Acad::eOk) return -2;
    if (hatch.evaluateHatch() != Acad::eOk) return -3;
    return hatch.numHatchLines();
  }

  testsupport::ModuleSession install;
  AcDbDatabase* db = nullptr;
};

TEST_F(SamplePatterns, EveryFileReadsCleanlyAndEveryPatternHatchesASquare) {
  int files = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(patternFolder())) {
    if (e.path().extension() != ".pat") continue;
    ++files;
    const host::io::PatFile file = host::io::parsePatFile(readFile(e.path()));
    EXPECT_TRUE(file.ok()) << e.path() << ": line " << file.errors.front().line << ": "
                           << file.errors.front().message;
    EXPECT_FALSE(file.patterns.empty()) << e.path();
    for (const host::io::HatchPatternDef& def : file.patterns)
      EXPECT_GT(linesOf(def.name, 100.0), 0) << def.name << " of " << e.path();
  }
  EXPECT_GE(files, 2);
}

TEST_F(SamplePatterns, TheNamesDrawingsUseAreFound) {
  // ANSI31 is the host's default pattern; 2209 is the retaining wall's, looked for in a file
  // of its own name.
  for (const char* name : {"ANSI31", "ansi31", "ANSI37", "2209", "NET"})
    EXPECT_GT(linesOf(name, 50.0), 0) << name;
  EXPECT_TRUE(fs::is_regular_file(patternFolder() / "2209.pat"));
  EXPECT_EQ(linesOf("NOSUCH", 50.0), -1);
}

TEST_F(SamplePatterns, BhatchWithItsDefaultPatternHatchesAClosedPolyline) {
  const AcDbObjectId boundary = square(20.0);
  const double inside[3] = {10.0, 10.0, 0.0};
  ASSERT_EQ(acedCommand(RTSTR, "-bhatch", RTPOINT, inside, RTSTR, "", RTNONE), RTNORM);
  EXPECT_EQ(install.commandLine().find("Unknown pattern name"), std::string::npos)
      << install.commandLine();

  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(acdbOpenObject(model, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  int hatches = 0;
  for (const AcDbObjectId& id : model->entityIds()) {
    AcDbHatch* hatch = nullptr;
    if (acdbOpenObject(hatch, id, AcDb::kForRead) != Acad::eOk) continue;
    ++hatches;
    EXPECT_STREQ(hatch->patternName(), "ANSI31");
    EXPECT_EQ(hatch->numLoops(), 1);
    // Across the 45-degree lines the square spans 20 * sqrt(2): eight or nine lines 3.175 apart.
    EXPECT_GE(hatch->numHatchLines(), 8);
    EXPECT_LE(hatch->numHatchLines(), 9);
    hatch->close();
  }
  model->close();
  EXPECT_EQ(hatches, 1);
  EXPECT_FALSE(boundary.isErased());
}

}  // namespace
