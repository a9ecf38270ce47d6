#pragma once
// Dates and times of the class library, in local time. "Now" comes from the host clock, which a
// test can fix.
#include <compare>
#include <ctime>
#include <optional>

#include "host/mfc/cstring.h"

namespace host {
// The current time: the fixed one when set, else the system's. Pass nullopt to unfix it.
void setClockForTesting(std::optional<std::time_t> fixed);
std::time_t currentTime();
}  // namespace host

// A moment, in whole seconds.
class CTime {
 public:
  CTime() = default;
  CTime(std::time_t t) : m_time(t) {}
  // Local date and time; dst -1 lets the C library decide whether summer time applies.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  static CTime GetCurrentTime();

  std::time_t GetTime() const { return m_time; }
  int GetYear() const { return local().tm_year + 1900; }
  int GetMonth() const { return local().tm_mon + 1; }  // 1-12
  int GetDay() const { return local().tm_mday; }       // 1-31
  int GetHour() const { return local().tm_hour; }
  int GetMinute() const { return local().tm_min; }
  int GetSecond() const { return local().tm_sec; }
  int GetDayOfWeek() const { return local().tm_wday + 1; }  // 1 = Sunday

  // strftime conversions over local time; the result may be of any length.
  CString Format(const char* format) const;
  CString FormatGmt(const char* format) const;

  friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }
  friend auto operator<=>(const CTime& a, const CTime& b) { return a.m_time <=> b.m_time; }

 private:
  std::tm local() const;

  std::time_t m_time = 0;
};

using DATE = double;

// A local date and time as days since 30 December 1899, the day's time as the fraction.
class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;
  COleDateTime(DATE d) : m_dt(d) {}
  // Values out of range (year 100-9999, a day the month has, 0-23, 0-59, 0-59) leave the
  // value invalid.
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  static COleDateTime GetCurrentTime();

  // The getters of an invalid value answer -1.
  DateTimeStatus GetStatus() const { return m_status; }
  operator DATE() const { return m_dt; }
  int GetYear() const { return parts().tm_year + 1900; }
  int GetMonth() const { return parts().tm_mon + 1; }
  int GetDay() const { return parts().tm_mday; }
  int GetHour() const { return parts().tm_hour; }
  int GetMinute() const { return parts().tm_min; }
  int GetSecond() const { return parts().tm_sec; }
  int GetDayOfWeek() const { return parts().tm_wday + 1; }  // 1 = Sunday
  int GetDayOfYear() const { return parts().tm_yday + 1; }  // 1 = 1 January

  CString Format(const char* format) const;  // empty for an invalid value

 private:
  bool usable() const;
  std::tm parts() const;

  DATE m_dt = 0;
  DateTimeStatus m_status = valid;
};
