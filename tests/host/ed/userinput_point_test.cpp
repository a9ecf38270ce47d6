#include <cmath>
#include <string>
#include <vector>

#include "host/base/cmdline.h"
#include "userinput_fixture.h"

namespace {

using PointInput = edtest::UserInputTest;

struct PointCase {
  std::vector<std::string> answers;
  int initBits;
  const char* keywords;
  int rc;
  double x, y, z;     // for RTNORM
  const char* input;  // acedGetInput after RTKWORD
  const char* message;  // printed on the way, or null
};

TEST_F(PointInput, Answers) {
  const PointCase cases[] = {
      {{"1,2"}, 0, nullptr, RTNORM, 1, 2, 0, nullptr, nullptr},
      {{"1,2,3"}, 0, nullptr, RTNORM, 1, 2, 3, nullptr, nullptr},
      {{"-1.5,.5,1e1"}, 0, nullptr, RTNORM, -1.5, 0.5, 10, nullptr, nullptr},
      {{"<Enter>"}, 0, nullptr, RTNONE, 0, 0, 0, nullptr, nullptr},
      {{"<Esc>"}, 0, nullptr, RTCAN, 0, 0, 0, nullptr, nullptr},
      {{"abc", "3,4"}, 0, nullptr, RTNORM, 3, 4, 0, nullptr, "\nInvalid point."},
      {{"7", "<Esc>"}, 0, nullptr, RTCAN, 0, 0, 0, nullptr, "\nInvalid point."},
      {{"<Enter>", "5,6"}, RSG_NONULL, nullptr, RTNORM, 5, 6, 0, nullptr,
       "\nPoint or option keyword required."},
      {{"a"}, 0, "Arc Line", RTKWORD, 0, 0, 0, "Arc", nullptr},
      {{"LINE"}, 0, "Arc Line", RTKWORD, 0, 0, 0, "Line", nullptr},
      {{"l"}, 0, "Arc Line", RTKWORD, 0, 0, 0, "Line", nullptr},
      {{"x", "a"}, 0, "Arc Line", RTKWORD, 0, 0, 0, "Arc", "\nInvalid point."},
      {{"hello"}, RSG_OTHER, nullptr, RTKWORD, 0, 0, 0, "hello", nullptr},
      {{"1,1"}, RSG_OTHER, "Arc", RTNORM, 1, 1, 0, nullptr, nullptr},
      {{"<Enter>"}, RSG_OTHER | RSG_NONULL, nullptr, RTKWORD, 0, 0, 0, "", nullptr},
      {{"<Enter>"}, RSG_OTHER, nullptr, RTNONE, 0, 0, 0, nullptr, nullptr},
  };
  for (const PointCase& c : cases) {
    std::string what = c.answers.front();
    session.input().clear();
    session.transcript().clear();
    answers(c.answers);
    acedInitGet(c.initBits, c.keywords);
    ads_point p = {-1, -1, -1};
    ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), c.rc) << what;
    if (c.rc == RTNORM) {
      EXPECT_DOUBLE_EQ(p[0], c.x) << what;
      EXPECT_DOUBLE_EQ(p[1], c.y) << what;
      EXPECT_DOUBLE_EQ(p[2], c.z) << what;
    }
    EXPECT_EQ(input(), c.rc == RTKWORD ? c.input : "<RTERROR>") << what;
    if (c.message) {
      EXPECT_TRUE(saw(c.message)) << what << ": " << transcript();
    }
    EXPECT_TRUE(session.input().empty()) << what << ": every answer taken";
  }
}

TEST_F(PointInput, TranscriptReadsLikeACommandLine) {
  answers({"abc", "3,4"});
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, "\nFirst point: ", p), RTNORM);
  EXPECT_EQ(transcript(), "\nFirst point: abc\nInvalid point.\nFirst point: 3,4\n");
  // A message after an accepted answer starts a line of its own.
  acutPrintf("Taken.");
  answers({"<Esc>"});
  ASSERT_EQ(acedGetPoint(nullptr, "\nNext point: ", p), RTCAN);
  EXPECT_EQ(transcript(),
            "\nFirst point: abc\nInvalid point.\nFirst point: 3,4\nTaken.\nNext point: *Cancel*\n");
}

