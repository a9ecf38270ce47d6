#pragma once
// SQLite files for the database-layer tests, made with SQLite itself, and the data source
// and session opened on them the way the module opens its databases.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/oledb/oledb.h"
#include "host/win/pathmap.h"
#include "host/win/widechar.h"
#include "support/paths.h"

namespace oledbtest {

// UTF-8 text from a u8 literal (narrow literals here are GB text).
inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Runs SQL (UTF-8) on a file, creating it; a failure fails the test.
void execSql(const std::filesystem::path& file, const std::string& sql);
// The first column of the first row of a query (UTF-8), "<null>" for a null, "" for none.
std::string queryOne(const std::filesystem::path& file, const std::string& sql);

// The initialisation string the suite gives for a file, as wide text.
std::wstring initString(const std::filesystem::path& file, const std::string& provider = "SQLite");

class DbFile : public testing::Test {
 protected:
  std::filesystem::path file() const { return m_dir / "test.db"; }
  void exec(const std::string& sql) { execSql(file(), sql); }
  std::string one(const std::string& sql) { return queryOne(file(), sql); }
  // Opens data source and session on file(); a failure fails the test.
  void openSession();
  CDataSource source;
  CSession session;

 private:
  testsupport::TempDir m_dir;
};

// The property set the module's record sets open with.
CDBPropSet rowsetProperties(bool updatable);

}  // namespace oledbtest
