#pragma once

#include <array>

#include "battle/heroes/game_hero.h"

class BombRun;
class IceRoad;
class ParticleGroup;
class RoyalRoad;

// What a hero's spells look like on the field, and the pulse that tells the player that the spell is ready.
// It is a child of the side, created after the hero. Durations are seconds, and run on during a freeze.
class HeroAnimation final : public Node {
 public:
  explicit HeroAnimation(GameHero& hero);

  void AvailabilityAnimation(bool available);
  // The king's effect and the short ones are left to end by themselves.
  void HideAllAnimations();

  void PlayQueenAnimation(float duration);
  void DisableQueenAnimation();
  // On the opponent's road in PVP, and otherwise on every road.
  void PlayHasteAnimation(float duration);
  void PlayExplosionAnimation();
  void PlayHealAnimation();
  // Over this side's road, whichever werewolf has howled.
  void PlayMoonrise();
  void PlayBerserkAnimation(float duration);
  void PlayShamanEffect();
  // Shows the wish that the hero has chosen.
  void PlayGenieAnimation(float duration);

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void AddParticles();

  void StartQueenAnimation();
  void EndQueenAnimation(bool instant);
  void StartBerserkAnimation();
  void EndBerserkAnimation();
  void EndExplosionAnimation();
  void EndGenieAnimation();
  Routine QueenProcess(float duration);
  Routine KingProcess(float duration, bool isHaste);
  Routine BerserkProcess(float duration);
  Routine GenieProcess(float duration);

  GameHero& hero_;
  IceRoad& queenAnim_;
  RoyalRoad& kingRoad_;
  BombRun& explodeObj_;
  ParticleGroup& queenParticles_;
  ParticleGroup& kingParticles_;
  ParticleGroup& healParticles_;
  ParticleGroup& moonParticles_;
  ParticleGroup& berserkParticles_;
  ParticleGroup& shamanParticles_;
  std::array<ParticleGroup*, GameHero::kWishCount> genieVfx_{};

  RoutineHandle queenProcess_;
  RoutineHandle genieProcess_;
  RoutineHandle berserkProcess_;
  bool playAvailable_ = false;
  float time_ = 0;
};
