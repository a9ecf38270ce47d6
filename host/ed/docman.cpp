#include "host/ed/docman.h"

#include <strings.h>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/ed/documents.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_files.h"

namespace {
host::ed::Documents& session() { return *host::ed::editor().documents; }
bool hasSession() { return host::ed::editor().documents != nullptr; }

AcApDocument* find(AcApDocument* doc) {
  if (!hasSession() || !doc) return nullptr;
  for (auto& d : session().documents())
    if (d.get() == doc) return doc;
  return nullptr;
}
}  // namespace

bool AcApDocumentIterator::done() const { return m_pos >= m_docs.size(); }
void AcApDocumentIterator::step() {
  if (!done()) ++m_pos;
}
AcApDocument* AcApDocumentIterator::document() const { return done() ? nullptr : m_docs[m_pos]; }

AcApDocManager* acDocManagerPtr() {
  static AcApDocManager manager;
  return &manager;
}

AcApDocument* AcApDocManager::curDocument() const {
  return hasSession() ? session().activeDocument() : nullptr;
}

int AcApDocManager::documentCount() const {
  return hasSession() ? static_cast<int>(session().documents().size()) : 0;
}

bool AcApDocManager::isApplicationContext() const { return host::ed::editor().applicationContext; }

Acad::ErrorStatus AcApDocManager::executeInApplicationContext(void (*procAddr)(void*),
                                                              void* data) const {
  if (!procAddr) return Acad::eInvalidInput;
  auto& ed = host::ed::editor();
  if (ed.deferApplicationContext) {
    ed.applicationCallbacks.emplace_back(procAddr, data);
    return Acad::eOk;
  }
  bool was = ed.applicationContext;
  ed.applicationContext = true;
  procAddr(data);
  ed.applicationContext = was;
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const char* fileName) {
  if (!hasSession() || !fileName || !*fileName) return Acad::eInvalidInput;
  if (!isApplicationContext()) {
    host::transcript().note("appContextOpenDocument called outside the application context");
    return Acad::eNotApplicable;
  }
  return host::ed::openDrawing(fileName, host::ed::OpenIn::kNewDocument);
}

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const char*) {
  if (!hasSession()) return Acad::eNoDatabase;
  if (!isApplicationContext()) return Acad::eNotApplicable;
  session().newDocument();
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc) {
  if (!find(doc)) return Acad::eInvalidInput;
  // As CLOSE does: a program closing a drawing the user has changed asks first, and Cancel
  // keeps it open.
  if (!host::ed::mayDiscardChanges(*doc)) return Acad::eInvalidInput;
  session().closeDocument(*doc);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc) {
  if (!find(doc)) return Acad::eInvalidInput;
  session().setCurrentDocument(*doc);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const char* str,
                                                      bool activate, bool, bool echoString) {
  if (!find(doc) || !str) return Acad::eInvalidInput;
  if (activate) session().setCurrentDocument(*doc);
  if (echoString) host::transcript().note(std::string("sent to ") + doc->docTitle() + ": \"" + str + "\"");
  doc->pendingStrings().push_back(str);
  return Acad::eOk;
}

AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
  auto* it = new AcApDocumentIterator;
  if (hasSession())
    for (auto& d : session().documents()) it->m_docs.push_back(d.get());
  return it;
}

Acad::ErrorStatus acedSyncFileOpen(const char* fileName, const char*) {
  if (!hasSession() || !fileName || !*fileName) return Acad::eInvalidInput;
  // As on the platform, a single-document function: with several documents open a drawing
  // through the application context, never in place of the user's.
  if (host::ed::editor().sysvars.getShort("SDI") == 0) {
    host::transcript().note("acedSyncFileOpen works only in single-document mode (SDI 1)");
    return Acad::eNotApplicable;
  }
  // The drawing it replaces is asked about first, as OPEN does: its changes are not lost
  // without a word. Cancel keeps it, and the open fails.
  return host::ed::openDrawing(fileName, host::ed::OpenIn::kCurrentDocument);
}
