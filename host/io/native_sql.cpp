#include "host/io/native_sql.h"

#include <cstring>

namespace host::io::native {

bool Connection::openMemory() {
  return sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                         nullptr) == SQLITE_OK;
}

bool Connection::openBytes(std::string_view bytes, bool writable) {
  if (!openMemory()) return false;
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.empty() ? 1 : bytes.size()));
  if (!copy) return false;
  std::memcpy(copy, bytes.data(), bytes.size());
  // SQLite frees the copy, even when it refuses it.
  const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE |
                        (writable ? SQLITE_DESERIALIZE_RESIZEABLE : SQLITE_DESERIALIZE_READONLY);
  return sqlite3_deserialize(m_db, "main", copy, size, size, flags) == SQLITE_OK;
}

bool Connection::exec(const char* sql) {
  return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Connection::serialize(std::string& bytes) {
  sqlite3_int64 size = 0;
  unsigned char* data = m_db ? sqlite3_serialize(m_db, "main", &size, 0) : nullptr;
  if (!data) return false;
  bytes.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
  sqlite3_free(data);
  return true;
}

Statement::Statement(const Connection& c, const char* sql) {
  if (c.db() && sqlite3_prepare_v2(c.db(), sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
  }
}

std::string Statement::text(int col) const {
  const auto* p = sqlite3_column_text(m_stmt, col);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<size_t>(sqlite3_column_bytes(m_stmt, col)))
           : std::string();
}

std::string Statement::blob(int col) const {
  const void* p = sqlite3_column_blob(m_stmt, col);
  return p ? std::string(static_cast<const char*>(p),
                         static_cast<size_t>(sqlite3_column_bytes(m_stmt, col)))
           : std::string();
}

}  // namespace host::io::native
