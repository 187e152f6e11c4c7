/*
 * Keeps a moment as one count of milliseconds from the start of year 1 and converts it to and from
 * calendar fields, text and Unix time. Parse fills Fields and leaves the calendar check to From,
 * which goes on through FromUnixMilliseconds. Sums end in operator+, whose clamping holds the
 * count between 0 and kLatest. The current time and the local offsets come from the current Clock.
 */
#include "core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "core/clock.h"

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kUnixEpoch = 719'162 * kDay;
// The last millisecond of 9999-12-31: the years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t kLatest = 3'652'059 * kDay - 1;
constexpr int kLastYear = 9999;

// Takes numbers and separators off the front of a text.
struct Scanner {
  bool Number(int& number) {
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    rest.remove_prefix(end - rest.data());
    return error == std::errc();
  }
  bool Skip(char separator) {
    if (!rest.starts_with(separator)) return false;
    rest.remove_prefix(1);
    return true;
  }

  std::string_view rest;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  // Clamped before rounding, since llround has no defined result for a value beyond its range; 1.5
  // seconds gives 1500.
  return {std::llround(std::clamp<double>(seconds * 1000, -kLatest, kLatest))};
}

DateTime DateTime::UtcNow() { return Clock::Current().UtcNow(); }

DateTime DateTime::Now() { return UtcNow().UtcToLocal(); }

DateTime DateTime::Max() { return DateTime() + TimeSpan{kLatest}; }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  // Two sums, each clamped, so a huge argument cannot overflow as kUnixEpoch + milliseconds could.
  return DateTime() + TimeSpan{kUnixEpoch} + TimeSpan{milliseconds};
}

std::optional<DateTime> DateTime::From(const Fields& fields) {
  const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
  if (!within(fields.year, 1, kLastYear) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const auto date = chrono::year(fields.year) / fields.month / fields.day;
  // Catches days that a month lacks, such as 30 February, or 29 February 2023.
  if (!date.ok()) return std::nullopt;
  const auto moment = chrono::sys_days(date).time_since_epoch() + chrono::hours(fields.hour) +
                      chrono::minutes(fields.minute) + chrono::seconds(fields.second);
  return FromUnixMilliseconds(chrono::milliseconds(moment).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in{text};
  Fields at;
  const bool hasDate =
      text.find('/') != std::string_view::npos
          ? in.Number(at.month) && in.Skip('/') && in.Number(at.day) && in.Skip('/') && in.Number(at.year)
          : in.Number(at.year) && in.Skip('-') && in.Number(at.month) && in.Skip('-') && in.Number(at.day);
  if (!hasDate) return std::nullopt;
  // Once a separator is taken, hours and minutes must follow; "2024-01-05T10:30" leaves the
  // seconds at 0.
  if (in.Skip(' ') || in.Skip('T')) {
    if (!(in.Number(at.hour) && in.Skip(':') && in.Number(at.minute))) return std::nullopt;
    if (in.Skip(':') && !in.Number(at.second)) return std::nullopt;
  }
  // Leftover text, such as a zone suffix, refuses the whole.
  return in.rest.empty() ? From(at) : std::nullopt;
}

std::string DateTime::ToString() const {
  const Fields at = ToFields();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour, at.minute, at.second);
}

std::int64_t DateTime::ToUnixMilliseconds() const { return milliseconds_ - kUnixEpoch; }

DateTime::Fields DateTime::ToFields() const {
  // Midnight is divided, not the moment itself, because division truncates toward zero: noon on
  // 1969-12-31 is -43,200,000 ms and would give day 0, while its midnight gives -1.
  const chrono::year_month_day date(chrono::sys_days(chrono::days(Date().ToUnixMilliseconds() / kDay)));
  const int second = static_cast<int>(milliseconds_ % kDay / 1000);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = second / 3600,
          .minute = second / 60 % 60,
          .second = second % 60};
}

// Year 1 began on a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((milliseconds_ / kDay + 1) % 7); }

DateTime DateTime::Date() const { return *this - TimeSpan{milliseconds_ % kDay}; }

DateTime DateTime::UtcToLocal() const { return *this + Clock::Current().OffsetAt(*this); }

DateTime DateTime::LocalToUtc() const {
  // The offset is known by UTC moment, so a first guess at that moment comes first.
  const Clock& clock = Clock::Current();
  return *this - clock.OffsetAt(*this - clock.OffsetAt(*this));
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // The bounds are what is left to either end, so the addition cannot overflow: at 1000, a span of
  // -5000 becomes -1000 and the sum 0.
  sum.milliseconds_ = milliseconds_ + std::clamp(span.milliseconds, -milliseconds_, kLatest - milliseconds_);
  return sum;
}
