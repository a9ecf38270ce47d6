#include <gtest/gtest.h>

#include <numbers>

#include "frames/tukuang.h"
#include "host/db/blockreference.h"
#include "host/db/database.h"
#include "support/session_fixture.h"

namespace {

using testsupport::ModuleSession;

CTukuang frameOf(Adesk::Int16 sheet, double b, double L) {
  return CTukuang(AcGePoint3d(0, 0, 0), b, L, sheet, 5, 25, 10, 0.7, 0.5, 0.3, true, true, true);
}

double lengthOf(const CTukuang& f) {
  double L;
  f.getLength(L);
  return L;
}

void grip(CTukuang& f, int index, double dx, double dy = 0) {
  AcDbIntArray idx;
  idx.append(index);
  f.moveGripPointsAt(idx, AcGeVector3d(dx, dy, 0));
}

void stretch(CTukuang& f, double dx, double dy = 0) {
  AcDbIntArray idx;
  idx.append(0);
  f.moveStretchPointsAt(idx, AcGeVector3d(dx, dy, 0));
}

TEST(TukuangGrips, CornerGripsMoveTheLengthOneUnitAtATime) {
  ModuleSession s;
  CTukuang a3 = frameOf(3, 297, 420);
  grip(a3, 1, 1000);
  EXPECT_EQ(lengthOf(a3), 472.5);
  grip(a3, 2, 0.001, 50);  // the upper grip acts alike; y is ignored
  EXPECT_EQ(lengthOf(a3), 525);
  double b;
  a3.getHeight(b);
  EXPECT_EQ(b, 297);

  CTukuang back = frameOf(3, 297, 472.5);
  grip(back, 1, -10);
  EXPECT_EQ(lengthOf(back), 420);
  grip(back, 1, -500);
  EXPECT_EQ(lengthOf(back), 420);
  CTukuang zero = frameOf(3, 297, 472.5);
  grip(zero, 1, 0);  // a zero offset shortens
  EXPECT_EQ(lengthOf(zero), 420);

  CTukuang longer = frameOf(3, 297, 17 * 52.5);
  grip(longer, 1, -52.4);
  EXPECT_EQ(lengthOf(longer), 17 * 52.5);
  grip(longer, 1, -52.5);
  EXPECT_EQ(lengthOf(longer), 16 * 52.5);
}

TEST(TukuangGrips, CornerGripsOfSheetsWithoutAUnitChangeNothing) {
  ModuleSession s;
  for (Adesk::Int16 sheet : {4, 5, 6, 7}) {
    CTukuang f = frameOf(sheet, 297, 420);
    grip(f, 1, 100);
    grip(f, 2, -100);
    EXPECT_EQ(lengthOf(f), 420) << sheet;
  }
}

TEST(TukuangGrips, TheCentreGripMovesTheFrameAndItsCorners) {
  ModuleSession s;
  CTukuang f = frameOf(1, 594, 841);
  grip(f, 0, 10, 20);
  AcGePoint3d p, ul, tb;
  f.getInsertPoint(p);
  f.getUpperLeftCorner(ul);
  f.getTitleBarCorner(tb);
  EXPECT_EQ(p, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(ul, AcGePoint3d(35, 604, 0));
  EXPECT_EQ(tb, AcGePoint3d(841, 30, 0));
  EXPECT_EQ(lengthOf(f), 841);
}

TEST(TukuangStretch, A2StretchesSnapOrClampAndSwitchOrthoOn) {
  ModuleSession s;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  struct Case {
    double from, dx, dy, expected;
  };
  const Case cases[] = {{594, 100, 0, 742}, {594, 600, 0, 1188}, {700, -200, 0, 594},
                        {594, 100, 1, 594}, {594, 0, 0, 594}};
  for (const Case& c : cases) {
    db->setOrthomode(false);
    CTukuang f = frameOf(2, 420, c.from);
    stretch(f, c.dx, c.dy);
    EXPECT_EQ(lengthOf(f), c.expected) << c.from << " " << c.dx;
    EXPECT_TRUE(db->orthomode());
  }
  for (Adesk::Int16 sheet : {4, 5, 6}) {
    CTukuang f = frameOf(sheet, 297, 420);
    AcGePoint3dArray pts;
    f.getStretchPoints(pts);
    EXPECT_EQ(pts.length(), 0) << sheet;
  }
  CTukuang a2 = frameOf(2, 420, 594);
  AcGePoint3dArray pts;
  a2.getStretchPoints(pts);
  ASSERT_EQ(pts.length(), 2);
  EXPECT_EQ(pts[0], AcGePoint3d(594, 0, 0));
  EXPECT_EQ(pts[1], AcGePoint3d(594, 420, 0));
}

TEST(TukuangSnap, EndAndNodeGiveTheEightCornersInOrder) {
  ModuleSession s;
  CTukuang f(AcGePoint3d(0, 0, 5), 594, 841, 1, 5, 25, 10, 0.7, 0.5, 0.3, true, true, true);
  AcGePoint3dArray pts;
  AcDbIntArray ids;
  EXPECT_EQ(f.getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), pts, ids), Acad::eOk);
  ASSERT_EQ(pts.length(), 8);
  const AcGePoint3d expected[] = {{0, 0, 5},  {841, 0, 0},  {841, 594, 0}, {0, 594, 0},
                                  {25, 10, 0}, {831, 10, 0}, {831, 584, 0}, {25, 584, 0}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(pts[i], expected[i]) << i;
  AcGePoint3dArray node;
  f.getOsnapPoints(AcDb::kOsModeNode, 0, {}, {}, AcGeMatrix3d(), node, ids);
  EXPECT_EQ(node.length(), 8);
  for (AcDb::OsnapMode m : {AcDb::kOsModeMid, AcDb::kOsModeCen, AcDb::kOsModeNear}) {
    AcGePoint3dArray none;
    f.getOsnapPoints(m, 0, {}, {}, AcGeMatrix3d(), none, ids);
    EXPECT_EQ(none.length(), 0);
  }
  AcGePoint3dArray grips;
  AcDbIntArray modes;
  f.getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 3);
  EXPECT_EQ(grips[0], AcGePoint3d(420.5, 297, 0));
}

TEST(TukuangTransform, RotationMovesThePointsButKeepsTheFrameUpright) {
  ModuleSession s;
  CTukuang f = frameOf(1, 594, 841);
  AcGeMatrix3d rot;
  rot.setToRotation(std::numbers::pi / 2, AcGeVector3d::kZAxis, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(f.transformBy(rot), Acad::eOk);
  AcGePoint3d p;
  f.getInsertPoint(p);
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 0)));
  double L, b;
  f.getLength(L);
  f.getHeight(b);
  EXPECT_EQ(L, 841);
  EXPECT_EQ(b, 594);
  AcGePoint3d tb;
  f.getTitleBarCorner(tb);
  EXPECT_TRUE(tb.isEqualTo(AcGePoint3d(831, 10, 0)));  // recomputed from the moved point
}

}  // namespace
