// ADDGC: an elevation mark (a triangle on its tip, a reference line, a base line and the
// elevation label), either at a typed elevation or reading the elevation where it is dropped.
#include <cstdlib>
#include <cstring>

#include "host/base/cmdline.h"
#include "host/db/database.h"
#include "host/ed/mainwindow.h"
#include "host/mfc/resource_scope.h"
#include "symbols/gcbz_dlg.h"
#include "symbols/symbol_commands.h"
#include "toolkit/drag_move.h"
#include "toolkit/entity_makers.h"
#include "toolkit/ini_values.h"
#include "toolkit/linetypes_styles.h"
#include "toolkit/settings_readers.h"
#include "toolkit/texts.h"

namespace {
constexpr const char* kSection = "GCBZ";
constexpr int kIniRoom = 19;
constexpr Adesk::UInt16 kColour = 1;
constexpr const char* kTextStyle = "KR_PMT_BZ";

float iniNumber(const char* key, const char* def) {
  // Text that is not a number reads as 0, not as the default; the default is what readDrawIni is
  // given for the key.
  return static_cast<float>(std::atof(readDrawIni(kSection, key, def, kIniRoom)));
}

// A value cut by the ini's buffer may end in the first byte of a double-byte character: that
// byte alone would show as a broken character, so it goes.
CString withoutCutCharacter(const CString& text) {
  const char* s = text.GetString();
  const int n = static_cast<int>(std::strlen(s));
  int i = 0;
  // The walk has to start at the beginning because a trail byte can fall in the same range as a
  // lead byte, so the last byte alone proves nothing. In a 4-byte value of one ASCII letter, one
  // whole pair and a lone lead byte, i goes 0, 1, 3; 3 + 2 exceeds 4 and the first 3 bytes are
  // kept.
  while (i < n) {
    const auto byte = static_cast<unsigned char>(s[i]);
    const int length = byte >= 0x81 && byte <= 0xFE ? 2 : 1;  // a GB lead byte and its trail
    if (i + length > n) return text.Left(i);
    i += length;
  }
  return text;
}

void readSettings(CGcbzDlg& dlg) {
  dlg.m_fBaseLength = iniNumber("DIXC", "10");
  dlg.m_fAbsolute = iniNumber("JDGC", "10");
  dlg.m_fRelative = iniNumber("XDGC", "10");
  CString prefix = withoutCutCharacter(readDrawIni(kSection, "GCWZ", "", kIniRoom));
  // Undoes the replacement made in writeSettings, which stores spaces as '!'; the two must change
  // together.
  prefix.Replace('!', ' ');
  dlg.m_strPrefix = prefix;
  dlg.m_nMode = static_cast<int>(iniNumber("GCFS", "0"));
  dlg.m_fSymbolHeight = iniNumber("FHGD", "3");
  dlg.m_fTextHeight = iniNumber("WZGD", "2.5");
  dlg.m_fSymbolLength = iniNumber("FHCD", "20");
  dlg.m_bFill = static_cast<int>(iniNumber("FHTC", "0"));
}

void writeSettings(const CGcbzDlg& dlg) {
  // Elevations and the base line keep two decimals and the symbol sizes one, so a text height of
  // 2.54 is used as typed for this mark but offered as 2.5 next time.
  writeDrawIniNumber(kSection, "DIXC", "%.2f", dlg.m_fBaseLength);
  writeDrawIniNumber(kSection, "JDGC", "%.2f", dlg.m_fAbsolute);
  writeDrawIniNumber(kSection, "XDGC", "%.2f", dlg.m_fRelative);
  CString prefix = dlg.m_strPrefix;
  prefix.Replace(' ', '!');
  writeDrawIni(kSection, "GCWZ", prefix);
  writeDrawIniInt(kSection, "GCFS", dlg.m_nMode);
  writeDrawIniNumber(kSection, "FHGD", "%.1f", dlg.m_fSymbolHeight);
  writeDrawIniNumber(kSection, "WZGD", "%.1f", dlg.m_fTextHeight);
  writeDrawIniNumber(kSection, "FHCD", "%.1f", dlg.m_fSymbolLength);
  writeDrawIniInt(kSection, "FHTC", dlg.m_bFill);
}

// The mark and the base line at the origin (the tip).
AcDbObjectIdArray buildMark(const CGcbzDlg& dlg) {
  const double h = dlg.m_fSymbolHeight, l = dlg.m_fSymbolLength, b = dlg.m_fBaseLength;
  AcDbObjectIdArray ids;
  if (dlg.m_bFill) {
    // The solid triangle is a single segment from the tip up to (0, h) whose width grows from 0 to
    // 2h; the next segment, of zero width, is the reference line to (l, h). With h = 3 the top
    // edge is 6 wide.
    double x[] = {0, 0, l}, y[] = {0, h, h}, sw[] = {0, 0, 0}, ew[] = {2 * h, 0, 0},
           bulge[] = {0, 0, 0};
    ids.append(makeWidePolyline(x, y, 3, sw, ew, bulge, false, kColour, "", nullptr, 1.0));
  } else {
    // One stroke draws the outline: right corner, tip, left corner, then along the top to l. With
    // h = 3 and l = 20 it runs (3,3), (0,0), (-3,3), (20,3), so the last segment closes the
    // triangle and forms the reference line too.
    double x[] = {h, 0, -h, l}, y[] = {h, 0, h, h}, sw[] = {0, 0, 0, 0}, ew[] = {0, 0, 0, 0},
           bulge[] = {0, 0, 0, 0};
    ids.append(makeWidePolyline(x, y, 4, sw, ew, bulge, false, kColour, "", nullptr, 1.0));
  }
  // Centred on the tip: a length of 10 runs from -5 to 5 at y 0.
  ids.append(makeLine(static_cast<float>(-b / 2), 0, static_cast<float>(b / 2), 0, kColour));
  return ids;
}

AcDbObjectId appendLabel(const CGcbzDlg& dlg, double tipX, double tipY, const char* format,
                         double elevation) {
  CString text;
  // The prefix goes in as an argument and not as part of the format, so a percent sign in it is
  // printed as it stands.
  text.Format(format, dlg.m_strPrefix.GetString(), elevation);
  const double h = dlg.m_fSymbolHeight, t = dlg.m_fTextHeight;
  AcDbObjectId id;
  // The label is placed at the triangle's left corner, 0.3 of the text height above the reference
  // line: for h = 3 and t = 2.5 that is 3.75 above the tip.
  makeText(tipX - h, tipY + h + 0.3 * t, text, t, id, 0.0, kColour, nullptr);
  return id;
}

void useMarkTextStyle(AcDbDatabase* db) {
  AcDbObjectId style;
  // This changes the drawing's current text style and does not put the old one back; if the style
  // is not found, the current one stays.
  if (getTextStyleId(kTextStyle, db, style) == Acad::eOk) db->setTextstyle(style);
}
}  // namespace

