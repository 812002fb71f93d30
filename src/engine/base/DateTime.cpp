/*
 * Implements calendar dates as a count of ticks from the start of year 1, with their parsing and
 * printing, and the clock that supplies the present. Calendar fields are worked out from the ticks
 * on demand through std::chrono, whose days count from 1970, so conversions shift by UnixEpochDay.
 * FromTicks clamps to the supported range, and sums go through it. The Clock functions share one
 * virtual clock, which replaces the system's time and zone while it is on.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr int64_t UnixEpochDay = 719'162;
constexpr int64_t UnixEpochTicks = UnixEpochDay * TimeSpan::TicksPerDay;

std::chrono::year_month_day CalendarDay(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - UnixEpochDay));
}

/// Reads a date text from left to right.
struct Scanner {
  std::string_view rest;
  bool failed = false;

  // Consumes one character if it is among `anyOf`; at the end of the text it returns false.
  bool Skip(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest.front()) == anyOf.npos) return false;
    rest.remove_prefix(1);
    return true;
  }

  int Number(unsigned limit) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A failure sticks: later numbers read as 0, and Parse needs to look at the flag only once, at
    // the end. Signs and leading spaces fail too, since from_chars takes neither for an unsigned
    // value.
    failed |= error != std::errc() || value > limit;
    rest.remove_prefix(end - rest.data());
    return failed ? 0 : static_cast<int>(value);
  }

  TimeSpan Time() {
    int64_t ticks = Number(23) * TimeSpan::TicksPerHour;
    if (Skip(":")) ticks += Number(59) * TimeSpan::TicksPerMinute;
    if (Skip(":")) ticks += Number(59) * TimeSpan::TicksPerSecond;
    if (!Skip(".")) return {ticks};
    // The first digit is worth 1,000,000 ticks and the seventh 1; from the eighth on `unit` is 0,
    // so further digits are consumed but add nothing. ".25" gives 2,000,000 + 500,000 ticks.
    for (int64_t unit = TimeSpan::TicksPerSecond / 10; !rest.empty(); unit /= 10) {
      const int digit = rest.front() - '0';
      if (!Skip("0123456789")) break;
      ticks += digit * unit;
    }
    return {ticks};
  }

  // Tells "no zone given" (nullopt) from an offset of zero. Offsets need their colon: "+09:00" is
  // nine hours, while "+0900" reads as hour 900 and fails.
  std::optional<TimeSpan> Zone() {
    if (Skip("Z")) return TimeSpan{};
    if (Skip("+")) return Time();
    if (Skip("-")) return -Time();
    return std::nullopt;
  }
};

// The embedded service reads the virtual clock from its own thread.
struct {
  std::atomic<bool> isOn = false;
  std::atomic<int64_t> utcTicks = 0;
  // Feeds MonotonicSeconds, so it only grows; UseVirtual leaves it as it is.
  int64_t elapsedTicks = 0;
  TimeSpan zoneOffset;
} virtualClock;

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto Limit = static_cast<double>(DateTime::MaxTicks);
  // Clamped while still a double, because rounding a value beyond int64_t has no defined result.
  return {std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : _kind(kind) {
  if (!IsValid(year, month, day))
    throw std::out_of_range(fmt::format("no such date: {}-{}-{}", year, month, day));
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  _ticks = (date.time_since_epoch().count() + UnixEpochDay) * TimeSpan::TicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateKind kind) {
  DateTime result;
  result._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
  result._kind = kind;
  return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{text};
  const int year = scanner.Number(9999);
  // A missing part becomes 0, which IsValid rejects, so "2026-12" is no date.
  const int month = scanner.Skip("-/") ? scanner.Number(12) : 0;
  const int day = scanner.Skip("-/") ? scanner.Number(31) : 0;
  const TimeSpan time = scanner.Skip("T ") ? scanner.Time() : TimeSpan{};
  const std::optional<TimeSpan> zone = scanner.Zone();
  // Must come before the constructor below, which throws for a date that doesn't exist.
  if (scanner.failed || !scanner.rest.empty() || !IsValid(year, month, day)) return std::nullopt;
  const DateTime result = DateTime(year, month, day) + time;
  // Local time less its offset is UTC: "2026-12-26T09:30+09:00" becomes 00:30 UTC. Without a zone
  // the kind stays Unspecified.
  return zone ? FromTicks((result - *zone).ticks(), DateKind::Utc) : result;
}

bool DateTime::IsValid(int year, int month, int day) {
  // The month is tested before DaysInMonth is asked about it.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::year() const {
  return static_cast<int>(CalendarDay(_ticks).year());
}
int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}
int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}
double DateTime::unixSeconds() const {
  return TimeSpan{_ticks - UnixEpochTicks}.totalSeconds();
}

DateTime DateTime::ToLocalTime() const {
  // Relies on the order of DateKind, where both local kinds come last. Utc and Unspecified are
  // shifted alike.
  if (_kind >= DateKind::Local) return *this;
  return FromTicks(_ticks + Clock::ZoneOffset(*this).ticks, DateKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
  constexpr std::string_view Letters = "yMdHms";
  // In the same order as `Letters`, since one index serves both.
  const int values[] = {year(), month(), day(), hour(), minute(), second()};
  std::string text;
  while (!pattern.empty()) {
    // A run of one letter is a field, and its length the minimum width: in March "MM" gives "03"
    // and "M" gives "3". Other characters, such as the T in ToIso, are copied.
    const size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    const size_t field = Letters.find(pattern.front());
    text += field == Letters.npos ? std::string(pattern.substr(0, run))
                                  : fmt::format("{:0{}}", values[field], run);
    pattern.remove_prefix(run);
  }
  return text;
}

std::string DateTime::ToIso() const {
  return ToString("yyyy-MM-ddTHH:mm:ss") + (_kind == DateKind::Utc ? "Z" : "");
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Limiting the span first keeps the sum within int64_t; FromTicks then stops it at either end of
  // the range.
  return FromTicks(_ticks + std::clamp(span.ticks, -MaxTicks, MaxTicks), _kind);
}

DateTime Clock::UtcNow() {
  if (virtualClock.isOn) return DateTime::FromTicks(virtualClock.utcTicks, DateKind::Utc);
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromTicks(UnixEpochTicks + sinceEpoch.count() / 100, DateKind::Utc);
}

double Clock::MonotonicSeconds() {
  if (virtualClock.isOn) return TimeSpan{virtualClock.elapsedTicks}.totalSeconds();
  timespec now{};
  // On Linux this clock also counts time spent suspended, which CLOCK_MONOTONIC leaves out.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TimeSpan Clock::ZoneOffset(DateTime utc) {
  if (virtualClock.isOn) return virtualClock.zoneOffset;
  const auto moment = static_cast<time_t>(utc.unixSeconds());
  tm local{};
  // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment. If the
  // conversion fails, the offset is zero.
  return localtime_r(&moment, &local) ? TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond} : TimeSpan{};
}

void Clock::UseVirtual(DateTime utc, TimeSpan zoneOffset) {
  virtualClock.utcTicks = utc.ticks();
  virtualClock.zoneOffset = zoneOffset;
  // Switched on last, so that a thread that sees the clock turn on finds its time already set.
  virtualClock.isOn = true;
}

void Clock::UseSystem() {
  virtualClock.isOn = false;
}
bool Clock::isVirtual() {
  return virtualClock.isOn;
}

void Clock::Advance(TimeSpan span) {
  virtualClock.utcTicks += span.ticks;
  // A negative span sets the date back, but not the elapsed time, which must never decrease.
  virtualClock.elapsedTicks += std::max<int64_t>(span.ticks, 0);
}
