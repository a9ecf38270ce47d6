#pragma once
// What the picking, selection and drag functions keep for one session: its open selection
// sets, the pick box, the last selection error (the platform's ERRNO) and what the user saw
// during the latest drag. A new session starts with a fresh one; an ended session's state is
// dropped.
#include <map>
#include <memory>
#include <vector>

#include "host/ge/point3d.h"
#include "host/gi/recorder.h"
#include "host/objectid.h"

namespace host::ed {

struct SelectionSet {
  std::vector<AcDbObjectId> members;  // in the order they were added
  AcDbDatabase* database = nullptr;   // where the members live; null while empty
};

struct PickState {
  std::map<Adesk::IntPtr, SelectionSet> sets;  // by set number
  double pickTolerance = 3.0;                   // half the pick box, in drawing units
  int lastErrno = 0;
  std::unique_ptr<host::gi::Recorder> dragRecorder = std::make_unique<host::gi::Recorder>();
  std::vector<std::vector<host::gi::Primitive>> dragFrames;
  // The latest selection made (the "Previous" of the selection prompt) and the windows
  // (crossing or not) its user drew, for STRETCH.
  std::vector<AcDbObjectId> previousSelection;
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> crossingWindows;
};

PickState& pickState();

// The platform's ERRNO values that the selection functions set.
constexpr int kErrnoBadName = 2;          // invalid entity or selection set name
constexpr int kErrnoTooManySets = 3;      // exceeded maximum number of selection sets
constexpr int kErrnoBadSet = 4;           // invalid selection set
constexpr int kErrnoPickFailed = 7;       // object selection: pick failed
constexpr int kErrnoNullResponse = 52;    // Enter where an entity was asked for

// Sets ERRNO (the system variable too, where the session has it).
void setSelectionErrno(int value);
int selectionErrno();

}  // namespace host::ed
