#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>
#include <cstring>
#include <thread>

#include "oledb_files.h"

namespace {
using namespace oledbtest;

// A project row as the numbering commands read and write it.
struct ProjectRec {
  ProjectRec() { std::memset(this, 0, sizeof *this); }
  char number[8];
  DBSTATUS numberStatus;
  char counter[6];
  DBSTATUS counterStatus;
  double factor;
  DBSTATUS factorStatus;
  BEGIN_COLUMN_MAP(ProjectRec)
    COLUMN_ENTRY_STATUS(1, number, numberStatus)
    COLUMN_ENTRY_STATUS(2, counter, counterStatus)
    COLUMN_ENTRY_STATUS(3, factor, factorStatus)
  END_COLUMN_MAP()
};
using ProjectCmd = CCommand<CAccessor<ProjectRec>>;

class Update : public DbFile {
 protected:
  void SetUp() override {
    exec("CREATE TABLE p(gcsy INTEGER, xmh TEXT, start TEXT, factor REAL);"
         "INSERT INTO p VALUES (1, 'K', '0009', 1.5);"
         "INSERT INTO p VALUES (2, 'K', '0009', 1.5);"  // the same values: only the rowid tells them apart
         "INSERT INTO p VALUES (3, 'LONGNUMBER', NULL, NULL);");
    openSession();
  }
  HRESULT open(ProjectCmd& cmd, int gcsy, bool updatable = true) {
    props = rowsetProperties(updatable);
    std::string sql = "SELECT xmh, start, factor FROM  p  WHERE gcsy=" + std::to_string(gcsy);
    return cmd.Open(session, sql.c_str(), &props, nullptr, DBGUID_DEFAULT, true, 1);
  }
  CDBPropSet props;
};

TEST_F(Update, SetDataAndUpdateWriteTheRowReadByItsRowid) {
  ProjectCmd cmd;
  ASSERT_EQ(open(cmd, 2), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_STREQ(cmd.counter, "0009");
  std::strcpy(cmd.counter, "0010");
  cmd.factor = 2.25;
  ASSERT_EQ(cmd.SetData(0), S_OK);
  EXPECT_EQ(cmd.SetData(1), DB_E_BADACCESSORHANDLE);
  EXPECT_EQ(cmd.GetNumAccessors(), 1u);
  ASSERT_EQ(cmd.Update(), S_OK);
  // Committed: another connection sees it while the command is still open.
  EXPECT_EQ(one("SELECT start || ' ' || factor FROM p WHERE gcsy = 2"), "0010 2.25");
  EXPECT_EQ(one("SELECT start || ' ' || factor FROM p WHERE gcsy = 1"), "0009 1.5");
  cmd.Close();
  // Null by status, and a value where there was null.
  ASSERT_EQ(open(cmd, 3), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_EQ(cmd.counterStatus, DBSTATUS_S_ISNULL);
  EXPECT_EQ(cmd.factorStatus, DBSTATUS_S_ISNULL);
  std::strcpy(cmd.counter, "1");
  cmd.counterStatus = DBSTATUS_S_OK;
  ASSERT_EQ(cmd.SetData(), S_OK);
  ASSERT_EQ(cmd.Update(), S_OK);
  cmd.Close();
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 3"), "1");
  EXPECT_EQ(one("SELECT factor FROM p WHERE gcsy = 3"), "<null>");
  ASSERT_EQ(open(cmd, 1), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  cmd.counterStatus = DBSTATUS_S_ISNULL;
  ASSERT_EQ(cmd.SetData(), S_OK);
  ASSERT_EQ(cmd.Update(), S_OK);
  cmd.Close();
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 1"), "<null>");
}

TEST_F(Update, CloseWithoutUpdateRollsBack) {
  {
    ProjectCmd cmd;
    ASSERT_EQ(open(cmd, 1), S_OK);
    ASSERT_EQ(cmd.MoveFirst(), S_OK);
    std::strcpy(cmd.counter, "9999");
    ASSERT_EQ(cmd.SetData(), S_OK);
  }  // destroyed: closed without Update
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 1"), "0009");
  // After an Update, a later change that is not committed goes too.
  ProjectCmd cmd;
  ASSERT_EQ(open(cmd, 1), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  std::strcpy(cmd.counter, "0010");
  ASSERT_EQ(cmd.SetData(), S_OK);
  ASSERT_EQ(cmd.Update(), S_OK);
  std::strcpy(cmd.counter, "0011");
  ASSERT_EQ(cmd.SetData(), S_OK);
  cmd.Close();
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 1"), "0010");
}

// Only what the caller changed is written: a value cut to its buffer when it was read
// stays whole in the database.
TEST_F(Update, UnchangedAndCutColumnsAreNotWrittenBack) {
  ProjectCmd cmd;
  ASSERT_EQ(open(cmd, 3), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_STREQ(cmd.number, "LONGNUM");
  EXPECT_EQ(cmd.numberStatus, DBSTATUS_S_TRUNCATED);
  std::strcpy(cmd.counter, "0001");
  cmd.counterStatus = DBSTATUS_S_OK;
  ASSERT_EQ(cmd.SetData(), S_OK);
  // Even set back to OK with the cut text unchanged, the column is left alone.
  cmd.numberStatus = DBSTATUS_S_OK;
  ASSERT_EQ(cmd.SetData(), S_OK);
  ASSERT_EQ(cmd.Update(), S_OK);
  cmd.Close();
  EXPECT_EQ(one("SELECT xmh || ' ' || start FROM p WHERE gcsy = 3"), "LONGNUMBER 0001");
}

TEST_F(Update, ReadOnlyRowsetsAndQueriesThatCannotBeUpdated) {
  ProjectCmd cmd;
  ASSERT_EQ(open(cmd, 1, false), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  std::strcpy(cmd.counter, "0010");
  EXPECT_EQ(cmd.SetData(), E_NOINTERFACE);
  EXPECT_EQ(cmd.Update(), E_NOINTERFACE);
  cmd.Close();
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 1"), "0009");
  props = rowsetProperties(true);
  for (const char* sql : {"SELECT DISTINCT xmh, start, factor FROM p", "SELECT 'a', 'b', 1.0",
                          "SELECT p.xmh, q.start, p.factor FROM p, p AS q"})
    EXPECT_EQ(cmd.Open(session, sql, &props), DB_E_ERRORSOCCURRED) << sql;
  // Asked for only if the provider can, such a query opens for reading.
  CDBPropSet optional(DBPROPSET_ROWSET);
  optional.AddProperty(DBPROP_IRowsetChange, true, DBPROPOPTIONS_OPTIONAL);
  ASSERT_EQ(cmd.Open(session, "SELECT DISTINCT xmh, start, factor FROM p ORDER BY 1", &optional), S_OK);
  EXPECT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_FALSE(cmd.rowset().updatable());
}

TEST_F(Update, DeletedRowAndSecondWriterOnOneSession) {
  ProjectCmd cmd;
  ASSERT_EQ(open(cmd, 1), S_OK);
  ProjectCmd other;
  EXPECT_EQ(open(other, 2), DB_E_OBJECTOPEN);  // the session's one write transaction is taken
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  // Deleted under the rowset within its own transaction.
  struct None {
    BEGIN_COLUMN_MAP(None)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<None>> del;
  ASSERT_EQ(del.Open(session, "DELETE FROM p WHERE gcsy = 1"), S_OK);
  std::strcpy(cmd.counter, "0010");
  EXPECT_EQ(cmd.SetData(), DB_E_DELETEDROW);
  cmd.Close();
  EXPECT_EQ(one("SELECT count(*) FROM p"), "3");  // rolled back with the rest
  EXPECT_EQ(open(other, 2), S_OK);
}

// A second writer on another connection waits for the first one's commit rather than
// failing, so two counters handed out at once never collide.
TEST_F(Update, ASecondWriterWaitsForTheFirst) {
  ProjectCmd first;
  ASSERT_EQ(open(first, 1), S_OK);
  ASSERT_EQ(first.MoveFirst(), S_OK);
  std::atomic<bool> started{false};
  HRESULT secondOpen = E_FAIL;
  std::string secondRead;
  std::thread writer([&] {
    CDataSource ds;
    CSession s;
    if (FAILED(ds.OpenFromInitializationString(initString(file()).c_str())) || FAILED(s.Open(ds))) return;
    CDBPropSet p = rowsetProperties(true);
    ProjectCmd cmd;
    started = true;
    secondOpen = cmd.Open(s, "SELECT xmh, start, factor FROM p WHERE gcsy=1", &p);
    if (FAILED(secondOpen) || cmd.MoveFirst() != S_OK) return;
    secondRead = cmd.counter;
    std::strcpy(cmd.counter, "0011");
    cmd.SetData();
    cmd.Update();
  });
  while (!started) std::this_thread::yield();
  ::usleep(100 * 1000);  // let it start waiting
  std::strcpy(first.counter, "0010");
  ASSERT_EQ(first.SetData(), S_OK);
  ASSERT_EQ(first.Update(), S_OK);
  first.Close();
  writer.join();
  EXPECT_EQ(secondOpen, S_OK);
  EXPECT_EQ(secondRead, "0010");  // it read after the first commit
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 1"), "0011");
}

}  // namespace

namespace {
using namespace oledbtest;

// A database opened for reading only still gives an updatable rowset its rows; a change
// then fails and nothing is written.
TEST_F(Update, ReadOnlyDatabaseReadsAndRefusesChanges) {
  CDataSource ro;
  std::wstring init = initString(file()) + L";Mode=Read";
  ASSERT_EQ(ro.OpenFromInitializationString(init.c_str()), S_OK);
  CSession s;
  ASSERT_EQ(s.Open(ro), S_OK);
  CDBPropSet p = rowsetProperties(true);
  ProjectCmd cmd;
  ASSERT_EQ(cmd.Open(s, "SELECT xmh, start, factor FROM p WHERE gcsy=1", &p), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_STREQ(cmd.counter, "0009");
  std::strcpy(cmd.counter, "0010");
  EXPECT_TRUE(FAILED(cmd.SetData()));
  cmd.Close();
  EXPECT_EQ(one("SELECT start FROM p WHERE gcsy = 1"), "0009");
  // Another connection writes meanwhile: the read-only one took no lock.
  ProjectCmd writer;
  ASSERT_EQ(open(writer, 1), S_OK);
}

}  // namespace
