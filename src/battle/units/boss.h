#pragma once

#include "battle/field/field_side.h"
#include "battle/units/unit_templates.h"
#include "battle/units/wave_unit.h"

class Particles;
class SoundSource;

// A unit with far more health and a spell, which it casts at intervals on the side that it walks. It is created for
// one appearance. The spell's timer runs whenever the match takes input, frozen or not.
class Boss : public WaveUnit {
 public:
  void SetWaveData(::Wave& wave);
  // Restarts the cooldown; a kind adds its effect.
  virtual void CastSpell();

 protected:
  explicit Boss(const BossTemplate& kind);

  void OnStart() override;
  void OnUpdate() override;
  void OnLifeEnded() override;

  FieldSide& Side() const;
  // Takes one cell out of the list, at random.
  static Cell& DrawCell(FieldSide::CellList& cells);
  // It stands still and gathers itself.
  void SetCasting(bool isCasting);
  // Only a boss on the player's side is heard.
  void PlayCastSound();
  // Both stop when the boss dies. An effect plays about its middle when asked, and a trail at its feet all the time.
  Particles& AddEffect(std::string_view effect);
  void AddTrail(std::string_view effect);

  const BossTemplate& kind_;
  SoundSource& audioSrc_;

 private:
  float currentCooldown_ = 0;
  std::vector<Particles*> particles_;
};
