#include "support/session_fixture.h"

#include "host/win/pathmap.h"
#include "host/win/profile.h"

namespace testsupport {

ModuleSession::ModuleSession(bool load, const std::string& subfolder) {
  namespace fs = std::filesystem;
  m_install = subfolder.empty() ? m_dir.path() : m_dir.path() / subfolder;
  fs::create_directories(m_install);
  // Everything is copied but the font folders, which no test changes: those are linked.
  for (const fs::directory_entry& e : fs::directory_iterator(sampleInstall())) {
    fs::path to = m_install / e.path().filename();
    std::string name = e.path().filename().string();
    if (e.is_directory() && (name == "Fonts" || name == "Windows"))
      fs::create_directory_symlink(e.path(), to);
    else
      fs::copy(e.path(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  host::Session::Options options;
  options.installDir = m_install;
  m_session = std::make_unique<host::Session>(options);
  if (load) loadModule();
}

ModuleSession::~ModuleSession() { m_session.reset(); }

bool ModuleSession::loadModule() { return m_session->loadModule(modulePath()); }
bool ModuleSession::unloadModule() { return m_session->unloadModule(modulePath()); }

std::string ModuleSession::iniHostPath(const std::string& name) const {
  return host::hostPath(ini(name).string());
}

std::string iniValue(const std::filesystem::path& file, const char* section, const char* key) {
  char buf[4096];
  GetPrivateProfileString(section, key, "", buf, sizeof buf, host::hostPath(file.string()).c_str());
  return buf;
}

void writeIniValue(const std::filesystem::path& file, const char* section, const char* key,
                   const char* value) {
  WritePrivateProfileString(section, key, value, host::hostPath(file.string()).c_str());
}

}  // namespace testsupport
