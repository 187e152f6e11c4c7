#pragma once

#include "core/single.h"
#include "engine/scene/component.h"

class FieldSide;
class HandCard;

// Plays the player's side by the operations that taps and drags call, about as fast and as well as a casual player:
// it buys whichever of a cast and a power-up adds more for the mana, merges to make room, and casts the hero's spell
// when monsters come far. It draws no random numbers.
class Bot final : public Component, public Single<Bot> {
 public:
  // It plays every match until it is switched off or the game is closed.
  static void SetPlaying(bool isPlaying);
  static bool IsPlaying();

 private:
  struct PowerUp {
    HandCard* slot = nullptr;
    float worth = 0;
  };

  void OnUpdate() override;

  static void PickBuff();
  static bool TryCastSpell(FieldSide& side);
  static void Spend(FieldSide& side);
  static PowerUp BestPowerUp(const FieldSide& side);

  float secondsToNextMove_ = 0;
};
