#include "host/ed/document.h"

#include "host/db/database.h"

AcApDocument::AcApDocument() : m_database(std::make_unique<AcDbDatabase>(true, false)) {}
AcApDocument::~AcApDocument() = default;

const char* AcApDocument::docTitle() const {
  // The last path part; a GB trail byte equal to the backslash is no separator.
  size_t start = 0;
  for (size_t i = 0; i < m_fileName.size(); ++i) {
    auto c = static_cast<unsigned char>(m_fileName[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < m_fileName.size()) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/') start = i + 1;
  }
  m_title = m_fileName.empty() ? std::string("Drawing1.dwg") : m_fileName.substr(start);
  return m_title.c_str();
}

void AcApDocument::setDatabase(std::unique_ptr<AcDbDatabase> db) {
  m_database = std::move(db);
  ++m_replacements;
}
