#include "host/ed/hostcmd_stretch.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "host/base/transcript.h"
#include "host/db/entity.h"
#include "host/db/line.h"
#include "host/ed/drag.h"
#include "host/ed/drag_frames.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_modify.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/pick_scene.h"
#include "host/ed/pick_state.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_parse.h"
#include "host/ed/userinput_request.h"

namespace host::ed {
namespace {

void print(const std::string& text) { host::transcript().print(text); }

bool inAnyWindow(const AcGePoint3d& p, const std::vector<PickBox>& windows) {
  return std::any_of(windows.begin(), windows.end(),
                     [&](const PickBox& b) { return b.contains(p.x, p.y); });
}

void stretchEntity(AcDbObjectId id, bool wholly, const std::vector<PickBox>& windows,
                   const AcGeVector3d& offset) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return;
  if (wholly) {
    AcGeMatrix3d m;
    m.setToTranslation(offset);
    ent->transformBy(m);
  } else {
    AcGePoint3dArray points;
    AcDbIntArray inside;
    if (ent->getStretchPoints(points) == Acad::eOk)
      for (int i = 0; i < points.length(); ++i)
        if (inAnyWindow(points[i], windows)) inside.append(i);
    if (inside.length()) ent->moveStretchPointsAt(inside, offset);
  }
  ent->close();
}

void stretchCommand() {
  print("\nSelect objects to stretch by crossing-window or crossing-polygon...");
  std::vector<AcDbObjectId> ids;
  if (!selectObjectsToChange(ids)) return;
  std::vector<PickBox> windows;
  for (const auto& [a, b] : pickState().crossingWindows) windows.push_back(PickBox::spanning(a, b));
  std::vector<AcDbObjectId> wholly;
  for (const PickBox& box : windows)
    for (const AcDbObjectId& id : entitiesWithin(box)) wholly.push_back(id);
  AcGeVector3d offset;
  ads_point base;
  if (getDisplacement(ids, offset, base) == Displacement::kCancelled) return;
  if (windows.empty()) return;  // picked one by one: nothing to stretch
  for (const AcDbObjectId& id : ids)
    stretchEntity(id, std::find(wholly.begin(), wholly.end(), id) != wholly.end(), windows, offset);
}

struct Grip {
  AcDbObjectId entity;
  int index = -1;
  AcGePoint3d point;
};

// The grip nearest the point within the pick box, of the entities the screen shows.
Grip nearestGrip(const AcGePoint3d& at) {
  Grip best;
  double bestDistance = std::numeric_limits<double>::infinity();
  const PickBox box = PickBox::around(at, pickTolerance());
  for (const AcDbObjectId& id : modelSpaceEntities(true)) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    AcGePoint3dArray points;
    AcDbIntArray modes, geomIds;
    if (ent->getGripPoints(points, modes, geomIds) == Acad::eOk)
      for (int i = 0; i < points.length(); ++i) {
        const double d = points[i].distanceTo(at);
        if (!box.contains(points[i].x, points[i].y) || d >= bestDistance) continue;
        bestDistance = d;
        best = {id, i, points[i]};
      }
    ent->close();
  }
  return best;
}

// Draws cursor samples that come before the grip's new point: the entity as it stands and
// a rubber band from the grip.
void dragSamples(const Grip& grip) {
  InputQueue& queue = editor().input;
  bool begun = false;
  while (!queue.empty() && queue.front().kind == InputItem::Kind::kDragSample) {
    const InputItem sample = queue.pop();
    double cursor[3];
    if (!parsePointAnswer(sample.text, userInputState().lastPoint, cursor)) {
      host::transcript().note("\"" + sample.text + "\" is no cursor position");
      continue;
    }
    if (!begun) beginDrag();
    begun = true;
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, grip.entity, AcDb::kForRead) != Acad::eOk) return;
    AcDbLine band(grip.point, {cursor[0], cursor[1], cursor[2]});
    drawDragFrame({ent, &band}, nullptr);
    ent->close();
  }
}

void gripStretch(const Grip& grip) {
  const double from[3] = {grip.point.x, grip.point.y, grip.point.z};
  setLastPoint(from);
  print("\n** STRETCH **");
  ads_point to;
  for (;;) {
    dragSamples(grip);
    std::string option;
    const int rc = getPointOrOption(from, "\nSpecify stretch point or [Base point/Copy/Undo/eXit]: ",
                                    "Base Copy Undo eXit", to, option);
    if (rc == RTNORM) break;
    if (rc != RTKWORD || option == "eXit") return;
    print("\nOnly the stretch point is taken here.");
  }
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, grip.entity, AcDb::kForWrite) != Acad::eOk) return;
  AcDbIntArray indices;
  indices.append(grip.index);
  const AcGeVector3d offset(to[0] - grip.point.x, to[1] - grip.point.y, to[2] - grip.point.z);
  if (ent->moveGripPointsAt(indices, offset) != Acad::eOk)
    print("\nThe grip could not be moved.");
  ent->close();
}

}  // namespace

void registerStretchCommand() { registerHostCommand("STRETCH", stretchCommand); }

bool gripEdit(const std::string& at) {
  double p[3];
  if (!parsePointAnswer(at, userInputState().lastPoint, p)) {
    host::transcript().note("grip editing: \"" + at + "\" is no point");
    return false;
  }
  const Grip grip = nearestGrip({p[0], p[1], p[2]});
  if (grip.entity.isNull()) {
    host::transcript().note("grip editing: no grip at " + at);
    return false;
  }
  return runHostAction("GRIP_STRETCH", [grip] { gripStretch(grip); }, false);
}

}  // namespace host::ed