void addGcCommand() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  // Declared before the dialog so that it is destroyed after it and covers the dialog's whole
  // life.
  ModuleResourceScope resources;
  CGcbzDlg dlg(CWnd::FromHandle(adsw_acadMainWnd()));
  readSettings(dlg);
  int s1 = 1, s2 = 1000;
  double e1 = 0, e2 = 0;
  const bool reference = readScaleAndElevation(s1, s2, e1, e2);
  dlg.m_bReferenceFound = reference ? 1 : 0;
  g_DragKind = 1;
  // Automatic mode is disabled in the dialog when there is no reference, so the dialog must not
  // open with it chosen.
  if (!reference && dlg.m_nMode == 0) dlg.m_nMode = 2;
  if (dlg.DoModal() != IDOK) return;
  writeSettings(dlg);
  // Mode 0 needs the reference; without it the typed absolute elevation is used.
  const int mode = !reference && dlg.m_nMode == 0 ? 2 : dlg.m_nMode;
  // The zero level is read after the dialog has closed, when its OK has already written the ±0.000
  // field to the ini. A zero level of 100.5 and a relative value of 3.2 give 103.7.
  const double elevation = mode == 1 ? readZeroElevation() + dlg.m_fRelative : dlg.m_fAbsolute;
  AcDbObjectIdArray ids = buildMark(dlg);
  useMarkTextStyle(db);
  double point[2] = {0, 0};
  if (reference && mode == 0) {
    // In automatic mode the elevation follows from the y where the mark is dropped, so the label
    // cannot be made until the drag has ended and is not among the dragged entities.
    g_GcFixY = 0;
    dragMoveEntities(ids, point);
    appendLabel(dlg, point[0], point[1], "%s%.3f", elevationOfDrawingY(point[1], s2, e1, e2));
    return;
  }
  g_GcFixY = reference ? 1 : 0;
  // With a reference, the elevation already determines a drawing y, which is handed to the drag;
  // without one there is nothing to convert with, and the flag above stays 0.
  if (reference) g_GcFixedY = drawingYOfElevation(elevation, s2, e1, e2);
  // Here the text is known beforehand, so the label is built at the origin with the mark and
  // dragged along with it. It ends in "m", as in 12.500m, unlike the automatic label.
  ids.append(appendLabel(dlg, 0, 0, "%s%.3fm", elevation));
  dragMoveEntities(ids, point);
}
