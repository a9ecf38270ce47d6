#include "frames/frame_commands.h"

#include <cstdlib>
#include <cstring>

#include <memory>

#include "frames/frame_data.h"
#include "frames/standard_sheets.h"
#include "frames/tukuang.h"
#include "frames/tukuang_dlg.h"
#include "host/db/database.h"
#include "host/ed/acedcommand.h"
#include "host/base/cmdline.h"
#include "host/ed/docman.h"
#include "host/ed/entsel.h"
#include "host/ed/entsel_names.h"
#include "host/ed/mainwindow.h"
#include "host/ed/userinput.h"
#include "host/mfc/resource_scope.h"
#include "host/rx/rxclass.h"
#include "toolkit/hoststrings.h"
#include "toolkit/ini_values.h"
#include "toolkit/install_folder.h"
#include "toolkit/layers.h"
#include "toolkit/model_space.h"

namespace {
CString iniValue(const char* section, const char* key, const char* def, int size = 15) {
  return readDrawIni(section, key, def, size);
}

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

void zoomExtents() { acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE); }

void openTitleBarForEditing() {
  CString name = iniValue("TUKUANG_DATA", "BTLBLOCK", "", 255);
  if (name.IsEmpty()) return;
  CString folder;
  if (!GetInstallFolder(folder)) return;
  CString path;
  path.Format("%s\\support\\block\\%s.dwg", (const char*)folder, (const char*)name);
  acedSyncFileOpen(toHostString(path));  // a drawing that does not open leaves the current one
  acedCommand(RTSTR, "ZOOM", RTSTR, "E", RTNONE);
}

// Where the corner label goes for position p on the frame.
AcGePoint3d cornerLabelPoint(const CTukuang& frame, int p) {
  double h = (p == 1 || p == 2) ? readDwgExtents("JBL.dwg") : 0.0;
  return frame.cornerLabelPosition(p, h);
}

void attachBlocks(CTukuang* frame, const CTukuangDlg& dlg) {
  if (dlg.m_bTbl) {
    frame->updateTitleBarCorner();
    AcGePoint3d at;
    frame->getTitleBarCorner(at);
    frame->insertAttachedBlock(dlg.m_strTbl + ".dwg", at.x, at.y, 0, 1, 1, nullptr, working(), 0);
  }
  if (dlg.m_bJbl) {
    AcGePoint3d at = cornerLabelPoint(*frame, dlg.m_nJBLPos);
    frame->insertAttachedBlock("JBL.dwg", at.x, at.y, 0, 1, 1, nullptr, working(), 1);
  }
}

// The attached reference erased when it opens; true then.
bool eraseAttached(AcDbObjectId id) {
  AcDbEntity* ref = nullptr;
  if (id.isNull() || acdbOpenObject(ref, id, AcDb::kForWrite) != Acad::eOk) return false;
  ref->erase();
  ref->close();
  return true;
}

// The size TK presets for the sheet index of the ini: a standard sheet's own, and A1's for a
// custom sheet.
bool sheetPreset(int sheet, SheetSize& size) {
  if (sheet == 7) sheet = 1;
  if (!isStandardSheet(sheet)) return false;
  size = kStandardSheets[sheet];
  return true;
}
}  // namespace

bool ensureLayer(CString name, bool createdOff) {
  AcDbObjectId id;
  return createLayer(name, id, nullptr, createdOff) == 1;
}

bool ensureLayerExists(const char* name) { return ensureLayer(name, false); }

Acad::ErrorStatus appendToModelSpaceOnLayer(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id,
                                            const char* layer) {
  if (layer) ensureLayerExists(layer);
  return appendOwnedToModelSpace(std::move(entity), id, nullptr, layer);
}

