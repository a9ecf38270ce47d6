#include "support/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace testsupport {
TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "veska-test-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  m_path = made ? made : tmpl;
}
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}
}  // namespace testsupport
