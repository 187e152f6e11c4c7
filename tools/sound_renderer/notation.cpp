/*
 * Reads notes, chords and rhythms from recipe texts and turns them into key numbers and steps.
 * Texts are split into bars and the bars into symbols; Pattern joins these into strokes but does
 * not interpret them, so a caller may pass a stroke's symbol on to ParseKeys or use it in another
 * way. Every reader takes the node that the text came from, so that an error can name its place.
 */
#include "notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <sstream>

#include "recipe_node.h"
#include "samples.h"

namespace sound {
namespace {

constexpr int kConcertA = 69;
constexpr float kConcertPitch = 440;

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream{std::string(text)};
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Dropping empty pieces allows doubled spaces and outer bar lines: "| C4 - |" is a single bar.
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

// Takes the letter and its accidental off the front of `name`; gives semitones above C.
int TakePitchClass(std::string_view& name, const RecipeNode& where) {
  constexpr std::array kFromAToG{9, 11, 0, 2, 4, 5, 7};
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    where.Fail(fmt::format("\"{}\" does not start with a note's letter", name));
  }
  const int natural = kFromAToG[static_cast<std::size_t>(name[0] - 'A')];
  name.remove_prefix(1);
  if (!name.starts_with('#') && !name.starts_with('b')) return natural;
  const int accidental = name[0] == '#' ? 1 : -1;
  name.remove_prefix(1);
  // Not wrapped into the octave: "Cb" gives -1, so "Cb4" is key 59, just below middle C.
  return natural + accidental;
}

// The second modulo lifts a negative remainder: from 60, pitch class 7 gives -53, then -5, then 7,
// hence key 67.
int InOctaveFrom(int lowest, int pitchClass) { return lowest + ((pitchClass - lowest) % kOctave + kOctave) % kOctave; }

}  // namespace

float Frequency(int key) { return kConcertPitch * std::exp2(static_cast<float>(key - kConcertA) / kOctave); }

int ParseKey(std::string_view name, const RecipeNode& where) {
  std::string_view octave = name;
  const int pitchClass = TakePitchClass(octave, where);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
    where.Fail(fmt::format("\"{}\" is not a note", name));
  }
  return kMiddleC + (octave[0] - '4') * kOctave + pitchClass;
}

std::vector<int> ParseKeys(std::string_view names, const RecipeNode& where) {
  std::vector<int> keys;
  for (const std::string& name : Split(names, '+')) keys.push_back(ParseKey(name, where));
  return keys;
}

std::vector<std::vector<std::string>> ParseBars(const RecipeNode& node) {
  std::vector<std::vector<std::string>> bars;
  for (const RecipeNode& line : node.Items()) {
    for (const std::string& bar : Split(line.Text(), '|')) {
      bars.push_back(Split(bar, ' '));
      // Split drops only pieces without any character, so "||" passes as one bar line while "| |"
      // ends up here.
      if (bars.back().empty()) line.Fail("has an empty bar");
    }
  }
  // Pattern relies on this and on the check above: there is a first bar, and it has at least one
  // step to divide by.
  if (bars.empty()) node.Fail("must not be empty");
  return bars;
}

Pattern::Pattern(const RecipeNode& node) {
  const auto written = ParseBars(node);
  bars = static_cast<int>(written.size());
  stepsPerBar = static_cast<int>(written.front().size());
  int step = 0;
  for (const std::vector<std::string>& bar : written) {
    if (std::ssize(bar) != stepsPerBar) {
      node.Fail(
          fmt::format("bar {} has {} steps, but the first has {}", step / stepsPerBar + 1, bar.size(), stepsPerBar));
    }
    for (const std::string& symbol : bar) {
      if (symbol == "-") {
        // The last stroke must end exactly here, so a hold may cross a bar line but not follow a
        // rest. "C4 - . D4" gives C4 at step 0 for 2 steps and D4 at step 3 for 1.
        if (strokes.empty() || strokes.back().start + strokes.back().steps != step) {
          node.Fail("\"-\" has no note to hold");
        }
        ++strokes.back().steps;
      } else if (symbol != ".") {
        strokes.push_back({symbol, step, 1});
      }
      ++step;
    }
  }
}

Chord::Chord(std::string_view name, const RecipeNode& where) {
  static const std::map<std::string_view, std::vector<int>> kQualities{
      {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};
  std::string_view quality = name;
  root_ = TakePitchClass(quality, where);
  const auto found = kQualities.find(quality);
  if (found == kQualities.end()) where.Fail(fmt::format("\"{}\" is not a chord", name));
  intervals_ = found->second;
}

std::vector<int> Chord::Voicing(int lowest) const {
  std::vector<int> keys;
  keys.reserve(intervals_.size());
  // Each note is folded into the octave by itself, so the keys need not ascend: "C" from 64 gives
  // 72, 64, 67.
  for (const int interval : intervals_) keys.push_back(InOctaveFrom(lowest, root_ + interval));
  return keys;
}

int Chord::Tone(std::string_view degree, int lowest, const RecipeNode& where) const {
  constexpr std::array kDegrees{"1", "3", "5", "8", "10", "12"};
  const auto index = static_cast<std::size_t>(std::ranges::find(kDegrees, degree) - kDegrees.begin());
  if (index == kDegrees.size()) where.Fail(fmt::format("\"{}\" is not a chord degree", degree));
  // The degrees run up the triad, three to an octave, so the index yields both note and octave.
  // "10" has index 4, the third one octave up: 76 for "C" from 60, and 75 for "Cm".
  const auto octaves = static_cast<int>(index / intervals_.size());
  return InOctaveFrom(lowest, root_) + intervals_[index % intervals_.size()] + octaves * kOctave;
}

}  // namespace sound
