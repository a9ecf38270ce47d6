#pragma once
// The frame commands TK, EDITK and WTKD and the small functions they share.
#include "host/db/entity.h"
#include "host/mfc/afx.h"

void ensureLayer(CString name, bool createdOff);
void ensureLayerExists(const char* name);
void appendToModelSpaceOnLayer(AcDbEntity* entity, AcDbObjectId& id, const char* layer);
AcDbEntity* pickAndOpenEntity(CString prompt, AcDbObjectId& id, AcDb::OpenMode mode);
void toggleFrameGridCommand();
bool readPavoWindow(double& x, double& y, double& w, double& h);
void createFrameAroundPavoWindow();
