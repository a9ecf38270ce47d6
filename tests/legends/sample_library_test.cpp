/*
 * Checks the content of the sample library in two ways. One test walks it through the record
 * classes, kind by kind, and looks on disk for the pattern and block files its rows point to. The
 * other opens the same database directly with SQLite and measures the listed text columns, because
 * a record buffer would show a long text only after it had been shortened. Both use a fixture that
 * closes the database connections before and after each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

#include "host/win/codepage.h"
#include "legends/legend_records.h"
#include "support/session_fixture.h"
#include "toolkit/db_connections.h"

namespace {
namespace fs = std::filesystem;

// The sample installation's legend library, as the suite names it, read by the record
// classes: every kind has names of each category, and what the rows name is there.
class SampleLibrary : public testing::Test {
 protected:
  // A connection outlives the record set that opened it, so one left by an earlier test could
  // still lead to another library file.
  void SetUp() override { CloseDbConnections(); }
  void TearDown() override { CloseDbConnections(); }
  testsupport::ModuleSession install{false};
};

TEST_F(SampleLibrary, EveryKindHasItsNamesAndWhatTheyName) {
  const fs::path support = install.install() / "Support";
  for (int kind : {0, 1, 2}) {
    CYanXingRec yx;
    ASSERT_EQ(yx.OpenRecordset(yx.GetSql(kind), 1, 1), 1);
    int names = 0;
    HRESULT hr = yx.MoveFirst();
    // The result is kept outside the loop because a null in a column without a status word also
    // ends the read; the row count alone could miss such an early stop.
    for (; hr == S_OK; hr = yx.MoveNext(), ++names) {
      EXPECT_EQ(yx.GCBZ, kind);
      EXPECT_TRUE(fs::is_regular_file(support / "pat" / (std::string(yx.YTTL) + ".pat"))) << yx.YTTL;
      EXPECT_GT(yx.TLBL, 0.0f);
      for (DBSTATUS st : {yx.YTDJFHStatus, yx.YTDHStatus})
        EXPECT_TRUE(st == DBSTATUS_S_OK || st == DBSTATUS_S_ISNULL) << host::gbkToUtf8(yx.YTMC);
    }
    EXPECT_EQ(hr, DB_S_ENDOFROWSET);
    EXPECT_GE(names, 5) << kind;
    yx.Close();

    CDuiZhaoRec dz;
    for (const char* item : {"TCDZSD", "TCDZCY"}) {
      ASSERT_EQ(dz.OpenRecordset(dz.GetSql(item, kind), 1, 1), 1);
      int entries = 0;
      for (hr = dz.MoveFirst(); hr == S_OK; hr = dz.MoveNext(), ++entries) EXPECT_EQ(dz.DZFJ1[0], '!');
      EXPECT_EQ(hr, DB_S_ENDOFROWSET);
      EXPECT_GE(entries, 3) << item << " " << kind;
      dz.Close();
    }
    CDiZhiRec dzh;
    for (const char* item : {"BLDM", "DZGZ", "ZKLX", "TKFH"}) {
      ASSERT_EQ(dzh.OpenRecordset(dzh.GetSql(item, kind), 1, 1), 1);
      int symbols = 0;
      for (hr = dzh.MoveFirst(); hr == S_OK; hr = dzh.MoveNext(), ++symbols) {
        const fs::path block = support / "Block";
        std::string name = dzh.DZTKMC;
        // One match is enough: hp is satisfied by hp.dwg, hp0.dwg or hp1.dwg.
        EXPECT_TRUE(fs::is_regular_file(block / (name + ".dwg")) || fs::is_regular_file(block / (name + "0.dwg")) ||
                    fs::is_regular_file(block / (name + "1.dwg")))
            << name;
      }
      EXPECT_EQ(hr, DB_S_ENDOFROWSET);
      EXPECT_GE(symbols, 2) << item << " " << kind;
      dzh.Close();
    }
  }
}

// Every text of the library fits its record buffer as GB text, so nothing is ever cut.
TEST_F(SampleLibrary, EveryTextFitsItsBuffer) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((install.install() / "Data" / "Library.db").string().c_str(), &db), SQLITE_OK);
  struct Column {
    const char* table;
    const char* column;
    // Size in bytes with the terminating zero, hence the strict comparison below: 51 leaves room
    // for 50 bytes, or 25 two-byte Chinese characters.
    size_t buffer;
  };
  const Column columns[] = {
      {"g_YanXing", "YTXMDH", 13}, {"g_YanXing", "YTMC", 51}, {"g_YanXing", "YTLB", 51},
      {"g_YanXing", "YTTL", 51},   {"g_YanXing", "YTDJFH", 51}, {"g_YanXing", "YTDH", 21},
      {"g_DuiZhao", "XMDH", 9},    {"g_DuiZhao", "DZMC", 51},  {"g_DuiZhao", "DZFJ", 81},
      {"g_DuiZhao", "DZFJ1", 51},  {"g_DiZhi", "DZFHMC", 50},  {"g_DiZhi", "DZTKMC", 50},
      {"g_DiZhi", "DZLB", 50},
  };
  for (const auto& c : columns) {
    std::string sql = std::string("SELECT ") + c.column + " FROM " + c.table;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      if (!t) continue;
      std::string gb = host::utf8ToGbk(reinterpret_cast<const char*>(t));
      EXPECT_LT(gb.size(), c.buffer) << c.column << " " << t;
      // The length test cannot notice a character lost in conversion, so the text must also
      // survive the way back unchanged.
      EXPECT_EQ(host::gbkToUtf8(gb), reinterpret_cast<const char*>(t)) << "no GB form: " << t;
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

}  // namespace
