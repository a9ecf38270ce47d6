#pragma once
// The module's two database connections, opened on first use and kept while the module is
// loaded: slot 0 the project database, slot 1 the legend library database.
#include "host/oledb/oledb.h"

constexpr int kProjectDbSlot = 0;
constexpr int kLibraryDbSlot = 1;

extern CDataSource g_DbDataSource[2];
extern CSession g_DbSession[2];
extern int g_DbSourceOpen[2];
extern int g_DbSessionOpen[2];

// 1 when the slot's data source and session are open (opening what is missing), else 0.
// Nothing is remembered of a failure: the next call tries again from where this one stopped.
int OpenDbConnection(int slot);
// Closes every open session and then its data source, and clears the flags.
void CloseDbConnections();
