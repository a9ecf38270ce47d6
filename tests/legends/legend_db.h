#pragma once
// A legend library for the record tests, and a suite configuration that names it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/suite/suite.h"
#include "support/paths.h"
#include "toolkit/db_connections.h"

namespace legendtest {

inline std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

inline void execSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << msg;
}

// The three tables as the library holds them, without the sample's NOT NULL rules, so that
// nulls can stand anywhere.
inline const char8_t* kSchema = u8R"(
CREATE TABLE g_YanXing (GCBZ SMALLINT, YTXMDH VARCHAR(12), XH INTEGER, YTMC VARCHAR(50),
  YTLB VARCHAR(50), YTTL VARCHAR(50), YTQYS TINYINT, YTBYS TINYINT, YTDJFH VARCHAR(50),
  TLBL REAL, YTDH VARCHAR(20), TLXS SMALLINT);
CREATE TABLE g_DuiZhao (XMDH VARCHAR(8), DZBH INTEGER, DZMC VARCHAR(50), DZFJ VARCHAR(80),
  DZFJ1 VARCHAR(50), GCBZ SMALLINT, TLXS SMALLINT);
CREATE TABLE g_DiZhi (XMDH VARCHAR(8), XH INTEGER, DZFHMC VARCHAR(49), DZTKMC VARCHAR(49),
  DZLB VARCHAR(49), GCBZ SMALLINT, TLXS SMALLINT);
)";

class LegendDb : public testing::Test {
 protected:
  void SetUp() override {
    CloseDbConnections();
    execSql(dir / "L.db", utf8(kSchema));
    std::ofstream(dir / "suite.ini", std::ios::binary) << "[Suite]\nInstallFolder=.\nLibraryDb=L.db\n";
    host::suite::setConfigFile(dir / "suite.ini");
  }
  void TearDown() override {
    CloseDbConnections();
    host::suite::setConfigFile({});
  }
  void exec(const char8_t* sql) { execSql(dir / "L.db", utf8(sql)); }
  testsupport::TempDir dir;
};

}  // namespace legendtest
