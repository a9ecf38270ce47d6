// Jigs: the drag loop of AcEdJig with its sampler, update and entity calls, and the
// acquire functions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "host/db/line.h"
#include "host/ed/drag.h"
#include "host/ed/drag_frames.h"
#include "host/ed/jig.h"
#include "host/ed/userinput.h"
#include "select_fixture.h"

namespace seltest {
namespace {

// A rubber-band line from a base point to the acquired point; it logs the calls of the loop.
class LineJig : public AcEdJig {
 public:
  LineJig(AcGePoint3d base, int controls, const char* keywords = "")
      : m_base(base), m_controls(controls), m_keywords(keywords) {
    m_line.setShapes({Shape::line(base, base)});
  }

  DragStatus sampler() override {
    log += "s";
    setUserInputControls(static_cast<UserInputControls>(m_controls));
    setKeywordList(m_keywords);
    AcGePoint3d p;
    const DragStatus status = acquirePoint(p, m_base);
    acquired.push_back(p);
    if (answer) return *answer;
    if (p == m_current) return status == kNormal ? kNoChange : status;
    m_current = p;
    return status;
  }
  Adesk::Boolean update() override {
    log += "u";
    m_line.setShapes({Shape::line(m_base, m_current)});
    return updateAnswer;
  }
  AcDbEntity* entity() const override {
    log += "e";
    return const_cast<TestShape*>(&m_line);
  }
  AcGePoint3d end() const { return m_line.shapes()[0].points[1]; }

  mutable std::string log;
  std::vector<AcGePoint3d> acquired;
  const DragStatus* answer = nullptr;  // forces the sampler's answer
  bool updateAnswer = true;

 private:
  AcGePoint3d m_base, m_current{1e9, 1e9, 0};
  int m_controls;
  const char* m_keywords;
  TestShape m_line;
};

class Jig : public SelectTest {
 protected:
  AcEdJig::DragStatus drag(LineJig& jig, const std::vector<std::string>& input) {
    answers(input);
    jig.setDispPrompt("\nNext point: ");
    return jig.drag();
  }
};

TEST_F(Jig, SamplesUpdateAndDrawWhileTheFinalPointUpdatesOnly) {
  LineJig jig(pt(0, 0), 0);
  EXPECT_EQ(drag(jig, {"~1,0", "~2,0", "~2,0", "3,0"}), AcEdJig::kNormal);
  // Two moves drawn, a sample that did not move, then the final point: one last update.
  EXPECT_EQ(jig.log, "suesuessu");
  EXPECT_EQ(jig.end(), pt(3, 0));
  const auto& frames = host::ed::dragFrames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0][0].points[1], pt(1, 0));
  EXPECT_EQ(frames[1][0].points[1], pt(2, 0));
  EXPECT_TRUE(saw("\nNext point: 3,0"));
  double last[3];
  host::ed::lastPoint(last);
  EXPECT_EQ(AcGePoint3d(last[0], last[1], last[2]), pt(3, 0));
}

TEST_F(Jig, AFinalPointWhereTheCursorStoodNeedsNoUpdate) {
  LineJig jig(pt(0, 0), 0);
  EXPECT_EQ(drag(jig, {"~4,4", "4,4"}), AcEdJig::kNormal);
  EXPECT_EQ(jig.log, "sues");
  EXPECT_EQ(jig.end(), pt(4, 4));
  // Each drag starts with no frames; an update that fails turns the end into kOther.
  LineJig failing(pt(0, 0), 0);
  failing.updateAnswer = false;
  EXPECT_EQ(drag(failing, {"5,5"}), AcEdJig::kOther);
  EXPECT_TRUE(host::ed::dragFrames().empty());
}

TEST_F(Jig, EnterEndsTheDragOnlyWhenANullResponseIsAccepted) {
  LineJig accepting(pt(0, 0), AcEdJig::kNullResponseAccepted);
  EXPECT_EQ(drag(accepting, {"~4,4", "<Enter>"}), AcEdJig::kNull);
  EXPECT_EQ(accepting.log, "sues");  // no update for Enter
  ASSERT_EQ(accepting.acquired.size(), 2u);
  EXPECT_EQ(accepting.acquired[1], pt(4, 4));  // Enter reports where the cursor stood

  session.transcript().clear();
  LineJig refusing(pt(0, 0), 0);
  EXPECT_EQ(drag(refusing, {"<Enter>", "5,5"}), AcEdJig::kNormal);
  EXPECT_EQ(refusing.log, "su");
  EXPECT_EQ(transcript(), "\nNext point: \nNext point: 5,5\n");
}

