#pragma once
// What the legend dialog leaves for the legend layout: the lookup maps from a chosen name to
// what its cell draws, the project kind, and the dialog's shown category and Shift anchor.
#include "host/objectid.h"
#include "host/mfc/afx.h"

using CLegendTextMap = CMap<CString, LPCTSTR, CString, LPCTSTR>;
using CLegendScaleMap = CMap<CString, LPCTSTR, float, float>;

extern CLegendTextMap g_MapBLDM;    // adverse landform -> block drawing name
extern CLegendTextMap g_MapDZGZ;    // geological structure -> block drawing name
extern CLegendTextMap g_MapZKLX;    // borehole type -> block drawing name
extern CLegendTextMap g_MapTKFH;    // reconnaissance symbol -> block drawing name
extern CLegendTextMap g_MapDZSD;    // geological age -> code text
extern CLegendTextMap g_MapDZCY;    // geological genesis -> code text
extern CLegendTextMap g_MapYTTL;    // rock or soil name -> hatch pattern name
extern CLegendScaleMap g_MapTLBL;   // rock or soil name -> hatch pattern scale
extern CLegendTextMap g_MapYTDJFH;  // rock or soil name -> text in the cell
extern CLegendTextMap g_MapYTDH;    // rock or soil name -> rock or soil code

extern unsigned char g_ProjectKind;  // [Project] GCBZ of the project ini, its low byte
extern AcDbObjectId g_LegendTextStyleId;
extern CString g_CurrentCategory;  // the category the dialog's legend lists show
extern int g_ShiftAnchor;          // the last plainly clicked legend entry, -1 none
