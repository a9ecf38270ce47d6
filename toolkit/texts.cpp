#include "toolkit/texts.h"

#include <cstring>
#include <memory>

#include "toolkit/hoststrings.h"
#include "host/db/text.h"
#include "toolkit/model_space.h"

namespace {
constexpr double kNarrow = 0.7;

AcDbText* newText(double x, double y, const char* text, double height, double rotation,
                  Adesk::UInt16 colour) {
  auto* t = new AcDbText;
  t->setPosition(AcGePoint3d(x, y, 0.0));
  t->setTextString(toHostChars(text ? text : ""));
  t->setHeight(height);
  t->setRotation(rotation);
  t->setWidthFactor(kNarrow);
  t->setColorIndex(colour);
  return t;
}

// The size of a marker's run as a fraction of the height; 0 for an ordinary character.
double markerSize(char c) {
  switch (c) {
    case '!': return 1.0;
    case '@': case '$': return 0.5;
    case '#': case '%': return 0.25;
    default: return 0.0;
  }
}
}  // namespace

void makeText(double x, double y, const char* text, double height, AcDbObjectId& id,
              double rotation, Adesk::UInt16 colour, AcDbDatabase* db) {
  AcDbText* t = newText(x, y, text, height, rotation, colour);
  if (!addToModelSpace(db, t, id)) delete t;
}

void appendText(double x, double y, const char* text, double height, double rotation,
                Adesk::UInt16 colour, AcDbDatabase* db) {
  AcDbObjectId id;
  makeText(x, y, text, height, id, rotation, colour, db);
}

double measureTextWidth(CString text, AcDbObjectId textStyle, double height) {
  auto t = std::make_unique<AcDbText>();
  t->setPosition(AcGePoint3d::kOrigin);
  t->setTextString(toHostChars(text.GetString()));
  t->setHeight(height);
  t->setTextStyle(textStyle);
  AcDbExtents box;
  if (t->getGeomExtents(box) != Acad::eOk) return 0.0;
  return (box.maxPoint().x - box.minPoint().x) * kNarrow;
}

double measureMarkedText(CString text, double height) {
  const char* s = text.GetString();
  const std::size_t n = std::strlen(s);
  if (n == 0) return 0.0;
  if (markerSize(s[0]) == 0.0) return static_cast<double>(n) * height * kNarrow;
  float sum = 0.0f;
  std::size_t i = 0;
  while (i < n) {
    const char marker = s[i++];
    std::size_t run = 0;
    // The run's own marker is an ordinary character; another marker ends the run.
    while (i < n && (s[i] == marker || markerSize(s[i]) == 0.0)) {
      ++run;
      ++i;
    }
    sum = static_cast<float>(sum + static_cast<double>(run) * markerSize(marker) * height * kNarrow);
  }
  return sum;
}

double estimateTextLength(const char* text, double height) {
  if (!text) return 0.0;
  int bytes = 0, dots = 0, high = 0;
  for (const char* p = text; *p; ++p) {
    ++bytes;
    if (*p == '.') ++dots;
    if (static_cast<unsigned char>(*p) & 0x80) ++high;
  }
  return height * static_cast<double>(0.7f) * (bytes - (dots + high) / 2.0);
}
