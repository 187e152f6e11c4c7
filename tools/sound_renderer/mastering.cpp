/*
 * Measures the loudest moment of a sound and scales it to a wanted level, and finishes a mix by
 * looping, trimming or checking it. Loudness is an average over a window while clipping concerns
 * single samples, so a sound at an allowed level can still peak above 1. RejectClipping therefore
 * looks at the final samples separately.
 */
#include "mastering.h"

#include <fmt/core.h>

#include <algorithm>

#include "filters.h"

namespace sound {
namespace {

constexpr float kLoudnessWindow = 0.1f;  // seconds, about what the ear sums up
constexpr float kWeightingCutoff = 60;   // Hz; what lies below is felt more than heard
constexpr float kTailFade = 0.01f;       // seconds
constexpr float kNothingDb = -90;

float Loudness(const Samples& samples) {
  float rumble = 0;
  std::vector<double> window(SampleCount(kLoudnessWindow));
  double energy = 0;
  double highest = 0;
  std::size_t slot = 0;
  for (const float sample : samples) {
    rumble += (sample + kDenormalGuard - rumble) * (kTau * kWeightingCutoff / kSampleRate);
    const double weighted = sample - rumble;
    // The ring holds the squares of the last 0.1 s, so this keeps a running sum without adding up
    // the window again for each sample.
    energy += weighted * weighted - window[slot];
    window[slot] = weighted * weighted;
    highest = std::max(highest, energy);
    if (++slot == window.size()) slot = 0;
  }
  // Divides by the whole window even if the sound is shorter: a steady burst of 0.025 s measures
  // half as loud as the same tone held for 0.1 s.
  return static_cast<float>(std::sqrt(highest / static_cast<double>(window.size())));
}

float GainToReach(float level, float loudness, const RecipeNode& where) {
  // Also keeps the division below away from zero.
  if (loudness < DbToGain(kNothingDb)) where.Fail("is silent");
  return DbToGain(level) / loudness;
}

}  // namespace

void SetLevel(Channels& channels, float level, const RecipeNode& where) {
  float loudness = 0;
  // One gain, taken from the loudest channel, keeps the balance between the channels.
  for (const Samples& channel : channels) loudness = std::max(loudness, Loudness(channel));
  const float gain = GainToReach(level, loudness, where);
  for (Samples& channel : channels) Amplify(channel, gain);
}

void SetLevel(Samples& samples, float level, const RecipeNode& where) {
  Amplify(samples, GainToReach(level, Loudness(samples), where));
}

void WrapIntoLoop(Samples& samples, std::size_t length) {
  // A long tail folds over several times: with a length of 100, sample 250 lands on 50. A sound
  // shorter than the loop is filled up with silence by the resize.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimTail(Samples& samples) {
  const float threshold = DbToGain(kSilenceDb);
  while (!samples.empty() && std::abs(samples.back()) < threshold) samples.pop_back();
  const std::size_t fade = std::min(SampleCount(kTailFade), samples.size());
  for (std::size_t i = 0; i < fade; ++i) {
    // Counts back from the end, so the very last sample becomes 0.
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void RejectClipping(const Channels& channels, const RecipeNode& where) {
  float peak = 0;
  for (const Samples& channel : channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak >= 1) where.Fail(fmt::format("clips by {:.1f} dB; lower its level", GainToDb(peak)));
}

}  // namespace sound
