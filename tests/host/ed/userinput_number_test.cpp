#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "userinput_fixture.h"

namespace {

using NumberInput = edtest::UserInputTest;
constexpr double kPi = std::numbers::pi;

struct NumberCase {
  std::vector<std::string> answers;
  int initBits;
  const char* keywords;
  int rc;
  double value;         // for RTNORM
  const char* message;  // printed on the way, or null
};

// Runs one table through an input function; get(result) asks once.
template <typename Get>
void runCases(host::Session& session, const std::vector<NumberCase>& cases, Get get) {
  for (const NumberCase& c : cases) {
    std::string what = c.answers.empty() ? "(nothing)" : c.answers.front();
    session.input().clear();
    session.transcript().clear();
    for (const std::string& a : c.answers) {
      if (a == "<Enter>") session.input().pushEnter();
      else if (a == "<Esc>") session.input().pushEscape();
      else session.input().pushText(a);
    }
    acedInitGet(c.initBits, c.keywords);
    double v = -999;
    ASSERT_EQ(get(v), c.rc) << what;
    if (c.rc == RTNORM) EXPECT_NEAR(v, c.value, 1e-12) << what;
    else EXPECT_EQ(v, -999) << what << ": no value without RTNORM";
    const std::string& text = session.transcript().commandLine();
    if (c.message) {
      EXPECT_NE(text.find(c.message), std::string::npos) << what << ": " << text;
    }
    EXPECT_TRUE(session.input().empty()) << what;
  }
}

TEST_F(NumberInput, Real) {
  runCases(session,
           {
               {{"1.5"}, 0, nullptr, RTNORM, 1.5, nullptr},
               {{"1e3"}, 0, nullptr, RTNORM, 1000, nullptr},
               {{".5"}, 0, nullptr, RTNORM, 0.5, nullptr},
               {{"-2"}, 0, nullptr, RTNORM, -2, nullptr},
               {{"<Enter>"}, 0, nullptr, RTNONE, 0, nullptr},
               {{"<Esc>"}, 0, nullptr, RTCAN, 0, nullptr},
               {{"abc", "2"}, 0, nullptr, RTNORM, 2, "\nRequires numeric value."},
               {{"1,2", "inf", "0x10", "3"}, 0, nullptr, RTNORM, 3, "\nRequires numeric value."},
               {{"<Enter>", "4"}, RSG_NONULL, nullptr, RTNORM, 4, "\nRequires numeric value."},
               {{"0", "3"}, RSG_NOZERO, nullptr, RTNORM, 3, "\nValue must be nonzero."},
               {{"-1", "0"}, RSG_NONEG, nullptr, RTNORM, 0, "\nValue must be positive."},
               {{"-1", "0", "2"}, RSG_NOZERO | RSG_NONEG, nullptr, RTNORM, 2,
                "\nValue must be positive and nonzero."},
               {{"-1"}, RSG_NOZERO, nullptr, RTNORM, -1, nullptr},
               {{"d"}, 0, "Default", RTKWORD, 0, nullptr},
               {{"width"}, RSG_OTHER, nullptr, RTKWORD, 0, nullptr},
           },
           [](double& v) { return acedGetReal("\nReal: ", &v); });
}

TEST_F(NumberInput, Int) {
  runCases(session,
           {
               {{"12"}, 0, nullptr, RTNORM, 12, nullptr},
               {{"-32768"}, 0, nullptr, RTNORM, -32768, nullptr},
               {{"32767"}, 0, nullptr, RTNORM, 32767, nullptr},
               {{"32768", "1"}, 0, nullptr, RTNORM, 1, "\nRequires an integer between -32768 and 32767."},
               {{"1.5", "2"}, 0, nullptr, RTNORM, 2, "\nRequires an integer value."},
               {{"x", "<Esc>"}, 0, nullptr, RTCAN, 0, "\nRequires an integer value."},
               {{"<Enter>"}, 0, nullptr, RTNONE, 0, nullptr},
               {{"<Enter>", "-1"}, RSG_NONULL, nullptr, RTNORM, -1, "\nRequires an integer value."},
               {{"0", "-3", "3"}, RSG_NOZERO | RSG_NONEG, nullptr, RTNORM, 3,
                "\nValue must be positive and nonzero."},
               {{"y"}, 0, "Yes No", RTKWORD, 0, nullptr},
           },
           [](double& v) {
             int n = 0;
             int rc = acedGetInt("\nInteger: ", &n);
             if (rc == RTNORM) v = n;
             return rc;
           });
}

TEST_F(NumberInput, DistanceFromABase) {
  static const ads_point base = {1, 1, 0};
  runCases(session,
           {
               {{"2.5"}, 0, nullptr, RTNORM, 2.5, nullptr},
               {{"4,5"}, 0, nullptr, RTNORM, 5, nullptr},
               {{"4,5,12"}, 0, nullptr, RTNORM, 13, nullptr},
               {{"4,5,12"}, RSG_2D, nullptr, RTNORM, 5, nullptr},
               {{"1,1", "2"}, RSG_NOZERO, nullptr, RTNORM, 2, "\nValue must be nonzero."},
               {{"-1", "1"}, RSG_NONEG, nullptr, RTNORM, 1, "\nValue must be positive."},
               {{"far", "1"}, 0, nullptr, RTNORM, 1, "\nRequires numeric distance or second point."},
               {{"<Enter>"}, 0, nullptr, RTNONE, 0, nullptr},
           },
           [](double& v) { return acedGetDist(base, "\nDistance: ", &v); });
}

TEST_F(NumberInput, DistanceByTwoPoints) {
  runCases(session,
           {
               {{"1,1", "4,5"}, 0, nullptr, RTNORM, 5, "\nSpecify second point: "},
               {{"1,1", "@3,4"}, 0, nullptr, RTNORM, 5, nullptr},
               {{"1,1", "<Enter>", "x", "1,2"}, 0, nullptr, RTNORM, 1, "\nInvalid point."},
               {{"1,1", "<Esc>"}, 0, nullptr, RTCAN, 0, nullptr},
           },
           [](double& v) { return acedGetDist(nullptr, "\nDistance: ", &v); });
}

TEST_F(NumberInput, Angle) {
  static const ads_point base = {1, 1, 0};
  runCases(session,
           {
               {{"90"}, 0, nullptr, RTNORM, kPi / 2, nullptr},
               {{"-90"}, 0, nullptr, RTNORM, 1.5 * kPi, nullptr},
               {{"450"}, 0, nullptr, RTNORM, kPi / 2, nullptr},
               {{"1,3"}, 0, nullptr, RTNORM, kPi / 2, nullptr},
               {{"0,1"}, 0, nullptr, RTNORM, kPi, nullptr},
               {{"0", "45"}, RSG_NOZERO, nullptr, RTNORM, kPi / 4, "\nValue must be nonzero."},
               {{"-45"}, RSG_NONEG, nullptr, RTNORM, 1.75 * kPi, nullptr},
               {{"up", "<Esc>"}, 0, nullptr, RTCAN, 0, "\nRequires numeric angle or second point."},
           },
           [](double& v) { return acedGetAngle(base, "\nAngle: ", &v); });
  runCases(session, {{{"0,0", "-1,-1"}, 0, nullptr, RTNORM, 1.25 * kPi, nullptr}},
           [](double& v) { return acedGetAngle(nullptr, "\nAngle: ", &v); });
}

TEST_F(NumberInput, KeywordTakenAfterAValueFails) {
  acedInitGet(0, "Undo");
  answers({"u"});
  double v = 0;
  ASSERT_EQ(acedGetReal("\nReal: ", &v), RTKWORD);
  EXPECT_EQ(input(), "Undo");
  // A number is read as a number even when a keyword would take it.
  acedInitGet(0, "1st 2nd");
  answers({"1"});
  int n = 0;
  ASSERT_EQ(acedGetInt("\nInteger: ", &n), RTNORM);
  EXPECT_EQ(n, 1);
}

TEST_F(NumberInput, NullResultIsAnError) {
  answers({"1"});
  EXPECT_EQ(acedGetReal("\nReal: ", nullptr), RTERROR);
  EXPECT_EQ(acedGetInt("\nInt: ", nullptr), RTERROR);
  EXPECT_EQ(acedGetDist(nullptr, "\nD: ", nullptr), RTERROR);
  EXPECT_EQ(acedGetAngle(nullptr, "\nA: ", nullptr), RTERROR);
  EXPECT_EQ(session.input().size(), 1u);
}

}  // namespace
