#include "host/ed/drag.h"
#include "host/ed/drag_frames.h"

#include <string>

#include "host/base/transcript.h"
#include "host/db/entity.h"
#include "host/ed/editor.h"
#include "host/ed/entity_names.h"
#include "host/ed/pick_scene.h"
#include "host/ed/osnap.h"
#include "host/ed/pick_state.h"
#include "host/ed/selection_sets.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_request.h"

namespace host::ed {

host::gi::Recorder& dragRecorder() { return *pickState().dragRecorder; }

const std::vector<std::vector<host::gi::Primitive>>& dragFrames() { return pickState().dragFrames; }

void beginDrag() {
  PickState& state = pickState();
  state.dragRecorder->clear();
  state.dragRecorder->setDragging(true);
  state.dragFrames.clear();
}

void drawDragFrame(const std::vector<const AcDbEntity*>& entities, const AcGeMatrix3d* xform) {
  PickState& state = pickState();
  host::gi::Recorder& recorder = *state.dragRecorder;
  recorder.clear();
  for (const AcDbEntity* ent : entities) drawEntity(ent, recorder, xform);
  state.dragFrames.push_back(recorder.primitives());
}

namespace {

void setIdentity(ads_matrix m) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

// The set's entities that can still be drawn.
std::vector<const AcDbEntity*> drawable(const SelectionSet& set) {
  std::vector<const AcDbEntity*> out;
  if (!isLiveDatabase(set.database)) return out;
  for (const AcDbObjectId& id : set.members) {
    const host::db::ObjectStub* stub = id.stub();
    if (stub && !stub->erased)
      if (const AcDbEntity* ent = AcDbEntity::cast(stub->object)) out.push_back(ent);
  }
  return out;
}

// One drag sample: the sampler's matrix drawn as a frame. False when the sampler stops
// the drag.
bool sample(const std::string& text, const std::vector<const AcDbEntity*>& entities,
            int (*scnf)(ads_point, ads_matrix), const double base[3]) {
  double cursor[3];
  if (!parsePointAnswer(text, userInputState().lastPoint, cursor)) {
    host::transcript().note("drag sample \"" + text + "\" is not a point: ignored");
    editor().input.recordRefusal("drag sample \"" + text + "\" is not a point");
    return true;
  }
  ads_matrix m;
  setIdentity(m);
  int rc = RTNORM;
  if (scnf) {
    rc = scnf(cursor, m);
  } else {
    for (int i = 0; i < 3; ++i) m[i][3] = cursor[i] - base[i];
  }
  if (rc == RTNONE) return true;
  if (rc != RTNORM) return false;
  const AcGeMatrix3d xform = matrixFromAds(m);
  drawDragFrame(entities, &xform);
  return true;
}

}  // namespace
}  // namespace host::ed

int acedDragGen(const ads_name ss, const char* pmt, int, int (*scnf)(ads_point pt, ads_matrix mt),
                ads_point p) {
  using namespace host::ed;
  // The request keeps the acedInitGet bits and keywords; the loop takes the items itself,
  // since drag samples are answers here.
  InputRequest req(pmt, "a drag", takeInitGet());
  const SelectionSet* set = findSelectionSet(ss);
  if (!set || !p) return RTERROR;
  const std::vector<const AcDbEntity*> entities = drawable(*set);
  double base[3];
  lastPoint(base);
  beginDrag();
  const std::string prompt = pmt ? pmt : "";
  host::transcript().print(prompt);
  for (;;) {
    InputItem item = nextInput("a drag");
    switch (item.kind) {
      case InputItem::Kind::kDragSample:
        if (!sample(item.text, entities, scnf, base)) return RTERROR;
        continue;
      case InputItem::Kind::kText: {
        host::transcript().print(item.text);
        host::transcript().answerEnded();
        double pt[3];
        int snapModes = 0;
        std::string answer = item.text;
        if (!req.matchKeyword(answer) && osnapOverride(answer, snapModes)) {
          InputRequest of(" of ", "a point", InitGet{});
          int rc = RTNORM;
          if (!of.next(answer, rc)) return rc;
        }
        const SnapAnswer got = snappedPoint(answer, snapModes, userInputState().lastPoint, pt);
        if (got == SnapAnswer::kPoint) {
          for (int i = 0; i < 3; ++i) p[i] = pt[i];
          setLastPoint(pt);
          return RTNORM;
        }
        if (got == SnapAnswer::kNoSnapPoint || snapModes) {
          req.refuse(got == SnapAnswer::kNoSnapPoint ? "\nNo object snap point found there."
                                                     : "\nInvalid point.");
          break;
        }
        if (req.takeKeyword(item.text)) return RTKWORD;
        req.refuse("\nInvalid point.");
        break;
      }
      case InputItem::Kind::kEnter:
        host::transcript().answerEnded();
        if (!req.has(RSG_NONULL)) return RTNONE;
        if (req.has(RSG_OTHER)) {
          req.takeKeyword(std::string());
          return RTKWORD;
        }
        req.refuse("\nPoint or option keyword required.");
        break;
      case InputItem::Kind::kEscape:
        host::transcript().print("*Cancel*");
        host::transcript().answerEnded();
        return RTCAN;
      case InputItem::Kind::kDialog:
      case InputItem::Kind::kGrip:
        host::transcript().note("\"" + item.text + "\" does not answer a drag: answered Esc");
        editor().input.recordRefusal("\"" + item.text + "\" does not answer a drag");
        return RTCAN;
    }
    host::transcript().print(prompt);
  }
}
