#include "host/acarray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> contents(const AcArray<int>& a) {
  return std::vector<int>(a.asArrayPtr(), a.asArrayPtr() + a.length());
}

AcArray<int> arrayOf(std::initializer_list<int> values) {
  AcArray<int> a;
  for (int v : values) a.append(v);
  return a;
}
}  // namespace

TEST(AcArray, AppendGrowsByGrowLengthAndReturnsIndex) {
  AcArray<int> a(0, 3);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.physicalLength(), 0);
  const int expectedPhysical[] = {3, 3, 3, 6, 6, 6, 9};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(a.append(i * 10), i);
    EXPECT_EQ(a.logicalLength(), i + 1);
    EXPECT_EQ(a.physicalLength(), expectedPhysical[i]) << "after append " << i;
  }
  EXPECT_EQ(contents(a), (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
}

TEST(AcArray, LargeArraysGrowByHalfTheirSize) {
  AcArray<int> a(100, 8);
  for (int i = 0; i < 101; ++i) a.append(i);
  EXPECT_EQ(a.physicalLength(), 150);
  for (int i = 0; i < 101; ++i) ASSERT_EQ(a[i], i);
}

TEST(AcArray, LogicalAndPhysicalLengths) {
  AcArray<int> a = arrayOf({1, 2, 3, 4});
  a.setLogicalLength(6);
  EXPECT_EQ(contents(a), (std::vector<int>{1, 2, 3, 4, 0, 0}));
  a.setLogicalLength(2);
  EXPECT_EQ(contents(a), (std::vector<int>{1, 2}));
  // Growing again shows fresh values, not the old ones.
  a.setLogicalLength(3);
  EXPECT_EQ(a[2], 0);
  a.setPhysicalLength(1);
  EXPECT_EQ(a.physicalLength(), 1);
  EXPECT_EQ(contents(a), (std::vector<int>{1}));
  a.setPhysicalLength(0);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.asArrayPtr(), nullptr);
}

struct EditCase {
  const char* name;
  void (*edit)(AcArray<int>&);
  std::vector<int> expected;
};

TEST(AcArray, InsertAndRemove) {
  const EditCase cases[] = {
      {"insert at front", [](AcArray<int>& a) { a.insertAt(0, 9); }, {9, 1, 2, 3, 4}},
      {"insert in middle", [](AcArray<int>& a) { a.insertAt(2, 9); }, {1, 2, 9, 3, 4}},
      {"insert at end", [](AcArray<int>& a) { a.insertAt(4, 9); }, {1, 2, 3, 4, 9}},
      {"remove at", [](AcArray<int>& a) { a.removeAt(1); }, {1, 3, 4}},
      {"remove first", [](AcArray<int>& a) { a.removeFirst(); }, {2, 3, 4}},
      {"remove last", [](AcArray<int>& a) { a.removeLast(); }, {1, 2, 3}},
      {"remove value", [](AcArray<int>& a) { EXPECT_TRUE(a.remove(3)); }, {1, 2, 4}},
      {"remove missing value", [](AcArray<int>& a) { EXPECT_FALSE(a.remove(7)); }, {1, 2, 3, 4}},
      {"remove all", [](AcArray<int>& a) { a.removeAll(); }, {}},
      {"set all", [](AcArray<int>& a) { a.setAll(5); }, {5, 5, 5, 5}},
      {"reverse", [](AcArray<int>& a) { a.reverse(); }, {4, 3, 2, 1}},
      {"swap", [](AcArray<int>& a) { a.swap(0, 3); }, {4, 2, 3, 1}},
      {"append array", [](AcArray<int>& a) { a.append(arrayOf({7, 8})); }, {1, 2, 3, 4, 7, 8}},
      {"append itself", [](AcArray<int>& a) { a.append(a); }, {1, 2, 3, 4, 1, 2, 3, 4}},
      {"append own element", [](AcArray<int>& a) { a.append(a[0]); }, {1, 2, 3, 4, 1}},
  };
  for (const EditCase& c : cases) {
    AcArray<int> a(4, 1);  // full, so every addition reallocates
    for (int v : {1, 2, 3, 4}) a.append(v);
    c.edit(a);
    EXPECT_EQ(contents(a), c.expected) << c.name;
  }
}

