#pragma once
// Drawings opened and closed on request of the suite's programs.
#include "host/mfc/afx.h"

int splitString(CString text, char separator, CStringArray& parts);
int isMdiMode();
void openDrawingViaAppContext(CString path, int mode);
void openDocumentsInAppContext(void* request);
void openSyncDwgCommand();
void closeDocumentCommand();
