#include "host/oledb/rowset.h"

#include <sqlite3.h>

#include <cstring>

#include "host/oledb/convert.h"
#include "host/win/codepage.h"

namespace host::oledb {
namespace {

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

bool onlyBlanks(const char* s) {
  for (; *s; ++s)
    if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n' && *s != ';') return false;
  return true;
}

HRESULT prepare(sqlite3* db, const std::string& sql, Statement& st) {
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &st.stmt, &tail) != SQLITE_OK)
    return std::strncmp(sqlite3_errmsg(db), "no such table", 13) == 0 ? DB_E_NOTABLE : DB_E_ERRORSINCOMMAND;
  // One command is one statement: a second one after it is refused, not run.
  if (!st.stmt || (tail && !onlyBlanks(tail))) return DB_E_ERRORSINCOMMAND;
  return S_OK;
}

// What the rowset properties ask: 1 an updatable rowset is required, 0 it is not asked,
// -1 it is asked for if the provider can.
int updatabilityAsked(const CDBPropSet* sets, ULONG count) {
  int asked = 0;
  for (ULONG s = 0; sets && s < count; ++s) {
    if (!(sets[s].guidPropertySet == DBPROPSET_ROWSET)) continue;
    for (const auto& p : sets[s].properties()) {
      bool wants = (p.id == DBPROP_IRowsetChange && p.boolValue) ||
                   (p.id == DBPROP_UPDATABILITY && (p.longValue & DBPROPVAL_UP_CHANGE));
      if (!wants) continue;
      if (p.options == DBPROPOPTIONS_REQUIRED) asked = 1;
      else if (asked == 0) asked = -1;
    }
  }
  return asked;
}

// The query with the rowid of its table in front of the select list, or empty when the
// text does not begin with a plain SELECT.
std::string withRowid(const std::string& sql) {
  size_t p = sql.find_first_not_of(" \t\r\n");
  if (p == std::string::npos || sql.size() < p + 7 || sqlite3_strnicmp(sql.c_str() + p, "SELECT", 6) != 0)
    return {};
  char after = sql[p + 6];
  if (after != ' ' && after != '\t' && after != '\r' && after != '\n') return {};
  return sql.substr(0, p + 6) + " rowid," + sql.substr(p + 6);
}

std::string quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  return out + "\"";
}

Value columnValue(sqlite3_stmt* stmt, int col) {
  Value v;
  switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: v.kind = Value::Integer; v.i = sqlite3_column_int64(stmt, col); break;
    case SQLITE_FLOAT: v.kind = Value::Real; v.d = sqlite3_column_double(stmt, col); break;
    case SQLITE_TEXT:
      v.kind = Value::Text;
      v.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)),
                    static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
      break;
    case SQLITE_BLOB:
      v.kind = Value::Blob;
      if (const void* p = sqlite3_column_blob(stmt, col))
        v.text.assign(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
      break;
    default: break;
  }
  return v;
}

void bindValue(sqlite3_stmt* stmt, int index, const Value& v) {
  switch (v.kind) {
    case Value::Integer: sqlite3_bind_int64(stmt, index, v.i); break;
    case Value::Real: sqlite3_bind_double(stmt, index, v.d); break;
    case Value::Text:
      sqlite3_bind_text(stmt, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
      break;
    case Value::Blob:
      sqlite3_bind_blob(stmt, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_TRANSIENT);
      break;
    default: sqlite3_bind_null(stmt, index); break;
  }
}

}  // namespace

