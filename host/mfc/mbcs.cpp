#include "host/mfc/mbcs.h"

namespace host::mbcs {

bool charInSet(std::string_view s, std::size_t i, std::size_t n, std::string_view set) {
  for (std::size_t j = 0; j < set.size(); j += charLength(set, j)) {
    if (sameChar(s, i, n, set.substr(j, charLength(set, j)))) return true;
  }
  return false;
}

std::size_t findChar(std::string_view s, char c, std::size_t start) {
  for (std::size_t i = start; i < s.size(); i += charLength(s, i)) {
    if (s[i] == c && charLength(s, i) == 1) return i;
  }
  return npos;
}

std::size_t findText(std::string_view s, std::string_view sub, std::size_t start) {
  if (start > s.size()) return npos;
  if (sub.empty()) return start;
  for (std::size_t i = start; i + sub.size() <= s.size(); i += charLength(s, i)) {
    if (s.compare(i, sub.size(), sub) == 0) return i;
  }
  return npos;
}

std::size_t findLastChar(std::string_view s, char c) {
  std::size_t found = npos;
  for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) {
    if (s[i] == c && charLength(s, i) == 1) found = i;
  }
  return found;
}

std::size_t findOneOf(std::string_view s, std::string_view set, std::size_t start) {
  for (std::size_t i = start; i < s.size(); i += charLength(s, i)) {
    if (charInSet(s, i, charLength(s, i), set)) return i;
  }
  return npos;
}

std::size_t spanIncluding(std::string_view s, std::string_view set, std::size_t start) {
  std::size_t i = start;
  while (i < s.size() && charInSet(s, i, charLength(s, i), set)) i += charLength(s, i);
  return i - start;
}

std::size_t spanExcluding(std::string_view s, std::string_view set, std::size_t start) {
  std::size_t i = start;
  while (i < s.size() && !charInSet(s, i, charLength(s, i), set)) i += charLength(s, i);
  return i - start;
}

std::size_t trailingRunStart(std::string_view s, std::string_view set) {
  std::size_t runStart = s.size();
  for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) {
    if (!charInSet(s, i, charLength(s, i), set)) {
      runStart = s.size();
    } else if (runStart == s.size()) {
      runStart = i;
    }
  }
  return runStart;
}

}  // namespace host::mbcs