AcDbEntity* pickAndOpenEntity(CString prompt, AcDbObjectId& id, AcDb::OpenMode mode) {
  ads_name name;
  ads_point picked;
  if (acedEntSel(prompt, name, picked) != RTNORM) {
    acutPrintf("\r\n什么也没有选中.");
    return nullptr;
  }
  Acad::ErrorStatus es = acdbGetObjectId(id, name);
  if (es != Acad::eOk) {
    acutPrintf("Either acdbGetObjectId or ads_entsel failed: Entity name <%lx,%lx>, error %d.\n",
               static_cast<long>(name[0]), static_cast<long>(name[1]), static_cast<int>(es));
    return nullptr;
  }
  AcDbEntity* entity = nullptr;
  es = acdbOpenObject(entity, id, mode);
  if (es != Acad::eOk) {
    acutPrintf("acdbOpenObject failed with error %d.\n", static_cast<int>(es));
    return nullptr;
  }
  return entity;
}

void createTukuangCommand() {
  ModuleResourceScope resources;
  CTukuangDlg dlg(CWnd::FromHandle(adsw_acadMainWnd()));
  dlg.m_nTf = std::atoi(iniValue("TUKUANG", "TfSel", "0"));
  dlg.m_bJbl = std::atoi(iniValue("TUKUANG", "HQL", "1"));
  dlg.m_bTbl = std::atoi(iniValue("TUKUANG", "BTL", "1"));
  dlg.m_bCloseOwner = 0;
  SheetSize preset;
  if (sheetPreset(dlg.m_nTf, preset)) {
    dlg.m_fB = preset.b;
    dlg.m_fL = preset.L;
  }
  INT_PTR result = dlg.DoModal();
  if (result == kEditTitleBarResult) {
    openTitleBarForEditing();
    return;
  }
  if (result != IDOK) return;
  ads_point pt;
  if (acedGetPoint(nullptr, "\n确定图框的左下角的位置:", pt) != RTNORM) {
    acutPrintf("确定图框的左下角的位置出错。");
    return;
  }
  if (!working()) return;
  ensureLayer("TUK", false);
  ensureLayer("GRID", false);
  auto frame = std::make_unique<CTukuang>(AcGePoint3d(pt[0], pt[1], pt[2]), dlg.m_fB, dlg.m_fL,
                             static_cast<Adesk::Int16>(dlg.m_nTf), static_cast<Adesk::Int16>(dlg.m_nJc),
                             dlg.m_fA, dlg.m_fC, dlg.m_fTkxk, dlg.m_fTbxk, dlg.m_fFgxk, dlg.m_bHql != 0,
                             dlg.m_bJbl != 0, dlg.m_bTbl != 0);
  attachBlocks(frame.get(), dlg);
  frame->setLayer("TUK");
  AcDbObjectId id;
  if (appendToModelSpaceOnLayer(std::move(frame), id, nullptr) != Acad::eOk) return;
  zoomExtents();
}

