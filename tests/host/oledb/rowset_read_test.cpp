#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/win/codepage.h"
#include "oledb_files.h"

namespace {
using namespace oledbtest;

// A record of every bound type, as the module's record classes declare them.
struct KindsRec {
  KindsRec() { std::memset(this, 0, sizeof *this); }
  char name[13];
  SHORT kind;
  LONG order;
  BYTE colour;
  float scale;
  double factor;
  DBSTATUS nameStatus, colourStatus;
  BEGIN_COLUMN_MAP(KindsRec)
    COLUMN_ENTRY_STATUS(1, name, nameStatus)
    COLUMN_ENTRY(2, kind)
    COLUMN_ENTRY(3, order)
    COLUMN_ENTRY_STATUS(4, colour, colourStatus)
    COLUMN_ENTRY(5, scale)
    COLUMN_ENTRY(6, factor)
  END_COLUMN_MAP()
};
using KindsCmd = CCommand<CAccessor<KindsRec>>;

class Rowset : public DbFile {
 protected:
  void SetUp() override {
    exec(utf8(u8R"(CREATE TABLE t(name TEXT, kind INTEGER, ord INTEGER, colour INTEGER, scale REAL, factor REAL);
      INSERT INTO t VALUES ('砂岩', 1, 20, 7, 0.5, 1.25);
      INSERT INTO t VALUES ('黏土', -1, 10, NULL, 2, 1e300);
      INSERT INTO t VALUES ('粉质黏土夹砂', 2, 30, 255, 1.5, -3);)"));
    openSession();
  }
};

TEST_F(Rowset, ReadsEveryTypeByOrdinalInTheQuerysOrder) {
  KindsCmd cmd;
  CDBPropSet props = rowsetProperties(false);
  ASSERT_EQ(cmd.Open(session, "SELECT name, kind, ord, colour, scale, factor FROM t ORDER BY ord", &props,
                     nullptr, DBGUID_DEFAULT, true, 1),
            S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_STREQ(cmd.name, "黏土");
  EXPECT_EQ(cmd.kind, -1);
  EXPECT_EQ(cmd.order, 10);
  EXPECT_EQ(cmd.colourStatus, DBSTATUS_S_ISNULL);
  EXPECT_EQ(cmd.colour, 0);
  EXPECT_EQ(cmd.scale, 2.0f);
  EXPECT_EQ(cmd.factor, 1e300);
  ASSERT_EQ(cmd.MoveNext(), S_OK);
  EXPECT_STREQ(cmd.name, "砂岩");
  EXPECT_EQ(cmd.nameStatus, DBSTATUS_S_OK);
  EXPECT_EQ(cmd.colour, 7);
  EXPECT_EQ(cmd.colourStatus, DBSTATUS_S_OK);
  EXPECT_EQ(cmd.scale, 0.5f);
  ASSERT_EQ(cmd.MoveNext(), S_OK);
  EXPECT_STREQ(cmd.name, "粉质黏土夹砂");  // 12 bytes: fills the buffer exactly
  EXPECT_EQ(cmd.nameStatus, DBSTATUS_S_OK);
  EXPECT_EQ(cmd.colour, 255);
  EXPECT_EQ(cmd.MoveNext(), DB_S_ENDOFROWSET);
  EXPECT_EQ(cmd.MoveNext(), DB_S_ENDOFROWSET);
  EXPECT_STREQ(cmd.name, "粉质黏土夹砂");  // the end leaves the buffers as they were
  // Backwards and from the end, as the scrolling properties promise.
  EXPECT_EQ(cmd.MovePrev(), S_OK);
  EXPECT_EQ(cmd.order, 30);
  EXPECT_EQ(cmd.MoveLast(), S_OK);
  EXPECT_EQ(cmd.order, 30);
  EXPECT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_EQ(cmd.order, 10);
  EXPECT_EQ(cmd.MovePrev(), DB_S_ENDOFROWSET);
}

TEST_F(Rowset, NoRowsCloseReopenAndUseAfterClose) {
  KindsCmd cmd;
  ASSERT_EQ(cmd.Open(session, "SELECT name, kind, ord, colour, scale, factor FROM t WHERE kind = 99"), S_OK);
  EXPECT_EQ(cmd.MoveFirst(), DB_S_ENDOFROWSET);
  cmd.Close();
  EXPECT_EQ(cmd.MoveFirst(), E_UNEXPECTED);
  EXPECT_TRUE(FAILED(cmd.SetData()));
  // The same object with another text; opening again closes what was open.
  ASSERT_EQ(cmd.Open(session, "SELECT name, kind, ord, colour, scale, factor FROM t WHERE kind = 2"), S_OK);
  ASSERT_EQ(cmd.Open(session, "SELECT name, kind, ord, colour, scale, factor FROM t WHERE kind = 1"), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_STREQ(cmd.name, "砂岩");
  EXPECT_EQ(cmd.MoveNext(), DB_S_ENDOFROWSET);
}

TEST_F(Rowset, BadCommandsFailWithoutRunningAnything) {
  KindsCmd cmd;
  struct Case {
    const char* sql;
    HRESULT hr;
  };
  const Case cases[] = {
      {"SELEC name FROM t", DB_E_ERRORSINCOMMAND},
      {"SELECT name, kind, ord, colour, scale, factor FROM absent", DB_E_NOTABLE},
      {"SELECT name, kind, ord, colour, scale, factor FROM t; DROP TABLE t", DB_E_ERRORSINCOMMAND},
      {"SELECT name, kind FROM t", DB_E_BADORDINAL},  // the map binds six columns
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cmd.Open(session, c.sql), c.hr) << c.sql;
    EXPECT_FALSE(cmd.isOpen());
    EXPECT_EQ(cmd.MoveFirst(), E_UNEXPECTED);
  }
  EXPECT_EQ(one("SELECT count(*) FROM t"), "3");
  EXPECT_EQ(cmd.Open(session, "SELECT 1", nullptr, nullptr, GUID_NULL), DB_E_NOTSUPPORTED);
  CSession closed;
  EXPECT_TRUE(FAILED(cmd.Open(closed, "SELECT name, kind, ord, colour, scale, factor FROM t")));
  EXPECT_EQ(cmd.Open(session, nullptr), E_INVALIDARG);
}

TEST_F(Rowset, StatementsWithoutRowsRunOnceAndCountTheirRows) {
  KindsCmd cmd;
  DBROWCOUNT affected = 0;
  ASSERT_EQ(cmd.Open(session, "UPDATE t SET ord = ord + 1 WHERE kind > 0", nullptr, &affected), S_OK);
  EXPECT_EQ(affected, 2);
  EXPECT_FALSE(cmd.isOpen());
  EXPECT_EQ(one("SELECT sum(ord) FROM t"), "62");
}

// A null where no status word is bound fails that column: the move reports it and a read
// loop that wants S_OK stops there, the rows before it used.
TEST_F(Rowset, NullWithoutStatusEndsTheReadLoop) {
  struct Rec {
    char name[13];
    BYTE colour;
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY(1, name)
      COLUMN_ENTRY(2, colour)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<Rec>> cmd;
  ASSERT_EQ(cmd.Open(session, "SELECT name, colour FROM t ORDER BY ord DESC"), S_OK);
  std::vector<std::string> names;
  HRESULT hr = cmd.MoveFirst();
  for (; hr == S_OK; hr = cmd.MoveNext()) names.push_back(cmd.name);
  EXPECT_EQ(hr, DB_S_ERRORSOCCURRED);
  EXPECT_EQ(names, (std::vector<std::string>{"粉质黏土夹砂", "砂岩"}));
  EXPECT_STREQ(cmd.name, "黏土");  // the columns that did convert are there
  EXPECT_EQ(cmd.colour, 0);
}

// Values the bound type cannot hold: the column's status says why, the move reports it.
TEST_F(Rowset, ConversionFailuresByStatus) {
  exec("CREATE TABLE v(x); INSERT INTO v VALUES ('abc'), (300), (-1), (' 42 '), (3.6), (x'0102'), (70000);");
  struct Rec {
    BYTE small;
    SHORT shortValue;
    double real;
    DBSTATUS s1, s2, s3;
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY_STATUS(1, small, s1)
      COLUMN_ENTRY_STATUS(2, shortValue, s2)
      COLUMN_ENTRY_STATUS(3, real, s3)
    END_COLUMN_MAP()
  };
  struct Want {
    HRESULT hr;
    DBSTATUS s1, s2, s3;
    int small;
  };
  const Want want[] = {
      {DB_E_ERRORSOCCURRED, DBSTATUS_E_CANTCONVERTVALUE, DBSTATUS_E_CANTCONVERTVALUE, DBSTATUS_E_CANTCONVERTVALUE, 0},
      {DB_S_ERRORSOCCURRED, DBSTATUS_E_DATAOVERFLOW, 0, 0, 0},
      {DB_S_ERRORSOCCURRED, DBSTATUS_E_SIGNMISMATCH, 0, 0, 0},
      {S_OK, 0, 0, 0, 42},
      {S_OK, 0, 0, 0, 4},
      {DB_E_ERRORSOCCURRED, DBSTATUS_E_CANTCONVERTVALUE, DBSTATUS_E_CANTCONVERTVALUE, DBSTATUS_E_CANTCONVERTVALUE, 0},
      {DB_S_ERRORSOCCURRED, DBSTATUS_E_DATAOVERFLOW, DBSTATUS_E_DATAOVERFLOW, 0, 0},
  };
  CCommand<CAccessor<Rec>> cmd;
  ASSERT_EQ(cmd.Open(session, "SELECT x, x, x FROM v ORDER BY rowid"), S_OK);
  for (size_t k = 0; k < std::size(want); ++k) {
    HRESULT hr = k == 0 ? cmd.MoveFirst() : cmd.MoveNext();
    EXPECT_EQ(hr, want[k].hr) << k;
    EXPECT_EQ(cmd.s1, want[k].s1) << k;
    EXPECT_EQ(cmd.s2, want[k].s2) << k;
    EXPECT_EQ(cmd.s3, want[k].s3) << k;
    EXPECT_EQ(cmd.small, want[k].small) << k;
  }
}

}  // namespace
