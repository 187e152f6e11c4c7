/*
 * Renders a score in two passes. The first walks the form section by section, and Player::Play
 * turns patterns and chords into cues: which sound, from which sample, how loud. In the second,
 * Player::MixDown adds up a player's cues, pans them into the stereo mix and feeds a mono reverb
 * send shared by the band. Reverberation, the wrap to the length of the form and the final level
 * follow for the mix as a whole, so MixDown must wait until the whole form has been played.
 */
#include "score.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <map>

#include "instrument.h"
#include "mastering.h"
#include "notation.h"

namespace sound {
namespace {

constexpr float kDefaultLevel = -16;
constexpr float kDefaultReverbSend = 0.2f;
constexpr float kEchoFeedback = 0.25f;
constexpr float kLegato = 0.92f;  // the share of its steps that a note is held for
constexpr float kOffBeatGain = 0.85f;
constexpr float kSoftHitGain = 0.45f;
// The number of entries also sets the number of output channels, and MixDown relies on channels 0
// and 1.
constexpr std::array kHallSizes{1.f, 1.07f};  // left, right

struct Meter {
  double beatSeconds;
  int beatsPerBar;

  double BarSeconds() const { return beatSeconds * beatsPerBar; }
};

// The chords of a section. Those written in one bar share it evenly.
class Harmony {
 public:
  explicit Harmony(const RecipeNode& node) {
    for (const std::vector<std::string>& names : ParseBars(node)) {
      std::vector<Chord>& bar = bars_.emplace_back();
      for (const std::string& name : names) bar.emplace_back(name, node);
    }
  }

  int Bars() const { return static_cast<int>(bars_.size()); }

  // Counts `step` from the start of the section. With 16 steps and three chords to the bar, step
  // 22 is step 6 of bar 1, and 6 * 3 / 16 gives chord 1. Dividing before multiplying would give
  // chord 0 throughout.
  const Chord& At(int step, int stepsPerBar) const {
    const std::vector<Chord>& bar = bars_[static_cast<std::size_t>(step / stepsPerBar)];
    return bar[static_cast<std::size_t>(step % stepsPerBar * std::ssize(bar) / stepsPerBar)];
  }

 private:
  std::vector<std::vector<Chord>> bars_;
};

// One player of the band, and the notes that it has been given so far.
class Player {
 public:
  Player(const RecipeNode& node, const Orchestra& orchestra, Meter meter)
      : node_(node),
        instrument_(orchestra.Resolve(node["play"])),
        meter_(meter),
        transpose_(kOctave * static_cast<int>(node.NumberOr("octave", 0, {-3, 3}))) {
    node.AllowOnly({"play", "level", "pan", "reverb", "echo", "from", "octave"});
    if (const auto from = node.Find("from")) lowest_ = ParseKey(from->Text(), *from);
  }

  // Repeats a pattern for the length of a section.
  void Play(const RecipeNode& written, const Harmony& harmony, int firstBar) {
    const Pattern pattern(written);
    // Only whole repeats are accepted: a pattern of 2 bars fills a section of 4 twice, one of 3
    // bars fails.
    if (harmony.Bars() % pattern.bars != 0) {
      written.Fail(fmt::format("{} bars do not fit a section of {}", pattern.bars, harmony.Bars()));
    }
    const double stepSeconds = meter_.BarSeconds() / pattern.stepsPerBar;
    for (int bar = 0; bar < harmony.Bars(); bar += pattern.bars) {
      for (const Stroke& stroke : pattern.strokes) {
        const int step = bar * pattern.stepsPerBar + stroke.start;
        // Worked out from the beginning of the piece, so that rounding to whole samples does not
        // add up from note to note.
        const std::size_t start = SampleCount(firstBar * meter_.BarSeconds() + step * stepSeconds);
        const float length = static_cast<float>(stroke.steps * stepSeconds) * kLegato;
        // Stays in integers: with 16 steps and 4 beats to the bar, step 4 gives 16 % 16 = 0 and is
        // on the beat, step 6 gives 24 % 16 = 8 and is not.
        const bool onBeat = step * meter_.beatsPerBar % pattern.stepsPerBar == 0;
        const float gain = stroke.symbol == "o" ? kSoftHitGain : onBeat ? 1 : kOffBeatGain;
        for (const int key : Keys(stroke.symbol, harmony.At(step, pattern.stepsPerBar), written)) {
          // The cue points into sounds_, which works because a std::map does not move its elements
          // as it grows. A copy of the player would still point into the original's map.
          cues_.push_back({&Sound(key + transpose_, length), start, gain});
        }
      }
    }
  }

