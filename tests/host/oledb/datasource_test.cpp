#include <gtest/gtest.h>

#include <fstream>

#include "host/oledb/initstring.h"
#include "oledb_files.h"

namespace {
using namespace oledbtest;

TEST(InitString, PairsQuotesAndMalformedStrings) {
  struct Case {
    const char* text;
    bool ok;
    const char* provider;
    const char* source;
  };
  const Case cases[] = {
      {"Provider=SQLite;Data Source=C:\\a\\b.db", true, "SQLite", "C:\\a\\b.db"},
      {" provider = sqlite ; DATA SOURCE = x.db ;", true, "sqlite", "x.db"},
      {"Provider=SQLite;Data Source=\"C:\\a;b=c.db\"", true, "SQLite", "C:\\a;b=c.db"},
      {"Provider=SQLite;Data Source='it''s.db'", true, "SQLite", "it's.db"},
      {"Data Source=岩土库.db;;Provider=SQLite", true, "SQLite", "岩土库.db"},
      {"Provider=A;Provider=SQLite;Data Source=x", true, "SQLite", "x"},  // the last one holds
      {"Provider=SQLite;Data Source", false, nullptr, nullptr},
      {"=x;Provider=SQLite", false, nullptr, nullptr},
      {"Provider=SQLite;Data Source=\"open", false, nullptr, nullptr},
      {"Provider=SQLite;Data Source=\"a\"b", false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    auto props = host::oledb::parseInitString(c.text);
    ASSERT_EQ(props.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(host::oledb::initValue(*props, "PROVIDER").value_or("?"), c.provider) << c.text;
    EXPECT_EQ(host::oledb::initValue(*props, "data source").value_or("?"), c.source) << c.text;
  }
}

class DataSource : public DbFile {};

TEST_F(DataSource, OpensAFileNamedInTheModulesOwnPathForm) {
  exec("CREATE TABLE t(a); INSERT INTO t VALUES (1);");
  openSession();
  EXPECT_TRUE(source.isOpen());
  EXPECT_TRUE(session.isOpen());
  // A second session shares the data source; closing the source leaves open sessions working.
  CSession second;
  EXPECT_EQ(second.Open(source), S_OK);
  source.Close();
  struct Rec {
    int a = 0;
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY(1, a)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<Rec>> cmd;
  ASSERT_EQ(cmd.Open(second, "SELECT a FROM t"), S_OK);
  EXPECT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_EQ(cmd.a, 1);
  // A session on a closed data source fails.
  CSession third;
  EXPECT_TRUE(FAILED(third.Open(source)));
}

TEST_F(DataSource, GbFileNamesAndMixedCaseFolders) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir / "Data");
  std::filesystem::path file = dir / "Data" / "\xE5\xB2\xA9\xE5\x9C\x9F.db";  // 岩土.db in UTF-8
  execSql(file, "CREATE TABLE t(a);");
  // The path as the suite writes it: GB text, backslashes, the folder in another case.
  std::string gb = host::hostPath((dir / "DATA").string()) + "\\岩土.db";
  std::string init = "Provider=SQLite;Data Source=" + gb;
  wchar_t wide[1024];
  ASSERT_GT(MultiByteToWideChar(CP_ACP, 0, init.c_str(), -1, wide, 1024), 0);
  CDataSource ds;
  EXPECT_EQ(ds.OpenFromInitializationString(wide), S_OK);
}

TEST_F(DataSource, UnknownProviderMissingFileAndNonDatabaseFailCleanly) {
  exec("CREATE TABLE t(a);");
  EXPECT_EQ(source.OpenFromInitializationString(initString(file(), "Microsoft.Jet.OLEDB.4.0").c_str()),
            REGDB_E_CLASSNOTREG);
  EXPECT_FALSE(source.isOpen());
  testsupport::TempDir dir;
  EXPECT_TRUE(FAILED(source.OpenFromInitializationString(initString(dir / "absent.db").c_str())));
  EXPECT_FALSE(std::filesystem::exists(dir / "absent.db"));  // nothing is created
  EXPECT_TRUE(FAILED(source.OpenFromInitializationString(initString(dir.path()).c_str())));
  std::ofstream(dir / "text.db") << "this is no database, only a text file of some length\n";
  EXPECT_TRUE(FAILED(source.OpenFromInitializationString(initString(dir / "text.db").c_str())));
  for (const wchar_t* bad : {L"", L"Provider=SQLite", L"Provider=SQLite;Data Source=", L"garbage"})
    EXPECT_TRUE(FAILED(source.OpenFromInitializationString(bad))) << bad;
  EXPECT_EQ(source.OpenFromInitializationString(nullptr), E_INVALIDARG);
  EXPECT_FALSE(source.isOpen());
  CSession s;
  EXPECT_TRUE(FAILED(s.Open(source)));
}

}  // namespace
