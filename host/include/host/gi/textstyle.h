#pragma once
// The text style that a text primitive is drawn with: font files, size, width factor and
// slant, and the measurement of a text's box in that style.
//
// How wide a text is depends on its font, which the font layer knows; until it installs a
// measurer with host::gi::setTextMeasurer, texts get the host's fixed metrics: every
// single-byte character is 0.6 × text size wide, every double-byte (GBK) character
// 1.0 × text size, both times the x scale, and the box is text size high.
#include <string>
#include <string_view>

#include "host/ge/point2d.h"

class AcGiWorldDraw;

class AcGiTextStyle {
 public:
  AcGiTextStyle() = default;

  void setStyleName(const char* name);
  void setFileName(const char* fileName);
  void setBigFontFileName(const char* bigFontFileName);
  void setTextSize(double size) { m_textSize = size; }
  void setXScale(double xScale) { m_xScale = xScale; }
  // Radians; positive slants the tops of the characters forward.
  void setObliquingAngle(double angle) { m_obliquingAngle = angle; }

  const char* styleName() const { return m_styleName.c_str(); }
  const char* fileName() const { return m_fileName.c_str(); }
  const char* bigFontFileName() const { return m_bigFontFileName.c_str(); }
  double textSize() const { return m_textSize; }
  double xScale() const { return m_xScale; }
  double obliquingAngle() const { return m_obliquingAngle; }

  // Has the measurer load the style's fonts; its answer (the fixed metrics always give 1).
  int loadStyleRec() const;

  // Width (x) and height (y) of the text's box in this style. length -1 takes the text up to
  // its terminating zero, otherwise at most length bytes. Unless raw, the control codes
  // (%%d, %%p, %%c, %%%, %%u, %%o, %%nnn) count as what they show. Pen-up moves do not
  // change the box here, and context is not needed; both are accepted for the platform's sake.
  // A null text measures (0, 0).
  AcGePoint2d extents(const char* text, bool penups = false, int length = -1, bool raw = false,
                      AcGiWorldDraw* context = nullptr) const;

 private:
  std::string m_styleName;
  std::string m_fileName;
  std::string m_bigFontFileName;
  double m_textSize = 1.0;
  double m_xScale = 1.0;
  double m_obliquingAngle = 0.0;
};

namespace host::gi {

// Text metrics of the font layer.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Loads the style's fonts; the answer is what loadStyleRec returns.
  virtual int load(const AcGiTextStyle& style) const = 0;
  // Box of the text as the style draws it (its text size and x scale applied). The text is
  // GBK with its control codes already expanded.
  virtual AcGePoint2d measure(const AcGiTextStyle& style, std::string_view text) const = 0;
};

// Installs the measurer every text style uses and returns the one it replaces; nullptr goes
// back to the fixed metrics. The measurer must outlive its installation.
const TextMeasurer* setTextMeasurer(const TextMeasurer* measurer);
// The measurer in use (the fixed metrics unless another is installed).
const TextMeasurer& textMeasurer();
// The fixed metrics, for measurers that fall back on them.
const TextMeasurer& fixedTextMetrics();

}  // namespace host::gi
