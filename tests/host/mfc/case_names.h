#pragma once
// Readable names and printouts for the cases of table-driven tests.
#include <cctype>
#include <ostream>
#include <string>

#include "host/win/codepage.h"

namespace mfc_test {

// A test name from a case's description: letters and digits kept, everything else '_'.
inline std::string testName(const std::string& description) {
  std::string out;
  for (unsigned char c : description) out += std::isalnum(c) ? static_cast<char>(c) : '_';
  return out;
}

struct ByName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return testName(info.param.name);
  }
};

struct ByIndex {
  template <class Info>
  std::string operator()(const Info& info) const {
    return "case" + std::to_string(info.index);
  }
};

// GB text shown as UTF-8 in failure messages.
inline void printText(const char* gbk, std::ostream* os) { *os << '"' << host::gbkToUtf8(gbk ? gbk : "") << '"'; }

}  // namespace mfc_test
