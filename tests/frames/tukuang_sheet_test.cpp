#include <gtest/gtest.h>

#include "frames/tukuang.h"
#include "support/session_fixture.h"

namespace {

CTukuang frame(Adesk::Int16 sheet, double b, double L) {
  return CTukuang(AcGePoint3d(0, 0, 0), b, L, sheet, 5, 25, 10, 0.7, 0.5, 0.3, true, true, true);
}

double lengthOf(const CTukuang& f) {
  double L;
  f.getLength(L);
  return L;
}

struct SnapCase {
  double request;
  Acad::ErrorStatus status;
  Adesk::Int16 step;
  double length;
};

TEST(TukuangSheet, SnappedLengthsOfAnA1Frame) {
  testsupport::ModuleSession s;
  const SnapCase cases[] = {
      {900, Acad::eOk, 0, 946},        {1000, Acad::eOk, 1, 1051},
      {1100, Acad::eOk, 2, 1261},      {1400, Acad::eOk, 3, 1682},
      {1700, Acad::eOk, 3, 1682},      {2000, Acad::eOk, 5, 841},
      {841.0005, Acad::eOk, 5, 841},   {946.125, Acad::eOk, 1, 1051},
      {800, Acad::eInvalidInput, 5, 841},
  };
  for (const SnapCase& c : cases) {
    CTukuang f = frame(1, 594, 841);
    EXPECT_EQ(f.setLengthSnapped(c.request), c.status) << c.request;
    EXPECT_EQ(f.getLengthening(), c.step) << c.request;
    EXPECT_EQ(lengthOf(f), c.length) << c.request;
  }
}

TEST(TukuangSheet, SnapRefusesShorteningAndLeavesUnitlessSheets) {
  testsupport::ModuleSession s;
  CTukuang f = frame(1, 594, 946);
  EXPECT_EQ(f.setLengthSnapped(900), Acad::eInvalidInput);
  EXPECT_EQ(lengthOf(f), 946);
  for (Adesk::Int16 sheet : {4, 5}) {
    CTukuang g = frame(sheet, 297, 420);
    EXPECT_EQ(g.setLengthSnapped(5000), Acad::eOk);
    EXPECT_EQ(lengthOf(g), 420);
    EXPECT_EQ(g.getLengthening(), 5);
  }
  CTukuang custom = frame(7, 300, 500);
  EXPECT_EQ(custom.setLengthSnapped(900), Acad::eOk);
  EXPECT_EQ(lengthOf(custom), 500);
}

TEST(TukuangSheet, TheUncheckedSnapHasOneSpanLess) {
  testsupport::ModuleSession s;
  CTukuang f = frame(1, 594, 1682);
  EXPECT_EQ(f.setLengthSnappedNoCheck(1700), Acad::eOk);
  EXPECT_EQ(f.getLengthening(), 5);
  EXPECT_EQ(lengthOf(f), 841);
  EXPECT_EQ(f.setLengthSnappedNoCheck(900), Acad::eOk);  // no minimum or current-length check
  EXPECT_EQ(lengthOf(f), 946);
}

TEST(TukuangSheet, LengtheningStepsSetTheLengthUntruncated) {
  CTukuang a2 = frame(2, 420, 594);
  a2.setLengthening(1);
  EXPECT_EQ(lengthOf(a2), 742.5);
  a2.setLengthening(4);
  EXPECT_EQ(lengthOf(a2), 742.5);
  a2.setLengthening(-1);
  EXPECT_EQ(lengthOf(a2), 742.5);
  a2.setLengthening(5);
  EXPECT_EQ(lengthOf(a2), 742.5);
  EXPECT_EQ(a2.getLengthening(), 5);
  CTukuang a0 = frame(0, 841, 1189);
  a0.setLengthening(0);
  EXPECT_EQ(lengthOf(a0), 1337.625);
  CTukuang a4 = frame(6, 297, 210);
  a4.setLengthening(0);
  EXPECT_EQ(lengthOf(a4), 236.25);
}

TEST(TukuangSheet, PointsOfAFrameAtTheOrigin) {
  CTukuang f = frame(1, 594, 841);
  EXPECT_EQ(f.innerLowerLeft(), AcGePoint3d(25, 10, 0));
  EXPECT_EQ(f.innerLowerRight(), AcGePoint3d(831, 10, 0));
  EXPECT_EQ(f.innerUpperRight(), AcGePoint3d(831, 584, 0));
  EXPECT_EQ(f.innerUpperLeft(), AcGePoint3d(25, 584, 0));
  EXPECT_EQ(f.sheetCentre(), AcGePoint3d(420.5, 297, 0));
}

TEST(TukuangSheet, FitSheetToSizePicksTheSheetByHeight) {
  testsupport::ModuleSession s;
  struct FitCase {
    float height;
    double b, L;
    Adesk::Int16 sheet;
  };
  const FitCase cases[] = {{900, 900, 1189, 7}, {841, 841, 1189, 0}, {600, 841, 1189, 0},
                           {500, 594, 841, 1},  {300, 420, 594, 2},  {250, 297, 420, 3},
                           {200, 297, 210, 6}};
  for (const FitCase& c : cases) {
    CTukuang f;
    f.setLengthening(5);
    EXPECT_EQ(f.fitSheetToSize(0, c.height), 1);
    double b;
    f.getHeight(b);
    EXPECT_EQ(b, c.b) << c.height;
    EXPECT_EQ(lengthOf(f), c.L) << c.height;
    EXPECT_EQ(f.getSheetSize(), c.sheet) << c.height;
  }
}

}  // namespace
