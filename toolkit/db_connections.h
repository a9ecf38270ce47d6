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

// The rowset properties a record set asks for: rows held, fetched backwards and scrolled;
// with updatable also changed (change, delete and insert).
CDBPropSet recordsetProperties(int updatable);

// Opens a record class's command on a slot (1 for any nonzero slot), connecting it first
// when its session is not open: 1 when the command is open and bound, else 0.
template <class TCommand>
int openRecordsetOnSlot(TCommand& command, const char* sql, int slot, int updatable) {
  int index = slot != 0 ? kLibraryDbSlot : kProjectDbSlot;
  if (!g_DbSessionOpen[index] && !OpenDbConnection(index)) return 0;
  CDBPropSet props = recordsetProperties(updatable);
  HRESULT hr = command.Open(g_DbSession[index], sql, &props, nullptr, DBGUID_DEFAULT, true, 1);
  return SUCCEEDED(hr) ? 1 : 0;
}
