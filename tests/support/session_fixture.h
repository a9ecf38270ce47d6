#pragma once
// A fresh host session on a temporary copy of the sample installation, with the module
// loaded: what every test of a command starts from.
#include <filesystem>
#include <memory>
#include <string>

#include "host/session/session.h"
#include "support/paths.h"

namespace testsupport {

class ModuleSession {
 public:
  // load: load VESKA.arx at once (tests of start-up load it themselves).
  // subfolder: the installation goes into that folder of the temporary one (a name with
  // blanks tests the quoting of paths).
  explicit ModuleSession(bool load = true, const std::string& subfolder = "");
  ~ModuleSession();

  host::Session& session() { return *m_session; }
  const std::filesystem::path& install() const { return m_install; }
  std::filesystem::path modulePath() const { return binDir() / "VESKA.arx"; }
  bool loadModule();
  bool unloadModule();

  // The command line so far (GB text) and a command run with queued answers.
  const std::string& commandLine() { return m_session->transcript().commandLine(); }
  bool run(const std::string& command) { return m_session->command(command); }

  // Ini files of the copy, by their name under Ini/.
  std::filesystem::path ini(const std::string& name) const { return m_install / "Ini" / name; }
  // The GB path text the module uses for an ini file of the copy.
  std::string iniHostPath(const std::string& name) const;

 private:
  TempDir m_dir;
  std::filesystem::path m_install;
  std::unique_ptr<host::Session> m_session;
};

// Reads a GB ini value of a file of the copy.
std::string iniValue(const std::filesystem::path& file, const char* section, const char* key);
void writeIniValue(const std::filesystem::path& file, const char* section, const char* key,
                   const char* value);

}  // namespace testsupport
