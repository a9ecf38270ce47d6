#pragma once
// Layers: look-up, creation, on and off, colour.
#include "host/db/database.h"
#include "host/mfc/afx.h"

Acad::ErrorStatus getLayerId(const char* name, AcDbObjectId& id, AcDbDatabase* db);
int createLayer(CString name, AcDbObjectId& id, AcDbDatabase* db, bool off);
bool isLayerOff(AcDbObjectId layer);
void setLayerOff(bool off, AcDbObjectId layer);
void createLayerContinuous(CString name);
Acad::ErrorStatus setLayerColor(const char* name, Adesk::UInt16 colour, AcDbDatabase* db);
void setAllLayersOff(bool off);
