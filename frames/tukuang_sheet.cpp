// The frame's derived corners and the rules by which its length follows the lengthening step.
#include <cmath>

#include "frames/standard_sheets.h"
#include "frames/tukuang.h"

namespace {
// The lengthening unit by sheet index for setLengthening, an eighth of the standard length: A0
// to A3 upright; A4 upright uses the current length instead.
double lengtheningUnit(Adesk::Int16 sheet, double currentLength) {
  if (sheet >= 0 && sheet <= 4) return standardSheetLength(sheet) / 8.0;
  if (sheet == 6) return currentLength / 8.0;
  return 0.0;  // A4 landscape and custom sheets have none
}

// The number of units a step adds to the standard length 8u.
int unitsOfStep(Adesk::Int16 step) {
  switch (step) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    default: return -1;
  }
}

// The step and its units that a requested length falls into; lastSpan is the highest k
// that still gives step 3.
void snapStep(double length, double u, int lastSpan, Adesk::Int16& step, int& n) {
  if (std::fabs(length - 8 * u) < 0.001) {
    step = 5;
    n = 0;
    return;
  }
  int k = static_cast<int>((length - 8 * u) / u);
  if (k == 0) step = 0, n = 1;
  else if (k == 1) step = 1, n = 2;
  else if (k == 2 || k == 3) step = 2, n = 4;
  else if (k >= 4 && k <= lastSpan) step = 3, n = 8;
  else step = 5, n = 0;
}
}  // namespace

AcGePoint3d CTukuang::sheetCentre() const {
  AcGePoint3d a = outerLowerLeft(), b = outerUpperRight();
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

void CTukuang::updateUpperLeftCorner() { m_ptUpperLeft = innerUpperLeft(); }
void CTukuang::updateTitleBarCorner() { m_ptTitleBar = innerLowerRight(); }

void CTukuang::setLengthening(Adesk::Int16 step) {
  m_nJc = step;
  if (step == 5) return;
  double u = lengtheningUnit(m_nTf, m_fL);
  int n = unitsOfStep(step);
  if (u <= 0.0 || n < 0) return;
  m_fL = 8 * u + n * u;
}

double CTukuang::snapUnit() const {
  return m_nTf >= 0 && m_nTf <= 3 ? standardSheetLength(m_nTf) / 8.0 : 0.0;
}

Acad::ErrorStatus CTukuang::setLengthSnapped(double length) {
  if (m_nTf == 4 || m_nTf == 5) return Acad::eOk;
  assertWriteEnabled();
  double u = snapUnit();
  if (u == 0.0) return Acad::eOk;  // custom and A4 upright sheets keep their length
  if (length < 8 * u) return Acad::eInvalidInput;
  if (length < m_fL) return Acad::eInvalidInput;
  Adesk::Int16 step;
  int n;
  snapStep(length, u, 8, step, n);
  m_fL = std::trunc(8 * u + n * u);
  m_nJc = step;
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus CTukuang::setLengthSnappedNoCheck(double length) {
  assertWriteEnabled();
  double u = snapUnit();
  if (u == 0.0) return Acad::eOk;
  Adesk::Int16 step;
  int n;
  snapStep(length, u, 7, step, n);
  m_fL = std::trunc(8 * u + n * u);
  m_nJc = step;
  recordGraphicsModified();
  return Acad::eOk;
}

int CTukuang::fitSheetToSize(float length, float height) {
  // Chosen by the height: above 841 a custom sheet as high as asked and as long as A0, above
  // 594 A0, above 420 A1, above 297 A2, above 210 A3 landscape, else A4 upright.
  struct Choice {
    double above;
    Adesk::Int16 sheet;
  };
  const Choice choices[] = {{841, 7}, {594, 0}, {420, 1}, {297, 2}, {210, 3}};
  Adesk::Int16 sheet = 6;
  for (const Choice& c : choices)
    if (height > c.above) {
      sheet = c.sheet;
      break;
    }
  if (sheet == 7) {
    m_fB = height;
    m_fL = kStandardSheets[0].L;
  } else {
    m_fB = kStandardSheets[sheet].b;
    m_fL = kStandardSheets[sheet].L;
  }
  m_nTf = sheet;
  if (m_nJc != 4) {
    setLengthSnapped(length);
  } else {
    m_fL = std::trunc(length + 1.0);
  }
  m_ptUpperLeft = innerUpperLeft();
  return 1;
}
