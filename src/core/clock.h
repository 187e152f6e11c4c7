#pragma once

#include <string>

#include "core/date_time.h"
#include "core/single.h"

// The calendar that `DateTime::UtcNow` and `DateTime::Now` read. Whoever runs the application creates one first.
class Clock : public Single<Clock> {
 public:
  // Throws when there is none.
  static const Clock& Current();

  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  // How far local time is ahead of UTC at that moment.
  virtual TimeSpan OffsetAt(DateTime utc) const;
};

// The device's own clock and time zone.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
};

// A clock that moves only when told to.
class SimulatedClock final : public Clock {
 public:
  // `zone` is a name such as "Asia/Tokyo"; an unknown one throws. It becomes the zone of the whole process.
  explicit SimulatedClock(DateTime utc, const std::string& zone = "UTC");

  DateTime UtcNow() const override { return start_.AddSeconds(secondsPassed_); }
  // Backwards too.
  void Advance(double seconds) { secondsPassed_ += seconds; }

 private:
  DateTime start_;
  double secondsPassed_ = 0;
};
