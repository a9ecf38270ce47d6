#include <gtest/gtest.h>

#include <fstream>

#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "host/db/symboltables.h"
#include "host/win/codepage.h"
#include "host/win/pathmap.h"
#include "support/session_fixture.h"
#include "toolkit/block_import.h"

namespace {

using testsupport::ModuleSession;
namespace fs = std::filesystem;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// A drawing file of one line from (0, 0) to (w, h), written by the host.
std::string writeLineDrawing(const fs::path& file, double w, double h) {
  AcDbDatabase side(true, true);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(w, h, 0));
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, side.modelSpaceId(), AcDb::kForWrite);
  model->appendAcDbEntity(line);
  line->close();
  model->close();
  std::string gb = host::hostPath(file.string());
  EXPECT_EQ(side.saveAs(gb.c_str()), Acad::eOk);
  return gb;
}

int referencesTo(AcDbObjectId block) {
  int n = 0;
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
  for (const AcDbObjectId& id : model->entityIds()) {
    AcDbBlockReference* ref = nullptr;
    if (acdbOpenObject(ref, id, AcDb::kForRead) != Acad::eOk) continue;
    if (ref->blockTableRecord() == block) ++n;
    ref->close();
  }
  model->close();
  return n;
}

TEST(BlockImport, TheBlockIsNamedAfterTheFileAndDefinedOnce) {
  ModuleSession s;
  fs::path file = s.install() / "Support" / "Block" / host::gbkToUtf8("名称1.dwg");
  std::string path = writeLineDrawing(file, 10, 5);
  AcDbObjectId first = insertBlockFromDwg(path.c_str(), 1, 2, 0, 1, 1, 1, working());
  ASSERT_FALSE(first.isNull());
  AcDbBlockTableRecord* block = nullptr;
  acdbOpenObject(block, first, AcDb::kForRead);
  EXPECT_STREQ(block->name(), "名称1");
  block->close();
  // The second insert reads no file: a changed file does not change the block.
  writeLineDrawing(file, 99, 99);
  AcDbObjectId second = insertBlockFromDwg(path.c_str(), 3, 4, 0, 1, 1, 1, working());
  EXPECT_EQ(second, first);
  EXPECT_EQ(referencesTo(first), 2);
  acdbOpenObject(block, first, AcDb::kForRead);
  AcDbLine* line = nullptr;
  acdbOpenObject(line, block->entityIds().front(), AcDb::kForRead);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(10, 5, 0));
  line->close();
  block->close();
}

TEST(BlockImport, NamesFollowTheLastBackslashByCharacters) {
  EXPECT_EQ(std::string(blockNameOfPath("C:\\TALVO\\Support\\Block\\断层0.dwg")), "断层0");
  EXPECT_EQ(std::string(blockNameOfPath("plain.dwg")), "plain");
  // "乗" ends in the byte of a backslash; it is no separator.
  EXPECT_EQ(std::string(blockNameOfPath("D:\\a\\乗x.dwg")), "乗x");
  char* name = nullptr;
  fileBaseNameUpper("C:\\dir\\tk_dl_1.more.dwg", &name);
  EXPECT_STREQ(name, "TK_DL_1.MORE");
  std::free(name);
}

TEST(BlockImport, AMissingFileInsertsNothing) {
  ModuleSession s;
  EXPECT_TRUE(insertBlockFromDwg("C:\\none\\missing.dwg", 0, 0, 0, 1, 1, 1, working()).isNull());
}

TEST(BlockImport, SpecialBlockNamesAreRefused) {
  ModuleSession s;
  for (const char* name : {"*Model_Space.dwg", "*Paper_Space.dwg", "*U2.dwg"}) {
    std::string path = writeLineDrawing(s.install() / name, 10, 5);
    EXPECT_TRUE(insertBlockFromDwg(path.c_str(), 0, 0, 0, 1, 1, 1, working()).isNull()) << name;
  }
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
  EXPECT_TRUE(model->entityIds().empty()) << "nothing inserted, model space not into itself";
  model->close();
}

// Where the reference of a 100 x 50 drawing goes for each anchor at (200, 100).
TEST(BlockImport, EachAnchorPlacesTheReference) {
  struct Case {
    int anchor;
    AcGePoint3d at;
  };
  const Case cases[] = {
      {0, {200, 100, 0}}, {1, {150, 100, 0}}, {2, {200, 100, 0}},
      {3, {100, 50, 0}},  {4, {0, 0, 0}},     {-1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    ModuleSession s;
    std::string path = writeLineDrawing(s.install() / "box.dwg", 100, 50);
    insertDwgAnchored(path.c_str(), 200, 100, 0, 1, 1, 1, working(), c.anchor);
    AcDbBlockTableRecord* model = nullptr;
    acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(model->entityIds().size(), 1u) << c.anchor;
    AcDbBlockReference* ref = nullptr;
    ASSERT_EQ(acdbOpenObject(ref, model->entityIds().back(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ref->position().isEqualTo(c.at)) << "anchor " << c.anchor;
    ref->close();
    model->close();
  }
}

TEST(BlockImport, AnchorsAndTheDrawingCentre) {
  ModuleSession s;
  fs::path file = s.install() / "box.dwg";
  std::string path = writeLineDrawing(file, 100, 50);
  double cx = -1, cy = -1, cz = -1;
  getDrawingCentre(path.c_str(), &cx, &cy, &cz);
  EXPECT_DOUBLE_EQ(cx, 50.00025);
  EXPECT_DOUBLE_EQ(cy, 25.00025);
  EXPECT_EQ(cz, 0);
  double ux = 7;
  getDrawingCentre("C:\\none\\nothing.dwg", &ux, &ux, &ux);
  EXPECT_EQ(ux, 7);
  insertDwgAnchored(path.c_str(), 200, 100, 0, 1, 1, 1, working(), 1);
  AcDbBlockTableRecord* model = nullptr;
  acdbOpenObject(model, working()->modelSpaceId(), AcDb::kForRead);
  AcDbBlockReference* ref = nullptr;
  ASSERT_EQ(acdbOpenObject(ref, model->entityIds().back(), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(150, 100, 0)));  // half the width left
  ref->close();
  model->close();
}

}  // namespace