void editTukuangCommand() {
  AcDbObjectId id;
  AcDbEntity* picked = pickAndOpenEntity("请选择图框.\n", id, AcDb::kForWrite);
  CTukuang* frame = CTukuang::cast(picked);
  if (!picked || !frame || std::strcmp(fromHostChars(picked->isA()->name()), "CTukuang") != 0) {
    acutPrintf("选择图框出错。");
    if (picked) picked->close();
    return;
  }
  ModuleResourceScope resources;
  CTukuangDlg dlg(CWnd::FromHandle(adsw_acadMainWnd()));
  dlg.m_bCloseOwner = 0;
  // A getter that fails leaves the dialog's own default in its field.
  auto size = [&](Acad::ErrorStatus (CTukuang::*get)(double&) const, float& field) {
    double v = 0;
    if ((frame->*get)(v) == Acad::eOk) field = static_cast<float>(v);
  };
  auto flag = [&](Acad::ErrorStatus (CTukuang::*get)(Adesk::Boolean&) const, BOOL& field) {
    Adesk::Boolean on = false;
    if ((frame->*get)(on) == Acad::eOk) field = on;
  };
  size(&CTukuang::getHeight, dlg.m_fB);
  size(&CTukuang::getLength, dlg.m_fL);
  dlg.m_nTf = frame->getSheetSize();
  dlg.m_nJc = frame->getLengthening();
  size(&CTukuang::getBindingMargin, dlg.m_fA);
  size(&CTukuang::getMargin, dlg.m_fC);
  size(&CTukuang::getFrameLineWidth, dlg.m_fTkxk);
  size(&CTukuang::getTitleBarLineWidth, dlg.m_fTbxk);
  size(&CTukuang::getDividingLineWidth, dlg.m_fFgxk);
  flag(&CTukuang::getShowCountersignBar, dlg.m_bHql);
  flag(&CTukuang::getShowCornerLabelBar, dlg.m_bJbl);
  flag(&CTukuang::getShowTitleBar, dlg.m_bTbl);
  dlg.m_nJBLPos = 0;
  frame->updateUpperLeftCorner();
  frame->updateTitleBarCorner();
  INT_PTR result = dlg.DoModal();
  if (result == kEditTitleBarResult) {
    frame->close();
    openTitleBarForEditing();
    return;
  }
  if (result != IDOK) {
    frame->close();
    zoomExtents();
    return;
  }
  frame->setHeight(dlg.m_fB);
  frame->setLength(dlg.m_fL);
  frame->setSheetSize(static_cast<Adesk::Int16>(dlg.m_nTf));
  frame->setLengthening(static_cast<Adesk::Int16>(dlg.m_nJc));
  frame->setBindingMargin(dlg.m_fA);
  frame->setMargin(dlg.m_fC);
  frame->setFrameLineWidth(dlg.m_fTkxk);
  frame->setTitleBarLineWidth(dlg.m_fTbxk);
  frame->setDividingLineWidth(dlg.m_fFgxk);
  frame->setShowCountersignBar(dlg.m_bHql != 0);
  frame->setShowCornerLabelBar(dlg.m_bJbl != 0);
  frame->setShowTitleBar(dlg.m_bTbl != 0);
  frame->updateUpperLeftCorner();
  frame->updateTitleBarCorner();
  if (eraseAttached(frame->titleBarId())) frame->clearAttachedBlock(0);
  if (dlg.m_bTbl) {
    AcGePoint3d at;
    frame->getTitleBarCorner(at);
    frame->insertAttachedBlock(dlg.m_strTbl + ".dwg", at.x, at.y, 0, 1, 1, nullptr, working(), 0);
  }
  if (eraseAttached(frame->cornerLabelId())) frame->clearAttachedBlock(1);
  if (dlg.m_bJbl) {
    AcGePoint3d at = cornerLabelPoint(*frame, dlg.m_nJBLPos);
    frame->insertAttachedBlock("JBL.dwg", at.x, at.y, 0, 1, 1, nullptr, working(), 1);
  }
  frame->close();
  zoomExtents();
}

