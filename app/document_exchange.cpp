#include "app/document_exchange.h"

#include <cstdlib>
#include <cstring>

#include "app/command_handlers.h"
#include "host/base/cmdline.h"
#include "host/ed/docman.h"
#include "host/ed/sysvars.h"
#include "host/ed/userinput.h"
#include "toolkit/hoststrings.h"
#include "toolkit/ini_values.h"
#include "toolkit/module_state.h"

namespace {
constexpr size_t kRequestSize = 3000;
// "MODE|PATH|..." for openDocumentsInAppContext. The application context may run the callback
// after the command has returned, so the request lives here, not on the command's stack.
char g_request[kRequestSize];

void printSwitchingToApp() {
  AcApDocument* doc = acDocManager->curDocument();
  acutPrintf("\nCurrently in Document context : %s, Switching to App.\n",
             (const char*)fromHostString(doc->fileName()));
}

// Copies the request into the module's buffer and hands it to the application context. False
// when it does not fit; without a current document nothing is handed on.
bool requestInAppContext(const CString& request) {
  if (static_cast<size_t>(request.GetLength()) >= kRequestSize) return false;
  if (!acDocManager->curDocument()) return true;
  std::memcpy(g_request, (const char*)request, static_cast<size_t>(request.GetLength()) + 1);
  printSwitchingToApp();
  acDocManager->executeInApplicationContext(openDocumentsInAppContext, g_request);
  return true;
}

void sendText(AcApDocument* doc, const char* text) {
  acDocManager->sendStringToExecute(doc, text, true, false, true);
}

const char* zoomText(int mode) {
  if (mode == 1) return "zoom e ";
  if (mode == 2) return "zoom a ";
  return nullptr;
}
}  // namespace

int splitString(CString text, char separator, CStringArray& parts) {
  parts.RemoveAll();
  text.Trim();
  if (text.IsEmpty()) return 0;
  int at;
  while ((at = text.Find(separator)) >= 0) {
    CString piece = text.Left(at);
    piece.Trim();
    parts.Add(piece);
    text = text.Mid(at + 1);
    text.TrimLeft();
  }
  parts.Add(text);
  return 1;
}

int isMdiMode() {
  resbuf rb{};
  if (acedGetVar("SDI", &rb) != RTNORM) return 0;
  return rb.resval.rint == 0 ? 1 : 0;
}

void openDocumentsInAppContext(void* request) {
  if (!acDocManager->isApplicationContext()) {
    AcApDocument* doc = acDocManager->curDocument();
    acutPrintf("\nERROR: in Document context : %s\n",
               doc ? (const char*)fromHostString(doc->fileName()) : "");
    return;
  }
  CStringArray parts;
  splitString(CString(static_cast<const char*>(request)), '|', parts);
  if (parts.GetSize() == 0) return;
  int mode = std::atoi(parts[0]);
  for (int i = 1; i < parts.GetSize(); ++i) {
    if (acDocManager->appContextOpenDocument(toHostString(parts[i])) != Acad::eOk) continue;
    AcApDocument* doc = acDocManager->curDocument();
    if (mode == 2) sendText(doc, "zoom a ");
    else if (mode == 1) sendText(doc, "zoom e ");
    sendText(doc, "wipeout f off ");
  }
}

void openDrawingViaAppContext(CString path, int mode) {
  CString request;
  request.Format("%d|%s", mode, (const char*)path);
  // A request that does not fit is refused whole: a cut path would open another file.
  if (!requestInAppContext(request)) acutPrintf("\n图形路径过长，未能打开: %s\n", (const char*)path);
}

void openSyncDwgCommand() {
  CString value = readIniValue(g_OpenDocIniPath, "OPenDoc", "filename", "", kRequestSize);
  if (value.IsEmpty()) return;
  if (isMdiMode()) {
    requestInAppContext(value);  // read into kRequestSize bytes, it always fits
    return;
  }
  CStringArray parts;
  splitString(value, '|', parts);
  if (parts.GetSize() < 2) return;
  int mode = std::atoi(parts[0]);
  if (acedSyncFileOpen(toHostString(parts[1])) != Acad::eOk) return;
  AcApDocument* doc = acDocManager->curDocument();
  const char* zoom = zoomText(mode);
  sendText(doc, "wipeout f off ");
  if (zoom) sendText(doc, zoom);
  sendText(doc, "zoom w 0,0 5,5 ");
  sendText(doc, "regen ");
  if (zoom) sendText(doc, zoom);
}

void closeDocumentCommand() {
  char name[MAX_PATH * 2] = "";
  if (acedGetString(1, "specify the file name to be closed:\n ", name) != RTNORM) return;
  // Enter or blanks name no document: an unnamed drawing's empty file name must not match.
  CString wanted(fromHostChars(name));
  if (CString(wanted).Trim().IsEmpty()) return;
  AcApDocumentIterator* it = acDocManager->newAcApDocumentIterator();
  for (; !it->done(); it->step()) {
    AcApDocument* doc = it->document();
    if (fromHostString(doc->fileName()).CompareNoCase(wanted) == 0) {
      acDocManager->closeDocument(doc);
      break;
    }
  }
  delete it;
}
