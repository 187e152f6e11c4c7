/*
 * Renders single notes from a recipe that the Voice constructor reads and checks once. Render
 * builds the raw tone, thickens and distorts it, then filters it and shapes its loudness, with
 * oscillators and filters made anew for each call. The slow controls (Sweep, Transient, Wobble,
 * Envelope) are functions of time since the note began, sampled once per control interval. The
 * buffer covers the held length plus the release, so they are also asked for times after the note
 * has ended.
 */
#include "voice.h"

#include <algorithm>

#include "notation.h"
#include "recipe_node.h"

namespace sound {
namespace {

constexpr Range kAudible{15, 18000};
// The lower bound stays above zero because attack, release and transient times are used as
// divisors.
constexpr Range kDuration{0.001f, 10};
// Pitch, cutoff and loudness move slowly enough to be worked out once for so many samples.
constexpr std::size_t kControlInterval = 8;
// After `decay` seconds exp(-5), less than 1%, of the way down to the sustain level is left.
constexpr float kDecayTimeConstants = 5;
constexpr float kUnisonGain = 0.6f;

float SecondsAt(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

Transient ReadTransient(const RecipeNode& parent, std::string_view key) {
  const auto node = parent.Find(key);
  // The default has amount 0, so its At gives 0 and callers need no special case.
  if (!node) return {};
  node->AllowOnly({"amount", "time"});
  return {(*node)["amount"].Number({-60, 60}), (*node)["time"].Number(kDuration)};
}

Wobble ReadWobble(const RecipeNode& parent, std::string_view key, float maxDepth) {
  const auto node = parent.Find(key);
  if (!node) return {};
  node->AllowOnly({"rate", "depth"});
  return {(*node)["rate"].Number({0.1f, 200}), (*node)["depth"].Number({0, maxDepth})};
}

Wave ReadWave(const RecipeNode& node) {
  return node.Choice<Wave>({{"sine", Wave::Sine},
                            {"triangle", Wave::Triangle},
                            {"saw", Wave::Saw},
                            {"square", Wave::Square},
                            {"noise", Wave::Noise},
                            {"string", Wave::String}});
}

FilterType ReadFilterType(const RecipeNode& node) {
  return node.Choice<FilterType>({{"low", FilterType::Low}, {"band", FilterType::Band}, {"high", FilterType::High}});
}

// Modulation by a whole ratio puts a sideband at 0 Hz, which would thump and waste headroom.
void RemoveOffset(Samples& samples) {
  constexpr float kCutoff = 35;
  Filter filter(FilterType::High);
  filter.SetCutoff(kCutoff);
  for (float& sample : samples) sample = filter.Process(sample);
}

}  // namespace

Sweep::Sweep(const RecipeNode& node) {
  for (const RecipeNode& point : node.Items()) {
    points_.push_back(point.IsText() ? Frequency(ParseKey(point.Text(), point)) : point.Number(kAudible));
  }
}

// Interpolates by ratio, so that equal times cover equal musical intervals: halfway from 100 to
// 400 Hz is 200, not 250. With three points, progress 0.75 gives position 1.5, midway between the
// last two. A single point, or progress beyond 1 as during the release, gives the last point.
float Sweep::At(float progress) const {
  const float position = progress * static_cast<float>(points_.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= points_.size()) return points_.back();
  return points_[index] * std::pow(points_[index + 1] / points_[index], position - static_cast<float>(index));
}

float Transient::At(float seconds) const { return amount * std::exp(-seconds / time); }

float Wobble::At(float seconds) const { return depth * std::sin(kTau * rate * seconds); }

float Envelope::At(float seconds, float noteLength) const {
  const float rise = std::min(seconds / attack, 1.f);
  // Stays at 1 until the note ends, then falls in a straight line to 0. It multiplies the other
  // stages, so a note let go during its attack fades too.
  const float fall = std::clamp(1 - (seconds - noteLength) / release, 0.f, 1.f);
  // Also keeps a decay of 0 out of the division below.
  if (decay == 0 || seconds < attack) return rise * fall;
  return fall * std::lerp(sustain, 1.f, std::exp(-kDecayTimeConstants * (seconds - attack) / decay));
}

Voice::Voice(const RecipeNode& node)
    : wave_(ReadWave(node["wave"])),
      ratio_(node.NumberOr("ratio", 1, {0.1f, 20})),
      gain_(DbToGain(node.NumberOr("gain", 0, {kSilenceDb, 24}))),
      detune_(node.NumberOr("detune", 0, {0, 2})),
      drive_(node.NumberOr("drive", 0, {0, 20})),
      envelope_{.attack = node.NumberOr("attack", 0.002f, kDuration),
                .decay = node.NumberOr("decay", 0, kDuration),
                .sustain = node.NumberOr("sustain", 0, {0, 1}),
                .release = node.NumberOr("release", 0.04f, kDuration)},
      bend_(ReadTransient(node, "bend")),
      vibrato_(ReadWobble(node, "vibrato", 2 * kOctave)),
      tremolo_(ReadWobble(node, "tremolo", 1)) {
  node.AllowOnly({"wave", "ratio", "gain", "detune", "drive", "attack", "decay", "sustain", "release", "bend",
                  "vibrato", "tremolo", "fm", "filter"});
  if (const auto fm = node.Find("fm")) {
    fm->AllowOnly({"ratio", "index", "time"});
    // Without a time, the infinite one makes Transient::At constant, so the modulation does not
    // fade.
    modulator_ = {(*fm)["ratio"].Number({0.01f, 20}),
                  {(*fm)["index"].Number({0, 20}), fm->NumberOr("time", INFINITY, kDuration)}};
  }
  if (const auto filter = node.Find("filter")) {
    filter->AllowOnly({"pass", "cutoff", "q", "open"});
    filter_ = {ReadFilterType((*filter)["pass"]), Sweep((*filter)["cutoff"]),
               filter->NumberOr("q", Filter::kFlatResonance, {0.3f, 40}), ReadTransient(*filter, "open")};
  }
}

Samples Voice::Render(const Note& note) const {
  Samples samples = RenderTone(note, 0, 0);
  if (detune_ > 0) {
    // Uneven offsets and phases, so that the three never cancel out all at once.
    MixInto(samples, RenderTone(note, detune_, 0.21f), 0, kUnisonGain);
    MixInto(samples, RenderTone(note, -0.83f * detune_, 0.87f), 0, kUnisonGain);
    // Three tones at full swing add up to 1 + 0.6 + 0.6 = 2.2, which this brings down to 1.32.
    Amplify(samples, kUnisonGain);
  }
  // Driven before the envelope, so that the distortion does not thin out as the note fades.
  if (drive_ > 0) {
    for (float& sample : samples) sample = std::tanh(sample * drive_);
  }
  if (modulator_.index.amount > 0) RemoveOffset(samples);
  if (filter_) ApplyFilter(samples, *filter_, note.length);
  ApplyEnvelope(samples, note.length);
  return samples;
}

Samples Voice::RenderTone(const Note& note, float semitones, float phase) const {
  Samples samples(SampleCount(note.length + envelope_.release));
  Oscillator carrier(wave_, note.pitch.At(0) * ratio_, phase);
  Oscillator modulator(Wave::Sine, note.pitch.At(0), 0.25f);
  float frequency = 0;
  float deviation = 0;  // Hz
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kControlInterval == 0) {
      const float seconds = SecondsAt(i);
      const float offset = semitones + bend_.At(seconds) + vibrato_.At(seconds);
      frequency = note.pitch.At(seconds / note.length) * ratio_ * std::exp2(offset / kOctave);
      // Scaling by the modulator's frequency keeps the timbre alike across pitches. At 200 Hz with
      // ratio 2 and index 3 the deviation is 1200 Hz, so the carrier is also given negative
      // frequencies.
      deviation = modulator_.index.At(seconds) * modulator_.ratio * frequency;
    }
    const float swing = deviation > 0 ? deviation * modulator.Next(frequency * modulator_.ratio) : 0;
    samples[i] = carrier.Next(frequency + swing);
  }
  return samples;
}

