#include "toolkit/db_connections.h"

#include "host/suite/suite.h"

CDataSource g_DbDataSource[2];
CSession g_DbSession[2];
int g_DbSourceOpen[2] = {0, 0};
int g_DbSessionOpen[2] = {0, 0};

namespace {

// The slot's initialisation string from the suite library; false when it gives none.
bool initStringOf(int slot, char (&initString)[1024]) {
  if (slot == kProjectDbSlot) return getProjectDbInitString(initString) != 0;
  char location[MAX_PATH + 1] = {};
  return getLibraryDbLocation(location) != 0 && makeDbInitString(location, initString) != 0;
}

bool openSource(int slot) {
  char initString[1024] = {};
  if (!initStringOf(slot, initString)) return false;
  wchar_t wide[1024];
  if (MultiByteToWideChar(CP_ACP, 0, initString, -1, wide, 1024) == 0) return false;
  return SUCCEEDED(g_DbDataSource[slot].OpenFromInitializationString(wide, false));
}

}  // namespace

int OpenDbConnection(int slot) {
  if (slot != kProjectDbSlot && slot != kLibraryDbSlot) return 0;
  if (!g_DbSourceOpen[slot]) {
    if (!openSource(slot)) return 0;
    g_DbSourceOpen[slot] = 1;
  }
  if (!g_DbSessionOpen[slot]) {
    if (FAILED(g_DbSession[slot].Open(g_DbDataSource[slot]))) return 0;
    g_DbSessionOpen[slot] = 1;
  }
  return 1;
}

void CloseDbConnections() {
  for (int slot = 0; slot < 2; ++slot) {
    if (g_DbSessionOpen[slot]) g_DbSession[slot].Close();
    if (g_DbSourceOpen[slot]) g_DbDataSource[slot].Close();
    g_DbSessionOpen[slot] = 0;
    g_DbSourceOpen[slot] = 0;
  }
}

CDBPropSet recordsetProperties(int updatable) {
  CDBPropSet props(DBPROPSET_ROWSET);
  props.AddProperty(DBPROP_CANHOLDROWS, true);
  props.AddProperty(DBPROP_CANFETCHBACKWARDS, true);
  props.AddProperty(DBPROP_IRowsetScroll, true);
  if (updatable) {
    props.AddProperty(DBPROP_IRowsetChange, true);
    props.AddProperty(DBPROP_UPDATABILITY, DBPROPVAL_UP_CHANGE | DBPROPVAL_UP_DELETE | DBPROPVAL_UP_INSERT);
  }
  return props;
}
