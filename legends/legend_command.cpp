/*
 * Takes the legend from dialog to finished drawing: stored spacings preset the dialog, the user
 * confirms and picks a corner, then the cells and the title are placed relative to it. The dialog
 * object outlives its window and carries the choice into the drawing. The lookup maps it filled
 * turn a chosen name into the value its cell is drawn from, so the dialog has to run before
 * drawCells.
 */
#include "legends/legend_command.h"

#include <cstdlib>

#include "host/base/cmdline.h"
#include "host/db/database.h"
#include "host/ed/acedcommand.h"
#include "host/ed/mainwindow.h"
#include "host/ed/userinput.h"
#include "host/mfc/resource_scope.h"
#include "host/mfc/waitcursor.h"
#include "legends/legend_cells.h"
#include "legends/legend_dlg.h"
#include "legends/legend_state.h"
#include "legends/legend_text_cell.h"
#include "toolkit/entity_makers.h"
#include "toolkit/ini_values.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/texts.h"

namespace {
constexpr Adesk::UInt16 kWhite = 7;
constexpr const char* kTitle = "工 程 地 质 图 例";
constexpr double kTitleHeight = 12.0;

struct CellSize {
  double w, h;
  int showCodes;
};

// Draws the cell of one chosen name at (x, y); false when its category's map lacks the name.
bool drawCell(int category, const CString& name, double x, double y, const CellSize& size) {
  // Same order as CLegendDlg::kCategoryNames, so category must be an index from 0 to 6: four kinds
  // of symbol drawing, two of marker cell, then the hatch patterns.
  static CLegendTextMap* const kMaps[7] = {&g_MapBLDM, &g_MapDZGZ, &g_MapZKLX, &g_MapTKFH,
                                           &g_MapDZSD, &g_MapDZCY, &g_MapYTTL};
  CString value;
  if (!kMaps[category]->Lookup(name, value)) return false;
  if (category < 4) DrawLegendBlockCell(name, value, x, y, size.w, size.h);
  else if (category < 6) FillLegendCellMarkers(name, value, x, y, size.w, size.h);
  else DrawLegendHatchCell(name, value, x, y, size.w, size.h, size.showCodes);
  return true;
}

// A category name read back from the ini may match none of the seven; -1 lets drawCells skip it
// before it dereferences that category's chosen list.
int categoryIndex(const CString& name) {
  for (int i = 0; i < 7; ++i)
    if (name == CLegendDlg::kCategoryNames[i]) return i;
  return -1;
}

// Column by column from the top: rows cells to a column, the next column W + LJ to the right.
void drawCells(CLegendDlg& dlg, const AcGePoint3d& corner) {
  const unsigned count = static_cast<unsigned>(dlg.m_nCount);
  const unsigned columns = static_cast<unsigned>(dlg.m_nColumns > 0 ? dlg.m_nColumns : 1);
  // Rounded up: 7 legends in 3 columns give 2 + 1 = 3 rows, filled 3, 3 and 1. The count must be
  // above zero, or rows would be 0 in the modulo below; sctlCommand returns before that.
  const unsigned rows = count / columns + (count % columns ? 1 : 0);
  const CellSize size{dlg.m_fCellWidth, dlg.m_fCellHeight, dlg.m_bShowCodes};
  double x = corner.x, y = corner.y;
  unsigned n = 0;
  for (INT_PTR c = 0; c < dlg.m_chosenCategories.GetSize(); ++c) {
    const int category = categoryIndex(dlg.m_chosenCategories[c]);
    if (category < 0) continue;
    const CStringArray& names = *dlg.chosenListOf(dlg.m_chosenCategories[c]);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
      // A name missing from its map takes no place: neither n nor the position moves, so the next
      // name gets this cell.
      if (!drawCell(category, names[i], x, y, size)) continue;
      if (++n % rows == 0) {
        x += size.w + dlg.m_fColumnSpacing;
        y = corner.y;
      } else {
        y -= size.h + dlg.m_fRowSpacing;
      }
    }
  }
}

// The title centred over the columns, with two lines under it.
void drawTitle(const CLegendDlg& dlg, const AcGePoint3d& corner, AcDbDatabase* db) {
  createTextStyle("BTStyle", "simsun.ttf", "", db, g_LegendTextStyleId);
  const double tw = measureTextWidth(kTitle, g_LegendTextStyleId, kTitleHeight);
  // With the dialog's defaults of 2 columns, width 15 and spacing 60 this lies 2 * 75 * 0.8 / 2 =
  // 60 to the right of the corner.
  const double centre = corner.x + dlg.m_nColumns * (dlg.m_fCellWidth + dlg.m_fColumnSpacing) * 0.8 / 2.0;
  const double x1 = centre - tw / 2.0, x2 = centre + tw / 2.0;
  for (double dy : {12.0, 10.0}) {
    double xs[2] = {x1, x2};
    double ys[2] = {corner.y + dy, corner.y + dy};
    makeLinetypePolyline(xs, ys, 2, 0.0, false, kWhite, "", nullptr, 1.0);
  }
  appendText(x1, corner.y + 15.0, kTitle, kTitleHeight, 0.0, kWhite, nullptr);
}

// A stored spacing or column count replaces the dialog's own when it is not empty.
void presetFromIni(CLegendDlg& dlg) {
  const CString hj = readDrawIni("ALLTL", "HJ", "", 20);
  const CString lj = readDrawIni("ALLTL", "LJ", "", 20);
  const CString col = readDrawIni("ALLTL", "COL", "", 20);
  // Text that is no number converts to 0, which the dialog's lower bound of 1 refuses on OK.
  if (!hj.IsEmpty()) dlg.m_fRowSpacing = static_cast<float>(std::atof(hj));
  if (!lj.IsEmpty()) dlg.m_fColumnSpacing = static_cast<float>(std::atof(lj));
  if (!col.IsEmpty()) dlg.m_nColumns = std::atoi(col);
}
}  // namespace

void sctlCommand() {
  ModuleResourceScope resources;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  createTextStyle("ALLTLStyle", "ComFont.shx", "Hztxt12a.shx", db, g_LegendTextStyleId);
  setCurrentLinetype("BYLAYER", db);
  CLegendDlg dlg(CWnd::FromHandle(adsw_acadMainWnd()));
  // Must precede DoModal, whose first data exchange copies these members into the edit fields.
  presetFromIni(dlg);
  if (dlg.DoModal() != IDOK) return;
  ads_point picked;
  // OnOK has already saved the settings, so cancelling the pick draws nothing but keeps the choice
  // for the next run.
  if (acedGetPoint(nullptr, "\r\n请指定图例区左上角点.", picked) != RTNORM) return;
  const AcGePoint3d corner(picked[0], picked[1], picked[2]);
  acutPrintf("\r\n正在生成图例...");
  CWaitCursor wait;
  if (dlg.m_nCount <= 0) return;
  drawCells(dlg, corner);
  drawTitle(dlg, corner, db);
  acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE);
}
