#pragma once
// The document manager: the open documents, the current one, the application context in which
// session commands run, and the ways drawings are opened and closed.
#include "host/db/errorstatus.h"
#include "host/ed/document.h"

class AcApDocumentIterator {
 public:
  bool done() const;
  void step();
  AcApDocument* document() const;

 private:
  friend class AcApDocManager;
  std::vector<AcApDocument*> m_docs;
  size_t m_pos = 0;
};

class AcApDocManager {
 public:
  AcApDocument* curDocument() const;
  AcApDocument* mdiActiveDocument() const { return curDocument(); }
  int documentCount() const;
  bool isApplicationContext() const;
  // Runs the function in the application context now, and returns when it has run.
  Acad::ErrorStatus executeInApplicationContext(void (*procAddr)(void*), void* data) const;
  // From the application context only: the drawing in a new document, which becomes current.
  // A drawing open already is not opened again: its document becomes current.
  Acad::ErrorStatus appContextOpenDocument(const char* fileName);
  Acad::ErrorStatus appContextNewDocument(const char* templateName = nullptr);
  // Asks about changes not saved, as CLOSE does; Cancel keeps it open (eInvalidInput).
  Acad::ErrorStatus closeDocument(AcApDocument* doc);
  Acad::ErrorStatus setCurDocument(AcApDocument* doc);
  Acad::ErrorStatus activateDocument(AcApDocument* doc) { return setCurDocument(doc); }
  // The text runs in the document as its command line input, after the command that sent it.
  Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const char* str, bool activate = true,
                                        bool wrapUpInactiveDoc = false, bool echoString = true);
  AcApDocumentIterator* newAcApDocumentIterator() const;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// Opens the drawing in the current document in place, asking about its unsaved changes first
// as OPEN does (Cancel: eInvalidInput); a drawing open in another document is not opened
// again: that document becomes current. Single-document mode only: with SDI 0 it opens
// nothing and returns eNotApplicable, as on the platform.
Acad::ErrorStatus acedSyncFileOpen(const char* fileName, const char* password = nullptr);

namespace host::ed {
// Reads a drawing file into a new database; the host's file layer answers it.
Acad::ErrorStatus readDrawing(const char* gbPath, std::unique_ptr<AcDbDatabase>& db);
}  // namespace host::ed
