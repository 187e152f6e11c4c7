#pragma once

#include <optional>
#include <vector>

#include "filters.h"
#include "oscillator.h"
#include "samples.h"

namespace sound {

class RecipeNode;

// A frequency that glides through evenly spaced points over the length of a note.
class Sweep {
 public:
  explicit Sweep(float frequency) : points_{frequency} {}
  // One point or a list of them, each in Hz or a note name.
  explicit Sweep(const RecipeNode& node);
  float At(float progress) const;

 private:
  std::vector<float> points_;
};

struct Note {
  Sweep pitch;
  float length;  // seconds held; the release comes on top
};

// Something that is strongest as the note starts and then dies away.
struct Transient {
  float amount = 0;
  float time = 1;  // seconds until a third is left
  float At(float seconds) const;
};

// A slow, regular swing around zero.
struct Wobble {
  float rate = 0;  // Hz
  float depth = 0;
  float At(float seconds) const;
};

// The loudness of a note over time, in seconds: it rises, sinks towards the sustain level (all but
// there after `decay`) and is released. Without a decay it holds.
struct Envelope {
  float attack;
  float decay;
  float sustain;
  float release;
  float At(float seconds, float noteLength) const;
};

// One strand of an instrument: an oscillator, whatever bends it, a filter and an envelope.
class Voice {
 public:
  explicit Voice(const RecipeNode& node);
  Samples Render(const Note& note) const;

 private:
  struct Modulator {
    float ratio = 1;
    Transient index;
  };
  struct FilterSettings {
    FilterType type;
    Sweep cutoff;
    float resonance;
    Transient opening;  // octaves above the cutoff
  };

  Samples RenderTone(const Note& note, float semitones, float phase) const;
  static void ApplyFilter(Samples& samples, const FilterSettings& settings, float noteLength);
  void ApplyEnvelope(Samples& samples, float noteLength) const;

  Wave wave_;
  float ratio_;  // of the note's frequency
  float gain_;
  float detune_;  // semitones to either side, of two further oscillators
  float drive_;
  Envelope envelope_;
  Transient bend_;  // semitones
  Wobble vibrato_;  // semitones
  Wobble tremolo_;  // share of the loudness
  Modulator modulator_;
  std::optional<FilterSettings> filter_;
};

}  // namespace sound
