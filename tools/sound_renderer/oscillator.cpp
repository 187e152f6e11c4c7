/*
 * Produces a voice's raw wave sample by sample. The frequency is passed in on every call, so the
 * pitch can glide: the phase adds up small steps instead of being computed from the time, which
 * avoids jumps. Noise ignores the pitch, and the string turns it into a distance to read back in
 * its delay line.
 */
#include "oscillator.h"

#include <algorithm>
#include <numeric>

namespace sound {
namespace {

constexpr std::size_t kStringLineLength = 4096;  // holds one period of the lowest pitch
constexpr float kPickSoftness = 0.5f;

// The correction that rounds off a jump at phase 0, which would otherwise alias.
float JumpCorrection(float phase, float step) {
  // With a step of 0.1, phase 0.95 gives 0.25 and phase 0.05 gives -0.25, which pulls the saw from
  // 0.9 to 0.65 and from -0.9 to -0.65.
  if (phase < step) {
    const float after = 1 - phase / step;
    return -after * after;
  }
  if (phase > 1 - step) {
    const float before = 1 + (phase - 1) / step;
    return before * before;
  }
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - JumpCorrection(phase, step); }

// Rounding down keeps a phase that runs backwards in range: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }

float StringPeriod(float frequency) {
  // The upper limit keeps the furthest tap, two samples beyond the whole delay, inside the line;
  // the lower one keeps taps on samples already written.
  return std::clamp(kSampleRate / std::abs(frequency), 2.f, kStringLineLength - 3.f);
}

}  // namespace

float Noise::Next() { return 2 * static_cast<float>(engine_()) / static_cast<float>(std::minstd_rand::max()) - 1; }

PluckedString::PluckedString(float frequency, Noise& noise) : line_(kStringLineLength) {
  Samples burst(static_cast<std::size_t>(StringPeriod(frequency)));
  float previous = 0;
  for (float& sample : burst) previous = sample = std::lerp(noise.Next(), previous, kPickSoftness);
  // An offset would circle for ever.
  const float offset = std::reduce(burst.begin(), burst.end()) / static_cast<float>(burst.size());
  for (const float sample : burst) line_[position_++] = 2 * (sample - offset);
}

float PluckedString::Next(float frequency) {
  // Averaging two neighbours is what dulls the tone, and it delays by half a sample itself.
  const float delay = StringPeriod(frequency) - 0.5f;
  const auto whole = static_cast<std::size_t>(delay);
  const float sample =
      std::lerp(Tap(whole) + Tap(whole + 1), Tap(whole + 1) + Tap(whole + 2), delay - static_cast<float>(whole)) / 2;
  line_[position_++ % kStringLineLength] = sample;
  return sample;
}

float PluckedString::Tap(std::size_t delay) const {
  // Adding the length first keeps the unsigned difference from dropping below zero early on.
  return line_[(position_ + kStringLineLength - delay) % kStringLineLength];
}

Oscillator::Oscillator(Wave wave, float frequency, float phase)
    : wave_(wave), phase_(phase), noise_(static_cast<unsigned>(frequency * 1000)), string_(frequency, noise_) {}

float Oscillator::Next(float frequency) {
  const float step = frequency / kSampleRate;
  phase_ = Wrap(phase_ + step);
  switch (wave_) {
    case Wave::Sine: return std::sin(kTau * phase_);
    case Wave::Triangle: return 4 * std::abs(phase_ - 0.5f) - 1;
    case Wave::Saw: return Saw(phase_, std::abs(step));
    // The ramps of two saws half a cycle apart cancel out, leaving -1 in the first half and 1 in
    // the second.
    case Wave::Square: return Saw(phase_, std::abs(step)) - Saw(Wrap(phase_ + 0.5f), std::abs(step));
    case Wave::Noise: return noise_.Next();
    case Wave::String: return string_.Next(frequency);
  }
  return 0;
}

}  // namespace sound
