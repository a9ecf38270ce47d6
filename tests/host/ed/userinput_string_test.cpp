#include <cstring>
#include <string>
#include <vector>

#include "userinput_fixture.h"

namespace {

using StringInput = edtest::UserInputTest;

// acedGetString into a guarded 133-byte buffer; the guard bytes must stay.
struct Guarded {
  char buf[133 + 16];
  Guarded() { std::memset(buf, '#', sizeof buf); }
  bool intact() const {
    for (std::size_t i = 133; i < sizeof buf; ++i)
      if (buf[i] != '#') return false;
    return true;
  }
};

TEST_F(StringInput, WordOrWholeLine) {
  struct Case {
    std::vector<std::string> answers;
    int cronly;
    int rc;
    const char* result;
  } cases[] = {
      {{"hello world"}, 0, RTNORM, "hello"},
      {{"hello world"}, 1, RTNORM, "hello world"},
      {{"岩土 工程"}, 1, RTNORM, "岩土 工程"},
      {{"<Enter>"}, 0, RTNORM, ""},
      {{"<Enter>"}, 1, RTNORM, ""},
      {{""}, 1, RTNORM, ""},
      {{"<Esc>"}, 0, RTCAN, nullptr},
      {{}, 1, RTCAN, nullptr},
  };
  for (const Case& c : cases) {
    session.input().clear();
    answers(c.answers);
    Guarded g;
    ASSERT_EQ(acedGetString(c.cronly, "\nText: ", g.buf), c.rc);
    if (c.result) {
      EXPECT_STREQ(g.buf, c.result);
    }
    EXPECT_TRUE(g.intact());
  }
}

TEST_F(StringInput, WordsOfOneLineInTurn) {
  answers({"a  b c d"});
  Guarded g;
  ASSERT_EQ(acedGetString(0, "\n1: ", g.buf), RTNORM);
  EXPECT_STREQ(g.buf, "a");
  ASSERT_EQ(acedGetString(0, "\n2: ", g.buf), RTNORM);
  EXPECT_STREQ(g.buf, "") << "two blanks: Enter, an empty answer";
  ASSERT_EQ(acedGetString(0, "\n3: ", g.buf), RTNORM);
  EXPECT_STREQ(g.buf, "b");
  ASSERT_EQ(acedGetString(1, "\n4: ", g.buf), RTNORM);
  EXPECT_STREQ(g.buf, "c d") << "the rest of the line";
  EXPECT_EQ(transcript(), "\n1: a\n2: \n3: b\n4: c d\n");
}

TEST_F(StringInput, LongAnswersAreCutTo132Bytes) {
  struct Case {
    std::string typed;
    std::string kept;
  } cases[] = {
      {std::string(132, 'x'), std::string(132, 'x')},
      {std::string(200, 'y'), std::string(132, 'y')},
      // A double-byte character across the cut is dropped whole.
      {std::string(131, 'z') + "岩土", std::string(131, 'z')},
      {std::string(130, 'z') + "岩土", std::string(130, 'z') + "岩"},
  };
  for (const Case& c : cases) {
    session.transcript().clear();
    answers({c.typed});
    Guarded g;
    ASSERT_EQ(acedGetString(1, "\nText: ", g.buf), RTNORM);
    EXPECT_EQ(std::string(g.buf), c.kept);
    EXPECT_TRUE(g.intact());
    EXPECT_EQ(transcript(), "\nText: " + c.typed + "\n") << "the echo shows what was typed";
  }
}

TEST_F(StringInput, InitGetDoesNotApplyButIsUsedUp) {
  acedInitGet(RSG_NONULL, "Yes");
  answers({"<Enter>", "<Enter>"});
  Guarded g;
  EXPECT_EQ(acedGetString(0, "\nText: ", g.buf), RTNORM);
  EXPECT_STREQ(g.buf, "");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNONE);
  EXPECT_EQ(acedGetString(0, "\nText: ", nullptr), RTERROR);
}

TEST_F(StringInput, Keyword) {
  struct Case {
    std::vector<std::string> answers;
    int initBits;
    const char* keywords;
    int rc;
    const char* result;
    const char* message;
  } cases[] = {
      {{"n"}, 0, "Yes No", RTNORM, "No", nullptr},
      {{"YES"}, 0, "Yes No", RTNORM, "Yes", nullptr},
      {{"maybe", "y"}, 0, "Yes No", RTNORM, "Yes", "\nInvalid option keyword."},
      {{"<Enter>"}, 0, "Yes No", RTNONE, "", nullptr},
      {{"<Enter>", "n"}, RSG_NONULL, "Yes No", RTNORM, "No", "\nInvalid option keyword."},
      {{"<Esc>"}, 0, "Yes No", RTCAN, nullptr, nullptr},
      {{"否"}, 0, "是 否", RTNORM, "否", nullptr},
      {{"lt"}, 0, "LTYPE,LT", RTNORM, "LTYPE", nullptr},
      {{"l", "<Esc>"}, 0, "LTYPE,LT", RTCAN, nullptr, "\nInvalid option keyword."},
      {{"x"}, 0, "eXit", RTNORM, "eXit", nullptr},
      {{"ex", "exit"}, 0, "eXit", RTNORM, "eXit", "\nInvalid option keyword."},
      {{"other"}, RSG_OTHER, "Yes No", RTKWORD, "other", nullptr},
      {{"y"}, RSG_OTHER, "Yes No", RTNORM, "Yes", nullptr},
      {{"y", "<Esc>"}, 0, nullptr, RTCAN, nullptr, "\nInvalid option keyword."},
  };
  for (const Case& c : cases) {
    session.input().clear();
    session.transcript().clear();
    answers(c.answers);
    acedInitGet(c.initBits, c.keywords);
    Guarded g;
    ASSERT_EQ(acedGetKword("\nChoose: ", g.buf), c.rc) << c.answers.front();
    if (c.result) {
      EXPECT_STREQ(g.buf, c.result) << c.answers.front();
    }
    if (c.message) {
      EXPECT_TRUE(saw(c.message)) << c.answers.front() << ": " << transcript();
    }
    EXPECT_EQ(input(), c.rc == RTKWORD ? c.result : "<RTERROR>");
    EXPECT_TRUE(session.input().empty()) << c.answers.front();
  }
}

TEST_F(StringInput, GetInputIsCutLikeAString) {
  acedInitGet(RSG_OTHER, nullptr);
  answers({std::string(140, 'k')});
  ads_real v;
  ASSERT_EQ(acedGetReal("\nReal: ", &v), RTKWORD);
  Guarded g;
  ASSERT_EQ(acedGetInput(g.buf), RTNORM);
  EXPECT_EQ(std::string(g.buf), std::string(132, 'k'));
  EXPECT_TRUE(g.intact());
  EXPECT_EQ(acedGetInput(nullptr), RTERROR);
}

}  // namespace
