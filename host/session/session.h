#pragma once
// One running host: its documents, support path, editor (commands, variables, input queue),
// transcript and the state the lower layers keep for it (host/base/session_state.h). Tests and
// the console each make one; the newest is the current session, and when it ends the one made
// before it is current again. The host runs on one thread: sessions, their documents and every
// layer's per-session state are used from the thread that made them, so none of it is locked.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/base/session_state.h"
#include "host/ed/document.h"
#include "host/ed/documents.h"
#include "host/ed/editor.h"

class AcDbDatabase;

namespace host {

using Document = AcApDocument;

class Session : public ed::Documents {
 public:
  struct Options {
    std::filesystem::path installDir;   // the installation the suite configuration names
    std::filesystem::path suiteConfig;  // default: installDir / "suite.ini"
    std::vector<std::filesystem::path> supportPath;  // searched after the installation's
    bool echo = false;                  // print the transcript as it grows (UTF-8)
  };
  explicit Session(Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  static Session* current();

  Transcript& transcript() { return m_state.transcript(); }
  SessionState& state() { return m_state; }
  struct HWND__* mainWindow() const { return m_mainWindow; }
  ed::Editor& editor() { return m_editor; }
  ed::InputQueue& input() { return m_editor.input; }
  const Options& options() const { return m_options; }

  // Modules: loaded through the dynamic linker, unloaded when the session ends.
  bool loadModule(const std::filesystem::path& file);
  bool unloadModule(const std::filesystem::path& file);

  // Runs a command by name; its answers come from the input queue. Strings sent to the
  // current document for execution run after it, as its command line input.
  bool command(const std::string& name);
  // Runs what the queue holds at the command prompt: each word a command, Enter repeating
  // the last one, until the queue is empty.
  void runQueued();

  // Documents. A session starts with one; when the last is closed there is none.
  // currentDocument makes a new drawing when none is open; activeDocument is null then.
  Document& currentDocument() override;
  Document* activeDocument() const override { return m_current; }
  // The drawing the session started with, while that document is open and holds it; null
  // once it was closed or its drawing replaced (single-document mode).
  Document* startingDocument() const;
  // False once the document the session started with was closed (replaced is still open).
  bool startingDocumentOpen() const { return m_starting != nullptr; }
  std::vector<std::unique_ptr<Document>>& documents() override { return m_documents; }
  Document& newDocument() override;
  void setCurrentDocument(Document& doc) override;
  void closeDocument(Document& doc) override;

  // The support path: folders searched for support files by name, in order.
  const std::vector<std::filesystem::path>& supportPath() const { return m_supportPath; }
  void addSupportFolder(const std::filesystem::path& dir);
  // A support file by name (GB text; a path with folders is tried as it stands first).
  std::filesystem::path findSupportFile(const std::string& gbName) const;

 private:
  // First member: the layers' state outlives everything else of the session.
  SessionState m_state;
  SessionState* m_previousState = nullptr;
  Options m_options;
  ed::Editor m_editor;
  std::vector<std::unique_ptr<Document>> m_documents;
  Document* m_current = nullptr;
  Document* m_starting = nullptr;
  std::vector<std::filesystem::path> m_supportPath;
  std::vector<std::filesystem::path> m_modules;
  std::string m_lastCommand;
  Session* m_previous = nullptr;
  struct HWND__* m_mainWindow = nullptr;
  struct Services;
  std::unique_ptr<Services> m_services;
};

}  // namespace host
