#pragma once
// What the input functions keep between calls: the control bits and keywords of the pending
// acedInitGet, the last point given (the "@" of relative points) and the keyword or other
// text that acedGetInput returns. One state per session.
#include <string>

#include "host/ed/userinput_parse.h"

namespace host::ed {

struct InitGet {
  int bits = 0;
  KeywordList keywords;
};

struct UserInputState {
  InitGet pending;                    // set by acedInitGet, taken by the next input call
  double lastPoint[3] = {0, 0, 0};    // in the current coordinate system
  std::string input;                  // what acedGetInput returns
  bool inputValid = false;            // the last input call answered RTKWORD
};

// The state of the running session; a new session starts with a fresh one.
UserInputState& userInputState();

// Takes the pending acedInitGet for an input call: later calls see none, and acedGetInput
// has nothing until the call answers RTKWORD. Every input function (jigs and entity
// selection too) calls this once when it starts.
InitGet takeInitGet();

}  // namespace host::ed
