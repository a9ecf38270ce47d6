#pragma once
// CTKFD: a frame built from the stored frame data without a dialog, its title bar loaded as a
// template whose placeholders take the project's values, into the database another part of
// the suite may hand over (service entry "TALVO_DB").
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/mfc/afx.h"

void createTukuangFromDataCommand();  // CTKFD, CREATETUKUANGFROMDATA

// The title bar's 18 tags and their values, for the frame data section.
void buildTitleTagMap(CStringArray& tags, CStringArray& values, const char* section);
// The reference's variable attributes whose tag is one of tags take its value; centred and
// middle texts are trimmed and shifted so that they stay centred.
void fillBlockAttributes(AcDbObjectId ref, const CStringArray& tags, const CStringArray& values);
// The database of the service entry "TALVO_DB" (used once: the entry is removed), else the
// working database.
void getTargetDatabase(AcDbDatabase*& db);
// Appends the entity to model space of db (the working database when null) and closes it; an
// entity that cannot be appended is deleted.
void appendToDatabaseModelSpace(AcDbEntity* entity, AcDbDatabase* db);
