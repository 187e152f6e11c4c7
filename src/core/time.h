#pragma once

#include <cstdint>

// The frame clock and the real-time clock of this run, in seconds. Whoever runs the frames advances them.
class Time {
 public:
  // The length of this frame.
  static float Delta() { return delta_; }
  // Frame time since the run began.
  static double Now() { return now_; }
  // Real time since the last frame and since the run began. Both include time spent in the background.
  static double RealDelta() { return realDelta_; }
  static double Real() { return real_; }
  static std::int64_t Frame() { return frame_; }

  // Real time passes at once; the next frame sees the sum as its `RealDelta`.
  static void PassRealTime(double seconds) { real_ += seconds; }

  static void BeginFrame(float delta) {
    delta_ = delta;
    now_ += delta;
    realDelta_ = real_ - realAtFrame_;
    realAtFrame_ = real_;
    ++frame_;
  }

  static void Reset() {
    delta_ = 0;
    now_ = real_ = realDelta_ = realAtFrame_ = 0;
    frame_ = 0;
  }

 private:
  static inline float delta_ = 0;
  static inline double now_ = 0;
  static inline double real_ = 0;
  static inline double realDelta_ = 0;
  static inline double realAtFrame_ = 0;
  static inline std::int64_t frame_ = 0;
};
