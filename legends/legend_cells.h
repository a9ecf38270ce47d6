#pragma once
// The symbol and the rock-and-soil cells of a legend. (x, y) is the cell's upper-left corner,
// w and h its size; the legend's name stands as caption to the right of the cell. Everything
// goes to model space of the working database.
#include "host/ge/point3d.h"
#include "host/mfc/afx.h"

// The symbol drawing blockName (from the installation's block folder, also under the names
// ending in 0 and 1) inside a frame: squeezed along an axis where it is larger than the cell,
// else centred along it. Without a drawing the cell shows its frame only.
void DrawLegendBlockCell(CString name, CString blockName, double x, double y, double w, double h);
// The cell hatched with the pattern at the name's scale, the name's cell text centred in it
// and, with showCodes, its code to the left of the cell.
void DrawLegendHatchCell(CString name, CString pattern, double x, double y, double w, double h,
                         int showCodes);

// Where a symbol goes in a cell: its scale factors and the insertion point of its drawing.
struct LegendSymbolPlacement {
  float sx = 1.0f, sy = 1.0f;
  double ix = 0.0, iy = 0.0;
};
// The drawing's extents (lo, hi) and base point decide; the lower-left corner of the extents
// is what lands in the cell, wherever the base point lies. Empty extents (lo above hi) count
// as a point at the base point.
LegendSymbolPlacement placeLegendSymbol(const AcGePoint3d& lo, const AcGePoint3d& hi,
                                        const AcGePoint3d& base, double x, double y, double w,
                                        double h);
