#pragma once

#include <optional>

#include "core/owner.h"

class FieldSide;
class HeadlessRun;

// A match at its busiest: the boards full of cards of the highest level, and so many monsters spread along the roads.
// They outlive the fire, and a new one sets out for each that arrives. Every participant has learnt every skill to its
// top; a duel has the arena's strikes, and a rogue-like run every kind of buff.
class HeavyScene : public Owner {
 public:
  enum class Mode { duel, rogue_like };

  // Without `firstKind` the decks are shooters. With it, the player's deck holds the five kinds from it on in their
  // order, the enemy's the next five.
  HeavyScene(HeadlessRun& run, int monsters, std::optional<int> firstKind = std::nullopt, Mode mode = Mode::duel);

  // Runs one frame.
  void Step();

 private:
  static void LearnEverySkill();
  void Refill(FieldSide& side, int wanted);

  HeadlessRun& run_;
  int monsters_;
  float seconds_ = 0;
};