  // `track` is only a workspace, shared by the players because it takes megabytes.
  void MixDown(Channels& stereo, Samples& reverbSend, Samples& track) const {
    // MixInto adds to what is there, so the previous player's track has to go first.
    track.clear();
    for (const Cue& cue : cues_) MixInto(track, *cue.sound, cue.start, cue.gain);
    if (const auto echo = node_.Find("echo")) {
      const auto delay = static_cast<float>(echo->Number({0.1f, 4}) * meter_.beatSeconds);
      track = WithEcho(track, delay, kEchoFeedback);
    }
    SetLevel(track, node_.NumberOr("level", 0, kLevelRange), node_);
    const float pan = node_.NumberOr("pan", 0, {-1, 1});
    // The squares of the two gains add up to 2, which keeps the power equal across the stereo
    // field: 1 and 1 in the centre, 0 and 1.41 at the far right.
    MixInto(stereo[0], track, 0, std::sqrt(1 - pan));
    MixInto(stereo[1], track, 0, std::sqrt(1 + pan));
    MixInto(reverbSend, track, 0, node_.NumberOr("reverb", kDefaultReverbSend, {0, 1}));
  }

 private:
  struct Cue {
    const Samples* sound;
    std::size_t start;
    float gain;
  };

  std::vector<int> Keys(const std::string& symbol, const Chord& chord, const RecipeNode& where) const {
    if (symbol == "x" || symbol == "o") return {lowest_};
    if (symbol == "*") return chord.Voicing(lowest_);
    if (std::isdigit(static_cast<unsigned char>(symbol[0])) != 0) return {chord.Tone(symbol, lowest_, where)};
    return ParseKeys(symbol, where);
  }

  // A track has thousands of notes but only dozens of different ones.
  const Samples& Sound(int key, float length) {
    // A new key creates an empty entry, and emptiness marks a sound that is still to be rendered.
    Samples& samples = sounds_[{key, length}];
    if (samples.empty()) samples = instrument_.Render({Sweep(Frequency(key)), length});
    return samples;
  }

  RecipeNode node_;
  Instrument instrument_;
  Meter meter_;
  int transpose_;
  int lowest_ = kMiddleC;
  std::map<std::pair<int, float>, Samples> sounds_;
  std::vector<Cue> cues_;
};

using Band = std::map<std::string, Player>;

// Gives the number of bars played.
int PlayForm(const RecipeNode& score, Band& band) {
  int bars = 0;
  for (const RecipeNode& name : score["form"].Items()) {
    const RecipeNode section = score["sections"][name.Text()];
    const Harmony harmony(section["chords"]);
    for (const auto& [playerName, pattern] : section.Fields()) {
      if (playerName == "chords") continue;
      const auto player = band.find(playerName);
      if (player == band.end()) pattern.Fail("is not in the band");
      player->second.Play(score["patterns"][pattern.Text()], harmony, bars);
    }
    bars += harmony.Bars();
  }
  return bars;
}

}  // namespace

Channels RenderScore(const RecipeNode& score, const Orchestra& orchestra) {
  score.AllowOnly({"tempo", "beats", "level", "reverb", "band", "patterns", "sections", "form"});
  const Meter meter{60.0 / score["tempo"].Number({30, 300}), static_cast<int>(score.NumberOr("beats", 4, {2, 12}))};
  Band band;
  for (const auto& [name, node] : score["band"].Fields()) band.try_emplace(name, node, orchestra, meter);
  const int bars = PlayForm(score, band);

  Channels stereo(kHallSizes.size());
  Samples reverbSend;
  Samples track;
  for (const auto& [name, player] : band) player.MixDown(stereo, reverbSend, track);
  const float reverbSeconds = score["reverb"].Number({0.1f, 10});
  for (std::size_t side = 0; side < stereo.size(); ++side) {
    // Mixed in before the wrap, so that the reverb's tail is wrapped along with the notes.
    MixInto(stereo[side], Reverberation(reverbSend, reverbSeconds, kHallSizes[side]), 0, 1);
    WrapIntoLoop(stereo[side], SampleCount(bars * meter.BarSeconds()));
  }
  SetLevel(stereo, score.NumberOr("level", kDefaultLevel, kLevelRange), score);
  return stereo;
}

}  // namespace sound
