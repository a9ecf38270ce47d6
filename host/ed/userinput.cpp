#include "host/ed/userinput.h"

#include <cmath>
#include <numbers>
#include <string>

#include "host/ed/osnap.h"
#include "host/ed/userinput_request.h"
#include "host/ed/userinput_state.h"
#include "host/ge/angle.h"

namespace host::ed {
namespace {


void copyPoint(const double from[3], double to[3]) {
  for (int i = 0; i < 3; ++i) to[i] = from[i];
}

// A point answer: true with the point (which becomes the last point) when text is one.
bool takePoint(const std::string& text, double out[3]) {
  UserInputState& state = userInputState();
  if (!parsePointAnswer(text, state.lastPoint, out)) return false;
  copyPoint(out, state.lastPoint);
  return true;
}

// The second point of a distance or angle given by two points: a point is required.
int secondPoint(double out[3]) {
  InputRequest req("\nSpecify second point: ", "a point", InitGet{RSG_NONULL, {}});
  req.setNullMessage("\nInvalid point.");
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) return rc;
    if (takePoint(text, out)) return RTNORM;
    req.refuse("\nInvalid point.");
  }
}

// The direction from a to b in the XY plane, 0 up to 2 pi.
double normalAngle(double a) { return host::ge::normalizeAngle(a); }

int getPoint(const ads_point base, const char* prompt, ads_point result, bool baseRequired) {
  InputRequest req(prompt, "a point", takeInitGet());
  if (!result || (baseRequired && !base)) return RTERROR;
  req.setNullMessage("\nPoint or option keyword required.");
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) return rc;
    int snapModes = 0;
    if (!req.matchKeyword(text) && osnapOverride(text, snapModes)) {
      InputRequest of(" of ", "a point", InitGet{});
      if (!of.next(text, rc)) return rc;
    }
    switch (snappedPoint(text, snapModes, userInputState().lastPoint, result)) {
      case SnapAnswer::kPoint:
        copyPoint(result, userInputState().lastPoint);
        return RTNORM;
      case SnapAnswer::kNoSnapPoint:
        req.refuse("\nNo object snap point found there.");
        continue;
      case SnapAnswer::kNotAPoint: break;
    }
    if (snapModes) {
      req.refuse("\nInvalid point.");
      continue;
    }
    if (req.takeKeyword(text)) return RTKWORD;
    req.refuse("\nInvalid point.");
  }
}

// A distance or an angle: a typed number (converted by fromTyped) or points, measured by
// fromPoints from the first point to the second.
template <typename FromTyped, typename FromPoints>
int getMeasure(const ads_point base, const char* prompt, ads_real* result, const char* what,
               const char* message, bool signCheck, FromTyped fromTyped, FromPoints fromPoints) {
  InputRequest req(prompt, what, takeInitGet());
  if (!result) return RTERROR;
  req.setNullMessage(message);
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) return rc;
    double typed;
    double p[3];
    double value;
    if (parseRealAnswer(text, typed)) {
      value = fromTyped(typed);
    } else if (takePoint(text, p)) {
      double q[3];
      if (base) {
        copyPoint(p, q);
        copyPoint(base, p);
      } else if ((rc = secondPoint(q)) != RTNORM) {
        return rc;
      }
      value = fromPoints(p, q);
    } else if (req.takeKeyword(text)) {
      return RTKWORD;
    } else {
      req.refuse(message);
      continue;
    }
    if (!req.acceptValue(value, signCheck)) continue;
    *result = value;
    return RTNORM;
  }
}

}  // namespace

void lastPoint(ads_point out) { copyPoint(userInputState().lastPoint, out); }
void setLastPoint(const ads_point p) { copyPoint(p, userInputState().lastPoint); }

}  // namespace host::ed

using host::ed::InitGet;
using host::ed::InputRequest;
using host::ed::KeywordList;
using host::ed::takeInitGet;

int acedInitGet(int val, const char* kwl) {
  host::ed::userInputState().pending = InitGet{val, KeywordList(kwl)};
  return RTNORM;
}

