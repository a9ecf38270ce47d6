#include <gtest/gtest.h>

#include "host/io/dxf_tags.h"

using host::dxf::groupValueType;
using host::dxf::ValueType;

TEST(GroupValueType, FollowsTheReferenceRanges) {
  struct Case {
    int first;
    int last;
    ValueType type;
  };
  const Case ranges[] = {
      {0, 9, ValueType::String},      {10, 59, ValueType::Double},    {60, 79, ValueType::Int16},
      {90, 99, ValueType::Int32},     {100, 102, ValueType::String},  {105, 105, ValueType::Handle},
      {110, 149, ValueType::Double},  {160, 169, ValueType::Int64},   {170, 179, ValueType::Int16},
      {210, 239, ValueType::Double},  {270, 289, ValueType::Int16},   {290, 299, ValueType::Bool},
      {300, 309, ValueType::String},  {310, 319, ValueType::Binary},  {320, 369, ValueType::Handle},
      {370, 389, ValueType::Int16},   {390, 399, ValueType::Handle},  {400, 409, ValueType::Int16},
      {410, 419, ValueType::String},  {420, 429, ValueType::Int32},   {430, 439, ValueType::String},
      {440, 459, ValueType::Int32},   {460, 469, ValueType::Double},  {470, 479, ValueType::String},
      {480, 481, ValueType::Handle},  {999, 999, ValueType::Comment}, {1000, 1003, ValueType::String},
      {1004, 1004, ValueType::Binary}, {1005, 1009, ValueType::String},
      {1010, 1059, ValueType::Double}, {1060, 1070, ValueType::Int16},
      {1071, 1071, ValueType::Int32},
  };
  // Every code from -10 to 1100 is either inside exactly the range listed or has no type.
  for (int code = -10; code <= 1100; ++code) {
    ValueType want = ValueType::Unknown;
    for (const Case& r : ranges) {
      if (code >= r.first && code <= r.last) want = r.type;
    }
    EXPECT_EQ(groupValueType(code), want) << "group code " << code;
  }
}

TEST(GroupValueType, GapsHaveNoType) {
  for (int code : {-1, 80, 89, 103, 104, 106, 109, 150, 159, 180, 209, 240, 269, 482, 998, 1072,
                   32767}) {
    EXPECT_EQ(groupValueType(code), ValueType::Unknown) << code;
  }
  EXPECT_STREQ(host::dxf::valueTypeName(groupValueType(40)), "real");
  EXPECT_STREQ(host::dxf::valueTypeName(groupValueType(80)), "unknown");
}
