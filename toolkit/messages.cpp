#include "toolkit/messages.h"

#include "host/mfc/resource_scope.h"

int showModuleMessage(const char* text) {
  ModuleResourceScope resources;
  return AfxMessageBox(text, MB_OK);
}
