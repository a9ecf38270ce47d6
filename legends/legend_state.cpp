/*
 * Defines the one shared instance of each legend map and dialog value; the maps start empty and no
 * entry is anchored.
 */
#include "legends/legend_state.h"

CLegendTextMap g_MapBLDM;
CLegendTextMap g_MapDZGZ;
CLegendTextMap g_MapZKLX;
CLegendTextMap g_MapTKFH;
CLegendTextMap g_MapDZSD;
CLegendTextMap g_MapDZCY;
CLegendTextMap g_MapYTTL;
CLegendScaleMap g_MapTLBL;
CLegendTextMap g_MapYTDJFH;
CLegendTextMap g_MapYTDH;

unsigned char g_ProjectKind = 0;
AcDbObjectId g_LegendTextStyleId;
CString g_CurrentCategory;
int g_ShiftAnchor = -1;
