// CArray, CStringArray and CStringList: growth, insertion and removal, and indices or positions
// that are not there.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/mfc/carray.h"
#include "host/mfc/cstringarray.h"

namespace {

std::vector<std::string> texts(const CStringArray& a) {
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].str());
  return out;
}

std::vector<std::string> texts(const CStringList& l) {
  std::vector<std::string> out;
  for (POSITION p = l.GetHeadPosition(); p;) out.push_back(l.GetNext(p).str());
  return out;
}

TEST(CArray, GrowsByAddAndKeepsElementsContiguous) {
  CArray<double, double> a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  EXPECT_EQ(a.GetData(), nullptr);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(a.Add(i * 0.5), i);
  EXPECT_EQ(a.GetSize(), 1000);
  EXPECT_EQ(a.GetCount(), 1000);
  EXPECT_EQ(a.GetUpperBound(), 999);
  const double* data = a.GetData();
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(data[i], i * 0.5);
}

TEST(CArray, SetSizeAndSetAtGrowFillWithZero) {
  CArray<int, int> a;
  a.SetSize(3, 16);
  EXPECT_EQ(a.GetSize(), 3);
  EXPECT_EQ(a[2], 0);
  a.SetAtGrow(6, 9);
  EXPECT_EQ(a.values(), (std::vector<int>{0, 0, 0, 0, 0, 0, 9}));
  a.SetSize(2);
  EXPECT_EQ(a.GetSize(), 2);
  EXPECT_THROW(a.SetSize(-1), std::out_of_range);
}

TEST(CArray, InsertsAndRemovesRanges) {
  CArray<int, int> a;
  for (int v : {1, 2, 3}) a.Add(v);
  a.InsertAt(1, 7, 2);
  EXPECT_EQ(a.values(), (std::vector<int>{1, 7, 7, 2, 3}));
  a.InsertAt(7, 5);  // beyond the end: grows to the index first
  EXPECT_EQ(a.values(), (std::vector<int>{1, 7, 7, 2, 3, 0, 0, 5}));
  a.RemoveAt(1, 2);
  EXPECT_EQ(a.values(), (std::vector<int>{1, 2, 3, 0, 0, 5}));
  CArray<int, int> b;
  b.Add(8);
  b.Add(9);
  a.InsertAt(0, &b);
  EXPECT_EQ(a.values(), (std::vector<int>{8, 9, 1, 2, 3, 0, 0, 5}));
  a.RemoveAt(7);
  a.RemoveAt(0, 0);
  EXPECT_EQ(a.values(), (std::vector<int>{8, 9, 1, 2, 3, 0, 0}));
}

TEST(CArray, BadIndicesThrowAndLeaveTheArrayAlone) {
  CArray<int, int> a;
  a.Add(1);
  a.Add(2);
  EXPECT_THROW(a.GetAt(2), std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  EXPECT_THROW(a.SetAt(5, 0), std::out_of_range);
  EXPECT_THROW(a.ElementAt(2), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(1, 2), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(-1), std::out_of_range);
  EXPECT_THROW(a.InsertAt(-1, 0), std::out_of_range);
  EXPECT_THROW(a.InsertAt(0, 0, 0), std::out_of_range);
  EXPECT_THROW(a.SetAtGrow(-1, 0), std::out_of_range);
  EXPECT_EQ(a.values(), (std::vector<int>{1, 2}));
}

TEST(CStringArray, AddsTextAndElementsMayBeChangedInPlace) {
  CStringArray a;
  a.Add("one");
  a.Add(CString("two"));
  a.ElementAt(0) += "!";
  a[1].MakeUpper();
  a.SetAt(1, a[1] + "?");
  EXPECT_EQ(texts(a), (std::vector<std::string>{"one!", "TWO?"}));
  EXPECT_EQ(a.GetAt(0).GetLength(), 4);
}

TEST(CStringArray, AddingItsOwnElementsSurvivesGrowth) {
  CStringArray a;
  a.Add("first");
  for (int i = 0; i < 100; ++i) a.Add(a[0]);
  a.SetAtGrow(200, a[100]);
  a.InsertAt(0, a[200], 3);
  EXPECT_EQ(a.GetSize(), 204);
  EXPECT_EQ(a[0].str(), "first");
  EXPECT_EQ(a[203].str(), "first");
  EXPECT_TRUE(a[150].IsEmpty());
}

TEST(CStringArray, AppendCopyAndRemoveAll) {
  CStringArray a, b;
  a.Add("a");
  b.Add("b");
  b.Add("c");
  EXPECT_EQ(a.Append(b), 1);
  EXPECT_EQ(a.Append(a), 3);  // appending itself doubles it
  EXPECT_EQ(texts(a), (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  b.Copy(a);
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(b.GetSize(), 6);
}

TEST(CStringList, WalksBothWaysAndInsertsAroundPositions) {
  CStringList l;
  l.AddTail("b");
  l.AddHead("a");
  const POSITION c = l.AddTail("c");
  l.InsertBefore(c, "b2");
  l.InsertAfter(c, "d");
  l.InsertBefore(nullptr, "head");
  l.InsertAfter(nullptr, "tail");
  EXPECT_EQ(texts(l), (std::vector<std::string>{"head", "a", "b", "b2", "c", "d", "tail"}));
  std::vector<std::string> back;
  for (POSITION p = l.GetTailPosition(); p;) back.push_back(l.GetPrev(p).str());
  EXPECT_EQ(back, (std::vector<std::string>{"tail", "d", "c", "b2", "b", "a", "head"}));
  EXPECT_EQ(l.GetCount(), 7);
  EXPECT_EQ(l.GetHead().str(), "head");
  EXPECT_EQ(l.GetTail().str(), "tail");
}

TEST(CStringList, FindsRemovesAndCopiesItself) {
  CStringList l;
  for (const char* s : {"x", "y", "x", "z"}) l.AddTail(s);
  const POSITION first = l.Find("x");
  ASSERT_NE(first, nullptr);
  const POSITION second = l.Find("x", first);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(l.Find("x", second), nullptr);
  EXPECT_EQ(l.FindIndex(3), l.GetTailPosition());
  EXPECT_EQ(l.FindIndex(4), nullptr);
  l.SetAt(second, "w");
  l.RemoveAt(first);
  EXPECT_EQ(l.RemoveHead().str(), "y");
  EXPECT_EQ(l.RemoveTail().str(), "z");
  l.AddTail(&l);
  l.AddHead(&l);
  EXPECT_EQ(texts(l), (std::vector<std::string>{"w", "w", "w", "w"}));
  l.RemoveAll();
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_THROW(l.GetHead(), std::out_of_range);
  EXPECT_THROW(l.RemoveTail(), std::out_of_range);
  POSITION none = nullptr;
  EXPECT_THROW(l.GetNext(none), std::out_of_range);
}

TEST(CStringList, RemovingTheElementJustWalkedKeepsTheWalk) {
  CStringList l;
  for (const char* s : {"keep1", "drop", "keep2", "drop"}) l.AddTail(s);
  for (POSITION p = l.GetHeadPosition(); p;) {
    const POSITION here = p;
    if (l.GetNext(p) == "drop") l.RemoveAt(here);
  }
  EXPECT_EQ(texts(l), (std::vector<std::string>{"keep1", "keep2"}));
}

}  // namespace
