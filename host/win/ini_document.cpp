#include "host/win/ini_document.h"

#include "host/win/gbkchars.h"

namespace host {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// No trail byte of a double-byte character is a blank, so trimming bytes is safe.
std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
  while (!bytes.empty()) {
    std::size_t eol = bytes.find('\n');
    std::string_view raw = bytes.substr(0, eol);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    m_lines.push_back(parseLine(raw));
    if (eol == npos) break;
    bytes.remove_prefix(eol + 1);
  }
}

IniDocument::Line IniDocument::parseLine(std::string_view raw) {
  Line line;
  line.text = std::string(raw);
  std::string_view s = trim(raw);
  if (s.empty()) return line;
  if (s.front() == ';') {
    line.kind = Kind::kComment;
  } else if (s.front() == '[') {
    line.kind = Kind::kSection;
    // ']' may be the trail byte of a double-byte character; search by characters.
    std::size_t close = gbkFind(s, ']', 1);
    line.name = std::string(trim(s.substr(1, close == npos ? npos : close - 1)));
  } else {
    line.kind = Kind::kEntry;
    std::size_t eq = s.find('=');  // '=' is below every trail byte
    line.name = std::string(trim(s.substr(0, eq)));
    if (eq != npos) line.value = std::string(trim(s.substr(eq + 1)));
  }
  return line;
}

IniDocument::Line IniDocument::entryLine(std::string_view key, std::string_view value) {
  Line line;
  line.kind = Kind::kEntry;
  line.name = std::string(key);
  line.value = std::string(value);
  line.text = line.name + "=" + line.value;
  return line;
}

std::string IniDocument::text() const {
  std::string out;
  for (const Line& line : m_lines) {
    out += line.text;
    out += "\r\n";
  }
  return out;
}

std::size_t IniDocument::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < m_lines.size(); ++i)
    if (m_lines[i].kind == Kind::kSection && gbkEqualNoCase(m_lines[i].name, section)) return i;
  return npos;
}

std::size_t IniDocument::sectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < m_lines.size() && m_lines[i].kind != Kind::kSection) ++i;
  return i;
}

std::size_t IniDocument::findKey(std::size_t header, std::string_view key) const {
  const std::size_t end = sectionEnd(header);
  for (std::size_t i = header + 1; i < end; ++i)
    if (m_lines[i].kind == Kind::kEntry && gbkEqualNoCase(m_lines[i].name, key)) return i;
  return npos;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> out;
  for (const Line& line : m_lines) {
    if (line.kind != Kind::kSection || line.name.empty()) continue;
    bool seen = false;
    for (const std::string& name : out) seen = seen || gbkEqualNoCase(name, line.name);
    if (!seen) out.push_back(line.name);
  }
  return out;
}

bool IniDocument::hasSection(std::string_view section) const {
  return findSection(section) != npos;
}

std::vector<std::string> IniDocument::keyNames(std::string_view section) const {
  std::vector<std::string> out;
  std::size_t header = findSection(section);
  if (header == npos) return out;
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (m_lines[i].kind == Kind::kEntry && !m_lines[i].name.empty())
      out.push_back(m_lines[i].name);
  return out;
}

std::vector<std::string> IniDocument::entries(std::string_view section) const {
  std::vector<std::string> out;
  std::size_t header = findSection(section);
  if (header == npos) return out;
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i) {
    const Line& line = m_lines[i];
    if (line.kind != Kind::kEntry) continue;
    bool hasEquals = line.text.find('=') != std::string::npos;
    out.push_back(hasEquals ? line.name + "=" + line.value : line.name);
  }
  return out;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
  std::size_t header = findSection(section);
  if (header == npos) return std::nullopt;
  std::size_t at = findKey(header, key);
  if (at == npos) return std::nullopt;
  return m_lines[at].value;
}

void IniDocument::setValue(std::string_view section, std::string_view key,
                           std::string_view value) {
  std::size_t header = findSection(section);
  if (header == npos) {
    Line head;
    head.kind = Kind::kSection;
    head.name = std::string(section);
    head.text = "[" + head.name + "]";
    m_lines.push_back(std::move(head));
    m_lines.push_back(entryLine(key, value));
    return;
  }
  std::size_t at = findKey(header, key);
  if (at != npos) {
    // Keep the key as the file spells it.
    std::string spelled = m_lines[at].name;
    m_lines[at] = entryLine(spelled, value);
    return;
  }
  std::size_t insertAt = header + 1;
  for (std::size_t i = header + 1, end = sectionEnd(header); i < end; ++i)
    if (m_lines[i].kind == Kind::kEntry) insertAt = i + 1;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entryLine(key, value));
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
  std::size_t header = findSection(section);
  if (header == npos) return false;
  bool removed = false;
  for (std::size_t at = findKey(header, key); at != npos; at = findKey(header, key)) {
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(at));
    removed = true;
  }
  return removed;
}

bool IniDocument::removeSection(std::string_view section) {
  bool removed = false;
  for (std::size_t header = findSection(section); header != npos; header = findSection(section)) {
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd(header)));
    removed = true;
  }
  return removed;
}

}  // namespace host
