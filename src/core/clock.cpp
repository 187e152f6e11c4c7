/*
 * Supplies the current UTC time, real or simulated, and the local offset from the process's time
 * zone.
 */
#include "core/clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

const Clock& Clock::Current() {
  if (!Instance) throw std::logic_error("The date was asked for before a clock was created");
  return *Instance;
}

// In Tokyo tm_gmtoff is 32400, giving 9 hours. A moment that cannot be converted gives an offset
// of zero.
TimeSpan Clock::OffsetAt(DateTime utc) const {
  const std::time_t moment = utc.ToUnixMilliseconds() / 1000;
  std::tm local{};
  return localtime_r(&moment, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

SimulatedClock::SimulatedClock(DateTime utc, const std::string& zone) : start_(utc) {
  // The C library would silently take an unknown zone for UTC.
  if (!std::filesystem::is_regular_file("/usr/share/zoneinfo/" + zone)) {
    throw std::invalid_argument("There is no time zone named " + zone);
  }
  setenv("TZ", zone.c_str(), 1);
  // localtime_r need not reread TZ by itself, so OffsetAt could otherwise keep using the former
  // zone.
  tzset();
}
