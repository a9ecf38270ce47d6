#include "host/suite/suite.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "host/win/codepage.h"
#include "host/win/pathmap.h"
#include "host/win/profile.h"

namespace host::suite {
namespace {
std::filesystem::path g_config;

constexpr size_t kPathBuffer = 260;
constexpr size_t kInitBuffer = 1024;

std::filesystem::path configPath() {
  if (const char* env = std::getenv("VESKA_SUITE_CONFIG"); env && *env) return env;
  return g_config;
}

// A value of the configuration, empty when the file or key is missing.
std::string value(const char* key) {
  std::filesystem::path cfg = configPath();
  if (cfg.empty()) return {};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(cfg, ec)) return {};
  char buf[kInitBuffer];
  std::string file = hostPath(cfg.string());
  GetPrivateProfileString("Suite", key, "", buf, sizeof buf, file.c_str());
  return buf;
}

// A path of the configuration made absolute against the configuration's folder, as GB text.
std::string absolute(const std::string& gbValue) {
  if (gbValue.empty()) return {};
  std::filesystem::path p = nativePath(gbValue);
  if (p.is_relative()) p = configPath().parent_path() / p;
  p = p.lexically_normal();
  std::string s = p.string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return hostPath(s);
}

bool put(char* out, size_t room, const std::string& text) {
  if (!out || text.empty() || text.size() >= room) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

int pathCall(const char* key, char* out) {
  if (!out) return 0;
  out[0] = '\0';
  return put(out, kPathBuffer, absolute(value(key))) ? 1 : 0;
}
}  // namespace

void setConfigFile(const std::filesystem::path& file) { g_config = file; }
std::filesystem::path configFile() { return configPath(); }

}  // namespace host::suite

using namespace host::suite;

int queryInstallFolder(char* folder) {
  std::string dir = absolute(value("InstallFolder"));
  std::error_code ec;
  if (dir.empty() || !std::filesystem::is_directory(host::nativePath(dir), ec)) return 0;
  return put(folder, kPathBuffer, dir) ? 1 : 0;
}

int getProjectIniPath(char* path) { return pathCall("ProjectIni", path); }
int getDrawIniPath(char* path) { return pathCall("DrawIni", path); }
int getOpenDocIniPath(char* path) { return pathCall("OpenDocIni", path); }

int getProjectDbInitString(char* initString) {
  std::string file = absolute(value("ProjectDb"));
  if (file.empty()) return 0;
  return put(initString, kInitBuffer, "Provider=SQLite;Data Source=" + file) ? 1 : 0;
}

int getLibraryDbLocation(char* location) {
  return put(location, kPathBuffer, absolute(value("LibraryDb"))) ? 1 : 0;
}

int makeDbInitString(const char* location, char* initString) {
  if (!location || !*location) return 0;
  return put(initString, kInitBuffer, std::string("Provider=SQLite;Data Source=") + location) ? 1 : 0;
}

int isEditionActive(int edition) {
  std::string list = value("Editions");
  size_t pos = 0;
  while (pos < list.size()) {
    size_t comma = list.find(',', pos);
    std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
    if (!item.empty() && std::atoi(item.c_str()) == edition) return 1;
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return 0;
}
