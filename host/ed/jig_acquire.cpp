// The acquire functions of AcEdJig: each takes the next item of the input queue.
#include <cmath>
#include <numbers>
#include <string>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/ed/editor.h"
#include "host/ed/jig.h"
#include "host/ed/osnap.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_parse.h"
#include "host/ed/userinput_request.h"
#include "host/ed/userinput_state.h"
#include "host/ge/angle.h"

struct AcEdJig::Event {
  enum Kind { kSample, kPoint, kText, kNull, kCancel } kind = kCancel;
  AcGePoint3d point;
  std::string text;
};

namespace {

bool parsePoint(const std::string& text, AcGePoint3d& out) {
  double p[3];
  if (!host::ed::parsePointAnswer(text, host::ed::userInputState().lastPoint, p)) return false;
  out.set(p[0], p[1], p[2]);
  return true;
}

double normalAngle(double a) { return host::ge::normalizeAngle(a); }

AcGePoint3d lastPointValue() {
  double p[3];
  host::ed::lastPoint(p);
  return {p[0], p[1], p[2]};
}
}  // namespace

AcEdJig::Event AcEdJig::nextEvent() {
  for (;;) {
    host::ed::InputItem item = host::ed::nextInput("a drag");
    ++m_taken;
    Event ev;
    switch (item.kind) {
      case host::ed::InputItem::Kind::kDragSample:
        if (parsePoint(item.text, ev.point)) {
          ev.kind = Event::kSample;
          return ev;
        }
        host::transcript().note("drag sample \"" + item.text + "\" is not a point: ignored");
        host::ed::editor().input.recordRefusal("drag sample \"" + item.text + "\" is not a point");
        continue;
      case host::ed::InputItem::Kind::kText:
        host::transcript().print(item.text);
        host::transcript().answerEnded();
        ev.kind = parsePoint(item.text, ev.point) ? Event::kPoint : Event::kText;
        ev.text = std::move(item.text);
        return ev;
      case host::ed::InputItem::Kind::kEnter:
        host::transcript().answerEnded();
        if (has(kNullResponseAccepted)) {
          ev.kind = Event::kNull;
          return ev;
        }
        host::transcript().print(m_prompt);  // Enter is not an answer here: ask again
        continue;
      case host::ed::InputItem::Kind::kEscape:
        if (!has(kDontEchoCancelForCtrlC)) host::transcript().print("*Cancel*");
        host::transcript().answerEnded();
        return ev;
      case host::ed::InputItem::Kind::kDialog:
      case host::ed::InputItem::Kind::kGrip:
        host::transcript().note("\"" + item.text + "\" does not answer a drag: answered Esc");
        host::ed::editor().input.recordRefusal("\"" + item.text + "\" does not answer a drag");
        return ev;
    }
  }
}

AcEdJig::DragStatus AcEdJig::finish(DragStatus status) {
  m_final = true;
  m_finalStatus = status;
  return status;
}

void AcEdJig::refuse(const char* message) {
  host::transcript().print(message);
  host::ed::editor().input.recordRefusal(std::string("a drag's answer: ") +
                                         (message ? message : ""));
  host::transcript().print(m_prompt);
}

bool AcEdJig::keywordOrOther(const std::string& text, DragStatus& status) {
  host::ed::UserInputState& state = host::ed::userInputState();
  // Read from the list's text when asked, so that the public jig header needs no parser.
  const host::ed::KeywordList keywords(m_keywordText.c_str());
  if (const std::string* keyword = keywords.match(text)) {
    size_t index = 0;
    while (index < keywords.keywords().size() && &keywords.keywords()[index].name != keyword)
      ++index;
    state.input = *keyword;
    state.inputValid = true;
    status = index < 9 ? static_cast<DragStatus>(kKW1 + index) : kOther;
    return true;
  }
  if (!has(kAcceptOtherInputString)) return false;
  state.input = text;
  state.inputValid = true;
  status = kOther;
  return true;
}

AcGePoint3d AcEdJig::constrained(AcGePoint3d p, const AcGePoint3d* basePt) const {
  const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (basePt && has(kGovernedByOrthoMode) && db && db->orthomode()) {
    if (std::abs(p.x - basePt->x) >= std::abs(p.y - basePt->y)) p.y = basePt->y;
    else p.x = basePt->x;
  }
  if (!has(kAccept3dCoordinates)) p.z = basePt && has(kUseBasePointElevation) ? basePt->z : 0.0;
  return p;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
  return acquirePointFrom(point, nullptr);
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePt) {
  return acquirePointFrom(point, &basePt);
}

