#pragma once
// Small helpers of the Windows-service tests: raw file bytes, and native paths in the GBK
// Windows form the module uses.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "host/win/codepage.h"
#include "host/win/pathmap.h"

namespace wintest {

inline void writeBytes(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A native path as a GBK Windows path with a drive letter, the way the module writes one.
inline std::string winPath(const std::filesystem::path& p) {
  return "C:" + host::hostPath(p.string());
}

// The native (UTF-8) spelling of a GBK name.
inline std::string utf8(std::string_view gbk) { return host::gbkToUtf8(gbk); }

}  // namespace wintest
