#pragma once

#include <optional>

#include "engine/scene/node.h"

class FieldSide;
class HeroRegionDetector;
struct DelayRange;

// Plays the opponent's or the partner's side, by the same operations and at the same prices as the player. It pauses
// between moves as a person would. Its children are the regions of the road that it watches.
class FieldSideAI final : public Node {
 public:
  explicit FieldSideAI(FieldSide& side);

  // Starts afresh, and plays until its routines are stopped.
  void Play();

 private:
  Routine Decide();
  Routine MakeMove();
  bool TryPowerUp();
  void TryMerge();
  Routine PlaceCards();

  Routine UseHero();
  void ConsiderSpell();
  // Counts down a random delay, one step a call, and tells when it is over.
  bool HasHeldSpell(DelayRange range);
  bool IsWorthAWish() const;

  Routine DestroyCards();
  bool TryDestroyCard();

  FieldSide& side_;
  HeroRegionDetector& warMadnessRegion_;
  HeroRegionDetector& queenRegion_;
  HeroRegionDetector& exploderRegion_;
  HeroRegionDetector& kingRegion_;
  HeroRegionDetector& berserkRegion_;
  HeroRegionDetector& cardDestroyRegionDetector_;
  // Seconds for which a spell that is ready is still held back.
  std::optional<float> heroUltiDelay_;
};
