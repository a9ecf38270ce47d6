#pragma once
// The standard sheets by the frame's sheet index: 0 A0, 1 A1, 2 A2, 3 A3 landscape, 4 A3
// upright, 5 A4 landscape, 6 A4 upright (7 is a custom sheet and has no standard size). b is the
// height and L the length, in millimetres.
struct SheetSize {
  float b;
  float L;
};

inline constexpr int kStandardSheetCount = 7;
inline constexpr SheetSize kStandardSheets[kStandardSheetCount] = {
    {841, 1189}, {594, 841}, {420, 594}, {297, 420}, {420, 297}, {210, 297}, {297, 210},
};

inline bool isStandardSheet(int sheet) { return sheet >= 0 && sheet < kStandardSheetCount; }

// The standard length L of the sheet, 0 for a custom or unknown index.
inline float standardSheetLength(int sheet) {
  return isStandardSheet(sheet) ? kStandardSheets[sheet].L : 0.0f;
}
