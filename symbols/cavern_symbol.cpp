// ADDFKD: the cross-section of an underground cavern, sized in metres and drawn to the
// drawing's scales, built at the origin and dragged into place.
#include <cstdlib>
#include <memory>

#include "host/base/cmdline.h"
#include "host/db/arc.h"
#include "host/ed/mainwindow.h"
#include "host/mfc/resource_scope.h"
#include "host/mfc/waitcursor.h"
#include "symbols/fkd_dlg.h"
#include "symbols/section_symbol_geometry.h"
#include "symbols/symbol_commands.h"
#include "toolkit/drag_move.h"
#include "toolkit/entity_makers.h"
#include "toolkit/geometry.h"
#include "toolkit/ini_values.h"
#include "toolkit/layers.h"
#include "toolkit/messages.h"
#include "toolkit/model_space.h"
#include "toolkit/settings_readers.h"
#include "toolkit/texts.h"

namespace {
constexpr const char* kSection = "FKD";
constexpr const char* kLayer = "FKD_LAYER";
constexpr int kIniRoom = 99;
constexpr Adesk::UInt16 kColour = 1;
constexpr double kSmallest = 0.00001;
constexpr double kScaledMarkSize = 2.0;

// atof gives 0 for text that isn't a number, so a damaged entry reads as 0 and raises no error.
double iniNumber(const char* key, const char* def) {
  return std::atof(readDrawIni(kSection, key, def, kIniRoom));
}

void readSettings(CFkdDlg& dlg) {
  dlg.m_dFloorElevation = iniNumber("DIBG", "");
  dlg.m_dRoofElevation = iniNumber("DINGBG", "");
  dlg.m_dFloorWidth = iniNumber("DIKD", "");
  dlg.m_dTextHeight = iniNumber("ZIG", "1.50");
  dlg.m_bAutoElevation = static_cast<int>(iniNumber("ZDBG", ""));
  dlg.m_dCavernHeight = iniNumber("DONGG", "");
  dlg.m_nInputMode = static_cast<int>(iniNumber("SRDG", ""));
}

void writeSettings(const CFkdDlg& dlg) {
  writeDrawIniNumber(kSection, "DIBG", "%.2f", dlg.m_dFloorElevation);
  writeDrawIniNumber(kSection, "DINGBG", "%.2f", dlg.m_dRoofElevation);
  writeDrawIniNumber(kSection, "DIKD", "%.2f", dlg.m_dFloorWidth);
  writeDrawIniNumber(kSection, "ZIG", "%.2f", dlg.m_dTextHeight);
  writeDrawIniInt(kSection, "ZDBG", dlg.m_bAutoElevation);
  writeDrawIniNumber(kSection, "DONGG", "%.2f", dlg.m_dCavernHeight);
  writeDrawIniInt(kSection, "SRDG", dlg.m_nInputMode);
}

// The symbol in drawing units.
struct CavernPlan {
  double floorY;  // where the floor goes when the height is locked
  double width;
  double height;
  double markSize;
  double textHeight;
  bool lockHeight;
};

CavernPlan planCavern(const CFkdDlg& dlg) {
  int s1 = 1, s2 = 1000;
  double e1 = 0, e2 = 0;
  const bool roofGiven = dlg.m_nInputMode == 1;
  if (readScaleAndElevation(s1, s2, e1, e2)) {
    CavernPlan p;
    p.floorY = drawingYOfElevation(dlg.m_dFloorElevation, s2, e1, e2);
    p.width = drawingLengthOfMetres(dlg.m_dFloorWidth, s1);
    // Widths use s1, heights s2. A height of 5 m with s2 = 200 gives 5 * 1000 / 200 = 25 units;
    // with a roof elevation, both ends go through the same conversion and are subtracted.
    p.height = roofGiven ? drawingYOfElevation(dlg.m_dRoofElevation, s2, e1, e2) - p.floorY
                         : dlg.m_dCavernHeight * 1000.0 / s2;
    p.markSize = kScaledMarkSize;
    p.textHeight = dlg.m_dTextHeight;
    p.lockHeight = dlg.m_bAutoElevation != 0;
    return p;
  }
  // Without scales a metre is one unit, and the dialog's text height and height lock are ignored:
  // a width of 4 gives mark and text sizes of 0.4.
  CavernPlan p;
  p.floorY = 0;
  p.width = dlg.m_dFloorWidth;
  p.height = roofGiven ? dlg.m_dRoofElevation - dlg.m_dFloorElevation : dlg.m_dCavernHeight;
  p.markSize = p.textHeight = p.width / 10;
  p.lockHeight = false;
  return p;
}

// The checks before anything is drawn; false after the message.
bool drawable(const CFkdDlg& dlg, const CavernPlan& p) {
  if (dlg.m_nInputMode == 1 && dlg.m_dRoofElevation < dlg.m_dFloorElevation) {
    showModuleMessage("洞顶标高应大于底标高!");
    return false;
  }
  if (p.width < kSmallest) {
    showModuleMessage("洞底宽度应大于0!");
    return false;
  }
  // The arch alone rises about 0.377 widths above the walls: a lower cavern would hang its
  // walls below the floor.
  if (cavernShape(p.width, p.height).wallHeight < 0) {
    // For a width of 4 the arch needs about 1.51 of height.
    showModuleMessage("洞高过小,容不下此洞宽的拱顶!");
    return false;
  }
  return true;
}

AcDbObjectId appendArc(double cx, double cy, double radius, double start, double end) {
  auto arc = std::make_unique<AcDbArc>(AcGePoint3d(cx, cy, 0), radius, start, end);
  arc->setColorIndex(kColour);
  AcDbObjectId id;
  appendOwnedToModelSpace(std::move(arc), id);
  return id;
}

// The text starts 0.4 of its measured width left of centreX, so it is measured first: a width of
// 10 starts it 4 units to the left.
AcDbObjectId appendLabel(double centreX, double y, double value, double height) {
  CString text;
  text.Format("%.2f", value);
  const double w = measureMarkedText(text, height);
  AcDbObjectId id;
  makeText(centreX - 0.4 * w, y, text, height, id, 0.0, kColour, nullptr);
  return id;
}

// The seven entities with the floor's left end at the origin.
AcDbObjectIdArray buildCavern(const CFkdDlg& dlg, const CavernPlan& p) {
  const double w = p.width, m = p.markSize, t = p.textHeight;
  const CavernShape shape = cavernShape(w, p.height);
  const double hs = shape.wallHeight;
  AcDbObjectIdArray ids;
  ids.append(makeLine(0, 0, 0, static_cast<float>(hs), kColour));
  double fx[] = {0, w, w}, fy[] = {0, 0, hs};
  ids.append(makeLinetypePolyline(fx, fy, 3, 0.0, false, kColour, "", nullptr, 1.0));
  const double cx = w / 2, cy = p.height - shape.radius;
  // Arcs run counterclockwise, so going from the right wall's top to the left one passes over the
  // crown; swapped angles would draw the rest of the circle.
  ids.append(appendArc(cx, cy, shape.radius, LineAngle(cx, cy, w, hs), LineAngle(cx, cy, 0, hs)));
  // A two-vertex polyline widening from 0 to m makes a solid triangle with its tip on the floor; m
  // = 2 gives one 2 wide and 1 high.
  double mx[] = {w / 2, w / 2}, my[] = {0, m / 2}, startW[] = {0, 0}, endW[] = {m, 0},
         bulge[] = {0, 0};
  ids.append(makeWidePolyline(mx, my, 2, startW, endW, bulge, false, kColour, "", nullptr, 1.0));
  // With m = 2 and t = 1.5 this line lies at 3.1, the floor elevation under it at 1.3 and the
  // upper value over it at 3.4.
  const double yl = m / 2 + 1.4 * t;
  ids.append(makeLine(static_cast<float>(0.2 * w), static_cast<float>(yl),
                      static_cast<float>(0.8 * w), static_cast<float>(yl), kColour));
  ids.append(appendLabel(w / 2, yl - 1.2 * t, dlg.m_dFloorElevation, t));
  const double upper = dlg.m_nInputMode == 1 ? dlg.m_dRoofElevation : dlg.m_dCavernHeight;
  ids.append(appendLabel(w / 2, yl + 0.2 * t, upper, t));
  return ids;
}
}  // namespace

void addFkdCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  ModuleResourceScope resources;
  CFkdDlg dlg(CWnd::FromHandle(adsw_acadMainWnd()));
  g_DragKind = 0;
  readSettings(dlg);
  if (dlg.DoModal() != IDOK) return;
  acutPrintf("\r\n正在绘制防空洞...");
  CWaitCursor wait;
  // Saved before the checks, so values that are then refused still come back in the next dialog.
  writeSettings(dlg);
  const CavernPlan plan = planCavern(dlg);
  if (!drawable(dlg, plan)) return;
  // The drag call takes only ids and a base point, so the height lock travels in these globals;
  // both are rewritten here, which clears a lock left by an earlier run.
  g_FkdFixY = plan.lockHeight ? 1 : 0;
  g_FkdFixedY = plan.floorY;
  const AcDbObjectId savedLayer = db->clayer();
  AcDbObjectId layer;
  if (createLayer(kLayer, layer, db, false)) db->setClayer(layer);
  const AcDbObjectIdArray ids = buildCavern(dlg, plan);
  // Put back before the drag, so the user's layer is current again however the drag ends.
  db->setClayer(savedLayer);
  double point[2] = {0, 0};
  dragMoveEntities(ids, point);
}
