#include "host/ed/userinput_parse.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "host/win/gbkchars.h"

namespace host::ed {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Skips a run of digits; the count of them.
std::size_t digits(std::string_view t, std::size_t& i) {
  std::size_t start = i;
  while (i < t.size() && isDigit(t[i])) ++i;
  return i - start;
}

// The shape of a real, checked before conversion so that from_chars never sees the forms
// it would also take ("inf", "nan", hexadecimal).
bool looksLikeReal(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t whole = digits(t, i);
  std::size_t frac = 0;
  if (i < t.size() && t[i] == '.') {
    ++i;
    frac = digits(t, i);
  }
  if (whole + frac == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits(t, i) == 0) return false;
  }
  return i == t.size();
}

std::vector<std::string_view> splitOn(std::string_view t, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = t.find(sep, start);
    parts.push_back(t.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Count of leading capital letters, the prefix that "LType" asks to be typed.
std::size_t leadingCapitals(std::string_view name) {
  std::size_t n = 0;
  while (n < name.size() && isUpper(name[n])) ++n;
  return n;
}

// The capital letters of a name, character-wise so that GBK trail bytes are never taken.
std::string capitals(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    std::size_t n = gbkCharLength(name, i);
    if (n == 1 && isUpper(name[i])) out += name[i];
    i += n;
  }
  return out;
}

// True when pos falls between two characters of text.
bool onCharBoundary(std::string_view text, std::size_t pos) {
  std::size_t i = 0;
  while (i < pos) i += gbkCharLength(text, i);
  return i == pos;
}

bool isPrefixNoCase(std::string_view typed, std::string_view name) {
  return typed.size() <= name.size() && onCharBoundary(name, typed.size()) &&
         gbkEqualNoCase(typed, name.substr(0, typed.size()));
}

Keyword makeKeyword(std::string_view token) {
  Keyword k;
  std::size_t comma = token.find(',');
  if (comma != std::string_view::npos) {
    k.name = std::string(token.substr(0, comma));
    std::string_view abbr = token.substr(comma + 1);
    if (!abbr.empty() && isPrefixNoCase(abbr, k.name)) k.minPrefix = abbr.size();
    else k.shortForm = std::string(abbr);
    return k;
  }
  k.name = std::string(token);
  k.minPrefix = leadingCapitals(k.name);
  if (k.minPrefix == 0) k.shortForm = capitals(k.name);
  return k;
}

}  // namespace

bool parseRealAnswer(std::string_view text, double& value) {
  if (!looksLikeReal(text)) return false;
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

IntAnswer parseIntAnswer(std::string_view text, int& value) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (digits(text, i) == 0 || i != text.size()) return IntAnswer::kNotInteger;
  if (text.front() == '+') text.remove_prefix(1);
  long long v = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), v);
  if (result.ec != std::errc() || v < -32768 || v > 32767) return IntAnswer::kOutOfRange;
  value = static_cast<int>(v);
  return IntAnswer::kOk;
}

bool parsePointAnswer(std::string_view text, const double last[3], double out[3]) {
  bool relative = !text.empty() && text.front() == '@';
  if (relative) text.remove_prefix(1);
  double origin[3] = {0, 0, 0};
  if (relative)
    for (int i = 0; i < 3; ++i) origin[i] = last[i];
  if (relative && text.empty()) {
    for (int i = 0; i < 3; ++i) out[i] = origin[i];
    return true;
  }
  double c[3] = {0, 0, 0};
  std::size_t lt = text.find('<');
  if (lt != std::string_view::npos) {
    double dist, degrees;
    if (!parseRealAnswer(text.substr(0, lt), dist) || !parseRealAnswer(text.substr(lt + 1), degrees))
      return false;
    double a = degrees * std::numbers::pi / 180.0;
    c[0] = dist * std::cos(a);
    c[1] = dist * std::sin(a);
  } else {
    std::vector<std::string_view> parts = splitOn(text, ',');
    if (parts.size() < 2 || parts.size() > 3) return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (!parseRealAnswer(parts[i], c[i])) return false;
  }
  for (int i = 0; i < 3; ++i) out[i] = origin[i] + c[i];
  return true;
}

KeywordList::KeywordList(const char* list) {
  std::string_view t = list ? list : "";
  std::size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && isBlank(t[i])) ++i;
    std::size_t start = i;
    while (i < t.size() && !isBlank(t[i])) i += gbkCharLength(t, i);
    std::string_view token = t.substr(start, i - start);
    if (token.empty()) break;
    if (token == "_") break;
    m_keywords.push_back(makeKeyword(token));
  }
}

const std::string* KeywordList::match(std::string_view typed) const {
  // "_Yes": the keyword's global form, as scripts and programs type it.
  if (typed.size() > 1 && typed[0] == '_') typed.remove_prefix(1);
  if (typed.empty()) return nullptr;
  for (const Keyword& k : m_keywords)
    if (gbkEqualNoCase(typed, k.name)) return &k.name;
  for (const Keyword& k : m_keywords) {
    if (k.minPrefix > 0 && typed.size() >= k.minPrefix && isPrefixNoCase(typed, k.name))
      return &k.name;
    if (!k.shortForm.empty() && gbkEqualNoCase(typed, k.shortForm)) return &k.name;
  }
  return nullptr;
}

}  // namespace host::ed
