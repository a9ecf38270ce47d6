#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/ge/angle.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(NormalizeAngle, BringsEveryAngleIntoOneTurn) {
  struct Case {
    double in, out;
  } cases[] = {
      {0.0, 0.0},           {kPi, kPi},
      {2 * kPi, 0.0},       {-kPi / 2, 1.5 * kPi},
      {5 * kPi, kPi},       {-7 * kPi, kPi},
      {7.0, 7.0 - 2 * kPi}, {-1e-17, 0.0},  // rounds to a whole turn: none
  };
  for (const Case& c : cases) {
    const double a = host::ge::normalizeAngle(c.in);
    EXPECT_NEAR(a, c.out, 1e-12) << c.in;
    EXPECT_GE(a, 0.0) << c.in;
    EXPECT_LT(a, 2 * kPi) << c.in;
  }
}

}  // namespace