TEST_F(Jig, KeywordsAndOtherText) {
  const struct {
    int controls;
    std::vector<std::string> input;
    AcEdJig::DragStatus status;
    const char* input_text;
  } cases[] = {
      {0, {"u"}, AcEdJig::kKW1, "Undo"},
      {0, {"~1,1", "CL"}, AcEdJig::kKW2, "Close"},
      {AcEdJig::kAcceptOtherInputString, {"xyz"}, AcEdJig::kOther, "xyz"},
      {0, {"xyz", "<Esc>"}, AcEdJig::kCancel, nullptr},  // refused, then cancelled
  };
  for (const auto& c : cases) {
    LineJig jig(pt(0, 0), c.controls, "Undo Close");
    EXPECT_EQ(drag(jig, c.input), c.status);
    char text[133];
    if (c.input_text) {
      ASSERT_EQ(acedGetInput(text), RTNORM);
      EXPECT_STREQ(text, c.input_text);
    }
  }
  EXPECT_TRUE(saw("xyz\nInvalid point.\nNext point: *Cancel*"));
}

// A drag's point takes snap overrides as points asked outside a drag do: a user traces a
// line's vertices with END while the rubber band follows.
TEST_F(Jig, TheFinalPointTakesObjectSnapOverrides) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId lineId;
  auto* target = new AcDbLine(pt(10, 0), pt(20, 0));
  ASSERT_EQ(space->appendAcDbEntity(lineId, target), Acad::eOk);
  target->close();
  space->close();
  const struct {
    std::vector<std::string> input;
    AcEdJig::DragStatus status;
    AcGePoint3d end;
  } cases[] = {
      {{"~5,5", "END", "19.6,0.2"}, AcEdJig::kNormal, pt(20, 0)},
      {{"_mid", "14,-0.1"}, AcEdJig::kNormal, pt(15, 0)},
      {{"END", "50,50", "END", "10.2,0"}, AcEdJig::kNormal, pt(10, 0)},  // a miss, again
      {{"U"}, AcEdJig::kKW1, pt(0, 0)},                                   // keywords still win
      {{"END", "<Esc>"}, AcEdJig::kCancel, pt(0, 0)},
  };
  for (const auto& c : cases) {
    LineJig jig(pt(0, 0), 0, "Undo");
    EXPECT_EQ(drag(jig, c.input), c.status) << c.input[0];
    if (c.status == AcEdJig::kNormal) {
      EXPECT_EQ(jig.end(), c.end) << c.input[0] << " " << c.input[1];
    }
  }
  EXPECT_TRUE(saw("\nNext point: END\n of 19.6,0.2"));
  EXPECT_TRUE(saw("\nNo object snap point found there."));
}

TEST_F(Jig, EscCancelsWhateverTheSamplerAnswers) {
  LineJig jig(pt(0, 0), 0);
  const AcEdJig::DragStatus normal = AcEdJig::kNormal;
  jig.answer = &normal;
  EXPECT_EQ(drag(jig, {"~1,1", "<Esc>"}), AcEdJig::kCancel);
  EXPECT_EQ(jig.log, "sues");
  LineJig empty(pt(0, 0), 0);
  EXPECT_EQ(drag(empty, {}), AcEdJig::kCancel);  // no input left: Esc
}

TEST_F(Jig, OrthoAndTheZCoordinate) {
  db->setOrthomode(true);
  const struct {
    int controls;
    const char* input;
    AcGePoint3d expected;
  } cases[] = {
      {AcEdJig::kGovernedByOrthoMode, "5,1", {5, 2, 0}},
      {AcEdJig::kGovernedByOrthoMode, "1,5", {0, 5, 0}},
      {0, "5,1", {5, 1, 0}},
      {0, "1,2,3", {1, 2, 0}},
      {AcEdJig::kAccept3dCoordinates, "1,2,3", {1, 2, 3}},
      {AcEdJig::kUseBasePointElevation, "1,2,3", {1, 2, 7}},
  };
  for (const auto& c : cases) {
    LineJig jig(AcGePoint3d(0, 2, 7), c.controls);
    EXPECT_EQ(drag(jig, {std::string("~") + c.input, c.input}), AcEdJig::kNormal) << c.input;
    EXPECT_EQ(jig.acquired[0], c.expected) << c.input;  // the sample
    EXPECT_EQ(jig.acquired[1], c.expected) << c.input;  // and the final pick
  }
  db->setOrthomode(false);
  LineJig jig(pt(0, 2), AcEdJig::kGovernedByOrthoMode);
  drag(jig, {"5,1"});
  EXPECT_EQ(jig.acquired[0], pt(5, 1));
}

