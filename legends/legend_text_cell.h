#pragma once
// The framed legend cell and the text cell of geological ages and genesis: the legend's code,
// typeset from its markers ("!" normal, "@" and "#" superscripts, "$" and "%" subscripts) into
// stacked texts, and the legend's name as caption to the right of the cell. (x, y) is the
// cell's upper-left corner; everything goes to model space of the working database.
#include <vector>

#include "host/mfc/afx.h"

void DrawLegendCellFrame(double x, double y, double w, double h);
void FillLegendCellMarkers(CString name, CString code, double x, double y, double w, double h);
// The caption of every kind of cell.
void DrawLegendCaption(const CString& name, double x, double y, double w, double h);

// One run of a code: its marker ('\0' for text before the first marker) and its bytes.
struct LegendCodeRun {
  char marker;
  CString text;
};
// The runs of a code, in order. A double-byte GB character is one character: its second byte
// never opens a run, even when it equals a marker's byte.
void SplitLegendCode(const CString& code, std::vector<LegendCodeRun>& runs);
