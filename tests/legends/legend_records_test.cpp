#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legend_db.h"
#include "legends/legend_records.h"

namespace {
using namespace legendtest;

TEST(LegendSql, TextsAsTheQueriesAreWritten) {
  CYanXingRec yx;
  EXPECT_STREQ(yx.GetSql(2),
               "Select GCBZ,YTXMDH,XH,YTMC,YTLB,YTTL,YTQYS,YTBYS,YTDJFH,TLBL,YTDH From g_YanXing "
               "WHERE GCBZ = 2 AND TLXS = 1 ORDER BY XH");
  EXPECT_STREQ(yx.GetSql(255),
               "Select GCBZ,YTXMDH,XH,YTMC,YTLB,YTTL,YTQYS,YTBYS,YTDJFH,TLBL,YTDH From g_YanXing "
               "WHERE GCBZ = 255 AND TLXS = 1 ORDER BY XH");
  CDuiZhaoRec dz;
  EXPECT_STREQ(dz.GetSql("TCDZSD", 0),
               "SELECT XMDH,DZMC,DZFJ,DZFJ1 FROM g_DuiZhao WHERE XMDH = 'TCDZSD' AND (GCBZ = -1 OR "
               "GCBZ = 0) AND TLXS = 1 ORDER BY DZBH");
  CDiZhiRec dzh;
  EXPECT_STREQ(dzh.GetSql("BLDM", 1),
               "SELECT DZFHMC,DZTKMC, DZLB FROM g_DiZhi WHERE XMDH = 'BLDM' AND (GCBZ = -1 OR GCBZ = "
               "1) AND TLXS = 1 ORDER BY XH");
  // A quote in an item code stays inside the literal.
  EXPECT_STREQ(dzh.GetSql("B'LDM", 1),
               "SELECT DZFHMC,DZTKMC, DZLB FROM g_DiZhi WHERE XMDH = 'B''LDM' AND (GCBZ = -1 OR GCBZ = "
               "1) AND TLXS = 1 ORDER BY XH");
}

class LegendRecords : public LegendDb {
 protected:
  void SetUp() override {
    LegendDb::SetUp();
    exec(u8R"(
INSERT INTO g_YanXing VALUES
  (1, 'TCYT', 3, '砂岩', '岩石', 'SY', 2, 7, '中', 1.5, 'J3s', 1),
  (1, 'TCYT', 1, '粉质黏土', '黏性土', 'FZNT', NULL, NULL, NULL, 0.75, NULL, 1),
  (1, 'TCYT', 2, '页岩', '岩石', 'NY', 1, 1, 'x', 1, 'y', 0),
  (2, 'TCYT', 1, '黏土', '黏性土', 'NT', 3, 0, '可塑', 1, '2', 1),
  (-1, 'TCYT', 0, '共用岩土', '岩石', 'NY', 3, 0, NULL, 1, NULL, 1),
  (1, 'TCYT', 4, '粉质黏土夹薄层粉砂及少量有机质团块并含少许腐殖质的软塑状土', '黏性土', 'FZNT', 1, 1, NULL, 1, NULL, 1),
  (1, 'TCYT', 5, '砂岩', '岩石', 'HY', 2, 7, NULL, 2, NULL, 1);
INSERT INTO g_DuiZhao VALUES
  ('TCDZSD', 4, '地质时代', '上更新统', '!Q$3', -1, 1),
  ('TCDZSD', 1, '地质时代', '全新统', '!Q$4', -1, 1),
  ('TCDZSD', 2, '地质时代', '侏罗系上统', '!J$3', 1, 1),
  ('TCDZSD', 3, '地质时代', '白垩系', '!K', 2, 1),
  ('TCDZSD', 5, '地质时代', '震旦系', '!Z', -1, 0),
  ('TCDZCY', 1, '地质成因', '冲洪积', '!Q$4@al+pl', -1, 1),
  ('TCDZCY', 2, '地质成因', '湖积', '!Q$3@l', 1, 1);
INSERT INTO g_DiZhi VALUES
  ('BLDM', 2, '崩塌', 'bt', '不良地质', 1, 1),
  ('BLDM', 1, '滑坡', 'hp', '不良地质', -1, 1),
  ('BLDM', 3, '危岩体', 'bt', '不良地质', -1, 0),
  ('DZGZ', 1, '正断层', 'zdc', '构造', -1, 1),
  ('ZKLX', 1, '技术钻孔', 'jszk', '勘探点', 2, 1),
  ('TKFH', 1, '泉', 'quan', NULL, -1, 1),
  ('TKFH', 2, '民井', 'mj', '踏勘', -1, 1);
)");
  }
};

// Rock and soil names: only the rows of the asked kind that are shown, none shared, in their
// order; the optional texts by their status.
TEST_F(LegendRecords, RockAndSoilNamesOfOneKind) {
  CYanXingRec rec;
  ASSERT_EQ(rec.OpenRecordset(rec.GetSql(1), 1, 1), 1);
  struct Row {
    std::string name, pattern, text, code;
    float scale;
    DBSTATUS textStatus, codeStatus, foreStatus;
    int xh;
  };
  std::vector<Row> rows;
  for (HRESULT hr = rec.MoveFirst(); hr == S_OK; hr = rec.MoveNext())
    rows.push_back({rec.YTMC, rec.YTTL, rec.YTDJFHStatus == 0 ? rec.YTDJFH : "-",
                    rec.YTDHStatus == 0 ? rec.YTDH : "-", rec.TLBL, rec.YTDJFHStatus, rec.YTDHStatus,
                    rec.YTQYSStatus, rec.XH});
  rec.Close();
  ASSERT_EQ(rows.size(), 4u);
  const Row want[] = {
      {"粉质黏土", "FZNT", "-", "-", 0.75f, DBSTATUS_S_ISNULL, DBSTATUS_S_ISNULL, DBSTATUS_S_ISNULL, 1},
      {"砂岩", "SY", "中", "J3s", 1.5f, 0, 0, 0, 3},
      // 50 bytes and a cut: the name ends at the last whole character that fits.
      {"粉质黏土夹薄层粉砂及少量有机质团块并含少许腐殖质的", "FZNT", "-", "-", 1.0f, DBSTATUS_S_ISNULL, DBSTATUS_S_ISNULL, 0, 4},
      {"砂岩", "HY", "-", "-", 2.0f, DBSTATUS_S_ISNULL, DBSTATUS_S_ISNULL, 0, 5},  // a name twice
  };
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(rows[k].name, want[k].name) << k;
    EXPECT_EQ(rows[k].pattern, want[k].pattern) << k;
    EXPECT_EQ(rows[k].text, want[k].text) << k;
    EXPECT_EQ(rows[k].code, want[k].code) << k;
    EXPECT_EQ(rows[k].scale, want[k].scale) << k;
    EXPECT_EQ(rows[k].textStatus, want[k].textStatus) << k;
    EXPECT_EQ(rows[k].codeStatus, want[k].codeStatus) << k;
    EXPECT_EQ(rows[k].foreStatus, want[k].foreStatus) << k;
    EXPECT_EQ(rows[k].xh, want[k].xh) << k;
  }
  // Kind 2 has one row; the shared row of kind -1 belongs to no kind here.
  ASSERT_EQ(rec.OpenRecordset(rec.GetSql(2), 1, 1), 1);
  ASSERT_EQ(rec.MoveFirst(), S_OK);
  EXPECT_STREQ(rec.YTMC, "黏土");
  EXPECT_EQ(rec.GCBZ, 2);
  EXPECT_EQ(rec.YTBYS, 0);
  EXPECT_EQ(rec.YTBYSStatus, DBSTATUS_S_OK);
  EXPECT_EQ(rec.MoveNext(), DB_S_ENDOFROWSET);
}

