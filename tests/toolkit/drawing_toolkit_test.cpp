#include <gtest/gtest.h>

#include "host/db/symboltables.h"
#include "support/session_fixture.h"
#include "toolkit/layers.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/model_space.h"

namespace {

using testsupport::ModuleSession;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

std::string currentLinetypeName() {
  AcDbLinetypeTableRecord* rec = nullptr;
  EXPECT_EQ(acdbOpenObject(rec, working()->celtype(), AcDb::kForRead), Acad::eOk);
  std::string name = rec->name();
  rec->close();
  return name;
}

TEST(Layers, CreateFindsOrMakesAndLeavesExistingLayersAlone) {
  ModuleSession s;
  AcDbObjectId id;
  EXPECT_EQ(createLayer("", id, nullptr, false), 0);
  EXPECT_TRUE(id.isNull());
  AcDbObjectId made;
  ASSERT_EQ(createLayer("TUK", made, nullptr, true), 1);
  EXPECT_TRUE(isLayerOff(made));
  AcDbObjectId again;
  ASSERT_EQ(createLayer("tuk", again, nullptr, false), 1);  // existing: found, stays off
  EXPECT_EQ(again, made);
  EXPECT_TRUE(isLayerOff(made));
  setLayerOff(false, made);
  EXPECT_FALSE(isLayerOff(made));
  EXPECT_TRUE(isLayerOff(AcDbObjectId()));
  setLayerOff(true, AcDbObjectId());  // nothing happens
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST(Layers, GetLayerIdFindsErasedRecordsToo) {
  ModuleSession s;
  AcDbObjectId id;
  ASSERT_EQ(createLayer("Talvo_temp", id, nullptr, false), 1);
  AcDbObject* rec = nullptr;
  acdbOpenObject(rec, id, AcDb::kForWrite);
  rec->erase();
  rec->close();
  AcDbObjectId found;
  EXPECT_EQ(getLayerId("Talvo_temp", found, nullptr), Acad::eOk);
  EXPECT_EQ(found, id);
  EXPECT_EQ(getLayerId("nope", found, nullptr), Acad::eKeyNotFound);
}

TEST(Layers, ContinuousLayersColoursAndAllOff) {
  ModuleSession s;
  createLayerContinuous("");
  createLayerContinuous("GRID");
  AcDbObjectId grid;
  ASSERT_EQ(getLayerId("GRID", grid, nullptr), Acad::eOk);
  AcDbLayerTableRecord* rec = nullptr;
  acdbOpenObject(rec, grid, AcDb::kForRead);
  EXPECT_EQ(rec->linetypeObjectId(), working()->continuousLinetype());
  rec->close();
  EXPECT_EQ(setLayerColor("GRID", 3, nullptr), Acad::eOk);
  EXPECT_EQ(setLayerColor("missing", 3, nullptr), Acad::eKeyNotFound);
  acdbOpenObject(rec, grid, AcDb::kForRead);
  EXPECT_EQ(rec->color().colorIndex(), 3);
  rec->close();
  setAllLayersOff(true);
  EXPECT_TRUE(isLayerOff(grid));
  EXPECT_TRUE(isLayerOff(working()->clayer()));
  setAllLayersOff(false);
  EXPECT_FALSE(isLayerOff(grid));
}

TEST(Linetypes, MadeCurrentLoadedFromAcadLinOrReportedMissing) {
  ModuleSession s;
  EXPECT_EQ(setCurrentLinetype("CONTINUOUS", nullptr), 1);
  EXPECT_EQ(currentLinetypeName(), "Continuous");
  EXPECT_EQ(setCurrentLinetype("TALVO_DTX", nullptr), 1);  // loaded from acad.lin
  EXPECT_EQ(currentLinetypeName(), "TALVO_DTX");
  EXPECT_EQ(setCurrentLinetype("NO_SUCH_TYPE", nullptr), 0);
  EXPECT_EQ(currentLinetypeName(), "TALVO_DTX");
  EXPECT_NE(s.commandLine().find("未找到线型"), std::string::npos);
  EXPECT_EQ(loadLinetypeFromAcadLin("gengtu", nullptr), 1);
  EXPECT_EQ(loadLinetypeFromAcadLin("gengtu", nullptr), 1);  // already there
  EXPECT_EQ(loadLinetypeFromAcadLin("NO_SUCH_TYPE", nullptr), 0);
}

TEST(TextStyles, ShapeFileStylesKeepAnExistingStyleButMakeItCurrent) {
  ModuleSession s;
  AcDbObjectId id;
  ASSERT_EQ(createTextStyle("tlstyle", "ComFont.shx", "Hztxt12a.shx", nullptr, id), 1);
  EXPECT_EQ(working()->textstyle(), id);
  AcDbTextStyleTableRecord* rec = nullptr;
  acdbOpenObject(rec, id, AcDb::kForWrite);
  EXPECT_DOUBLE_EQ(rec->xScale(), 0.7);
  rec->setXScale(1.0);
  rec->close();
  AcDbObjectId standard;
  getTextStyleId("Standard", working(), standard);
  working()->setTextstyle(standard);
  AcDbObjectId again;
  ASSERT_EQ(createTextStyle("TLSTYLE", "txt.shx", "", nullptr, again), 1);
  EXPECT_EQ(again, id);
  EXPECT_EQ(working()->textstyle(), id);
  acdbOpenObject(rec, id, AcDb::kForRead);
  const char* file = nullptr;
  rec->fileName(file);
  EXPECT_STREQ(file, "ComFont.shx");
  EXPECT_DOUBLE_EQ(rec->xScale(), 1.0);
  rec->close();
  AcDbObjectId none;
  EXPECT_EQ(createTextStyle("plain", "", "", nullptr, none), 1);  // nothing to check
  EXPECT_EQ(createTextStyle("bad", "ComFont.shx", "missing.shx", nullptr, none), 0);
  ASSERT_FALSE(s.session().transcript().messageBoxes().empty());
  EXPECT_EQ(s.session().transcript().messageBoxes().back().text, "未找到形文件missing.shx");
}

TEST(TextStyles, FontStylesComeFromTheWindowsFontsFolder) {
  ModuleSession s;
  ASSERT_EQ(makeTextStyle("X", "SansS___.ttf", nullptr), 1);
  AcDbObjectId x;
  ASSERT_EQ(getTextStyleId("X", working(), x), Acad::eOk);
  EXPECT_EQ(working()->textstyle(), x);
  AcDbTextStyleTableRecord* rec = nullptr;
  acdbOpenObject(rec, x, AcDb::kForRead);
  const char* file = nullptr;
  rec->fileName(file);
  EXPECT_STREQ(file, "SansS___.ttf");  // the bare name, not the path
  rec->close();
  AcDbObjectId standard;
  getTextStyleId("Standard", working(), standard);
  working()->setTextstyle(standard);
  EXPECT_EQ(makeTextStyle("X", "nosuchfont.ttf", nullptr), 0);  // even though X exists
  EXPECT_EQ(working()->textstyle(), standard);
  EXPECT_EQ(s.session().transcript().messageBoxes().back().text, "未找到字体文件nosuchfont.ttf");
}

// A style the table refuses (here: no name) is reported as not made, and the current style
// stays what it was rather than becoming a null id.
TEST(TextStyles, ARefusedNewStyleReportsFailureAndChangesNothing) {
  ModuleSession s;
  const AcDbObjectId before = working()->textstyle();
  ASSERT_FALSE(before.isNull());
  AcDbObjectId id;
  EXPECT_EQ(createTextStyle("", "", "", nullptr, id), 0);
  EXPECT_TRUE(id.isNull());
  EXPECT_EQ(makeTextStyle("", "SansS___.ttf", nullptr), 0);
  EXPECT_EQ(working()->textstyle(), before);
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST(PlineWidth, SetsTheSystemVariable) {
  ModuleSession s;
  setPlineWidth(0.35);
  resbuf rb{};
  acedGetVar("PLINEWID", &rb);
  EXPECT_DOUBLE_EQ(rb.resval.rreal, 0.35);
}

TEST(PromptWithDefault, EnterAndCancelGiveTheDefault) {
  ModuleSession s;
  int ok = -1;
  s.session().input().pushEnter();
  EXPECT_EQ(std::string(promptStringWithDefault("\n名称: ", "默认", &ok)), "默认");
  EXPECT_EQ(ok, 1);
  s.session().input().pushText("新名");
  EXPECT_EQ(std::string(promptStringWithDefault("\n名称: ", "默认", &ok)), "新名");
  s.session().input().pushEscape();
  EXPECT_EQ(std::string(promptStringWithDefault("\n名称: ", "默认", &ok)), "默认");
  EXPECT_EQ(ok, 0);
}

}  // namespace

#include "host/db/line.h"
#include "toolkit/drag_move.h"
#include "toolkit/picks.h"

namespace {

AcDbObjectId addLine(double x1, double y1, double x2, double y2, const char* layer = nullptr) {
  auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
  if (layer) line->setLayer(layer);
  AcDbObjectId id;
  AcDbDatabase* db = nullptr;
  EXPECT_TRUE(addToModelSpace(db, line, id));
  return id;
}

TEST(Picks, AnEntityUnderThePointIsOpenedForNotify) {
  ModuleSession s;
  AcDbObjectId id = addLine(0, 0, 100, 0);
  s.session().input().pushText("50,1");
  AcDbEntity* picked = pickEntity();
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->objectId(), id);
  EXPECT_TRUE(picked->isNotifyEnabled());
  picked->close();
  s.session().input().pushText("50,60");  // nothing there
  EXPECT_EQ(pickEntity(), nullptr);
  s.session().input().pushEscape();
  EXPECT_EQ(pickEntity(), nullptr);
  EXPECT_NE(s.commandLine().find("\n请选择一个实体: "), std::string::npos);
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST(ModelSpace, EraseEntityAcceptsAnEntityOpenForWriteOrClosed) {
  ModuleSession s;
  EXPECT_EQ(eraseEntity(nullptr), 3);
  AcDbObjectId a = addLine(0, 0, 1, 1), b = addLine(0, 0, 2, 2);
  AcDbEntity* ea = nullptr;
  acdbOpenObject(ea, a, AcDb::kForRead);
  ea->close();
  EXPECT_EQ(eraseEntity(ea), 0);  // closed by the caller: opened again here
  EXPECT_TRUE(a.isErased());
  AcDbEntity* eb = nullptr;
  acdbOpenObject(eb, b, AcDb::kForWrite);
  EXPECT_EQ(eraseEntity(eb), 0);  // already open for write: that open is used and closed
  EXPECT_TRUE(b.isErased());
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST(ModelSpace, ColourAndLayerAreSetBeforeTheAppend) {
  ModuleSession s;
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbObjectId id = appendWithColorAndLayer(line, 1, "Talvo_user");
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(e->colorIndex(), 1);
  char* layer = e->layer();
  EXPECT_STREQ(layer, "Talvo_user");
  acutDelString(layer);
  e->close();
}

TEST(ModelSpace, EntitiesOfALayerAreErased) {
  ModuleSession s;
  createLayerContinuous("Talvo_temp");
  AcDbObjectId keep = addLine(0, 0, 1, 0), gone = addLine(0, 0, 2, 0, "Talvo_temp");
  eraseEntitiesOnLayer("Talvo_temp");
  EXPECT_TRUE(gone.isErased());
  EXPECT_FALSE(keep.isErased());
}

}  // namespace