HRESULT Rowset::open(const std::shared_ptr<Connection>& conn, std::string_view sql,
                     const CDBPropSet* propSets, ULONG propSetCount, DBROWCOUNT* rowsAffected,
                     const Bindings* bindings) {
  close();
  if (rowsAffected) *rowsAffected = -1;
  if (!conn) return E_FAIL;
  if (bindings && !bindings->valid()) return DB_E_BADBINDINFO;
  std::string text = host::gbkToUtf8(sql);
  Statement st;
  if (HRESULT hr = prepare(conn->db(), text, st); FAILED(hr)) return hr;
  int columns = sqlite3_column_count(st.stmt);
  if (columns == 0) {  // a statement without rows: run it once
    int rc;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) return E_FAIL;
    if (rowsAffected) *rowsAffected = sqlite3_changes(conn->db());
    return S_OK;
  }
  std::vector<Binding> bound = bindings ? bindings->list() : std::vector<Binding>{};
  for (const auto& b : bound)
    if (b.ordinal > static_cast<DBORDINAL>(columns)) return DB_E_BADORDINAL;
  m_columns.clear();
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_origin_name(st.stmt, c);
    const char* table = sqlite3_column_table_name(st.stmt, c);
    m_columns.push_back({name ? name : "", table ? table : ""});
  }

  int asked = updatabilityAsked(propSets, propSetCount);
  Statement withId;
  if (asked != 0) {
    // Every bound column from one table, and the query can be given that table's rowid.
    std::string table;
    bool ok = true;
    for (const auto& b : bound) {
      const Column& c = m_columns[b.ordinal - 1];
      if (c.table.empty()) continue;
      if (!table.empty() && table != c.table) ok = false;
      table = c.table;
    }
    std::string idSql = ok && !table.empty() ? withRowid(text) : std::string();
    ok = !idSql.empty() && SUCCEEDED(prepare(conn->db(), idSql, withId)) &&
         sqlite3_column_count(withId.stmt) == columns + 1 && sqlite3_column_table_name(withId.stmt, 0) &&
         table == sqlite3_column_table_name(withId.stmt, 0);
    if (!ok && asked == 1) {
      m_columns.clear();
      return DB_E_ERRORSOCCURRED;  // a required property the query cannot have
    }
    if (ok) {
      m_table = table;
      m_updatable = true;
    }
  }
  m_conn = conn;
  m_bindings = bound;
  // A database that cannot be written still gives its rows; the change then fails.
  if (m_updatable && !conn->readOnly()) {
    if (HRESULT hr = beginWrite(); FAILED(hr)) {
      close();
      return hr;
    }
  }
  HRESULT hr = fetch(m_updatable ? withId.stmt : st.stmt, m_updatable);
  if (FAILED(hr)) {
    close();
    return hr;
  }
  m_open = true;
  m_pos = -1;
  return S_OK;
}

HRESULT Rowset::fetch(sqlite3_stmt* stmt, bool withRowid) {
  int first = withRowid ? 1 : 0;
  int columns = sqlite3_column_count(stmt) - first;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    Row row;
    if (withRowid) row.rowid = sqlite3_column_int64(stmt, 0);
    row.values.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) row.values.push_back(columnValue(stmt, c + first));
    m_rows.push_back(std::move(row));
  }
  return rc == SQLITE_DONE ? S_OK : E_FAIL;
}

HRESULT Rowset::beginWrite() {
  if (m_inTransaction) return S_OK;
  // One write transaction per connection: a second updatable rowset waits for none.
  if (m_conn->transactionOwner() || !sqlite3_get_autocommit(m_conn->db())) return DB_E_OBJECTOPEN;
  if (FAILED(m_conn->exec("BEGIN IMMEDIATE"))) return E_FAIL;
  m_conn->setTransactionOwner(this);
  m_inTransaction = true;
  return S_OK;
}

void Rowset::endWrite(const char* sql) {
  if (!m_inTransaction) return;
  m_conn->exec(sql);
  m_conn->setTransactionOwner(nullptr);
  m_inTransaction = false;
}

void Rowset::close() {
  if (m_conn) endWrite("ROLLBACK");
  m_conn.reset();
  m_bindings.clear();
  m_columns.clear();
  m_rows.clear();
  m_table.clear();
  m_delivered.clear();
  m_deliveredStatus.clear();
  m_pos = -1;
  m_open = false;
  m_updatable = false;
}

HRESULT Rowset::moveTo(std::ptrdiff_t pos) {
  if (!m_open) return E_UNEXPECTED;
  std::ptrdiff_t n = static_cast<std::ptrdiff_t>(m_rows.size());
  if (pos < 0 || pos >= n) {
    m_pos = pos < 0 ? -1 : n;
    return DB_S_ENDOFROWSET;
  }
  m_pos = pos;
  return getData();
}

HRESULT Rowset::moveFirst() { return moveTo(0); }
HRESULT Rowset::moveNext() { return moveTo(m_pos + 1); }
HRESULT Rowset::movePrev() { return moveTo(m_pos - 1); }
HRESULT Rowset::moveLast() { return moveTo(static_cast<std::ptrdiff_t>(m_rows.size()) - 1); }