// Coded lists and symbols: the rows of the kind and the shared ones, in one order; one
// object read again with every item code.
TEST_F(LegendRecords, ListsAndSymbolsWithSharedRowsReusingOneObject) {
  struct Case {
    const char* item;
    int kind;
    std::vector<std::string> names;
  };
  const Case lists[] = {
      {"TCDZSD", 1, {"全新统|!Q$4", "侏罗系上统|!J$3", "上更新统|!Q$3"}},
      {"TCDZSD", 2, {"全新统|!Q$4", "白垩系|!K", "上更新统|!Q$3"}},
      {"TCDZCY", 0, {"冲洪积|!Q$4@al+pl"}},
      {"TCDZCY", 1, {"冲洪积|!Q$4@al+pl", "湖积|!Q$3@l"}},
      {"ABSENT", 1, {}},
  };
  CDuiZhaoRec dz;
  for (const auto& c : lists) {
    ASSERT_EQ(dz.OpenRecordset(dz.GetSql(c.item, c.kind), 1, 1), 1) << c.item;
    std::vector<std::string> got;
    for (HRESULT hr = dz.MoveFirst(); hr == S_OK; hr = dz.MoveNext()) {
      EXPECT_STREQ(dz.XMDH, c.item);
      got.push_back(std::string(dz.DZFJ) + "|" + dz.DZFJ1);
    }
    dz.Close();
    EXPECT_EQ(got, c.names) << c.item << " " << c.kind;
  }
  const Case symbols[] = {
      {"BLDM", 1, {"滑坡|hp", "崩塌|bt"}},
      {"BLDM", 0, {"滑坡|hp"}},
      {"DZGZ", 0, {"正断层|zdc"}},
      {"ZKLX", 0, {}},
      {"ZKLX", 2, {"技术钻孔|jszk"}},
      // A null where no status word is bound ends the read: the rows before it are used.
      {"TKFH", 0, {}},
  };
  CDiZhiRec dzh;
  for (const auto& c : symbols) {
    ASSERT_EQ(dzh.OpenRecordset(dzh.GetSql(c.item, c.kind), 1, 1), 1) << c.item;
    std::vector<std::string> got;
    HRESULT hr = dzh.MoveFirst();
    for (; hr == S_OK; hr = dzh.MoveNext()) got.push_back(std::string(dzh.DZFHMC) + "|" + dzh.DZTKMC);
    dzh.Close();
    EXPECT_EQ(got, c.names) << c.item << " " << c.kind;
    EXPECT_EQ(hr, std::string(c.item) == "TKFH" ? DB_S_ERRORSOCCURRED : DB_S_ENDOFROWSET) << c.item;
  }
  // An item code with a quote finds nothing and harms nothing.
  ASSERT_EQ(dzh.OpenRecordset(dzh.GetSql("X' OR '1'='1", 1), 1, 1), 1);
  EXPECT_EQ(dzh.MoveFirst(), DB_S_ENDOFROWSET);
}

