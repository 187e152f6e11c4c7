#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;
inline constexpr int kOctave = 12;  // semitones
inline constexpr float kSilenceDb = -60;

// One channel of sound; full scale is -1..1.
using Samples = std::vector<float>;
// One channel for mono, left and right for stereo.
using Channels = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

inline float DbToGain(float decibels) { return std::pow(10.f, decibels / 20); }
inline float GainToDb(float gain) { return 20 * std::log10(gain); }

// Adds `source` from sample `offset` on, lengthening `target` as needed.
inline void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
  if (target.size() < offset + source.size()) target.resize(offset + source.size());
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

inline void Amplify(Samples& samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

}  // namespace sound
