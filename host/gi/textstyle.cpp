#include "host/gi/textstyle.h"

#include <cstring>

#include "host/gi/textcodes.h"
#include "host/win/codepage.h"

namespace host::gi {
namespace {

class FixedTextMetrics final : public TextMeasurer {
 public:
  int load(const AcGiTextStyle&) const override { return 1; }

  AcGePoint2d measure(const AcGiTextStyle& style, std::string_view text) const override {
    if (text.empty()) return {0.0, 0.0};
    double ems = 0.0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (isGbkLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
        ems += 1.0;
        ++i;
      } else {
        ems += 0.6;
      }
    }
    return {ems * style.textSize() * style.xScale(), style.textSize()};
  }
};

const FixedTextMetrics gFixed;
const TextMeasurer* gMeasurer = &gFixed;

}  // namespace

const TextMeasurer* setTextMeasurer(const TextMeasurer* measurer) {
  const TextMeasurer* previous = gMeasurer;
  gMeasurer = measurer ? measurer : &gFixed;
  return previous;
}

const TextMeasurer& textMeasurer() { return *gMeasurer; }
const TextMeasurer& fixedTextMetrics() { return gFixed; }

}  // namespace host::gi

void AcGiTextStyle::setStyleName(const char* name) { m_styleName = name ? name : ""; }
void AcGiTextStyle::setFileName(const char* fileName) { m_fileName = fileName ? fileName : ""; }
void AcGiTextStyle::setBigFontFileName(const char* bigFontFileName) {
  m_bigFontFileName = bigFontFileName ? bigFontFileName : "";
}

int AcGiTextStyle::loadStyleRec() const { return host::gi::textMeasurer().load(*this); }

AcGePoint2d AcGiTextStyle::extents(const char* text, bool, int length, bool raw,
                                   AcGiWorldDraw*) const {
  if (!text) return {0.0, 0.0};
  const size_t n = length < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(length));
  const std::string_view view(text, n);
  const host::gi::TextMeasurer& measurer = host::gi::textMeasurer();
  if (raw) return measurer.measure(*this, view);
  return measurer.measure(*this, host::gi::expandTextCodes(view));
}