TEST(AcArray, RemovingEveryElementOneByOneMatchesAVector) {
  AcArray<int> a;
  std::vector<int> model;
  for (int i = 0; i < 20; ++i) {
    a.append(i);
    model.push_back(i);
  }
  // Remove from varying places, checking against the model each time.
  for (int step = 0; !model.empty(); ++step) {
    const int index = (step * 7) % static_cast<int>(model.size());
    a.removeAt(index);
    model.erase(model.begin() + index);
    ASSERT_EQ(contents(a), model) << "step " << step;
  }
}

TEST(AcArray, FindAndContains) {
  const AcArray<int> a = arrayOf({5, 6, 5, 7});
  int at = -1;
  EXPECT_TRUE(a.find(5, at));
  EXPECT_EQ(at, 0);
  EXPECT_TRUE(a.find(5, at, 1));
  EXPECT_EQ(at, 2);
  at = 42;
  EXPECT_FALSE(a.find(9, at));
  EXPECT_EQ(at, 42) << "a failed find leaves the index alone";
  EXPECT_EQ(a.find(7), 3);
  EXPECT_EQ(a.find(9), -1);
  EXPECT_TRUE(a.contains(6));
  EXPECT_FALSE(a.contains(6, 2));
  EXPECT_EQ(a.first(), 5);
  EXPECT_EQ(a.last(), 7);
}

TEST(AcArray, CopiesAreIndependentAndCompareByContents) {
  AcArray<int> a = arrayOf({1, 2, 3});
  AcArray<int> b(a);
  EXPECT_TRUE(a == b);
  b[1] = 20;
  EXPECT_EQ(a[1], 2);
  EXPECT_TRUE(a != b);
  AcArray<int> c(50, 2);
  c = a;
  EXPECT_TRUE(c == a);
  // Physical length and stale slots take no part in equality.
  AcArray<int> d = arrayOf({1, 2, 3, 4});
  d.setLogicalLength(3);
  EXPECT_TRUE(d == a);
  AcArray<int> moved(std::move(d));
  EXPECT_TRUE(moved == a);
}

TEST(AcArray, HoldsGeometryAndBooleans) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(1, 2, 3));
  points.append(AcGePoint3d(4, 5, 6));
  EXPECT_TRUE(points.contains(AcGePoint3d(4, 5, 6)));
  EXPECT_EQ(points.find(AcGePoint3d(1, 2, 3)), 0);
  AcArray<bool> flags;
  flags.append(true);
  flags.append(false);
  ASSERT_NE(flags.asArrayPtr(), nullptr);
  EXPECT_TRUE(flags.asArrayPtr()[0]);
  EXPECT_FALSE(flags.asArrayPtr()[1]);
  AcDbVoidPtrArray pointers;
  int target = 0;
  pointers.append(&target);
  EXPECT_EQ(pointers[0], &target);
}

using AcArrayDeathTest = ::testing::Test;

TEST_F(AcArrayDeathTest, BadIndexAbortsWithMessage) {
  AcArray<int> a = arrayOf({1, 2, 3});
  EXPECT_DEATH(a[3], "operator\\[\\]: index 3 out of range \\(logical length 3\\)");
  EXPECT_DEATH(a.at(-1), "at: index -1 out of range");
  EXPECT_DEATH(a.insertAt(5, 0), "insertAt: index 5");
  EXPECT_DEATH(a.removeAt(3), "removeAt: index 3");
  EXPECT_DEATH(a.swap(0, 7), "swap: index 7");
  AcArray<int> empty;
  EXPECT_DEATH(empty.first(), "first: index 0 out of range \\(logical length 0\\)");
  EXPECT_DEATH(empty.removeLast(), "removeLast: index -1");
}
