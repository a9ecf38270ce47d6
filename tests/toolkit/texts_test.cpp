#include <gtest/gtest.h>

#include <cmath>

#include "host/db/symboltables.h"
#include "host/db/text.h"
#include "support/session_fixture.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/texts.h"

namespace {

using testsupport::ModuleSession;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

void setStyleXScale(AcDbObjectId style, double x) {
  AcDbTextStyleTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, style, AcDb::kForWrite), Acad::eOk);
  rec->setXScale(x);
  rec->close();
}

TEST(Texts, MadeLeftAlignedAtThePointAndNarrowWhateverTheCurrentStyle) {
  ModuleSession s;
  setStyleXScale(working()->textstyle(), 1.5);
  AcDbObjectId first, second;
  makeText(10, 20, "孔口", 3.0, first, 0.0, 3, nullptr);
  appendText(0, 0, "ZK1", 2.0, 1.0, 5, nullptr);
  AcDbText* t = nullptr;
  ASSERT_EQ(acdbOpenObject(t, first, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(t->position(), AcGePoint3d(10, 20, 0));
  EXPECT_TRUE(t->isDefaultAlignment());
  EXPECT_EQ(t->widthFactor(), 0.7);
  EXPECT_EQ(t->height(), 3.0);
  EXPECT_EQ(t->colorIndex(), 3);
  EXPECT_STREQ(t->textStringConst(), "孔口");
  EXPECT_EQ(t->textStyle(), working()->textstyle());
  t->close();
  EXPECT_TRUE(working()->openObjects().empty());
}

TEST(Texts, MeasuredWithTheGivenStyleOnly) {
  ModuleSession s;
  AcDbObjectId shape, sans;
  ASSERT_EQ(createTextStyle("shape", "txt.shx", "", nullptr, shape), 1);
  ASSERT_EQ(makeTextStyle("sans", "SansS___.ttf", nullptr), 1);
  ASSERT_EQ(getTextStyleId("sans", nullptr, sans), Acad::eOk);
  // Shape fonts have fixed metrics: one height per character, narrowed by 0.7.
  EXPECT_NEAR(measureTextWidth("ABCD", shape, 10.0), 28.0, 1e-9);
  const double w = measureTextWidth("ABCD", sans, 10.0);
  ASSERT_GT(w, 10.0);
  EXPECT_NE(w, 28.0);
  EXPECT_NEAR(measureTextWidth("ABCD", sans, 5.0), w / 2, 1e-9);
  // Neither the current style nor its width factor plays a part.
  working()->setTextstyle(shape);
  setStyleXScale(sans, 0.5);
  EXPECT_EQ(measureTextWidth("ABCD", sans, 10.0), w);
  EXPECT_EQ(measureTextWidth("", sans, 10.0), 0.0);
}

TEST(Texts, MarkedTextWidthsByRun) {
  struct Case {
    const char* text;
    double widthInHeights;  // at height 1
  } cases[] = {
      {"", 0.0},
      {"!Q$1", 1.05},
      {"abc", 2.1},
      {"!!", 0.7},                    // the run's own marker is an ordinary character
      {"@", 0.0},
      {"a!b", 2.1},                   // no marker first: every byte counts fully
      {"!AB@CD#EF", 0.7 * (2 + 1 + 0.5)},
      {"%1234", 0.7},
      {"!孔", 1.4},                   // a double-byte character counts twice
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(measureMarkedText(c.text, 10.0), c.widthInHeights * 10.0, 1e-5) << c.text;
  }
  // The sum is kept in single precision.
  const double w = measureMarkedText("!Q$1", 1.0);
  EXPECT_EQ(w, static_cast<double>(static_cast<float>(w)));
}

TEST(Texts, EstimatedLengthCountsDotsAndDoubleByteHalves) {
  EXPECT_DOUBLE_EQ(estimateTextLength("a.b", 10.0), 10.0 * 0.699999988079071 * 2.5);
  EXPECT_DOUBLE_EQ(estimateTextLength("孔口", 10.0), 10.0 * 0.699999988079071 * 2.0);
  EXPECT_EQ(estimateTextLength("", 10.0), 0.0);
}

}  // namespace