// A jig that asks for a distance, an angle or a string.
class ValueJig : public AcEdJig {
 public:
  enum Kind { kDist, kAngle, kString } kind;
  ValueJig(Kind k, int controls) : kind(k), m_controls(controls) {}
  DragStatus sampler() override {
    setUserInputControls(static_cast<UserInputControls>(m_controls));
    switch (kind) {
      case kDist: return acquireDist(value, AcGePoint3d(1, 1, 0));
      case kAngle: return acquireAngle(value, AcGePoint3d(1, 1, 0));
      case kString: return acquireString(text);
    }
    return kCancel;
  }
  double value = -1;
  char text[133] = "";

 private:
  int m_controls;
};

TEST_F(Jig, DistancesAnglesAndStrings) {
  const int positive = AcEdJig::kNoZeroResponseAccepted | AcEdJig::kNoNegativeResponseAccepted;
  const struct {
    ValueJig::Kind kind;
    int controls;
    std::vector<std::string> input;
    double value;
  } cases[] = {
      {ValueJig::kDist, 0, {"~4,5"}, 5.0},  // a sample measures, Esc ends (value kept)
      {ValueJig::kDist, 0, {"7"}, 7.0},
      {ValueJig::kDist, 0, {"4,5"}, 5.0},
      {ValueJig::kDist, positive, {"0", "-2", "2"}, 2.0},
      {ValueJig::kAngle, 0, {"90"}, std::numbers::pi / 2},
      {ValueJig::kAngle, 0, {"1,3"}, std::numbers::pi / 2},
      {ValueJig::kAngle, 0, {"-90"}, 1.5 * std::numbers::pi},
  };
  for (const auto& c : cases) {
    ValueJig jig(c.kind, c.controls);
    answers(c.input);
    jig.drag();
    EXPECT_NEAR(jig.value, c.value, 1e-12) << c.input.back();
  }
  EXPECT_TRUE(saw("\nValue must be nonzero."));
  EXPECT_TRUE(saw("\nValue must be positive."));

  ValueJig words(ValueJig::kString, 0);
  answers({"~3,3", "hello"});
  EXPECT_EQ(words.drag(), AcEdJig::kNormal);
  EXPECT_STREQ(words.text, "hello");
}

TEST_F(Jig, AppendPutsTheEntityIntoTheDrawingClosed) {
  class Appending : public AcEdJig {
   public:
    AcDbEntity* entity() const override { return ent; }
    TestShape* ent = nullptr;
  } jig;
  EXPECT_TRUE(jig.append().isNull());  // no entity yet
  EXPECT_TRUE(saw("jig append: no entity"));
  jig.ent = new TestShape({Shape::line(pt(0, 0), pt(1, 1))});
  const AcDbObjectId id = jig.append();
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(jig.ent->objectId(), id);
  EXPECT_EQ(jig.ent->ownerId(), db->modelSpaceId());
  EXPECT_TRUE(db->openObjects().empty());
  EXPECT_TRUE(jig.append().isNull());  // it is in the drawing already
}

TEST_F(Jig, PromptsAndASamplerThatAsksForNothing) {
  class Idle : public AcEdJig {
  } idle;
  idle.setDispPrompt("\nStep %d of %s: ", 2, "3");
  EXPECT_STREQ(idle.dispPrompt(), "\nStep 2 of 3: ");
  answers({"1,1"});
  EXPECT_EQ(idle.drag(), AcEdJig::kCancel);
  EXPECT_TRUE(saw("sampler asked for no input"));
  EXPECT_EQ(session.input().size(), 1u);
  session.input().clear();
  idle.setKeywordList("A B");
  EXPECT_STREQ(idle.keywordList(), "A B");
  idle.setSpecialCursorType(AcEdJig::kRubberBand);
  EXPECT_EQ(idle.specialCursorType(), AcEdJig::kRubberBand);
}

}  // namespace
}  // namespace seltest
