#include "host/ge/angle.h"

#include <cmath>
#include <numbers>

namespace host::ge {

double normalizeAngle(double radians) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  double a = std::fmod(radians, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  return a >= kTwoPi ? 0.0 : a;
}

}  // namespace host::ge
