#pragma once
// Drawing numbers of the numbering edition: counters of the project record, handed out by
// QXWTSET, stepped back by QXWTROLLBACK and edited by QXWTMAKE; the numbers are published in
// section Project of the project ini, where title bars pick them up.
#include "host/mfc/afx.h"

void qxwtSetCommand();       // QXWTSET
void qxwtRollbackCommand();  // QXWTROLLBACK
void qxwtMakeCommand();      // QXWTMAKE

// The counter text stepped by delta: the number the text starts with (as atoi reads it) plus
// delta, never below 0, with leading zeros to keep the text's width (a longer number is not
// cut). Any length of digits steps exactly, so a long counter never wraps.
CString stepNumberText(CString text, int delta);
// True for the empty text and for a text of ASCII digits only.
bool IsAllDigits(CString text);
