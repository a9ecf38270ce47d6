#include "host/ed/hostcmd_files.h"

#include <cctype>
#include <filesystem>
#include <string>

#include "host/base/transcript.h"
#include "host/db/database.h"
#include "host/db/undo.h"
#include "host/ed/docman.h"
#include "host/ed/documents.h"
#include "host/ed/editor.h"
#include "host/ed/hostcmd_prompts.h"
#include "host/ed/userinput.h"
#include "host/ed/userinput_request.h"
#include "host/win/codepage.h"
#include "host/win/pathmap.h"

namespace host::ed {
namespace {

namespace fs = std::filesystem;

void print(const std::string& text) { host::transcript().print(text); }

Documents* documents() { return editor().documents; }

// A typed file name as a full path of the host (GB text).
std::string fullPath(const std::string& typed) {
  std::error_code ec;
  const fs::path native = fs::absolute(fs::path(nativePath(typed)), ec).lexically_normal();
  return hostPath(native.string());
}

// The file name with the extension when it has none.
std::string withExtension(const std::string& name, const char* extension) {
  const fs::path p(nativePath(name));
  return p.has_extension() ? name : name + extension;
}

std::string titleOf(const AcApDocument& doc) { return doc.docTitle(); }

// A path as the user of this machine writes it (slashes, no drive letter); the drawing keeps
// the module's form.
std::string shownPath(const std::string& path) { return utf8ToGbk(nativePath(path)); }

// Two names of one file: compared as files when both exist (links, "." and another spelling
// of a folder name), else as full paths (a document's file may have been removed meanwhile).
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const fs::path pa = nativePath(a), pb = nativePath(b);
  if (fs::exists(pa, ec) && fs::exists(pb, ec)) return fs::equivalent(pa, pb, ec);
  return fs::absolute(pa, ec).lexically_normal() == fs::absolute(pb, ec).lexically_normal();
}

// The open document of the file, or null.
AcApDocument* documentOfFile(const std::string& path) {
  for (const auto& doc : documents()->documents())
    if (*doc->fileName() && sameFile(path, doc->fileName())) return doc.get();
  return nullptr;
}

// The extension of a file name in small letters: the drawing's file format as its name
// tells it, which is also how QSAVE writes it.
std::string extensionOf(const std::string& path) {
  std::string ext = fs::path(nativePath(path)).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
bool isDxfName(const std::string& path) { return extensionOf(path) == ".dxf"; }

// A file name answer: false when cancelled. Enter gives fallback.
bool askName(const std::string& prompt, std::string& name, const std::string& fallback) {
  char buf[kAnswerBufferSize] = "";
  if (acedGetString(1, prompt.c_str(), buf) != RTNORM) return false;
  name = *buf ? buf : fallback;
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return !name.empty();
}

// Saves the document's drawing under the path and gives the document that name.
bool saveDocument(AcApDocument& doc, const std::string& path, bool dxf) {
  AcDbDatabase* db = doc.database();
  const Acad::ErrorStatus es = dxf ? db->dxfOut(path.c_str()) : db->saveAs(path.c_str());
  if (es != Acad::eOk) {
    const std::string message =
        "Unable to save the drawing as " + shownPath(path) + " (" + acadErrorStatusText(es) + ").";
    print("\n" + message);
    editor().input.recordRefusal(message);  // a script that loses its drawing does not pass
    return false;
  }
  doc.setFileName(path);
  db->undoHistory().markSaved();
  return true;
}

// SAVEAS of the document: false when not saved.
bool saveAs(AcApDocument& doc) {
  // The format offered is the one the drawing has now: a drawing saved as DXF stays DXF.
  const std::string ext = extensionOf(doc.fileName());
  const char* kind = ext == ".dxf" ? "DXF" : ext == ".dwt" ? "Template" : "2004";
  print(std::string("\nCurrent file format: AutoCAD 2004 ") +
        (ext == ".dxf" ? "DXF" : ext == ".dwt" ? "Drawing Template" : "Drawing"));
  std::string format = kind;
  const std::string prompt =
      std::string("\nEnter file format [R14(LT98&LT97)/2000(LT2000)/2004(LT2004)/2007(LT2007)/2010(LT2010)/"
                  "2013(LT2013)/2018(LT2018)/Standards/DXF/Template] <") + kind + ">: ";
  const int rc = getOption(prompt.c_str(), "R14 2000 2004 2007 2010 2013 2018 Standards DXF Template",
                           format);
  if (rc == RTCAN) return false;
  const bool dxf = format == "DXF";
  if (dxf) {
    int places = 16;
    acedInitGet(RSG_NONEG, "Binary");
    const int r = acedGetInt("\nEnter decimal places of accuracy (0 to 16) or [Binary] <16>: ", &places);
    if (r == RTCAN) return false;
    if (r == RTKWORD) print("\nBinary DXF is not written here; ASCII DXF it is.");
  } else if (format != "2004") {
    print("\nThe drawing is written in the host's 2004 format.");
  }
  const char* extension = dxf ? ".dxf" : format == "Template" ? ".dwt" : ".dwg";
  const std::string current = *doc.fileName() ? doc.fileName() : titleOf(doc);
  const std::string offered =
      utf8ToGbk(fs::path(nativePath(current)).replace_extension(extension).string());
  std::string name;
  if (!askName("\nSave drawing as <" + offered + ">: ", name, offered)) return false;
  const std::string path = fullPath(withExtension(name, extension));
  // Saved onto another open document's file, the two documents would overwrite each other.
  if (AcApDocument* other = documentOfFile(path); other && other != &doc) {
    const std::string message =
        "Unable to save the drawing as " + shownPath(path) + ": the file is open in another document.";
    print("\n" + message);
    editor().input.recordRefusal(message);
    return false;
  }
  std::error_code ec;
  if (path != doc.fileName() && fs::exists(nativePath(path), ec)) {
    std::string answer = "No";
    const int r = getOption("\nA drawing with this name already exists.\nDo you want to replace it? [Yes/No] <N>: ",
                            "Yes No", answer);
    if (r != RTNORM || answer != "Yes") return false;
  }
  return saveDocument(doc, path, dxf);
}

bool quickSave(AcApDocument& doc) {
  if (!*doc.fileName()) return saveAs(doc);
  return saveDocument(doc, doc.fileName(), isDxfName(doc.fileName()));
}

// Asks about unsaved changes: true when the document may go (saved, or the user said No).
bool mayDiscard(AcApDocument& doc) {
  if (!doc.database() || !doc.database()->undoHistory().isModified()) return true;
  std::string answer = "Yes";
  const std::string prompt = "\nSave changes to " + titleOf(doc) + "? [Yes/No/Cancel] <Yes>: ";
  const int rc = getOption(prompt.c_str(), "Yes No Cancel", answer);
  if (rc == RTCAN || (rc == RTNORM && answer == "Cancel")) return false;
  if (rc == RTNORM && answer == "No") return true;
  return quickSave(doc);
}

void newCommand() {
  if (!documents()) return;
  std::string name;
  char buf[kAnswerBufferSize] = "";
  if (acedGetString(1, "\nEnter template file name or [. (for none)] <.>: ", buf) != RTNORM) return;
  name = buf;
  std::unique_ptr<AcDbDatabase> db;
  if (!name.empty() && name != ".") {
    char found[1024];
    const std::string file = withExtension(name, ".dwt");
    std::string path = acdbHostApplicationServices()->findFile(found, sizeof found, file.c_str()) == Acad::eOk
                           ? std::string(found)
                           : fullPath(file);
    if (readDrawing(path.c_str(), db) != Acad::eOk) {
      print("\nCannot open the template " + file + ".");
      editor().input.recordRefusal("Cannot open the template " + file + ".");
      return;
    }
  }
  AcApDocument& doc = documents()->newDocument();
  if (db) doc.setDatabase(std::move(db));
  documents()->setCurrentDocument(doc);
}

void openCommand() {
  if (!documents()) return;
  std::string name;
  if (!askName("\nEnter name of drawing to open: ", name, "")) return;
  // In single-document mode OPEN replaces the current drawing.
  const OpenIn where = editor().sysvars.getShort("SDI") != 0 ? OpenIn::kCurrentDocument
                                                            : OpenIn::kNewDocument;
  bool cancelled = false;
  const Acad::ErrorStatus es = openDrawing(fullPath(name), where, &cancelled);
  if (es != Acad::eOk && !cancelled) {
    const std::string message = "Cannot open " + name + " (" + acadErrorStatusText(es) + ").";
    print("\n" + message);
    editor().input.recordRefusal(message);
  }
}

void saveAsCommand() {
  if (AcApDocument* doc = documents() ? documents()->activeDocument() : nullptr) saveAs(*doc);
}

void qsaveCommand() {
  if (AcApDocument* doc = documents() ? documents()->activeDocument() : nullptr) quickSave(*doc);
}

void closeCommand() {
  AcApDocument* doc = documents() ? documents()->activeDocument() : nullptr;
  if (!doc || !mayDiscard(*doc)) return;
  documents()->closeDocument(*doc);
}

}  // namespace

bool mayDiscardChanges(AcApDocument& doc) { return mayDiscard(doc); }

Acad::ErrorStatus openDrawing(const std::string& path, OpenIn where, bool* cancelled) {
  if (cancelled) *cancelled = false;
  if (!documents()) return Acad::eNoDatabase;
  AcApDocument* current = documents()->activeDocument();
  const bool inPlace = where == OpenIn::kCurrentDocument && current;
  // Only the drawing being replaced may be read again from its own file.
  if (AcApDocument* open = documentOfFile(path); open && !(inPlace && open == current)) {
    print("\n" + shownPath(open->fileName()) + " is already open; it is the current drawing now.");
    documents()->setCurrentDocument(*open);
    return Acad::eOk;
  }
  std::unique_ptr<AcDbDatabase> db;
  const Acad::ErrorStatus es = readDrawing(path.c_str(), db);
  if (es != Acad::eOk) return es;
  if (inPlace && !mayDiscard(*current)) {
    if (cancelled) *cancelled = true;
    return Acad::eInvalidInput;
  }
  // Yes to the question may have saved the drawing onto this very file: what it holds now.
  if (inPlace && *current->fileName() && sameFile(current->fileName(), path)) {
    const Acad::ErrorStatus again = readDrawing(path.c_str(), db);
    if (again != Acad::eOk) return again;
  }
  AcApDocument& doc = inPlace ? *current : documents()->newDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  doc.setDatabase(std::move(db));
  doc.setFileName(path);
  documents()->setCurrentDocument(doc);
  return Acad::eOk;
}

void registerFileCommands() {
  registerHostCommand("NEW", newCommand, false);
  registerHostCommand("OPEN", openCommand, false);
  registerHostCommand("SAVEAS", saveAsCommand);
  registerHostCommand("QSAVE", qsaveCommand);
  registerHostCommand("SAVE", saveAsCommand);
  registerHostCommand("CLOSE", closeCommand);
}

}  // namespace host::ed
