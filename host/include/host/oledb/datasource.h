#pragma once
// The data source (one database, opened from an initialisation string) and the session on
// it that commands are opened on. The provider is SQLite: "Provider=SQLite;Data Source=<file>",
// the file a path of the installation in the module's own form; "Mode=Read" opens it for
// reading only.
#include <memory>

#include "host/oledb/connection.h"
#include "host/oledb/dbtypes.h"

class CDataSource {
 public:
  // REGDB_E_CLASSNOTREG for a provider other than SQLite; E_FAIL for a malformed string, a
  // missing data source or a file that is no database. No prompting is ever done.
  HRESULT OpenFromInitializationString(LPCOLESTR initString, bool promptForInfo = false);
  void Close() { m_conn.reset(); }
  bool isOpen() const { return m_conn != nullptr; }
  const std::shared_ptr<host::oledb::Connection>& connection() const { return m_conn; }

 private:
  std::shared_ptr<host::oledb::Connection> m_conn;
};

class CSession {
 public:
  HRESULT Open(const CDataSource& source);
  void Close() { m_conn.reset(); }
  bool isOpen() const { return m_conn != nullptr; }
  const std::shared_ptr<host::oledb::Connection>& connection() const { return m_conn; }

 private:
  std::shared_ptr<host::oledb::Connection> m_conn;
};
