// CTime and COleDateTime: "now" from the host clock, the date parts, strftime formatting and the
// day numbers of the OLE date.
#include <gtest/gtest.h>

#include <string>

#include "host/mfc/datetime.h"

namespace {

class HostClock : public ::testing::Test {
 protected:
  void TearDown() override { host::setClockForTesting(std::nullopt); }
};

TEST_F(HostClock, FixedClockGivesToday) {
  const CTime fixed(2024, 3, 5, 14, 7, 9);
  host::setClockForTesting(fixed.GetTime());
  const CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(now, fixed);
  EXPECT_EQ(now.GetYear(), 2024);
  EXPECT_EQ(now.GetMonth(), 3);
  EXPECT_EQ(now.GetDay(), 5);
  EXPECT_EQ(now.GetHour(), 14);
  EXPECT_EQ(now.GetMinute(), 7);
  EXPECT_EQ(now.GetSecond(), 9);
  EXPECT_EQ(now.GetDayOfWeek(), 3);  // a Tuesday

  const COleDateTime ole = COleDateTime::GetCurrentTime();
  EXPECT_EQ(ole.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(ole.GetYear(), 2024);
  EXPECT_EQ(ole.GetMonth(), 3);
  EXPECT_EQ(ole.GetDay(), 5);
  EXPECT_EQ(ole.GetHour(), 14);
  EXPECT_EQ(ole.GetMinute(), 7);
  EXPECT_EQ(ole.GetSecond(), 9);
  EXPECT_EQ(ole.GetDayOfWeek(), 3);
  EXPECT_EQ(ole.GetDayOfYear(), 31 + 29 + 5);
}

TEST_F(HostClock, UnfixedClockFollowsTheSystem) {
  host::setClockForTesting(0);
  host::setClockForTesting(std::nullopt);
  EXPECT_GT(CTime::GetCurrentTime().GetYear(), 2020);
}

TEST(CTime, FormatsWithStrftimeAtAnyLength) {
  const CTime t(2024, 3, 5, 14, 7, 9);
  EXPECT_EQ(t.Format("%Y.%m.%d %H:%M:%S").str(), "2024.03.05 14:07:09");
  EXPECT_EQ(t.Format("%Y年%m月%d日").str(), std::string("2024年03月05日"));
  EXPECT_EQ(t.Format("").str(), "");
  EXPECT_EQ(t.Format(nullptr).str(), "");
  std::string many;
  for (int i = 0; i < 200; ++i) many += "%Y";
  EXPECT_EQ(t.Format(many.c_str()).GetLength(), 800);
}

struct OleCase {
  int year, month, day, hour, minute;
  double date;
};
void PrintTo(const OleCase& c, std::ostream* os) { *os << c.date; }

class OleDate : public ::testing::TestWithParam<OleCase> {};

TEST_P(OleDate, DayNumberAndPartsAgree) {
  const OleCase& c = GetParam();
  const COleDateTime made(c.year, c.month, c.day, c.hour, c.minute, 0);
  EXPECT_DOUBLE_EQ(static_cast<DATE>(made), c.date);
  const COleDateTime read(c.date);
  EXPECT_EQ(read.GetYear(), c.year);
  EXPECT_EQ(read.GetMonth(), c.month);
  EXPECT_EQ(read.GetDay(), c.day);
  EXPECT_EQ(read.GetHour(), c.hour);
  EXPECT_EQ(read.GetMinute(), c.minute);
  EXPECT_EQ(read.GetSecond(), 0);
}

// Before 30 December 1899 the whole part counts back while the fraction still counts forward.
INSTANTIATE_TEST_SUITE_P(Documented, OleDate,
                         ::testing::Values(OleCase{1899, 12, 30, 0, 0, 0.0}, OleCase{1900, 1, 1, 0, 0, 2.0},
                                           OleCase{1900, 1, 4, 6, 0, 5.25}, OleCase{1900, 1, 4, 21, 0, 5.875},
                                           OleCase{1899, 12, 29, 0, 0, -1.0},
                                           OleCase{1899, 12, 18, 12, 0, -12.5},
                                           OleCase{1899, 12, 18, 21, 0, -12.875},
                                           OleCase{2000, 2, 29, 23, 59, 36585.0 + 1439.0 / 1440}),
                         [](const auto& info) { return "day" + std::to_string(info.index); });

TEST(COleDateTime, OutOfRangePartsMakeAnInvalidValue) {
  for (const COleDateTime& bad : {COleDateTime(2023, 2, 29, 0, 0, 0), COleDateTime(2024, 13, 1, 0, 0, 0),
                                  COleDateTime(2024, 1, 1, 24, 0, 0), COleDateTime(99, 1, 1, 0, 0, 0)}) {
    EXPECT_EQ(bad.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(bad.GetYear(), -1);
    EXPECT_EQ(bad.GetMonth(), -1);
    EXPECT_EQ(bad.GetDay(), -1);
    EXPECT_EQ(bad.GetDayOfWeek(), -1);
    EXPECT_EQ(bad.Format("%Y").str(), "");
  }
  EXPECT_EQ(COleDateTime(2024, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);
  EXPECT_EQ(COleDateTime(2024, 3, 5, 14, 7, 9).Format("%d.%m.%Y %H:%M:%S").str(), "05.03.2024 14:07:09");
}

}  // namespace
