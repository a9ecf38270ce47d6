#include <gtest/gtest.h>

#include "oledb_files.h"

namespace oledbtest {

void execSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

std::string queryOne(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out = t ? reinterpret_cast<const char*>(t) : "<null>";
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

std::wstring initString(const std::filesystem::path& file, const std::string& provider) {
  std::string gb = "Provider=" + provider + ";Data Source=" + host::hostPath(file.string());
  std::wstring w(gb.size() + 1, L'\0');
  int n = MultiByteToWideChar(CP_ACP, 0, gb.c_str(), -1, w.data(), static_cast<int>(w.size()));
  w.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
  return w;
}

void DbFile::openSession() {
  ASSERT_EQ(source.OpenFromInitializationString(initString(file()).c_str()), S_OK);
  ASSERT_EQ(session.Open(source), S_OK);
}

CDBPropSet rowsetProperties(bool updatable) {
  CDBPropSet props(DBPROPSET_ROWSET);
  props.AddProperty(DBPROP_CANHOLDROWS, true);
  props.AddProperty(DBPROP_CANFETCHBACKWARDS, true);
  props.AddProperty(DBPROP_IRowsetScroll, true);
  if (updatable) {
    props.AddProperty(DBPROP_IRowsetChange, true);
    props.AddProperty(DBPROP_UPDATABILITY, DBPROPVAL_UP_CHANGE | DBPROPVAL_UP_DELETE | DBPROPVAL_UP_INSERT);
  }
  return props;
}

}  // namespace oledbtest
