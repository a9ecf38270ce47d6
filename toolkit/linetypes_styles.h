#pragma once
// Linetypes made current (loaded from "acad.lin" when missing), text styles from fonts and
// shape files, the default polyline width and a prompt with a default answer.
#include "host/db/database.h"
#include "host/gi/textstyle.h"
#include "host/mfc/afx.h"

// Looks the linetype up, erased records included.
Acad::ErrorStatus getLinetypeId(const char* name, AcDbObjectId& id, AcDbDatabase* db = nullptr);
int setCurrentLinetype(const char* name, AcDbDatabase* db);
int loadLinetypeFromAcadLin(const char* name, AcDbDatabase* db);
int makeTextStyle(const char* styleName, const char* fontFile, AcDbDatabase* db);
int createTextStyle(const char* styleName, CString fontFile, CString bigFontFile, AcDbDatabase* db,
                    AcDbObjectId& id);
Acad::ErrorStatus getTextStyleId(const char* name, AcDbDatabase* db, AcDbObjectId& id);
Acad::ErrorStatus setTextStyleFonts(AcGiTextStyle& style, AcDbObjectId textStyle);
void setPlineWidth(double width);
CString promptStringWithDefault(const char* prompt, CString defaultText, int* ok);
