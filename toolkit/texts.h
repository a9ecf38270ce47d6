#pragma once
// Single-line texts drawn narrow (width factor 0.7), and the width estimates that callers use
// to place a label before it exists. A null database pointer means the working database.
#include "host/db/database.h"
#include "host/mfc/afx.h"

void makeText(double x, double y, const char* text, double height, AcDbObjectId& id,
              double rotation, Adesk::UInt16 colour, AcDbDatabase* db);
void appendText(double x, double y, const char* text, double height, double rotation,
                Adesk::UInt16 colour, AcDbDatabase* db);
// Width as drawn with that text style and height, narrowed by 0.7.
double measureTextWidth(CString text, AcDbObjectId textStyle, double height);
// Width of a label whose runs are sized by the markers "!" (h), "@" and "$" (h/2), "#" and "%"
// (h/4); a label that does not start with a marker is measured as plain text.
double measureMarkedText(CString text, double height);
// Width of a plain text in which dots and each byte of a double-byte character count as half.
double estimateTextLength(const char* text, double height);
