// veska: one host session in a terminal. It loads the module, runs a script of answers and
// commands, and prints the command line as it goes.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "console/script.h"
#include "host/db/database.h"
#include "host/io/drawing_view.h"
#include "host/session/session.h"
#include "host/win/atomic_file.h"
#include "host/win/codepage.h"
#include "host/win/pathmap.h"
#include "host/win/topwindows.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    R"(Usage: veska [--install DIR] [--module FILE] [--open FILE] [--script FILE|-]
             [--save FILE] [--svg FILE] [--sdi]

Runs one session of the drawing host with the VESKA.arx module loaded.
  --install DIR   the installation (suite.ini, Support, Ini, Data); default: the sample
                  installation beside the program (../install)
  --module FILE   the module to load; default: VESKA.arx beside the program
  --open FILE     a drawing to open before the script (DXF or the host's own drawing
                  file, told by its content whatever its extension)
  --script FILE   the script to run ('-' reads standard input)
  --save FILE     save the drawing when the script has run: a name ending in .dwg gives
                  the host's own drawing file (read by this host only), any other name
                  DXF (release 2004)
  --svg FILE      write an SVG view of model space when the script has run (a device or a
                  FIFO such as /dev/stdout is written through, never replaced)
  --sdi           single-document mode (system variable SDI 1): opening a drawing replaces
                  the current one
  --help          this text

The drawing saved and viewed is the one the session started with (the --open drawing or
the new one); when the script closed or replaced it, the current drawing, and veska says so.

Exit status: 0 done; 1 a script line not understood, or input the host refused (an unknown
command, an answer that does not answer, a drawing OPEN or SAVEAS could not read or
write, a script that ends inside a command): the script runs on and veska names the first;
2 a missing file (installation, its suite.ini, module, script, --open drawing) or a bad
argument; 3 module not loaded; 4 drawing not read, not saved or not viewed.

)";

fs::path programDir() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : self.parent_path();
}

int fail(int code, const std::string& message) {
  std::cerr << "veska: " << message << "\n";
  return code;
}

// The drawing the console saves and views: the one the session started with while it is
// there, else the current one; which tells the user which it is.
struct Output {
  host::Document* document = nullptr;
  std::string which;
};

std::string titleOf(const host::Document& doc) { return host::gbkToUtf8(doc.docTitle()); }

Output chooseOutput(host::Session& session) {
  if (host::Document* doc = session.startingDocument())
    return {doc, "The drawing the session started with (" + titleOf(*doc) + ")"};
  host::Document* current = session.activeDocument();
  if (!current) return {};
  // Asked of the session, not by address: a new document may take a closed one's memory.
  const bool open = session.startingDocumentOpen();
  return {current, std::string("The drawing the session started with was ") +
                       (open ? "replaced" : "closed") + "; the current drawing (" +
                       titleOf(*current) + ")"};
}

bool readAll(std::istream& in, std::string& out) {
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  fs::path install = programDir() / ".." / "install";
  fs::path module = programDir() / "VESKA.arx";
  bool sdi = false;
  std::string scriptFile, openFile, saveFile, svgFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage << host::gbkToUtf8(console::scriptHelp());  // its captions are GB text
      return 0;
    } else if (a == "--install" && value(v)) {
      install = v;
    } else if (a == "--module" && value(v)) {
      module = v;
    } else if (a == "--script" && value(v)) {
      scriptFile = v;
    } else if (a == "--open" && value(v)) {
      openFile = v;
    } else if (a == "--save" && value(v)) {
      saveFile = v;
    } else if (a == "--sdi") {
      sdi = true;
    } else if (a == "--svg" && value(v)) {
      svgFile = v;
    } else {
      return fail(2, "bad argument '" + a + "' (see veska --help)");
    }
  }
  std::error_code ec;
  if (!fs::is_directory(install, ec)) return fail(2, "no installation at " + install.string());
  if (!fs::is_regular_file(install / "suite.ini", ec))
    return fail(2, "the installation " + install.string() + " has no suite configuration " +
                       (install / "suite.ini").string());
  if (!fs::is_regular_file(module, ec)) return fail(2, "no module at " + module.string());
  if (!openFile.empty()) {
    if (fs::is_directory(openFile, ec)) return fail(2, openFile + " is a folder, not a drawing");
    if (!fs::exists(openFile, ec)) return fail(2, "no drawing at " + openFile);
  }

  console::Script script;
  if (!scriptFile.empty()) {
    std::string text;
    if (scriptFile == "-") {
      readAll(std::cin, text);
    } else {
      std::ifstream in(scriptFile, std::ios::binary);
      if (!in) return fail(2, "cannot read script " + scriptFile);
      readAll(in, text);
    }
    console::ScriptError error;
    if (!console::parseScript(text, script, error))
      return fail(1, scriptFile + ":" + std::to_string(error.line) + ": " + error.message);
  }

  host::Session::Options options;
  options.installDir = fs::absolute(install).lexically_normal();
  options.echo = true;
  host::Session session(options);
  if (sdi) session.editor().sysvars.setShort("SDI", 1);
  for (auto& w : script.windows) host::win::createTopWindow(w.title, w.iconic);
  if (!session.loadModule(fs::absolute(module)))
    return fail(3, "the module " + module.string() + " did not load");
  host::Document* started = session.startingDocument();
  if (!openFile.empty()) {
    const std::string gbPath = host::hostPath(fs::absolute(openFile).lexically_normal().string());
    const Acad::ErrorStatus es = started->database()->readDwgFile(gbPath.c_str());
    if (es != Acad::eOk)
      return fail(4, "the drawing " + openFile + " was not opened (" + acadErrorStatusText(es) + ")");
    started->setFileName(gbPath);
  }
  for (auto& item : script.items) session.input().push(item);
  session.runQueued();
  const std::string& shown = session.transcript().commandLine();
  if (!shown.empty() && shown.back() != '\n') std::fputs("\n", stdout);

  if (!saveFile.empty() || !svgFile.empty()) {
    const Output out = chooseOutput(session);
    if (!out.document) return fail(4, "no drawing is open when the script ends: nothing saved");
    if (!saveFile.empty()) {
      const std::string gbPath = host::hostPath(fs::absolute(saveFile).lexically_normal().string());
      host::clearLastWriteFailure();
      const Acad::ErrorStatus es = out.document->database()->saveAs(gbPath.c_str());
      if (es != Acad::eOk) {
        const std::string& why = host::lastWriteFailure();
        return fail(4, "the drawing was not saved as " + saveFile + ": " +
                           (why.empty() ? std::string(acadErrorStatusText(es)) : why));
      }
      std::cerr << "veska: " << out.which << " saved as " << saveFile << "\n";
    }
    if (!svgFile.empty()) {
      if (!host::writeFileAtomically(svgFile, host::io::modelSpaceSvg(out.document->database())))
        return fail(4, "the view was not written to " + svgFile + ": " + host::lastWriteFailure());
      if (saveFile.empty())
        std::cerr << "veska: " << out.which << ": its view written to " << svgFile << "\n";
    }
  }
  if (const host::ed::InputQueue::Refusal* r = session.input().firstRefusal())
    return fail(1, (scriptFile.empty() ? std::string("input") : scriptFile) + ":" +
                       std::to_string(r->line) + ": " + host::gbkToUtf8(r->message) +
                       " (the first input refused; the script ran on)");
  return 0;
}
