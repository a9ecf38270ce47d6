#pragma once
// Entities appended to model space. A null database pointer means the working database.
//
// Who owns the entity: the raw-pointer forms follow the platform's open/close rule, the entity
// is the caller's until the append succeeds and stays the caller's (neither in the drawing nor
// closed) when it fails. appendOwnedToModelSpace takes a std::unique_ptr instead: on success
// the database owns the entity, closed; on failure it is deleted. Commands that make an entity
// only to append it use the owning form, so that nothing leaks on a failed append.
#include <memory>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/symboltables.h"
#include "host/mfc/afx.h"

// Every append of the module goes through this: block table for read, "*Model_Space" for
// write, the entity (on layer when one is given) appended with its new id out, block table and
// record closed; the entity is closed on success unless keepOpen. The first failing status is
// returned with what was opened closed, and the entity left as it was.
Acad::ErrorStatus appendToModelSpaceOf(AcDbDatabase* db, AcDbEntity* entity, AcDbObjectId& id,
                                       const char* layer = nullptr, bool keepOpen = false);
Acad::ErrorStatus appendOwnedToModelSpace(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id,
                                          AcDbDatabase* db = nullptr, const char* layer = nullptr);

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
