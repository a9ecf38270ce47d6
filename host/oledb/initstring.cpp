#include "host/oledb/initstring.h"

#include "host/win/gbkchars.h"

namespace host::oledb {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::vector<InitProperty>> parseInitString(std::string_view text) {
  std::vector<InitProperty> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t eq = text.find('=', i);
    size_t semi = text.find(';', i);
    if (semi != std::string_view::npos && (eq == std::string_view::npos || semi < eq)) {
      // An empty pair (";;" or a trailing ";") is allowed; anything else needs its "=".
      if (!trim(text.substr(i, semi - i)).empty()) return std::nullopt;
      i = semi + 1;
      continue;
    }
    if (eq == std::string_view::npos) {
      if (!trim(text.substr(i)).empty()) return std::nullopt;
      break;
    }
    InitProperty p;
    p.key = std::string(trim(text.substr(i, eq - i)));
    if (p.key.empty()) return std::nullopt;
    size_t j = eq + 1;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
    if (j < text.size() && (text[j] == '"' || text[j] == '\'')) {
      char quote = text[j++];
      bool closed = false;
      while (j < text.size()) {
        // Whole characters, so that a trail byte equal to a quote stays inside its character.
        size_t n = host::gbkCharLength(text, j);
        if (n == 1 && text[j] == quote) {
          if (j + 1 < text.size() && text[j + 1] == quote) {
            p.value.push_back(quote);
            j += 2;
            continue;
          }
          ++j;
          closed = true;
          break;
        }
        p.value.append(text.substr(j, n));
        j += n;
      }
      if (!closed) return std::nullopt;
      size_t end = text.find(';', j);
      if (!trim(text.substr(j, end == std::string_view::npos ? std::string_view::npos : end - j)).empty())
        return std::nullopt;
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      size_t end = text.find(';', j);
      p.value = std::string(trim(text.substr(j, end == std::string_view::npos ? std::string_view::npos : end - j)));
      i = end == std::string_view::npos ? text.size() : end + 1;
    }
    out.push_back(std::move(p));
  }
  return out;
}

std::optional<std::string> initValue(const std::vector<InitProperty>& props, std::string_view key) {
  std::optional<std::string> found;
  for (const auto& p : props)
    if (host::gbkEqualNoCase(p.key, key)) found = p.value;
  return found;
}

}  // namespace host::oledb
