#include <gtest/gtest.h>

#include "frames/tukuang.h"
#include "host/db/database.h"
#include "host/rx/rxclass.h"
#include "host/db/memfiler.h"
#include "host/io/dxf_in_filer.h"
#include "host/io/dxf_out_filer.h"
#include "host/io/dxf_tag_reader.h"
#include "host/io/dxf_tag_writer.h"
#include "support/session_fixture.h"

namespace {

using testsupport::ModuleSession;

CTukuang a1Frame() {
  return CTukuang(AcGePoint3d(100, 50, 0), 420, 594, 2, 5, 25, 10, 0.7, 0.5, 0.3, true, false, true);
}

TEST(TukuangData, TheFullConstructorDerivesBothCorners) {
  CTukuang f = a1Frame();
  AcGePoint3d ul, tb;
  f.getUpperLeftCorner(ul);
  f.getTitleBarCorner(tb);
  EXPECT_EQ(ul, AcGePoint3d(125, 460, 0));
  EXPECT_EQ(tb, AcGePoint3d(684, 60, 0));
  EXPECT_EQ(f.isGridShown(), 0);
  EXPECT_TRUE(f.titleBarId().isNull());
}

TEST(TukuangData, DefaultsOfTheDefaultConstructor) {
  CTukuang f;
  double v = -1;
  f.getHeight(v);
  EXPECT_EQ(v, 0.0);
  Adesk::Boolean flag = false;
  f.getShowCountersignBar(flag);
  EXPECT_TRUE(flag);
  EXPECT_EQ(f.getSheetSize(), 2);
  EXPECT_EQ(f.getLengthening(), 5);
}

TEST(TukuangData, RegisteredClassMakesFrames) {
  ModuleSession s;
  AcRxClass* cls = CTukuang::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->dxfName(), "CTukuang");
  EXPECT_STREQ(cls->appName(), "CTukuang");
  EXPECT_EQ(cls->dwgVersion(), 25);
  EXPECT_EQ(cls->proxyFlags(), 0xFF);
  EXPECT_EQ(cls->myParent(), AcDbEntity::desc());
  std::unique_ptr<AcRxObject> made(cls->create());
  EXPECT_NE(CTukuang::cast(made.get()), nullptr);
}

TEST(TukuangData, CloneKeepsTheSheetButNoBlocks) {
  ModuleSession s;
  CTukuang f = a1Frame();
  f.setShowGrid(1);
  std::unique_ptr<CTukuang> copy(CTukuang::cast(f.clone()));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getSheetSize(), 2);
  EXPECT_EQ(copy->getLengthening(), 5);
  EXPECT_EQ(copy->isGridShown(), 1);
  AcGePoint3d tb;
  copy->getTitleBarCorner(tb);
  EXPECT_EQ(tb, AcGePoint3d(684, 60, 0));
  EXPECT_TRUE(copy->titleBarId().isNull());
  EXPECT_TRUE(copy->cornerLabelId().isNull());
}

// Every filed member of a frame, for comparing two frames.
std::vector<double> filedValues(const CTukuang& f) {
  AcGePoint3d p, ul, tb;
  double a, b, c, L, w1, w2, w3;
  Adesk::Boolean h, j, t;
  f.getInsertPoint(p);
  f.getUpperLeftCorner(ul);
  f.getTitleBarCorner(tb);
  f.getBindingMargin(a);
  f.getHeight(b);
  f.getMargin(c);
  f.getLength(L);
  f.getFrameLineWidth(w1);
  f.getTitleBarLineWidth(w2);
  f.getDividingLineWidth(w3);
  f.getShowCountersignBar(h);
  f.getShowCornerLabelBar(j);
  f.getShowTitleBar(t);
  return {p.x, p.y, p.z, ul.x, ul.y, tb.x, tb.y, a, b, c, L, w1, w2, w3,
          double(h), double(j), double(t), double(f.getSheetSize()), double(f.getLengthening())};
}

TEST(TukuangData, DwgFilingRestoresEveryMemberAndTheGridReadsBackOff) {
  ModuleSession s;
  CTukuang f = a1Frame();
  f.setShowGrid(1);
  host::db::MemoryDwgFiler out(AcDb::kFileFiler);
  ASSERT_EQ(f.dwgOutFields(&out), Acad::eOk);
  CTukuang back;
  out.rewind();
  ASSERT_EQ(back.dwgInFields(&out), Acad::eOk);
  EXPECT_EQ(filedValues(back), filedValues(f));
  EXPECT_EQ(back.isGridShown(), 0);
  EXPECT_TRUE(out.atEnd());
}

