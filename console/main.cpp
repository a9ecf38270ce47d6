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
  --open FILE     a drawing (DXF, whatever its extension) to open before the script
  --script FILE   the script to run ('-' reads standard input)
  --save FILE     save the drawing as DXF (release 2004) when the script has run
  --svg FILE      write an SVG view of model space when the script has run
  --sdi           single-document mode (system variable SDI 1): opening a drawing replaces
                  the current one
  --help          this text

Exit status: 0 done, 1 script error, 2 missing file or bad argument, 3 module not loaded,
4 drawing not opened or saved.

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
      std::cout << kUsage << console::scriptHelp();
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
  if (!fs::is_regular_file(module, ec)) return fail(2, "no module at " + module.string());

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
  if (!openFile.empty()) {
    host::Document& doc = session.currentDocument();
    const std::string gbPath = host::hostPath(fs::absolute(openFile).lexically_normal().string());
    const Acad::ErrorStatus es = doc.database()->readDwgFile(gbPath.c_str());
    if (es != Acad::eOk)
      return fail(4, "the drawing " + openFile + " was not opened (" + acadErrorStatusText(es) + ")");
    doc.setFileName(gbPath);
  }
  for (auto& item : script.items) session.input().push(item);
  session.runQueued();
  const std::string& shown = session.transcript().commandLine();
  if (!shown.empty() && shown.back() != '\n') std::fputs("\n", stdout);
  AcDbDatabase* db = session.currentDocument().database();
  if (!saveFile.empty()) {
    const std::string gbPath = host::hostPath(fs::absolute(saveFile).lexically_normal().string());
    const Acad::ErrorStatus es = db->saveAs(gbPath.c_str());
    if (es != Acad::eOk)
      return fail(4, "the drawing was not saved as " + saveFile + " (" + acadErrorStatusText(es) + ")");
  }
  if (!svgFile.empty() && !host::writeFileAtomically(svgFile, host::io::modelSpaceSvg(db)))
    return fail(4, "the view was not written to " + svgFile);
  return 0;
}
