#pragma once
// Where the tests find the source tree, the build tree and the sample installation.
#include <filesystem>

namespace testsupport {
inline std::filesystem::path sourceDir() { return VESKA_SOURCE_DIR; }
inline std::filesystem::path binaryDir() { return VESKA_BINARY_DIR; }
inline std::filesystem::path binDir() { return binaryDir() / "bin"; }
inline std::filesystem::path sampleInstall() { return binaryDir() / "install"; }
// A fresh, empty temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
 private:
  std::filesystem::path m_path;
};
}  // namespace testsupport