// A frame in a drawing with both blocks attached, filed as a drawing file files it (ids as
// handles), read into a new frame and filed again: the same record, block ids and the two
// reserved members included (given values of their own here, since nothing else sets them).
TEST(TukuangData, DwgFilingKeepsRealBlockIdsAndTheReservedMembers) {
  ModuleSession s;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  CTukuang f = a1Frame();
  f.insertAttachedBlock("tk_dl_1.dwg", 584, 10, 0, 1, 1, nullptr, db, 0);
  f.insertAttachedBlock("JBL.dwg", 25, 10, 0, 1, 1, nullptr, db, 1);
  ASSERT_FALSE(f.titleBarId().isNull());
  ASSERT_FALSE(f.cornerLabelId().isNull());
  ASSERT_NE(f.titleBarId(), f.cornerLabelId());

  host::db::MemoryDwgFiler filed(AcDb::kFileFiler, db);
  ASSERT_EQ(f.AcDbEntity::dwgOutFields(&filed), Acad::eOk);
  AcGePoint3d p, ul, tb;
  double a, b, c, L, tbxk, tkxk, fgxk;
  Adesk::Boolean hql, jbl, tbl;
  f.getInsertPoint(p); f.getUpperLeftCorner(ul); f.getTitleBarCorner(tb);
  f.getBindingMargin(a); f.getHeight(b); f.getMargin(c); f.getLength(L);
  f.getTitleBarLineWidth(tbxk); f.getFrameLineWidth(tkxk); f.getDividingLineWidth(fgxk);
  f.getShowCountersignBar(hql); f.getShowCornerLabelBar(jbl); f.getShowTitleBar(tbl);
  filed.writeDouble(-12.75);  // the reserved real
  filed.writeDouble(a);
  filed.writeDouble(b);
  filed.writePoint3d(p);
  filed.writeDouble(c);
  filed.writeDouble(fgxk);
  filed.writeBoolean(hql);
  filed.writeBoolean(jbl);
  filed.writeDouble(L);
  filed.writeDouble(tbxk);
  filed.writeDouble(tkxk);
  filed.writeInt16(f.getSheetSize());
  filed.writeInt16(f.getLengthening());
  filed.writeBoolean(tbl);
  filed.writePoint3d(ul);
  filed.writePoint3d(tb);
  filed.writeHardPointerId(AcDbHardPointerId(f.cornerLabelId()));
  filed.writeHardPointerId(AcDbHardPointerId(f.titleBarId()));
  filed.writeInt16(-321);  // the reserved short

  // The frame files exactly this record itself, reserved members aside.
  host::db::MemoryDwgFiler own(AcDb::kFileFiler, db);
  ASSERT_EQ(f.dwgOutFields(&own), Acad::eOk);
  EXPECT_EQ(own.bytes().size(), filed.bytes().size());

  CTukuang back;
  filed.rewind();
  ASSERT_EQ(back.dwgInFields(&filed), Acad::eOk);
  EXPECT_TRUE(filed.atEnd());
  EXPECT_EQ(back.titleBarId(), f.titleBarId());
  EXPECT_EQ(back.cornerLabelId(), f.cornerLabelId());
  EXPECT_EQ(filedValues(back), filedValues(f));
  host::db::MemoryDwgFiler again(AcDb::kFileFiler, db);
  ASSERT_EQ(back.dwgOutFields(&again), Acad::eOk);
  EXPECT_EQ(again.bytes(), filed.bytes()) << "reserved members and ids written back unchanged";
}

TEST(TukuangData, OnlyTheWblockCloneFilerCarriesTheOwner) {
  ModuleSession s;
  CTukuang f = a1Frame();
  host::db::MemoryDwgFiler copy(AcDb::kCopyFiler), wblock(AcDb::kWblockCloneFiler);
  f.dwgOutFields(&copy);
  f.dwgOutFields(&wblock);
  // One id more: a tag byte and eight bytes.
  EXPECT_EQ(wblock.bytes().size(), copy.bytes().size() + 9);
  // Read back with the same filer kind: the extra id is dropped, the rest restored.
  CTukuang back;
  wblock.rewind();
  ASSERT_EQ(back.dwgInFields(&wblock), Acad::eOk);
  EXPECT_EQ(filedValues(back), filedValues(f));
}

std::string dxfOf(const CTukuang& f) {
  host::dxf::TagWriter tags;
  host::io::DxfOutFiler out(tags, acdbHostApplicationServices()->workingDatabase());
  f.dxfOutFields(&out);
  return tags.text();
}

TEST(TukuangData, DxfFilingRestoresTheRecordWithoutBlocks) {
  ModuleSession s;
  CTukuang f = a1Frame();
  std::string text = dxfOf(f);
  host::dxf::TagReader reader(text);
  host::io::DxfInFiler in(reader, acdbHostApplicationServices()->workingDatabase());
  CTukuang back;
  ASSERT_EQ(back.dxfInFields(&in), Acad::eOk) << in.errorMessage();
  EXPECT_EQ(filedValues(back), filedValues(f));
  EXPECT_EQ(dxfOf(back), text);
}

TEST(TukuangData, ADxfRecordWithAnUnexpectedCodeStopsThere) {
  ModuleSession s;
  CTukuang f = a1Frame();
  std::string text = dxfOf(f);
  // The fifth group of the frame's own data (c) written as 41 instead of 40.
  // Groups after the marker: 40 a, 40 b, 10 insertion point, 40 c.
  size_t pos = text.find("CTukuang");
  for (int n = 0; n < 3; ++n) pos = text.find(" 40\n", pos + 1);
  ASSERT_NE(pos, std::string::npos);
  text.replace(pos, 4, " 41\n");
  host::dxf::TagReader reader(text);
  host::io::DxfInFiler in(reader, acdbHostApplicationServices()->workingDatabase());
  CTukuang back;
  EXPECT_EQ(back.dxfInFields(&in), Acad::eOk);
  double a, b, c, L;
  back.getBindingMargin(a);
  back.getHeight(b);
  back.getMargin(c);
  back.getLength(L);
  EXPECT_EQ(a, 25);
  EXPECT_EQ(b, 420);
  EXPECT_EQ(c, 0.0);  // stopped here: default
  EXPECT_EQ(L, 0.0);
  AcGePoint3d p;
  back.getInsertPoint(p);
  EXPECT_EQ(p, AcGePoint3d(100, 50, 0));
}

}  // namespace
