#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/win/codepage.h"
#include "oledb_files.h"

namespace {
using namespace oledbtest;

class Text : public DbFile {
 protected:
  void SetUp() override {
    exec("CREATE TABLE t(id INTEGER PRIMARY KEY, s TEXT);");
    openSession();
  }
  void insert(int id, const std::string& utf8) {
    std::string q;
    for (char c : utf8) {
      if (c == '\'') q.push_back('\'');
      q.push_back(c);
    }
    exec("INSERT INTO t VALUES (" + std::to_string(id) + ", '" + q + "');");
  }
};

// Every double-byte GB character, and every printable single byte, crosses into UTF-8 in
// the file and back into the record byte for byte, both ways.
TEST_F(Text, EveryGbCharacterRoundTripsByteForByte) {
  std::vector<std::string> chunks(1, std::string());
  for (int c = 0x20; c < 0x7F; ++c) chunks.back().push_back(static_cast<char>(c));
  chunks.emplace_back();
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      std::string ch{static_cast<char>(lead), static_cast<char>(trail)};
      if (host::utf8ToGbk(host::gbkToUtf8(ch)) != ch) continue;  // no GB character here
      if (chunks.back().size() + 2 > 1000) chunks.emplace_back();
      chunks.back() += ch;
    }
  ASSERT_GT(chunks.size(), 40u);  // some 21,000 characters
  for (size_t k = 0; k < chunks.size(); ++k) insert(static_cast<int>(k), host::gbkToUtf8(chunks[k]));
  EXPECT_EQ(one("SELECT s FROM t WHERE id = 1").substr(0, 6), utf8(u8"\u4E02\u4E04"));  // 丂丄: 81 40, 81 41

  struct Rec {
    LONG id;
    char s[1001];
    DBSTATUS st;
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY(1, id)
      COLUMN_ENTRY_STATUS(2, s, st)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<Rec>> cmd;
  CDBPropSet props = rowsetProperties(true);
  ASSERT_EQ(cmd.Open(session, "SELECT id, s FROM t ORDER BY id", &props), S_OK);
  size_t rows = 0;
  for (HRESULT hr = cmd.MoveFirst(); hr == S_OK; hr = cmd.MoveNext(), ++rows) {
    ASSERT_EQ(cmd.st, DBSTATUS_S_OK);
    ASSERT_EQ(std::string(cmd.s), chunks[static_cast<size_t>(cmd.id)]) << cmd.id;
    // Written back from the record, reversed by characters, and checked in the file.
    std::string reversed;
    const std::string& c = chunks[static_cast<size_t>(cmd.id)];
    for (size_t i = 0; i < c.size();) {
      size_t n = static_cast<unsigned char>(c[i]) >= 0x81 ? 2 : 1;
      reversed.insert(0, c.substr(i, n));
      i += n;
    }
    std::memcpy(cmd.s, reversed.c_str(), reversed.size() + 1);
    ASSERT_EQ(cmd.SetData(), S_OK);
  }
  EXPECT_EQ(rows, chunks.size());
  ASSERT_EQ(cmd.Update(), S_OK);
  cmd.Close();
  ASSERT_EQ(cmd.Open(session, "SELECT id, s FROM t ORDER BY id"), S_OK);
  for (HRESULT hr = cmd.MoveFirst(); hr == S_OK; hr = cmd.MoveNext()) {
    std::string back(cmd.s);
    std::string fwd;
    for (size_t i = 0; i < back.size();) {
      size_t n = static_cast<unsigned char>(back[i]) >= 0x81 ? 2 : 1;
      fwd.insert(0, back.substr(i, n));
      i += n;
    }
    ASSERT_EQ(fwd, chunks[static_cast<size_t>(cmd.id)]);
  }
}

// A text longer than its buffer is cut after the last whole character that fits, and the
// status word (where one is bound) says so, while the move still succeeds.
TEST_F(Text, LongValuesAreCutAtAWholeCharacter) {
  struct Case {
    const char8_t* text;
    const char* want;  // GB text in a 6-byte buffer: at most 5 bytes
    DBSTATUS status;
  };
  const Case cases[] = {
      {u8"abcde", "abcde", DBSTATUS_S_OK},
      {u8"abcdef", "abcde", DBSTATUS_S_TRUNCATED},
      {u8"a砂岩", "a砂岩", DBSTATUS_S_OK},
      {u8"ab砂岩", "ab砂", DBSTATUS_S_TRUNCATED},
      {u8"砂岩土", "砂岩", DBSTATUS_S_TRUNCATED},
      {u8"abcd砂", "abcd", DBSTATUS_S_TRUNCATED},
      {u8"", "", DBSTATUS_S_OK},
  };
  for (size_t k = 0; k < std::size(cases); ++k) insert(static_cast<int>(k), utf8(cases[k].text));
  struct Rec {
    char withStatus[6];
    DBSTATUS st;
    char without[6];
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY_STATUS(1, withStatus, st)
      COLUMN_ENTRY(2, without)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<Rec>> cmd;
  ASSERT_EQ(cmd.Open(session, "SELECT s, s FROM t ORDER BY id"), S_OK);
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(k == 0 ? cmd.MoveFirst() : cmd.MoveNext(), S_OK) << k;
    EXPECT_STREQ(cmd.withStatus, cases[k].want) << k;
    EXPECT_EQ(cmd.st, cases[k].status) << k;
    EXPECT_STREQ(cmd.without, cases[k].want) << k;
  }
  EXPECT_EQ(cmd.MoveNext(), DB_S_ENDOFROWSET);
}

// Numbers read into a text buffer, and text characters that have no GB form.
TEST_F(Text, NumbersAsTextAndCharactersWithoutGbForm) {
  exec(utf8(u8"INSERT INTO t VALUES (1, 12); INSERT INTO t VALUES (2, 0.25); INSERT INTO t VALUES (3, 'a\U0001F600b');"));
  struct Rec {
    char s[20];
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY(1, s)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<Rec>> cmd;
  ASSERT_EQ(cmd.Open(session, "SELECT s FROM t ORDER BY id"), S_OK);
  ASSERT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_STREQ(cmd.s, "12");
  ASSERT_EQ(cmd.MoveNext(), S_OK);
  EXPECT_STREQ(cmd.s, "0.25");
  ASSERT_EQ(cmd.MoveNext(), S_OK);
  EXPECT_STREQ(cmd.s, "a?b");
}

// The SQL text is GB text too: a GB literal in it finds the UTF-8 value in the file.
TEST_F(Text, GbLiteralsInTheCommandText) {
  insert(1, utf8(u8"第四系全新统"));
  struct Rec {
    LONG id;
    BEGIN_COLUMN_MAP(Rec)
      COLUMN_ENTRY(1, id)
    END_COLUMN_MAP()
  };
  CCommand<CAccessor<Rec>> cmd;
  ASSERT_EQ(cmd.Open(session, "SELECT id FROM t WHERE s = '第四系全新统'"), S_OK);
  EXPECT_EQ(cmd.MoveFirst(), S_OK);
  EXPECT_EQ(cmd.id, 1);
}

}  // namespace
