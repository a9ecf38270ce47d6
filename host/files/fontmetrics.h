#pragma once
// Extents of single-line texts for the host's text entities. TrueType and OpenType fonts
// (.ttf, .ttc, .otf) are measured with FreeType; shape files (.shx), and any font file that
// is missing or that FreeType rejects, with the host's own fixed metrics.
//
// Text height, as the platform documents it: for a shape font the height of the capitals;
// for a TrueType font the height of a capital plus the ascent area the font reserves for
// accents, so the font is scaled to make its ascent (OS/2 usWinAscent, else the hhea
// ascender, else the capital height) equal the text height.
//
// Fixed metrics (advance as a fraction of height x width factor):
//   space and the narrow characters  i l 1 . , : ; ' ! |   0.5
//   every other single-byte character                      1.0
//   a double-byte (GBK) character, with or without a big font  1.0
// Descenders g j p q y reach height / 3 below the baseline; nothing else goes below it.
#include <filesystem>
#include <string>

namespace host::fonts {

struct FontSpec {
  std::filesystem::path fontFile;     // native path of the font or shape file
  std::filesystem::path bigFontFile;  // shape file of double-byte characters (TrueType: unused)
  double height = 0.0;                // text height, > 0
  double widthFactor = 1.0;           // X scale; a value <= 0 or not finite counts as 1
  double obliqueAngle = 0.0;          // radians from the vertical, within +-85 degrees
};

// The box of a text whose insertion point is (0,0): x from 0 to width, y from -descent to
// height. Width is the sum of the characters' advances (a trailing space counts), times the
// width factor, plus height x |tan(oblique)| for the slant of the top. An empty text, or a
// height that is not positive and finite, gives an all-zero box.
struct TextBox {
  double width = 0.0;
  double height = 0.0;
  double descent = 0.0;
};

// gbText is GB text (GBK bytes). Never fails: an unusable font falls back to fixed metrics.
TextBox measureText(const std::string& gbText, const FontSpec& spec);

// True when the file's extension names a TrueType or OpenType font (case does not matter).
bool isTrueTypeName(const std::filesystem::path& file);

}  // namespace host::fonts