void Voice::ApplyFilter(Samples& samples, const FilterSettings& settings, float noteLength) {
  Filter filter(settings.type, settings.resonance);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kControlInterval == 0) {
      const float seconds = SecondsAt(i);
      // The opening counts in octaves: 2 at the start of a note turns a cutoff of 1000 Hz into
      // 4000.
      filter.SetCutoff(settings.cutoff.At(seconds / noteLength) * std::exp2(settings.opening.At(seconds)));
    }
    samples[i] = filter.Process(samples[i]);
  }
}

void Voice::ApplyEnvelope(Samples& samples, float noteLength) const {
  float level = 0;
  float slope = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kControlInterval == 0) {
      // Looks one interval ahead, because the ramp reaches its target only after that many
      // samples. Starting from level 0 and moving in straight lines avoids the clicks that steps
      // would cause.
      const float seconds = SecondsAt(i + kControlInterval);
      // Swings between 1 - depth and 1, so tremolo only ever lowers the loudness: a depth of 0.5
      // moves it between 0.5 and 1.
      const float flutter = 1 - (tremolo_.depth - tremolo_.At(seconds)) / 2;
      slope = (gain_ * flutter * envelope_.At(seconds, noteLength) - level) / kControlInterval;
    }
    samples[i] *= level;
    level += slope;
  }
}

}  // namespace sound
