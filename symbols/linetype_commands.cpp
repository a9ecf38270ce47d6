// The commands that prepare the drawing for the user's next geological polylines (width,
// text style, current linetype), and SOILL, which rescales the cultivated-soil linetypes.
#include "host/db/database.h"
#include "host/ed/mainwindow.h"
#include "host/mfc/resource_scope.h"
#include "symbols/linetype_scale.h"
#include "symbols/soil_scale_dlg.h"
#include "symbols/symbol_commands.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/module_state.h"

namespace {
struct LinetypeState {
  double plineWidth;
  bool textStyleFirst;
  const char* linetype;
};

void prepare(const LinetypeState& state) {
  setPlineWidth(state.plineWidth);
  if (state.textStyleFirst && !makeTextStyle("tlstyle", "SansS___.ttf", nullptr)) return;
  setCurrentLinetype(state.linetype, nullptr);
}
}  // namespace

void bldzjxCommand() { prepare({0.5, true, "tlkc_bldzjx"}); }
// The command's name says HJC; the linetype's says HJZ.
void bzhjcxCommand() { prepare({0.25, false, "tlkc_bzhjzx"}); }
void bzdtxCommand() { prepare({0.0, false, "TALVO_DTX"}); }
void dzldfjxCommand() { prepare({0.35, true, "tlkc_dzldfjx"}); }
void ycfhdfjxCommand() { prepare({0.25, true, "tlkc_ycfhdfjx"}); }
void ycfjxCommand() { prepare({0.0, true, "tlkc_ycfjx"}); }
void qfhxCommand() { prepare({0.25, false, "tlkc_qfhx"}); }
void hyxCommand() { prepare({0.25, false, "tlkc_hyx"}); }

void soillCommand() {
  if (!acdbHostApplicationServices()->workingDatabase()) return;
  const char* first = g_RunVer4 ? "hdgt1" : "gengtu1";
  const char* second = g_RunVer4 ? "hdgt" : "gengtu";
  double scale = 1.0;
  AcDbObjectIdArray ids;
  if (!CollectLinesByLinetype(first, &scale, &ids)) CollectLinesByLinetype(second, &scale, &ids);
  ModuleResourceScope resources;
  CSoilLineScaleDlg dlg(scale, CWnd::FromHandle(adsw_acadMainWnd()));
  if (dlg.DoModal() != IDOK) return;
  ApplyLinetypeScale(dlg.m_scale, ids);
}
