#include "host/oledb/connection.h"

#include <sqlite3.h>

#include <filesystem>

namespace host::oledb {

HRESULT Connection::open(const std::string& nativeFile, bool readOnly, std::shared_ptr<Connection>& out) {
  out.reset();
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(nativeFile, ec);
  // Only an existing regular file; an absolute path is never taken for a "file:" URI.
  if (ec || nativeFile.empty() || !std::filesystem::is_regular_file(file, ec)) return E_FAIL;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.string().c_str(), &db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    return E_FAIL;
  }
  std::shared_ptr<Connection> conn(new Connection(db));
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 1);
  // Reading the schema tells a database from any other file.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
    return E_FAIL;
  out = std::move(conn);
  return S_OK;
}

bool Connection::readOnly() const { return sqlite3_db_readonly(m_db, "main") == 1; }

Connection::~Connection() { sqlite3_close_v2(m_db); }

HRESULT Connection::exec(const char* sql) {
  return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? S_OK : E_FAIL;
}

}  // namespace host::oledb
