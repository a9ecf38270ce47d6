#pragma once
// Hatch pattern files (.pat): a header "*NAME, description" and one or more line descriptors
// "angle, x-origin,y-origin, delta-x,delta-y [,dash-1, dash-2, ...]" per pattern; several
// patterns may share a file. Text from ';' to the end of a line is a comment. Text is GBK.
#include <string>
#include <string_view>
#include <vector>

#include "host/files/text_lines.h"

namespace host::io {

// One family of parallel hatch lines.
struct PatternLine {
  double angle = 0.0;  // degrees, as written
  double xOrigin = 0.0;
  double yOrigin = 0.0;
  double deltaX = 0.0;  // shift along the line from one family member to the next
  double deltaY = 0.0;  // spacing between family members
  std::vector<double> dashes;  // > 0 dash, < 0 gap, 0 dot; empty: a continuous line
};

struct HatchPatternDef {
  std::string name;
  std::string description;
  std::vector<PatternLine> lines;
  int line = 0;  // line of the header
};

// The patterns read from a file; a pattern with a fault is left out and its fault listed.
struct PatFile {
  std::vector<HatchPatternDef> patterns;
  std::vector<FileError> errors;
  bool ok() const { return errors.empty(); }
  // The first pattern of that name, ignoring the case of ASCII letters; nullptr when none.
  const HatchPatternDef* find(std::string_view name) const;
};

PatFile parsePatFile(std::string_view text);

}  // namespace host::io
