#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  // Components, as on a clock face: 90 minutes are 1 hour and 30 minutes.
  int days() const { return static_cast<int>(ticks / TicksPerDay); }
  int hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  int minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

  double totalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  double totalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind : uint8_t { Unspecified, Utc, Local, LocalRepeatedHour };

/// A calendar moment from year 1 to 9999, in ticks of 100 ns. Comparison and subtraction ignore the
/// kind; arithmetic stops at the two ends of the range.
class DateTime {
public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  DateTime() = default;
  /// Throws std::out_of_range for a date that the calendar lacks.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateKind kind = DateKind::Unspecified);

  static DateTime FromTicks(int64_t ticks, DateKind kind = DateKind::Unspecified);
  static DateTime Max() { return FromTicks(MaxTicks); }
  /// "2026-12-26", "2026/12/26 9:30", or ISO 8601. With a zone the result is in UTC.
  static std::optional<DateTime> Parse(std::string_view text);
  static bool IsValid(int year, int month, int day);
  static int DaysInMonth(int year, int month);

  int64_t ticks() const { return _ticks; }
  DateKind kind() const { return _kind; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  /// 0 is Sunday.
  int dayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
  DateTime date() const { return *this - timeOfDay(); }
  TimeSpan timeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
  double unixSeconds() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// An unspecified kind counts as the opposite one.
  DateTime ToLocalTime() const;

  /// Fills in yyyy, MM, M, dd, d, HH, H, mm and ss.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;
  std::string ToIso() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
  int64_t _ticks = 0;
  DateKind _kind = DateKind::Unspecified;
};

/// The device's clock and time zone, or a virtual pair that moves only when told to.
class Clock {
public:
  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  /// Seconds on a clock that never goes back and keeps running in the background.
  static double MonotonicSeconds();
  /// Local time less UTC at that moment.
  static TimeSpan ZoneOffset(DateTime utc);

  static void UseVirtual(DateTime utc, TimeSpan zoneOffset = {});
  static void UseSystem();
  static bool isVirtual();
  /// Moves the virtual clock; the system's ignores it.
  static void Advance(TimeSpan span);
};
