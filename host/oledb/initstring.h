#pragma once
// The initialisation string of a data source: "key=value" pairs separated by ";", keys
// without regard to ASCII case, a value optionally in double or single quotes (the quote
// doubled inside stands for itself), blanks round keys and values dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::oledb {

struct InitProperty {
  std::string key;
  std::string value;
};

// The pairs in order; nothing when the string is malformed (a pair without "=", an empty
// key, an unclosed quote).
std::optional<std::vector<InitProperty>> parseInitString(std::string_view text);

// The value of key (the last one given), or nothing.
std::optional<std::string> initValue(const std::vector<InitProperty>& props, std::string_view key);

}  // namespace host::oledb