HRESULT Rowset::getData() {
  const Row& row = m_rows[static_cast<size_t>(m_pos)];
  size_t failed = 0;
  for (const auto& b : m_bindings) {
    DBSTATUS st = deliverValue(row.values[b.ordinal - 1], b);
    // A null where no status word can say so is a failed column.
    if (isErrorStatus(st) || (st == DBSTATUS_S_ISNULL && !b.status)) ++failed;
    if (b.status) *b.status = st;
  }
  snapshot();
  if (failed == 0) return S_OK;
  return failed < m_bindings.size() ? DB_S_ERRORSOCCURRED : DB_E_ERRORSOCCURRED;
}

void Rowset::snapshot() {
  m_delivered.resize(m_bindings.size());
  m_deliveredStatus.resize(m_bindings.size());
  for (size_t k = 0; k < m_bindings.size(); ++k) {
    const auto* p = static_cast<const unsigned char*>(m_bindings[k].value);
    m_delivered[k].assign(p, p + m_bindings[k].size);
    m_deliveredStatus[k] = m_bindings[k].status ? *m_bindings[k].status : DBSTATUS_S_OK;
  }
}

HRESULT Rowset::setData() {
  if (!m_open) return E_UNEXPECTED;
  if (!m_updatable) return E_NOINTERFACE;
  if (m_pos < 0 || m_pos >= static_cast<std::ptrdiff_t>(m_rows.size())) return DB_E_BADROWHANDLE;
  Row& row = m_rows[static_cast<size_t>(m_pos)];
  // Only the columns the caller changed since the row was read are written, so a value cut
  // to its buffer, or a real narrowed to a float, is never written back in its place.
  std::vector<std::pair<size_t, Value>> changes;
  for (size_t k = 0; k < m_bindings.size(); ++k) {
    const Binding& b = m_bindings[k];
    if (m_columns[b.ordinal - 1].name.empty()) continue;  // an expression: nothing to write to
    DBSTATUS st = b.status ? *b.status : DBSTATUS_S_OK;
    if (st != DBSTATUS_S_OK && st != DBSTATUS_S_ISNULL) continue;  // ignored, or still as read
    bool wasNull = m_deliveredStatus[k] == DBSTATUS_S_ISNULL;
    bool same = (st == DBSTATUS_S_ISNULL) == wasNull &&
                (wasNull || std::memcmp(b.value, m_delivered[k].data(), b.size) == 0);
    if (same) continue;
    changes.emplace_back(b.ordinal - 1, st == DBSTATUS_S_ISNULL ? Value{} : valueOfBuffer(b));
  }
  if (changes.empty()) return S_OK;
  if (m_conn->readOnly()) return DB_E_ERRORSOCCURRED;
  if (HRESULT hr = beginWrite(); FAILED(hr)) return hr;
  std::string sql = "UPDATE " + quoted(m_table) + " SET ";
  for (size_t k = 0; k < changes.size(); ++k) {
    if (k) sql += ", ";
    sql += quoted(m_columns[changes[k].first].name) + " = ?" + std::to_string(k + 1);
  }
  sql += " WHERE rowid = ?" + std::to_string(changes.size() + 1);
  Statement st;
  if (sqlite3_prepare_v2(m_conn->db(), sql.c_str(), -1, &st.stmt, nullptr) != SQLITE_OK) return E_FAIL;
  for (size_t k = 0; k < changes.size(); ++k) bindValue(st.stmt, static_cast<int>(k + 1), changes[k].second);
  sqlite3_bind_int64(st.stmt, static_cast<int>(changes.size() + 1), row.rowid);
  int rc = sqlite3_step(st.stmt);
  if (rc != SQLITE_DONE)
    return (rc & 0xFF) == SQLITE_CONSTRAINT ? DB_E_INTEGRITYVIOLATION : E_FAIL;
  if (sqlite3_changes(m_conn->db()) == 0) return DB_E_DELETEDROW;
  for (auto& [col, v] : changes) row.values[col] = v;
  snapshot();
  return S_OK;
}

HRESULT Rowset::update() {
  if (!m_open) return E_UNEXPECTED;
  if (!m_updatable) return E_NOINTERFACE;
  if (!m_inTransaction) return S_OK;
  if (FAILED(m_conn->exec("COMMIT"))) return E_FAIL;  // still open: Close rolls it back
  m_conn->setTransactionOwner(nullptr);
  m_inTransaction = false;
  return S_OK;
}

}  // namespace host::oledb
