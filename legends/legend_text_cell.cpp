#include "legends/legend_text_cell.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "host/objectid.h"
#include "legends/legend_state.h"
#include "legends/text_list.h"
#include "toolkit/entity_makers.h"
#include "toolkit/texts.h"

namespace {
constexpr Adesk::UInt16 kWhite = 7;

bool isMarker(char c) { return c != '\0' && std::strchr("!@#$%", c) != nullptr; }
bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Bytes of the character at i: a GB lead byte takes the byte after it along.
int charLength(const CString& s, int i) {
  return isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.GetLength() ? 2 : 1;
}

// The end of the run that starts at i: the next marker outside a double-byte character.
int runEnd(const CString& s, int i) {
  while (i < s.GetLength() && !isMarker(s[i])) i += charLength(s, i);
  return i;
}

CString lastChar(const CString& code) { return code.Right(1); }

// Ages drawn by rules of their own: a letter with a subscript, or with a subscript and a
// superscript stacked above it.
bool drawFixedCode(const CString& code, double x, double y, double w, double h, float t) {
  static const std::array<const char*, 6> kSubscripted = {"!Q$1", "!Q$2", "!Q$3", "!Q$4", "!P$t", "!A$r"};
  static const std::array<const char*, 2> kStacked = {"!Q$4@1", "!Q$4@2"};
  const double left = x + 0.4 * w, base = y - 0.8 * h;
  const float half = t / 2.0f;
  const bool subscripted = std::any_of(kSubscripted.begin(), kSubscripted.end(),
                                       [&](const char* c) { return code == c; });
  const bool stacked = std::any_of(kStacked.begin(), kStacked.end(), [&](const char* c) { return code == c; });
  if (!subscripted && !stacked) return false;
  const CString letter = code.Mid(1, 1);
  const double letterWidth = measureTextWidth(letter, g_LegendTextStyleId, t);
  appendText(left, base, letter, t, 0.0, kWhite, nullptr);
  if (subscripted) {
    appendText(left + 1.3 * letterWidth, base - 0.2 * t, lastChar(code), half, 0.0, kWhite, nullptr);
  } else {
    appendText(left + 1.2 * letterWidth, base - 0.2 * t, "4", half, 0.0, kWhite, nullptr);
    appendText(left + 1.2 * letterWidth, base + 0.6 * t, lastChar(code), half, 0.0, kWhite, nullptr);
  }
  return true;
}

// A code that starts a quarter of the cell in: one of at most 8 bytes holding a double-byte
// character, or one of fewer than 8 bytes without.
bool isShortCode(const CString& code) {
  const char* s = code.GetString();
  const bool wide = std::any_of(s, s + code.GetLength(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return wide ? code.GetLength() <= 8 : code.GetLength() < 8;
}

// Places the runs of a code into the ten items of a text list: per kind of run, its first
// item and the item that its later runs share.
class CodeTypesetter {
 public:
  CodeTypesetter(double bx, double by, float t) : m_bx(bx), m_by(by), m_t(t), m_list(10) {
    m_list.SetColor(kWhite);
    m_list.SetFlag(0);
  }

  void place(const LegendCodeRun& run) {
    const int kind = kindOf(run.marker);
    const bool first = !m_seen[kind];
    m_seen[kind] = true;
    const float half = m_t / 2.0f, quarter = m_t / 4.0f;
    switch (run.marker) {
      case '\0':  // text before any marker: the first normal run, at the origin, not advancing
        set(2, run.text, m_bx, m_by, m_t);
        break;
      case '!': {
        m_a = std::max(m_up, m_dn);
        if (first) set(2, run.text, m_bx + m_a, m_by, m_t);
        else set(7, run.text, m_bx + m_a + 0.2, m_by, m_t);
        m_a += width(run.text, m_t);
        m_up = m_dn = m_a;
        break;
      }
      case '@':
        set(first ? 1 : 6, run.text, m_bx + m_a + 0.2, m_by + 2.0 * m_t / 3.0, half);
        m_up += width(run.text, half);
        break;
      case '#':
        set(first ? 0 : 5, run.text, m_bx + m_up + 0.5, m_by + m_t, quarter);
        m_up += width(run.text, quarter);
        break;
      case '$':
        set(first ? 3 : 8, run.text, m_bx + m_a + 0.2, m_by - 0.2, half);
        m_dn += width(run.text, half);
        break;
      case '%':
        set(first ? 4 : 9, run.text, m_bx + m_dn + 0.5, m_by - 0.2, quarter);
        m_dn += width(run.text, quarter);
        break;
      default:
        break;
    }
  }

  void create() { m_list.CreateTexts(nullptr); }

 private:
  static int kindOf(char marker) {
    switch (marker) {
      case '@': return 1;
      case '#': return 2;
      case '$': return 3;
      case '%': return 4;
      default: return 0;  // '!' and the text before any marker
    }
  }
  // Widths in the drawing's current text style, which the texts are made in.
  static double width(const CString& text, double height) { return measureTextWidth(text, AcDbObjectId::kNull, height); }
  void set(int item, const CString& text, double px, double py, double height) {
    m_list.SetItem(item, text, AcGePoint3d(px, py, 0.0), height, 0.0, CTextList::kNoText);
  }

  double m_bx, m_by;
  float m_t;
  double m_a = 0.0, m_up = 0.0, m_dn = 0.0;
  std::array<bool, 5> m_seen{};
  CTextList m_list;
};
}  // namespace

void SplitLegendCode(const CString& code, std::vector<LegendCodeRun>& runs) {
  runs.clear();
  int i = 0;
  const int n = code.GetLength();
  if (n > 0 && !isMarker(code[0])) {
    i = runEnd(code, 0);
    runs.push_back({'\0', code.Left(i)});
  }
  while (i < n) {
    const char marker = code[i];
    const int end = runEnd(code, i + 1);
    runs.push_back({marker, code.Mid(i + 1, end - i - 1)});
    i = end;
  }
}

void DrawLegendCellFrame(double x, double y, double w, double h) {
  double xs[4] = {x, x + w, x + w, x};
  double ys[4] = {y, y, y - h, y - h};
  makeLinetypePolyline(xs, ys, 4, 0.0, true, kWhite, "", nullptr, 1.0);
}

void DrawLegendCaption(const CString& name, double x, double y, double w, double h) {
  appendText(x + w + 10.0, y - 0.8 * h, name, 0.6 * h, 0.0, kWhite, nullptr);
}

void FillLegendCellMarkers(CString name, CString code, double x, double y, double w, double h) {
  DrawLegendCellFrame(x, y, w, h);
  const float t = static_cast<float>(0.6 * h);
  if (!drawFixedCode(code, x, y, w, h, t)) {
    if (code.IsEmpty()) return;
    const double bx = isShortCode(code) ? x + w / 4.0 : x;
    CodeTypesetter typesetter(bx, y - h + 1.0, t);
    std::vector<LegendCodeRun> runs;
    SplitLegendCode(code, runs);
    for (const LegendCodeRun& run : runs) typesetter.place(run);
    typesetter.create();
  }
  DrawLegendCaption(name, x, y, w, h);
}
