#pragma once
// Linetype definition files (.lin): a header line "*NAME,description" and a pattern line
// "A,dash,gap,..." per linetype, where a positive length is a dash, a negative one a gap and 0
// a dot, and complex linetypes put text ["text",style,S=..,R=..,X=..,Y=..] or shapes
// [NAME,file.shx,...] between the lengths. Lines starting with ';' are comments. Text is GBK.
#include <string>
#include <string_view>
#include <vector>

#include "host/files/text_lines.h"

namespace host::io {

enum class ComplexKind { Text, Shape };
enum class RotationMode { Relative, Absolute, Upright };  // R=, A=, U=

// A text or shape drawn in a complex linetype.
struct ComplexElement {
  ComplexKind kind = ComplexKind::Text;
  std::string text;   // the text (quotes removed), or the shape name
  std::string style;  // the text style (may be empty: the current one), or the shape file
  double scale = 1.0;     // S=
  double rotation = 0.0;  // radians; written in degrees, or with a suffix r (radians), g (grads)
  RotationMode rotationMode = RotationMode::Relative;
  double xOffset = 0.0;  // X=
  double yOffset = 0.0;  // Y=
  int dashIndex = 0;     // index in dashes of the length the element follows
};

struct LinetypeDef {
  std::string name;
  std::string description;
  std::vector<double> dashes;
  std::vector<ComplexElement> complex;
  double patternLength = 0.0;  // sum of the lengths' absolute values
  int line = 0;                // line of the header
};

// The definitions read from a file; a definition with a fault is left out and its fault listed.
struct LinFile {
  std::vector<LinetypeDef> linetypes;
  std::vector<FileError> errors;
  bool ok() const { return errors.empty(); }
  // The first definition of that name, ignoring the case of ASCII letters; nullptr when none.
  const LinetypeDef* find(std::string_view name) const;
};

LinFile parseLinFile(std::string_view text);

}  // namespace host::io