void writeTukuangDataCommand() {
  CTukuangDlg dlg(nullptr);
  const char* s = frameDataSection();
  dlg.m_bAllowAutoTK = std::atoi(iniValue("MainPage", "OPENAUTOTK", "0"));
  writeDrawIni("MainPage", "OPENAUTOTK", "0");
  dlg.m_fB = static_cast<float>(std::atof(iniValue(s, "fB", "297.0")));
  dlg.m_fA = static_cast<float>(std::atof(iniValue(s, "fA", "25.0")));
  dlg.m_fL = static_cast<float>(std::atof(iniValue(s, "fL", "420.0")));
  dlg.m_fC = static_cast<float>(std::atof(iniValue(s, "fC", "10.0")));
  dlg.m_fTkxk = static_cast<float>(std::atof(iniValue(s, "fTkxk", "0.7")));
  dlg.m_fTbxk = static_cast<float>(std::atof(iniValue(s, "fTbxk", "0.3")));
  dlg.m_fFgxk = static_cast<float>(std::atof(iniValue(s, "fFgxk", "0.3")));
  dlg.m_nJc = std::atoi(iniValue(s, "nJc", "4"));
  dlg.m_nTf = std::atoi(iniValue(s, "nTf", "3"));
  dlg.m_bAutoTK = std::atoi(iniValue(s, "bAutoTK", "0"));
  dlg.m_bHql = std::atoi(iniValue(s, "bHql", "0"));
  dlg.m_bJbl = std::atoi(iniValue(s, "bJbl", "0"));
  dlg.m_nJBLPos = std::atoi(iniValue(s, "nJBLPos", "0"));
  dlg.m_bTbl = std::atoi(iniValue(s, "bTbl", "0"));
  ModuleResourceScope resources;
  if (dlg.DoModal() != IDOK) return;
  auto put = [&](const char* key, const CString& value) { writeDrawIni(s, key, value); };
  CString v;
  auto f2 = [&](double x) { v.Format("%.2f", x); return v; };
  auto d = [&](int x) { v.Format("%d", x); return v; };
  put("fB", f2(dlg.m_fB));
  put("fL", f2(dlg.m_fL));
  put("fA", f2(dlg.m_fA));
  put("fC", f2(dlg.m_fC));
  put("fTkxk", f2(dlg.m_fTkxk));
  put("fTbxk", f2(dlg.m_fTbxk));
  put("fFgxk", f2(dlg.m_fFgxk));
  put("nJc", d(dlg.m_nJc));
  put("nTf", d(dlg.m_nTf));
  put("bAutoTK", d(dlg.m_bAutoTK));
  put("bHql", dlg.m_bHql ? "1" : "0");
  if (dlg.m_bJbl) {
    put("bJbl", "1");
    put("nJBLPos", d(dlg.m_nJBLPos));
  } else {
    put("bJbl", "0");
  }
  put("bTbl", dlg.m_bTbl ? "1" : "0");
}

void toggleFrameGridCommand() {
  AcDbObjectId id;
  AcDbEntity* picked = pickAndOpenEntity("请选择图框.\n", id, AcDb::kForWrite);
  CTukuang* frame = CTukuang::cast(picked);
  if (!frame) {
    acutPrintf("选择图框出错。");
    if (picked) picked->close();
    return;
  }
  frame->setShowGrid(frame->isGridShown() == 1 ? 0 : 1);
  frame->close();
  acedCommand(RTSTR, "regen", RTNONE);
}

bool readPavoWindow(double& x, double& y, double& w, double& h) {
  double* outs[] = {&x, &y, &w, &h};
  const char* keys[] = {"x", "y", "w", "h"};
  bool all = true;
  for (int i = 0; i < 4; ++i) {
    CString value = iniValue("ZMTtoPAVO", keys[i], "", 255);
    if (value.IsEmpty()) all = false;
    else *outs[i] = std::atof(value);
  }
  return all;
}

void createFrameAroundPavoWindow() {
  double x = 0, y = 0, w = 0, h = 0;
  if (!readPavoWindow(x, y, w, h)) return;
  if (!working()) return;
  auto frame = std::make_unique<CTukuang>(AcGePoint3d(x, y, 0), h + 20, w + 25 + 10, 3, 4, 25, 10,
                                          1.4, 0.7, 0.35, false, true, true);
  frame->fitSheetToSize(static_cast<float>(w + 40), static_cast<float>(h + 25));
  Adesk::Boolean on;
  frame->getShowTitleBar(on);
  if (on) {
    frame->updateTitleBarCorner();
    AcGePoint3d at;
    frame->getTitleBarCorner(at);
    frame->insertAttachedBlock("TBL.dwg", at.x, at.y, 0, 1, 1, nullptr, working(), 0);
  }
  frame->getShowCornerLabelBar(on);
  if (on) {
    AcGePoint3d p;
    double a, c;
    frame->getInsertPoint(p);
    frame->getBindingMargin(a);
    frame->getMargin(c);
    frame->insertAttachedBlock("JBL.dwg", p.x + a, p.y + c, 0, 1, 1, nullptr, working(), 1);
  }
  AcDbObjectId id;
  appendToModelSpaceOnLayer(std::move(frame), id, nullptr);
}