int acedGetPoint(const ads_point base, const char* prompt, ads_point result) {
  return host::ed::getPoint(base, prompt, result, false);
}

int acedGetCorner(const ads_point base, const char* prompt, ads_point result) {
  return host::ed::getPoint(base, prompt, result, true);
}

int acedGetReal(const char* prompt, ads_real* result) {
  InputRequest req(prompt, "a real", takeInitGet());
  if (!result) return RTERROR;
  req.setNullMessage("\nRequires numeric value.");
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) return rc;
    double v;
    if (host::ed::parseRealAnswer(text, v)) {
      if (!req.acceptValue(v)) continue;
      *result = v;
      return RTNORM;
    }
    if (req.takeKeyword(text)) return RTKWORD;
    req.refuse("\nRequires numeric value.");
  }
}

int acedGetInt(const char* prompt, int* result) {
  using host::ed::IntAnswer;
  InputRequest req(prompt, "an integer", takeInitGet());
  if (!result) return RTERROR;
  req.setNullMessage("\nRequires an integer value.");
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) return rc;
    int v = 0;
    IntAnswer parsed = host::ed::parseIntAnswer(text, v);
    if (parsed == IntAnswer::kOk) {
      if (!req.acceptValue(v)) continue;
      *result = v;
      return RTNORM;
    }
    // A keyword may look like anything but a valid integer.
    if (req.takeKeyword(text)) return RTKWORD;
    if (parsed == IntAnswer::kOutOfRange) req.refuse("\nRequires an integer between -32768 and 32767.");
    else req.refuse("\nRequires an integer value.");
  }
}

int acedGetDist(const ads_point base, const char* prompt, ads_real* result) {
  bool flat = (host::ed::userInputState().pending.bits & RSG_2D) != 0;
  return host::ed::getMeasure(
      base, prompt, result, "a distance", "\nRequires numeric distance or second point.", true,
      [](double typed) { return typed; },
      [flat](const double* a, const double* b) {
        double dz = flat ? 0.0 : b[2] - a[2];
        return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + dz * dz);
      });
}

int acedGetAngle(const ads_point base, const char* prompt, ads_real* result) {
  return host::ed::getMeasure(
      base, prompt, result, "an angle", "\nRequires numeric angle or second point.", false,
      [](double degrees) { return host::ed::normalAngle(degrees * std::numbers::pi / 180.0); },
      [](const double* a, const double* b) {
        return host::ed::normalAngle(std::atan2(b[1] - a[1], b[0] - a[0]));
      });
}

int acedGetString(int cronly, const char* prompt, char* result) {
  // The control bits do not apply to strings, but this call still uses them up.
  InputRequest req(prompt, "a string", InitGet{});
  takeInitGet();
  if (!result) return RTERROR;
  std::string text;
  int rc = RTNORM;
  if (!req.next(text, rc, cronly != 0)) {
    if (rc != RTNONE) return rc;
    text.clear();
  }
  host::ed::copyAnswer(text, result);
  return RTNORM;
}

int acedGetKword(const char* prompt, char* result) {
  InputRequest req(prompt, "a keyword", takeInitGet());
  if (!result) return RTERROR;
  req.setNullMessage("\nInvalid option keyword.");
  std::string text;
  int rc = RTNORM;
  for (;;) {
    if (!req.next(text, rc)) {
      if (rc == RTNONE || rc == RTKWORD) result[0] = '\0';
      return rc;
    }
    if (const std::string* keyword = req.matchKeyword(text)) {
      host::ed::copyAnswer(*keyword, result);
      return RTNORM;
    }
    if (req.takeKeyword(text)) {
      host::ed::copyAnswer(text, result);
      return RTKWORD;
    }
    req.refuse("\nInvalid option keyword.");
  }
}

int acedGetInput(char* str) {
  const host::ed::UserInputState& state = host::ed::userInputState();
  if (!str || !state.inputValid) return RTERROR;
  host::ed::copyAnswer(state.input, str);
  return RTNORM;
}
