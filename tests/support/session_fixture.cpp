#include "support/session_fixture.h"

#include "host/win/pathmap.h"
#include "host/win/profile.h"

namespace testsupport {

ModuleSession::ModuleSession(bool load) {
  std::filesystem::copy(sampleInstall(), m_dir.path(),
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  host::Session::Options options;
  options.installDir = m_dir.path();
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
