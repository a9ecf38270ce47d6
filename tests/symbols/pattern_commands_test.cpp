// PXBZH, JDBZH, NHPXBZH and NHJDBZH run as a user runs them: answers queued, the drawing read.
#include <gtest/gtest.h>

#include <cmath>

#include "host/rx/rxclass.h"
#include "support/session_fixture.h"
#include "symbols/dot_polyline.h"
#include "symbols/line_polyline.h"
#include "symbols/pattern_record.h"
#include "symbols_support.h"

namespace {

using testsupport::ModuleSession;
using namespace symtest;

// An empty string stands for Enter and "@esc" for Escape; other strings are typed as they are.
// Queue the answers in the order of the command's prompts: start point, width, side, next points.
void answer(ModuleSession& s, std::initializer_list<const char*> answers) {
  for (const char* a : answers) {
    if (!*a) s.session().input().pushEnter();
    else if (std::string(a) == "@esc") s.session().input().pushEscape();
    else s.session().input().pushText(a);
  }
}

TEST(PatternCommands, PxbzhDrawsABarLineWithItsSideAndWidth) {
  ModuleSession s;
  // Enter at the width prompt keeps 0, "l" picks the left side and the last Enter ends the line,
  // which leaves three vertices.
  answer(s, {"10,10", "", "l", "40,10", "40,30", ""});
  ASSERT_TRUE(s.run("PXBZH"));
  const auto ids = entitiesOf("CLinePolyline");
  ASSERT_EQ(ids.size(), 1u);
  const auto v = verticesOf(ids[0]);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_TRUE(isLeftSideBulge(v[0].bulge));
  // The side is coded in the first vertex's bulge alone; later vertices keep 0.
  EXPECT_EQ(v[1].bulge, 0.0);
  EXPECT_EQ(v[2].x, 40);
  EXPECT_EQ(v[2].y, 30);
  CLinePolyline* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, ids[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->gap(), 1.0);  // the jig's values for width 0
  EXPECT_EQ(line->jigWidth(), 0.0);
  EXPECT_EQ(line->patternNormal(), AcGeVector3d::kZAxis);
  line->close();
  EXPECT_EQ(currentLinetype(), "ByLayer");
  EXPECT_NE(s.commandLine().find("当前宽度是：0.000000"), std::string::npos);
}

// Only L in either case means left. An answer such as "x" is not refused but draws the pattern on
// the right.
TEST(PatternCommands, SideAnswers) {
  struct Case {
    const char* answer;
    bool left;
  } cases[] = {{"L", true}, {"l", true}, {"R", false}, {"r", false}, {"x", false}};
  for (const Case& c : cases) {
    ModuleSession s;
    answer(s, {"0,0", "2", c.answer, "30,0", ""});
    ASSERT_TRUE(s.run("JDBZH"));
    const auto ids = entitiesOf("CDotPolyline");
    ASSERT_EQ(ids.size(), 1u) << c.answer;
    const auto v = verticesOf(ids[0]);
    EXPECT_EQ(isLeftSideBulge(v[0].bulge), c.left) << c.answer;
    EXPECT_EQ(v[0].startWidth, 2.0);
  }
}

TEST(PatternCommands, RefusedAnswersDrawNothing) {
  struct Case {
    std::initializer_list<const char*> answers;
    const char* message;
  } cases[] = {
      {{"@esc"}, nullptr},                       // no first point
      {{"0,0", "-1"}, " \n宽度必须大于或等于0"},  // a negative width
      {{"0,0", "@esc"}, nullptr},                // cancelled width
      {{"0,0", "1", "@esc"}, nullptr},           // cancelled side
  };
  // Each case stops at a later prompt than a missing start point, or at that first one, and none
  // may leave an entity behind.
  for (const Case& c : cases) {
    ModuleSession s;
    answer(s, c.answers);
    s.run("PXBZH");
    EXPECT_TRUE(entitiesOf("CLinePolyline").empty());
    if (c.message) {
      EXPECT_NE(s.commandLine().find(c.message), std::string::npos);
    }
    EXPECT_EQ(currentLinetype(), "ByLayer");
  }
}

// Enter and Escape end the line alike here: the start point is kept, and a polyline with one
// vertex is added.
TEST(PatternCommands, EnterAtTheFirstNextPointAppendsALoneVertex) {
  for (const char* end : {"", "@esc"}) {
    ModuleSession s;
    answer(s, {"5,5", "1", "r", end});
    ASSERT_TRUE(s.run("PXBZH"));
    const auto ids = entitiesOf("CLinePolyline");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(verticesOf(ids[0]).size(), 1u);
  }
}

// A bar line along (0,0) (50,0) (50,50), left side, drawn by the jig.
AcDbObjectId drawBarLine(ModuleSession& s) {
  answer(s, {"0,0", "1", "L", "50,0", "50,50", ""});
  // This is EXPECT because gtest's ASSERT macros need a function returning void. If nothing was
  // drawn, at(0) throws and fails the test.
  EXPECT_TRUE(s.run("PXBZH"));
  return entitiesOf("CLinePolyline").at(0);
}

TEST(PatternCommands, NhpxbzhReplacesTheLineBySplineSamples) {
  ModuleSession s;
  drawBarLine(s);  // L = 100: a step of 4, 26 samples
  answer(s, {"25,0"});
  ASSERT_TRUE(s.run("NHPXBZH"));
  const auto ids = entitiesOf("CLinePolyline");
  ASSERT_EQ(ids.size(), 1u);
  const auto v = verticesOf(ids[0]);
  // A path of 50 + 50 = 100 at a step of 4 gives 25 steps and 26 samples. One more is allowed for,
  // in case rounding adds a sample next to the end.
  ASSERT_GE(v.size(), 26u);
  ASSERT_LE(v.size(), 27u);
  EXPECT_TRUE(isLeftSideBulge(v[0].bulge));
  for (std::size_t i = 1; i < v.size(); ++i) EXPECT_EQ(v[i].bulge, 0.0);
  EXPECT_EQ(v[0].startWidth, 1.0);
  EXPECT_NEAR(v.back().x, 50, 1e-9);
  EXPECT_NEAR(v.back().y, 50, 1e-9);
  EXPECT_NEAR(v[0].x, 0, 1e-9);
  // The distance is a chord of the fitted curve, a little shorter than the 4 units along it, so
  // the tolerance is wide.
  EXPECT_NEAR(std::hypot(v[1].x - v[0].x, v[1].y - v[0].y), 4.0, 0.05);
}

TEST(PatternCommands, ShortLinesAreSampledEveryHalfUnit) {
  ModuleSession s;
  answer(s, {"0,0", "", "R", "5,0", "5,5", ""});
  ASSERT_TRUE(s.run("JDBZH"));
  answer(s, {"2,0"});
  ASSERT_TRUE(s.run("NHJDBZH"));
  const auto ids = entitiesOf("CDotPolyline");
  ASSERT_EQ(ids.size(), 1u);
  const auto v = verticesOf(ids[0]);
  // The path is 5 + 5 = 10 long, so a step of 0.5 gives 20 steps and 21 samples, or 22 with an
  // extra one at the end.
  EXPECT_GE(v.size(), 21u);
  EXPECT_LE(v.size(), 22u);
  EXPECT_EQ(v[0].bulge, 0.0);  // not marked: stays right
}

TEST(PatternCommands, EachJigRemembersItsLastSampleAcrossCommands) {
  ModuleSession s;
  answer(s, {"0,0", "1", "L", "30,0", ""});
  ASSERT_TRUE(s.run("PXBZH"));
  // The next bar line's first sample is where the last one ended: no move, so the rubber
  // band stays on the start point until the cursor moves.
  answer(s, {"100,100", "1", "L", "30,0", "130,100", ""});
  ASSERT_TRUE(s.run("PXBZH"));
  auto v = verticesOf(entitiesOf("CLinePolyline").at(1));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1].x, 100);
  EXPECT_EQ(v[2].x, 130);
  // The dot jig keeps its own last sample.
  answer(s, {"100,50", "1", "L", "30,0", ""});
  ASSERT_TRUE(s.run("JDBZH"));
  v = verticesOf(entitiesOf("CDotPolyline").at(0));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1].x, 30);
}

TEST(PatternCommands, TheWrongClassChangesNothing) {
  ModuleSession s;
  const AcDbObjectId bars = drawBarLine(s);
  answer(s, {"25,0"});
  ASSERT_TRUE(s.run("NHJDBZH"));
  EXPECT_NE(s.commandLine().find("\n选择错误。"), std::string::npos);
  // Comparing ids, not just the count, shows that the picked line itself survived and was not
  // replaced by an equal one.
  EXPECT_EQ(entitiesOf("CLinePolyline"), std::vector<AcDbObjectId>{bars});
  EXPECT_TRUE(entitiesOf("CDotPolyline").empty());
  addPolyline({{0, -10}, {20, -10}});
  answer(s, {"10,-10"});
  ASSERT_TRUE(s.run("NHPXBZH"));
  // This command's message ends in an ASCII full stop, the one above in a Chinese one, so the two
  // strings can't be shared.
  EXPECT_NE(s.commandLine().find("\n选择错误."), std::string::npos);
  EXPECT_EQ(entitiesOf("AcDbPolyline").size(), 1u);
  // An object left open on the refusal path would show up here and block later commands that want
  // to write to it.
  EXPECT_TRUE(working()->openObjects().empty());
}

}  // namespace
