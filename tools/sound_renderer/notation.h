#pragma once

#include <string>
#include <string_view>
#include <vector>

// The written form of notes, chords and rhythms. A key is a semitone's number, with middle C (C4)
// at 60. Whatever cannot be read is reported at `where`.
namespace sound {

class RecipeNode;

inline constexpr int kMiddleC = 60;

float Frequency(int key);

// "C4", "F#5", "Bb2".
int ParseKey(std::string_view name, const RecipeNode& where);
// One key, or several joined as in "C4+E4+G4".
std::vector<int> ParseKeys(std::string_view names, const RecipeNode& where);

// The words of a text, or of a list of texts, bar by bar; "|" ends a bar.
std::vector<std::vector<std::string>> ParseBars(const RecipeNode& node);

// A symbol that lasts for some steps.
struct Stroke {
  std::string symbol;
  int start;
  int steps;
};

// A line of symbols on an even grid: "-" holds the one before and "." is a rest.
struct Pattern {
  explicit Pattern(const RecipeNode& node);

  std::vector<Stroke> strokes;
  int bars;
  int stepsPerBar;
};

// A triad such as "C", "F#m", "Bdim" or "Gsus".
class Chord {
 public:
  Chord(std::string_view name, const RecipeNode& where);

  // All three notes within the octave from `lowest`, so that a change of chord moves little.
  std::vector<int> Voicing(int lowest) const;
  // Degree 1, 3, 5, 8, 10 or 12 above the root, which lies within the octave from `lowest`.
  int Tone(std::string_view degree, int lowest, const RecipeNode& where) const;

 private:
  int root_;
  std::vector<int> intervals_;
};

}  // namespace sound
