// CMap: lookups, replacement and removal, and iteration that visits every entry exactly once for
// any number of buckets, compared with std::map filled the same way.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "host/mfc/cmap.h"
#include "host/mfc/cstring.h"

namespace {

using StringMap = CMap<CString, LPCTSTR, CString, LPCTSTR>;
using IntMap = CMap<int, int, double, double>;

template <class Map, class K, class V>
std::map<K, V> contents(const Map& m) {
  std::map<K, V> seen;
  POSITION p = m.GetStartPosition();
  while (p) {
    K key{};
    V value{};
    m.GetNextAssoc(p, key, value);
    EXPECT_TRUE(seen.emplace(key, value).second) << "visited twice";
  }
  return seen;
}

class CMapBuckets : public ::testing::TestWithParam<UINT> {};

TEST_P(CMapBuckets, IterationVisitsEveryEntryOnce) {
  IntMap m;
  m.InitHashTable(GetParam());
  EXPECT_EQ(m.GetHashTableSize(), GetParam());
  std::map<int, double> expected;
  for (int i = -250; i < 250; ++i) {
    const int key = i * 7919;
    m.SetAt(key, i * 0.25);
    expected[key] = i * 0.25;
  }
  m[0] = 42.0;  // replaces, adds nothing
  expected[0] = 42.0;
  EXPECT_EQ(m.GetCount(), 500);
  EXPECT_EQ((contents<IntMap, int, double>(m)), expected);
  for (const auto& [k, v] : expected) {
    double got = -1;
    ASSERT_TRUE(m.Lookup(k, got));
    ASSERT_EQ(got, v);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CMapBuckets, ::testing::Values(1u, 2u, 17u, 97u, 1024u),
                         [](const auto& info) { return "buckets" + std::to_string(info.param); });

TEST(CMap, StringKeysAreExactAndValuesReplaced) {
  StringMap m;
  m.InitHashTable(17);
  m.SetAt("[DATE]", "2024.3.5");
  m.SetAt("Tag", "first");
  m.SetAt("Tag", "second");  // a later equal key overwrites
  m.SetAt("tag", "lower");
  m.SetAt("岩性", "砂岩");
  EXPECT_EQ(m.GetCount(), 4);
  CString v;
  ASSERT_TRUE(m.Lookup("Tag", v));
  EXPECT_EQ(v.str(), "second");
  ASSERT_TRUE(m.Lookup(CString("岩性"), v));
  EXPECT_EQ(v.str(), std::string("砂岩"));
  v = "unchanged";
  EXPECT_FALSE(m.Lookup("TAG", v));
  EXPECT_EQ(v.str(), "unchanged");
  EXPECT_EQ(m.PLookup("tag")->value.str(), "lower");
  EXPECT_EQ(m.PLookup("none"), nullptr);
}

TEST(CMap, IndexingAddsValueInitialisedEntries) {
  CMap<CString, const CString&, int, int> m;
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_EQ(m[CString("a")], 0);
  m[CString("a")] += 5;
  m[CString("b")]++;
  EXPECT_EQ(m.GetCount(), 2);
  int v = 0;
  EXPECT_TRUE(m.Lookup(CString("a"), v));
  EXPECT_EQ(v, 5);
}

TEST(CMap, RemovesKeysAndTheEntryJustVisited) {
  IntMap m;
  for (int i = 0; i < 100; ++i) m[i] = i;
  EXPECT_TRUE(m.RemoveKey(10));
  EXPECT_FALSE(m.RemoveKey(10));
  EXPECT_FALSE(m.RemoveKey(1000));
  EXPECT_EQ(m.GetCount(), 99);
  POSITION p = m.GetStartPosition();
  while (p) {
    int k = 0;
    double v = 0;
    m.GetNextAssoc(p, k, v);
    if (k % 2 == 0) {
      EXPECT_TRUE(m.RemoveKey(k));
    }
  }
  EXPECT_EQ(m.GetCount(), 50);
  const auto left = contents<IntMap, int, double>(m);
  for (const auto& entry : left) {
    EXPECT_EQ(entry.first % 2, 1);
  }
  m.RemoveAll();
  EXPECT_TRUE(m.IsEmpty());
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  m[3] = 1;  // usable after RemoveAll
  EXPECT_EQ(m.GetCount(), 1);
}

TEST(CMap, ResizingTheTableKeepsTheEntries) {
  StringMap m;
  for (int i = 0; i < 50; ++i) m.SetAt(CString('k', i + 1), CString('v', i + 1));
  m.InitHashTable(3);
  EXPECT_EQ(m.GetCount(), 50);
  CString v;
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(m.Lookup(CString('k', i + 1), v));
    ASSERT_EQ(v.GetLength(), i + 1);
  }
  EXPECT_EQ((contents<StringMap, CString, CString>(m)).size(), 50u);
  EXPECT_THROW(m.InitHashTable(0), std::out_of_range);
}

TEST(CMap, IteratingPastTheEndThrows) {
  IntMap m;
  m[1] = 1;
  POSITION p = m.GetStartPosition();
  int k = 0;
  double v = 0;
  m.GetNextAssoc(p, k, v);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(k, 1);
  EXPECT_THROW(m.GetNextAssoc(p, k, v), std::out_of_range);
}

TEST(HashKey, EqualKeysHashEqually) {
  EXPECT_EQ(HashKey<LPCTSTR>("abc"), HashKey<const CString&>(CString("abc")));
  EXPECT_NE(HashKey<LPCTSTR>("abc"), HashKey<LPCTSTR>("abd"));
  EXPECT_EQ(HashKey<double>(0.0), HashKey<double>(-0.0));
  EXPECT_NE(HashKey<int>(1), HashKey<int>(2));
}

}  // namespace