AcEdJig::DragStatus AcEdJig::acquirePointFrom(AcGePoint3d& point, const AcGePoint3d* basePt) {
  for (;;) {
    Event ev = nextEvent();
    DragStatus status = kNormal;
    switch (ev.kind) {
      case Event::kSample:
        point = m_cursor = constrained(ev.point, basePt);
        return kNormal;
      case Event::kPoint:
      case Event::kText: {
        // A keyword of the jig wins over a snap override of the same letters; an override
        // asks " of " for the point to snap, and typed points take the running snaps, as
        // points asked outside a drag do.
        int snapModes = 0;
        std::string answer = ev.text;
        const bool keyword = host::ed::KeywordList(m_keywordText.c_str()).match(answer) != nullptr;
        if (!keyword && host::ed::osnapOverride(answer, snapModes)) {
          host::ed::InputRequest of(" of ", "a point", host::ed::InitGet{});
          int rc = RTNORM;
          if (!of.next(answer, rc)) {
            point = m_cursor;
            return finish(rc == RTNONE && has(kNullResponseAccepted) ? kNull : kCancel);
          }
        }
        double snapped[3];
        const host::ed::SnapAnswer got =
            keyword ? host::ed::SnapAnswer::kNotAPoint
                    : host::ed::snappedPoint(answer, snapModes, host::ed::userInputState().lastPoint,
                                             snapped);
        if (got == host::ed::SnapAnswer::kPoint) {
          point = m_cursor = constrained(AcGePoint3d(snapped[0], snapped[1], snapped[2]), basePt);
          if (!has(kDontUpdateLastPoint)) {
            const double p[3] = {point.x, point.y, point.z};
            host::ed::setLastPoint(p);
          }
          return finish(kNormal);
        }
        if (got == host::ed::SnapAnswer::kNoSnapPoint) {
          refuse("\nNo object snap point found there.");
          continue;
        }
        if (snapModes || !keywordOrOther(ev.text, status)) {
          refuse("\nInvalid point.");
          continue;
        }
        point = m_cursor;
        return finish(status);
      }
      case Event::kNull:
        point = m_cursor;
        return finish(kNull);
      case Event::kCancel:
        point = m_cursor;
        return finish(kCancel);
    }
  }
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& dist) {
  return acquireMeasure(dist, nullptr, false);
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& dist, const AcGePoint3d& basePt) {
  return acquireMeasure(dist, &basePt, false);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) {
  return acquireMeasure(angle, nullptr, true);
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePt) {
  return acquireMeasure(angle, &basePt, true);
}

AcEdJig::DragStatus AcEdJig::acquireMeasure(double& value, const AcGePoint3d* basePt, bool angle) {
  const AcGePoint3d from = basePt ? *basePt : lastPointValue();
  auto measure = [&](const AcGePoint3d& to) {
    if (angle) return normalAngle(std::atan2(to.y - from.y, to.x - from.x));
    const double dz = has(kAccept3dCoordinates) ? to.z - from.z : 0.0;
    const double dx = to.x - from.x, dy = to.y - from.y;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };
  for (;;) {
    Event ev = nextEvent();
    DragStatus status = kNormal;
    double typed = 0.0;
    switch (ev.kind) {
      case Event::kSample:
        m_cursor = ev.point;
        value = measure(ev.point);
        return kNormal;
      case Event::kPoint:
        m_cursor = ev.point;
        value = measure(ev.point);
        return finish(kNormal);
      case Event::kText:
        if (host::ed::parseRealAnswer(ev.text, typed)) {
          if (angle) typed = normalAngle(typed * std::numbers::pi / 180.0);
          if (has(kNoZeroResponseAccepted) && typed == 0.0) {
            refuse("\nValue must be nonzero.");
            continue;
          }
          if (!angle && has(kNoNegativeResponseAccepted) && typed < 0.0) {
            refuse("\nValue must be positive.");
            continue;
          }
          value = typed;
          return finish(kNormal);
        }
        if (keywordOrOther(ev.text, status)) return finish(status);
        refuse(angle ? "\nRequires numeric angle or second point."
                     : "\nRequires numeric distance or second point.");
        continue;
      case Event::kNull: return finish(kNull);
      case Event::kCancel: return finish(kCancel);
    }
  }
}

AcEdJig::DragStatus AcEdJig::acquireString(char* str) {
  if (!str) return kCancel;
  for (;;) {
    Event ev = nextEvent();
    DragStatus status = kNormal;
    switch (ev.kind) {
      case Event::kSample:
        m_cursor = ev.point;
        return kNoChange;  // moving the cursor types nothing
      case Event::kPoint:
      case Event::kText:
        if (keywordOrOther(ev.text, status) && status != kOther) return finish(status);
        host::ed::copyAnswer(ev.text, str);
        return finish(kNormal);
      case Event::kNull:
        str[0] = '\0';
        return finish(kNull);
      case Event::kCancel: return finish(kCancel);
    }
  }
}
