#include "host/mfc/datetime.h"

#include <cmath>
#include <string>

namespace host {

namespace {
std::optional<std::time_t>& fixedClock() {
  static std::optional<std::time_t> fixed;
  return fixed;
}
}  // namespace

void setClockForTesting(std::optional<std::time_t> fixed) { fixedClock() = fixed; }

std::time_t currentTime() { return fixedClock() ? *fixedClock() : std::time(nullptr); }

}  // namespace host

namespace {

constexpr int kSecondsPerDay = 86400;

// strftime into a buffer that grows until the text fits; an empty result is taken as final once
// the buffer is far larger than the format could need for it.
CString formatTm(const char* format, const std::tm& tm) {
  if (!format || !*format) return CString();
  const std::size_t limit = 64 + 256 * std::char_traits<char>::length(format);
  for (std::size_t size = 128;; size *= 2) {
    std::string buffer(size, '\0');
    const std::size_t n = std::strftime(buffer.data(), buffer.size(), format, &tm);
    if (n > 0 || size >= limit) return CString(buffer.data(), static_cast<int>(n));
  }
}

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar, and back. Years are
// counted from 1 March, so that the leap day ends the year, in eras of 400 years.
long long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097LL + doe - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = static_cast<int>(z - era * 146097);
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

const long long kOleEpoch = daysFromCivil(1899, 12, 30);

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() { return CTime(host::currentTime()); }

std::tm CTime::local() const {
  std::tm tm{};
  if (!localtime_r(&m_time, &tm)) tm = std::tm{};
  return tm;
}

CString CTime::Format(const char* format) const { return formatTm(format, local()); }

CString CTime::FormatGmt(const char* format) const {
  std::tm tm{};
  if (!gmtime_r(&m_time, &tm)) tm = std::tm{};
  return formatTm(format, tm);
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                  day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                  minute <= 59 && second >= 0 && second <= 59;
  if (!ok) {
    m_status = invalid;
    return;
  }
  const long long days = daysFromCivil(year, month, day) - kOleEpoch;
  const double time = (hour * 3600 + minute * 60 + second) / double(kSecondsPerDay);
  // Before the epoch the whole part counts back and the fraction still counts forward.
  m_dt = days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
}

COleDateTime COleDateTime::GetCurrentTime() {
  const CTime now = CTime::GetCurrentTime();
  return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(),
                      now.GetSecond());
}

bool COleDateTime::usable() const {
  return m_status == valid && std::isfinite(m_dt) && std::fabs(m_dt) < 3e6;
}

std::tm COleDateTime::parts() const {
  std::tm tm{};
  if (!usable()) {
    // Every getter of an unusable value answers -1, as the class library does.
    tm.tm_year = -1 - 1900;
    tm.tm_mon = tm.tm_wday = tm.tm_yday = -2;
    tm.tm_mday = tm.tm_hour = tm.tm_min = tm.tm_sec = -1;
    return tm;
  }
  const double whole = std::trunc(m_dt);
  long long seconds = std::llround(std::fabs(m_dt - whole) * kSecondsPerDay);
  long long day = kOleEpoch + static_cast<long long>(whole);
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    ++day;
  }
  int y = 0, m = 0, d = 0;
  civilFromDays(day, y, m, d);
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = static_cast<int>(seconds / 3600);
  tm.tm_min = static_cast<int>(seconds / 60 % 60);
  tm.tm_sec = static_cast<int>(seconds % 60);
  tm.tm_wday = static_cast<int>(((day % 7) + 11) % 7);  // 1 January 1970 was a Thursday
  tm.tm_yday = static_cast<int>(day - daysFromCivil(y, 1, 1));
  tm.tm_isdst = -1;
  return tm;
}

CString COleDateTime::Format(const char* format) const {
  return usable() ? formatTm(format, parts()) : CString();
}
