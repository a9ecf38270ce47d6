#pragma once
// Entities appended to model space. A null database pointer means the working database.
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symboltables.h"
#include "host/mfc/afx.h"

bool addToModelSpace(AcDbDatabase*& db, AcDbEntity* entity, AcDbObjectId& id);
void appendToModelSpace(AcDbEntity* entity);
void appendToModelSpaceWithId(AcDbEntity* entity, AcDbObjectId& id);
Acad::ErrorStatus appendEntityAndClose(AcDbEntity* entity, AcDbObjectId& id);
Acad::ErrorStatus appendEntityAndClose(AcDbEntity* entity);
Acad::ErrorStatus appendEntityOpen(AcDbEntity* entity, AcDbObjectId& id);
Acad::ErrorStatus appendEntityOpen(AcDbEntity* entity);
bool addToModelSpaceNoId(AcDbDatabase*& db, AcDbEntity* entity);
AcDbObjectId appendWithColorAndLayer(AcDbEntity* entity, Adesk::UInt16 colour, CString layer);
// 3 for a null entity or a failed open, 0 after the erase.
int eraseEntity(AcDbEntity* entity);
