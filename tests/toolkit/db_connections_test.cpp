#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "host/suite/suite.h"
#include "support/paths.h"
#include "toolkit/db_connections.h"

namespace {

void makeDb(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES (7);", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

class DbConnections : public testing::Test {
 protected:
  void SetUp() override { CloseDbConnections(); }
  void TearDown() override {
    CloseDbConnections();
    host::suite::setConfigFile({});
  }
  // A suite configuration naming the two databases (an empty name: none).
  void configure(const std::string& project, const std::string& library) {
    std::ofstream(dir / "suite.ini", std::ios::binary)
        << "[Suite]\nInstallFolder=.\nProjectDb=" << project << "\nLibraryDb=" << library << "\n";
    host::suite::setConfigFile(dir / "suite.ini");
  }
  // The slot's session answers a query.
  int readOn(int slot) {
    struct Rec {
      int a = 0;
      BEGIN_COLUMN_MAP(Rec)
        COLUMN_ENTRY(1, a)
      END_COLUMN_MAP()
    };
    CCommand<CAccessor<Rec>> cmd;
    if (FAILED(cmd.Open(g_DbSession[slot], "SELECT a FROM t")) || cmd.MoveFirst() != S_OK) return -1;
    return cmd.a;
  }
  testsupport::TempDir dir;
};

TEST_F(DbConnections, OpensOnceAndAsksTheSuiteNoMore) {
  makeDb(dir / "P.db");
  makeDb(dir / "L.db");
  configure("P.db", "L.db");
  EXPECT_EQ(g_DbSessionOpen[1], 0);
  ASSERT_EQ(OpenDbConnection(1), 1);
  EXPECT_EQ(g_DbSourceOpen[1], 1);
  EXPECT_EQ(g_DbSessionOpen[1], 1);
  EXPECT_EQ(g_DbSessionOpen[0], 0);  // the other slot is not touched
  EXPECT_EQ(readOn(1), 7);
  // With the configuration gone, an open slot still answers: the suite is not asked again.
  host::suite::setConfigFile(dir / "absent.ini");
  EXPECT_EQ(OpenDbConnection(1), 1);
  EXPECT_EQ(OpenDbConnection(0), 0);
  EXPECT_EQ(g_DbSourceOpen[0], 0);
  EXPECT_EQ(readOn(1), 7);
}

TEST_F(DbConnections, EachFailureIsTriedAgainAndSlotsStandAlone) {
  makeDb(dir / "L.db");
  configure("", "L.db");  // no project database: its initialisation string fails
  EXPECT_EQ(OpenDbConnection(0), 0);
  EXPECT_EQ(g_DbSourceOpen[0], 0);
  EXPECT_EQ(OpenDbConnection(1), 1);
  configure("P.db", "L.db");  // named, but the file is missing
  EXPECT_EQ(OpenDbConnection(0), 0);
  EXPECT_EQ(g_DbSourceOpen[0], 0);
  makeDb(dir / "P.db");
  EXPECT_EQ(OpenDbConnection(0), 1);  // tried again, now there
  EXPECT_EQ(readOn(0), 7);
  EXPECT_EQ(readOn(1), 7);
  EXPECT_EQ(OpenDbConnection(2), 0);
  EXPECT_EQ(OpenDbConnection(-1), 0);
}

TEST_F(DbConnections, ASessionLostAloneIsOpenedAgainOnItsDataSource) {
  makeDb(dir / "L.db");
  configure("", "L.db");
  ASSERT_EQ(OpenDbConnection(1), 1);
  g_DbSession[1].Close();
  g_DbSessionOpen[1] = 0;
  host::suite::setConfigFile(dir / "absent.ini");  // the data source is not opened again
  EXPECT_EQ(OpenDbConnection(1), 1);
  EXPECT_EQ(readOn(1), 7);
  CloseDbConnections();
  for (int slot : {0, 1}) {
    EXPECT_EQ(g_DbSourceOpen[slot], 0);
    EXPECT_EQ(g_DbSessionOpen[slot], 0);
    EXPECT_FALSE(g_DbSession[slot].isOpen());
    EXPECT_FALSE(g_DbDataSource[slot].isOpen());
  }
  EXPECT_EQ(OpenDbConnection(1), 0);  // closed, and the suite now names nothing
}

}  // namespace
