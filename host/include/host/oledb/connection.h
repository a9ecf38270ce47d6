#pragma once
// One open SQLite database behind a data source, shared by its sessions and their rowsets.
#include <memory>
#include <string>

#include "host/oledb/dbtypes.h"

struct sqlite3;

namespace host::oledb {

class Connection {
 public:
  // Opens an existing SQLite file (native path) for reading and writing (only reading when
  // readOnly is set or the file is write-protected); a second writer waits up to the busy
  // timeout. Fails when the file is missing or no SQLite database.
  static HRESULT open(const std::string& nativeFile, bool readOnly, std::shared_ptr<Connection>& out);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* db() const { return m_db; }
  bool readOnly() const;
  // The rowset that holds the connection's write transaction, if any.
  const void* transactionOwner() const { return m_owner; }
  void setTransactionOwner(const void* owner) { m_owner = owner; }

  // Runs a statement without rows (BEGIN, COMMIT, ...); S_OK or a failure.
  HRESULT exec(const char* sql);

  static constexpr int kBusyTimeoutMs = 10000;

 private:
  explicit Connection(sqlite3* db) : m_db(db) {}
  sqlite3* m_db = nullptr;
  const void* m_owner = nullptr;
};

}  // namespace host::oledb
