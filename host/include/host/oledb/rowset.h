#pragma once
// The rowset of one command: the rows its SQL text selected, read when it opens, delivered
// into the bound buffers one row at a time. An updatable rowset holds a write transaction
// from its open: SetData writes the changed columns of the current row (by its rowid),
// Update commits, and Close rolls back what was not committed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/oledb/bindings.h"
#include "host/oledb/connection.h"
#include "host/oledb/dbtypes.h"
#include "host/oledb/propset.h"

struct sqlite3_stmt;

namespace host::oledb {

// A value as SQLite holds it; text in UTF-8.
struct Value {
  enum Kind : std::uint8_t { Null, Integer, Real, Text, Blob } kind = Null;
  std::int64_t i = 0;
  double d = 0;
  std::string text;
  friend bool operator==(const Value&, const Value&) = default;
};

class Rowset {
 public:
  Rowset() = default;
  ~Rowset() { close(); }
  Rowset(const Rowset&) = delete;
  Rowset& operator=(const Rowset&) = delete;

  // Runs sql (GB text) on the connection. A statement without result columns is run once
  // and opens no rowset. bindings may be null (nothing bound).
  HRESULT open(const std::shared_ptr<Connection>& conn, std::string_view sql,
               const CDBPropSet* propSets, ULONG propSetCount, DBROWCOUNT* rowsAffected,
               const Bindings* bindings);
  void close();
  bool isOpen() const { return m_open; }
  bool updatable() const { return m_updatable; }
  std::size_t rowCount() const { return m_rows.size(); }
  std::size_t columnCount() const { return m_columns.size(); }

  HRESULT moveFirst();
  HRESULT moveNext();
  HRESULT movePrev();
  HRESULT moveLast();
  HRESULT setData();
  HRESULT update();

 private:
  struct Row {
    std::int64_t rowid = 0;
    std::vector<Value> values;
  };
  struct Column {
    std::string name;   // the table column it comes from, empty for an expression
    std::string table;
  };
  HRESULT fetch(sqlite3_stmt* stmt, bool withRowid);
  HRESULT moveTo(std::ptrdiff_t pos);
  HRESULT getData();
  void snapshot();
  HRESULT beginWrite();
  void endWrite(const char* sql);

  std::shared_ptr<Connection> m_conn;
  std::vector<Binding> m_bindings;
  std::vector<Column> m_columns;
  std::vector<Row> m_rows;
  std::string m_table;
  std::vector<std::vector<unsigned char>> m_delivered;  // buffers as the last read left them
  std::vector<DBSTATUS> m_deliveredStatus;
  std::ptrdiff_t m_pos = -1;
  bool m_open = false;
  bool m_updatable = false;
  bool m_inTransaction = false;
};

}  // namespace host::oledb
