#pragma once
// The handlers of the commands of the geological lines, linetypes, polyline editing and the
// symbols placed on section drawings. Each takes no arguments and returns nothing.

// Bar and dot pattern lines, drawn and smoothed.
void pxbzhCommand();
void jdbzhCommand();
void nhpxbzhCommand();
void nhjdbzhCommand();
// Guide lines and fold axes.
void dyxCommand();
void zzzxBCommand();
void zzzxXCommand();
// Linetype states and the cultivated-soil linetype scale.
void bldzjxCommand();
void bzhjcxCommand();
void bzdtxCommand();
void dzldfjxCommand();
void ycfhdfjxCommand();
void ycfjxCommand();
void qfhxCommand();
void hyxCommand();
void soillCommand();
// Stratum lines and polylines.
void cxbjCommand();
void xgbxCommand();
void adddCommand();
void deldCommand();
// Symbols on section drawings: the cavern, the retaining wall and the elevation mark.
void addFkdCommand();
void addDpCommand();
void addGcCommand();
