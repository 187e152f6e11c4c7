#include "filters.h"

#include <algorithm>
#include <array>

namespace sound {
namespace {

constexpr float kLowestCutoff = 20;
constexpr float kHighestCutoff = 18000;

// Seconds; no two share a rhythm, so that the reflections never pile up into a pitch.
constexpr std::array kReflectionDelays{0.0239f, 0.0283f, 0.0317f, 0.0359f, 0.0397f, 0.0431f, 0.0479f, 0.0541f};
constexpr std::array kDiffusionDelays{0.0113f, 0.0071f, 0.0037f, 0.0019f};
constexpr float kDiffusion = 0.6f;
constexpr float kWallDullness = 0.35f;
constexpr float kReflectionGain = 0.2f;

// Adds the sound bouncing between two walls that lie `delay` seconds apart.
void AddReflections(Samples& wet, const Samples& dry, float delay, float seconds) {
  const float feedback = DbToGain(kSilenceDb * delay / seconds);
  Samples line(SampleCount(delay));
  float dulled = 0;
  for (std::size_t i = 0, slot = 0; i < wet.size(); ++i) {
    wet[i] += line[slot] * kReflectionGain;
    dulled = line[slot] + (dulled - line[slot]) * kWallDullness;
    line[slot] = (i < dry.size() ? dry[i] : 0) + dulled * feedback + kDenormalGuard;
    if (++slot == line.size()) slot = 0;
  }
}

// An all-pass stage: smears single reflections in time and leaves the colour alone.
void Diffuse(Samples& wet, float delay) {
  Samples line(SampleCount(delay));
  std::size_t slot = 0;
  for (float& sample : wet) {
    const float delayed = line[slot];
    line[slot] = sample + delayed * kDiffusion + kDenormalGuard;
    sample = delayed - line[slot] * kDiffusion;
    if (++slot == line.size()) slot = 0;
  }
}

}  // namespace

Filter::Filter(FilterType type, float resonance) : type_(type), damping_(1 / resonance) {}

void Filter::SetCutoff(float frequency) {
  slope_ = std::tan(kTau / 2 * std::clamp(frequency, kLowestCutoff, kHighestCutoff) / kSampleRate);
  scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

Samples WithEcho(const Samples& dry, float delay, float feedback) {
  Samples result = dry;
  std::size_t offset = 0;
  for (float gain = feedback; gain > DbToGain(kSilenceDb); gain *= feedback) {
    offset += SampleCount(delay);
    MixInto(result, dry, offset, gain);
  }
  return result;
}

Samples Reverberation(const Samples& dry, float seconds, float size) {
  Samples wet(dry.size() + SampleCount(seconds));
  for (const float delay : kReflectionDelays) AddReflections(wet, dry, delay * size, seconds);
  for (const float delay : kDiffusionDelays) Diffuse(wet, delay * size);
  return wet;
}

}  // namespace sound
