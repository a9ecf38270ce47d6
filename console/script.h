#pragma once
// Console scripts: the platform's script style (an answer per word or line, an empty line for
// Enter) plus directives of the console, each on a line of its own starting with '@'.
#include <string>
#include <vector>

#include "host/ed/input.h"

namespace console {

struct ScriptError {
  int line = 0;
  std::string message;  // UTF-8
};

// A top-level window to put on the desktop before the script runs (a sibling program).
struct WindowDirective {
  std::string title;  // GB text
  bool iconic = false;
};

struct Script {
  std::vector<host::ed::InputItem> items;
  std::vector<WindowDirective> windows;
};

// Parses UTF-8 script text; false and the error when a line is not understood.
bool parseScript(const std::string& utf8, Script& script, ScriptError& error);

// What `veska --help` prints about scripts.
const char* scriptHelp();

}  // namespace console
