#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/ed/entity_names.h"
#include "host/ed/pick_scene.h"
#include "host/ed/pick_state.h"
#include "host/ed/selection.h"
#include "host/ed/selection_filter.h"
#include "host/ed/selection_sets.h"
#include "host/ed/userinput_request.h"

namespace host::ed {
namespace {

std::string modeOf(const char* str) {
  std::string mode = str ? str : "";
  if (!mode.empty() && mode[0] == '_') mode.erase(0, 1);
  for (char& c : mode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return mode;
}

AcGePoint3d pointOf(const void* p) {
  const double* d = static_cast<const double*>(p);
  return {d[0], d[1], d[2]};
}

const AcDbEntity* entityOf(AcDbObjectId id) {
  const host::db::ObjectStub* stub = id.stub();
  return stub ? AcDbEntity::cast(stub->object) : nullptr;
}

// The entities of the list that the filter keeps.
std::vector<AcDbObjectId> filtered(const std::vector<AcDbObjectId>& ids, const SelectionFilter& f,
                                   bool hasFilter) {
  if (!hasFilter) return ids;
  std::vector<AcDbObjectId> kept;
  for (const AcDbObjectId& id : ids)
    if (f.matches(entityOf(id))) kept.push_back(id);
  return kept;
}

// One corner of a window asked for during an interactive selection; false when the user
// ends the window instead (Enter or Esc), with the result in rc.
bool askCorner(const char* prompt, AcGePoint3d& corner, int& rc) {
  InputRequest req(prompt, "a window corner", InitGet{});
  std::string text;
  for (;;) {
    if (!req.next(text, rc)) return false;
    double p[3];
    if (parsePointAnswer(text, userInputState().lastPoint, p)) {
      corner.set(p[0], p[1], p[2]);
      return true;
    }
    req.refuse("\nInvalid point.");
  }
}

// The last entity drawn that the screen shows, as a list of none or one.
std::vector<AcDbObjectId> lastEntity() {
  const std::vector<AcDbObjectId> shown = modelSpaceEntities(true);
  if (shown.empty()) return {};
  return {shown.back()};
}

// The previous selection, its erased members left out.
std::vector<AcDbObjectId> previousEntities() {
  std::vector<AcDbObjectId> out;
  for (const AcDbObjectId& id : pickState().previousSelection)
    if (id.isValid() && !id.isErased()) out.push_back(id);
  return out;
}

// The user's selection, pick by pick, into picked; RTNORM when Enter ends it. Picks and
// windows add to the selection, or take from it after "R" (until "A").
int selectInteractively(const SelectionFilter& f, bool hasFilter,
                        std::vector<AcDbObjectId>& picked) {
  takeInitGet();
  pickState().crossingWindows.clear();
  bool removing = false;
  std::string text;
  int rc = RTNORM;
  for (;;) {
    InputRequest req(removing ? "\nRemove objects: " : "\nSelect objects: ",
                     "objects to select", InitGet{});
    if (!req.next(text, rc)) return rc == RTNONE ? RTNORM : rc;
    std::vector<AcDbObjectId> found;
    const std::string mode = modeOf(text.c_str());
    Adesk::IntPtr oldId = 0;
    double p[3];
    if (mode == "R" || mode == "REMOVE") {
      removing = true;
      continue;
    } else if (mode == "A" || mode == "ADD") {
      removing = false;
      continue;
    } else if (mode == "C" || mode == "W" || mode == "CROSSING" || mode == "WINDOW") {
      AcGePoint3d a, b;
      if (!askCorner("\nSpecify first corner: ", a, rc) ||
          !askCorner("\nSpecify opposite corner: ", b, rc)) {
        if (rc == RTCAN) return RTCAN;
        continue;
      }
      const PickBox box = PickBox::spanning(a, b);
      const bool crossing = mode[0] == 'C';
      // STRETCH works in either kind of window: a window's entities lie wholly inside and move.
      pickState().crossingWindows.emplace_back(a, b);
      found = crossing ? entitiesCrossing(box) : entitiesWithin(box);
    } else if (mode == "L" || mode == "LAST") {
      found = lastEntity();
    } else if (mode == "P" || mode == "PREVIOUS") {
      found = previousEntities();
    } else if (mode == "ALL") {
      found = modelSpaceEntities(true);
    } else if (parseEntityNameAnswer(text, oldId)) {
      const ads_name name = {oldId, 0};
      AcDbObjectId id;
      if (resolveEntityName(name, id)) found.push_back(id);
    } else if (parsePointAnswer(text, userInputState().lastPoint, p)) {
      const AcDbObjectId id = entityAtPoint({p[0], p[1], p[2]});
      if (!id.isNull()) found.push_back(id);
    } else {
      req.refuse("\n*Invalid selection*\nExpects a point or "
                 "Window/Last/Crossing/ALL/Previous/Add/Remove");
      continue;
    }
    found = filtered(found, f, hasFilter);
    std::string report = "\n" + std::to_string(found.size()) + " found";
    if (removing) {
      size_t removed = 0;
      for (const AcDbObjectId& id : found) {
        auto it = std::find(picked.begin(), picked.end(), id);
        if (it == picked.end()) continue;
        picked.erase(it);
        ++removed;
      }
      report += ", " + std::to_string(removed) + " removed, " + std::to_string(picked.size()) +
                " total";
      host::transcript().print(report);
      continue;
    }
    size_t added = 0;
    for (const AcDbObjectId& id : found) {
      if (std::find(picked.begin(), picked.end(), id) != picked.end()) continue;
      picked.push_back(id);
      ++added;
    }
    if (added != found.size())
      report += " (" + std::to_string(found.size() - added) + " duplicate)";
    if (picked.size() != found.size()) report += ", " + std::to_string(picked.size()) + " total";
    host::transcript().print(report);
  }
}

}  // namespace
}  // namespace host::ed

int acedSSGet(const char* str, const void* pt1, const void* pt2, const resbuf* filter,
              ads_name ss) {
  using namespace host::ed;
  if (!ss) return RTERROR;
  const SelectionFilter f(filter);
  if (!f.valid()) {
    host::transcript().note("acedSSGet: " + f.error());
    return RTERROR;
  }
  const bool hasFilter = filter != nullptr;
  const std::string mode = modeOf(str);
  std::vector<AcDbObjectId> selected;
  if (mode.empty()) {
    const int rc = selectInteractively(f, hasFilter, selected);
    if (rc != RTNORM) return rc;
  } else if (mode == "X") {
    selected = filtered(modelSpaceEntities(false), f, hasFilter);
  } else if (mode == "L") {
    selected = filtered(lastEntity(), f, hasFilter);
  } else if (mode == "P") {
    selected = filtered(previousEntities(), f, hasFilter);
  } else if (mode == "C" || mode == "W") {
    if (!pt1 || !pt2) return RTERROR;
    const PickBox box = PickBox::spanning(pointOf(pt1), pointOf(pt2));
    selected = filtered(mode == "C" ? entitiesCrossing(box) : entitiesWithin(box), f, hasFilter);
  } else {
    host::transcript().note(std::string("acedSSGet: selection mode \"") + str +
                            "\" is not supported");
    return RTERROR;
  }
  if (selected.empty()) return RTERROR;
  pickState().previousSelection = selected;
  return openSelectionSet(std::move(selected), ss);
}