TEST_F(PointInput, RelativePointsFollowTheLastPoint) {
  answers({"10,20", "@5,-5", "@", "@10<90", "@0,0,7"});
  const double expected[][3] = {{10, 20, 0}, {15, 15, 0}, {15, 15, 0}, {15, 25, 0}, {15, 25, 7}};
  for (const auto& e : expected) {
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNORM);
    EXPECT_NEAR(p[0], e[0], 1e-9);
    EXPECT_NEAR(p[1], e[1], 1e-9);
    EXPECT_NEAR(p[2], e[2], 1e-9);
  }
  ads_point last;
  host::ed::lastPoint(last);
  EXPECT_DOUBLE_EQ(last[2], 7);
}

TEST_F(PointInput, ANewSessionStartsAtTheOrigin) {
  answers({"10,20"});
  ads_point p;
  ASSERT_EQ(acedGetPoint(nullptr, nullptr, p), RTNORM);
  {
    host::Session inner{host::Session::Options{}};
    inner.input().pushText("@1,1");
    ASSERT_EQ(acedGetPoint(nullptr, nullptr, p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 1);
    EXPECT_DOUBLE_EQ(p[1], 1);
  }
  // Back in the outer session, its own last point is kept.
  answers({"@1,1"});
  ASSERT_EQ(acedGetPoint(nullptr, nullptr, p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 11);
  EXPECT_DOUBLE_EQ(p[1], 21);
}

TEST_F(PointInput, OneLineGivesItsWordsInTurn) {
  answers({"1,2 3,4  5,6"});
  ads_point a, b, c, d;
  EXPECT_EQ(acedGetPoint(nullptr, "\nA: ", a), RTNORM);
  EXPECT_EQ(acedGetPoint(nullptr, "\nB: ", b), RTNORM);
  EXPECT_EQ(acedGetPoint(nullptr, "\nC: ", c), RTNONE) << "two blanks are Enter";
  EXPECT_EQ(acedGetPoint(nullptr, "\nD: ", d), RTNORM);
  EXPECT_DOUBLE_EQ(b[0], 3);
  EXPECT_DOUBLE_EQ(d[1], 6);
}

TEST_F(PointInput, InitGetAppliesToTheNextCallOnly) {
  acedInitGet(RSG_NONULL, "Close");
  answers({"c", "<Enter>"});
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, "\nP: ", p), RTKWORD);
  EXPECT_EQ(input(), "Close");
  EXPECT_EQ(acedGetPoint(nullptr, "\nP: ", p), RTNONE) << "NONULL is gone";
  EXPECT_EQ(input(), "<RTERROR>") << "acedGetInput follows only an RTKWORD answer";
  answers({"c", "1,1"});
  EXPECT_EQ(acedGetPoint(nullptr, "\nP: ", p), RTNORM) << "the keyword is gone too";
}

TEST_F(PointInput, EmptyQueueAnswersEscWithANote) {
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTCAN);
  EXPECT_TRUE(saw("[host] no input left where the command line asks for a point: answered Esc"))
      << transcript();
  acedInitGet(RSG_NONULL, nullptr);
  answers({"<Enter>"});
  EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTCAN) << "re-asking ends when input runs out";
}

TEST_F(PointInput, AnswersThatAreNoValuesCancel) {
  session.input().push({host::ed::InputItem::Kind::kDialog, "100 ok"});
  session.input().pushText("1,1");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTCAN);
  EXPECT_TRUE(saw("\"100 ok\" does not answer a request for a point")) << transcript();
}

TEST_F(PointInput, Corner) {
  const ads_point base = {0, 0, 0};
  ads_point p;
  answers({"4,3"});
  EXPECT_EQ(acedGetCorner(base, "\nOther corner: ", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 4);
  answers({"1,1"});
  EXPECT_EQ(acedGetCorner(nullptr, "\nOther corner: ", p), RTERROR) << "a corner needs its base";
  EXPECT_EQ(acedGetPoint(nullptr, "\nP: ", nullptr), RTERROR);
  EXPECT_EQ(session.input().size(), 1u) << "a call refused for its arguments takes no answer";
}

}  // namespace
