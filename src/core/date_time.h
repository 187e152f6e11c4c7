#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, to the millisecond.
struct TimeSpan {
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
  TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
  auto operator<=>(const TimeSpan&) const = default;

  std::int64_t milliseconds = 0;
};

// A date and a time of day in the years 1 to 9999; arithmetic stops at both ends. It carries no time zone: whoever
// holds one knows whether it is UTC or local. The default is the earliest date.
class DateTime {
 public:
  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  // What the run's `Clock` says.
  static DateTime UtcNow();
  static DateTime Now();

  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  // Nothing when the calendar has no such moment.
  static std::optional<DateTime> From(const Fields& fields);
  // Reads "MM/dd/yyyy HH:mm:ss" or "yyyy-MM-ddTHH:mm:ss"; the time, or its seconds, may be left out.
  static std::optional<DateTime> Parse(std::string_view text);

  // "MM/dd/yyyy HH:mm:ss"
  std::string ToString() const;
  std::int64_t ToUnixMilliseconds() const;
  Fields ToFields() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  // The midnight at which this day began.
  DateTime Date() const;

  DateTime UtcToLocal() const;
  DateTime LocalToUtc() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
  TimeSpan operator-(DateTime other) const { return {milliseconds_ - other.milliseconds_}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t milliseconds_ = 0;  // Since the first midnight of year 1.
};
