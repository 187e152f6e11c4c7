#pragma once

#include "battle/ui/hud.h"

namespace Interface {

class BarCounter;
class BossMedal;
class GameEndAnimation;

// The interface of a rogue-like run: how long it has lasted, when the next boss comes, and the coins so far.
class RogueLikeHUDAnimations final : public HUD {
 public:
  explicit RogueLikeHUDAnimations(Field& field);

  void Show() override;
  void Hide() override;
  void PlayGameEndAnimation(bool result) override;
  void OnBossGenerationEnded() override;

 private:
  void OnUpdate() override;
  Routine CountCoins();

  GameEndAnimation& _gameEndAnimation;
  BarCounter* _timeSpan = nullptr;
  BarCounter* _timeToBoss = nullptr;
  BarCounter* _coinsEarned = nullptr;
  BossMedal* _nextBoss = nullptr;
  RoutineHandle coinsUpdater;
};

}  // namespace Interface
