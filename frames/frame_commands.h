#pragma once
// The frame commands TK, EDITK and WTKD and the small functions they share.
#include <memory>

#include "host/db/entity.h"
#include "host/mfc/afx.h"

// The frame commands' handlers, which the module's command table registers.
void createTukuangCommand();      // TK, CREATTUKUANG
void editTukuangCommand();        // EDITK, EDITTUKUANG
void writeTukuangDataCommand();   // WTKD, WRITETUKUANGDATA

// A layer of the working database made when it is missing (off when createdOff); true when it
// is there afterwards.
bool ensureLayer(CString name, bool createdOff);
bool ensureLayerExists(const char* name);
// The entity is taken over: appended to model space of the working database (on the layer,
// made when missing, when one is given) and closed, or deleted when the append fails.
Acad::ErrorStatus appendToModelSpaceOnLayer(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id,
                                            const char* layer);
AcDbEntity* pickAndOpenEntity(CString prompt, AcDbObjectId& id, AcDb::OpenMode mode);
void toggleFrameGridCommand();
bool readPavoWindow(double& x, double& y, double& w, double& h);
void createFrameAroundPavoWindow();
