#pragma once

#include "samples.h"

namespace sound {

// Keeps dying feedback out of the denormal range, where arithmetic is very slow.
inline constexpr float kDenormalGuard = 1e-18f;

enum class FilterType { Low, Band, High };

// A resonant two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  explicit Filter(FilterType type, float resonance = kFlatResonance);
  void SetCutoff(float frequency);

  float Process(float input) {
    const float high = (input + kDenormalGuard - (damping_ + slope_) * bandState_ - lowState_) * scale_;
    const float band = slope_ * high + bandState_;
    const float low = slope_ * band + lowState_;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    if (type_ == FilterType::Low) return low;
    return type_ == FilterType::Band ? band * damping_ : high;
  }

  static constexpr float kFlatResonance = 0.707f;

 private:
  FilterType type_;
  float damping_;
  float slope_ = 0;
  float scale_ = 0;
  float bandState_ = 0;
  float lowState_ = 0;
};

// `dry` with its repeats, each `delay` seconds after the last and `feedback` times as strong.
Samples WithEcho(const Samples& dry, float delay, float feedback);

// What a hall returns of `dry`, dying away in `seconds`. Halls of slightly different `size` (about
// 1) sound unrelated, which makes a stereo pair.
Samples Reverberation(const Samples& dry, float seconds, float size = 1);

}  // namespace sound
