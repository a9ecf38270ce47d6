#pragma once
// Documents from the command line, as scripts run them (file names typed, no file dialogs):
//   NEW     "Enter template file name or [. (for none)] <.>:" - a new drawing, current;
//   OPEN    "Enter name of drawing to open:" - the drawing in a new document (in single-
//           document mode in place of the current one, asked about its changes first); a
//           drawing open in another document is made current instead;
//   SAVEAS  "Enter file format [...] <2004>:", then "Save drawing as <name>:"; an existing
//           file is replaced only when the user says so, and never the file of another
//           open document; the document takes the new name;
//   QSAVE   saves under the document's name (SAVEAS when it has none);
//   CLOSE   "Save changes to NAME? [Yes/No/Cancel] <Yes>:" when the drawing has changes
//           not saved; Cancel (or Esc) keeps it open.
// The file format follows the file name (a .dxf name is DXF, .dwg the host's own drawing
// file); the DXF format keyword gives a .dxf name.
#include <string>

#include "host/db/errorstatus.h"

class AcApDocument;

namespace host::ed {
void registerFileCommands();
// Asks "Save changes to NAME?" when the document has changes not saved, and saves on Yes:
// true when the document may be replaced or closed (nothing to save, saved, or No).
bool mayDiscardChanges(AcApDocument& doc);
// Where a drawing opens: a document of its own, or in place of the current drawing.
enum class OpenIn { kNewDocument, kCurrentDocument };
// Every open of the host (OPEN, the application context's, the synchronous one) goes through
// here, so that no file is ever open in two documents: each copy's save would overwrite the
// other's changes. A file open in a document the open does not replace is not read again;
// that document becomes current, with a notice. Otherwise the file (GB path, which the
// document takes as its name) is read first, then a drawing replaced in place is asked about
// its changes (Cancel: *cancelled set, eInvalidInput). On eOk the current document holds the
// drawing; a file that does not read returns its status and changes nothing.
Acad::ErrorStatus openDrawing(const std::string& path, OpenIn where, bool* cancelled = nullptr);
}
