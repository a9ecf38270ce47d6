#pragma once
// The few SQLite calls the native drawing file needs, with owners that close what they open.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace host::io::native {

class Connection {
 public:
  Connection() = default;
  ~Connection() { sqlite3_close(m_db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A fresh database in memory; false when SQLite cannot make one.
  bool openMemory();
  // The bytes of a file: read where they lie, as an open file is (the caller keeps them while
  // the connection lives), or, when writable, copied into a database in memory.
  bool openBytes(std::string_view bytes, bool writable = false);
  // An empty file made for a fresh database, written in place by name: no journal and no
  // flushes (the file is new, and whoever made it flushes it once it is complete).
  bool openNewFile(const std::string& path);
  // A file open as fd, read where it lies (never written, no journal looked for).
  bool openOpenFile(int fd);
  // Runs statements without results; false with the message kept on failure.
  bool exec(const char* sql);
  // The whole database as file bytes.
  bool serialize(std::string& bytes);
  // The errno of the last failed write or read of the file, ENOSPC for a full disk; 0 when the
  // last fault was none of the file's.
  int fileError() const;

  sqlite3* db() const { return m_db; }
  std::string message() const { return m_db ? sqlite3_errmsg(m_db) : "SQLite is not available"; }

 private:
  bool openReadOnly(std::string_view bytes, int fd);

  sqlite3* m_db = nullptr;
};

class Statement {
 public:
  Statement(const Connection& c, const char* sql);
  ~Statement() { sqlite3_finalize(m_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return m_stmt != nullptr; }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }
  void reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
  }

  void bind(int i, std::int64_t v) { sqlite3_bind_int64(m_stmt, i, v); }
  void bind(int i, double v) { sqlite3_bind_double(m_stmt, i, v); }
  void bindText(int i, std::string_view v) {
    sqlite3_bind_text(m_stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  void bindBlob(int i, std::string_view v) {
    sqlite3_bind_blob(m_stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }

  int type(int col) const { return sqlite3_column_type(m_stmt, col); }
  std::int64_t integer(int col) const { return sqlite3_column_int64(m_stmt, col); }
  double real(int col) const { return sqlite3_column_double(m_stmt, col); }
  std::string text(int col) const;
  std::string blob(int col) const;

 private:
  sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace host::io::native