// The reading of a read-only record set leaves the library as it was, and the write lock of
// an updatable one goes with its Close.
TEST_F(LegendRecords, ReadingChangesNothingAndReleasesTheLibrary) {
  {
    CYanXingRec rec;
    ASSERT_EQ(rec.OpenRecordset(rec.GetSql(1), 1, 1), 1);
    ASSERT_EQ(rec.MoveFirst(), S_OK);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "L.db").string().c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 0);
  EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE g_YanXing SET XH = XH; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  CDiZhiRec dzh;
  ASSERT_EQ(dzh.OpenRecordset(dzh.GetSql("BLDM", 1), 0, 0), 0);  // slot 0: no project database here
  ASSERT_EQ(dzh.OpenRecordset(dzh.GetSql("BLDM", 1), 7, 0), 1);  // any nonzero slot is the library
}

TEST_F(LegendRecords, NoConnectionOpensNothingAndIsTriedAgain) {
  std::filesystem::rename(dir / "L.db", dir / "L.moved");
  CDuiZhaoRec dz;
  EXPECT_EQ(dz.OpenRecordset(dz.GetSql("TCDZSD", 1), 1, 1), 0);
  EXPECT_EQ(dz.MoveFirst(), E_UNEXPECTED);
  EXPECT_EQ(g_DbSourceOpen[1], 0);
  std::filesystem::rename(dir / "L.moved", dir / "L.db");
  EXPECT_EQ(dz.OpenRecordset(dz.GetSql("TCDZSD", 1), 1, 1), 1);
  EXPECT_EQ(dz.MoveFirst(), S_OK);
  dz.Close();  // its write lock goes with it
  // A missing table: the record set does not open, the connection stays.
  execSql(dir / "L.db", "DROP TABLE g_DiZhi;");
  CDiZhiRec dzh;
  EXPECT_EQ(dzh.OpenRecordset(dzh.GetSql("BLDM", 1), 1, 1), 0);
  EXPECT_EQ(g_DbSessionOpen[1], 1);
}

}  // namespace
