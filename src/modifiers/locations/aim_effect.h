#pragma once

#include <string>

#include "core/record.h"
#include "engine/audio/audio.h"
#include "engine/render/picture.h"
#include "engine/scene/pool.h"

class Cell;
class FieldSide;

namespace Location {

class AimEffectAnimation;

struct AimEffectData {
  // What a strike does to one side's card: it is set to a field level, or destroyed. The chances are weights.
  struct Odds {
    int levelUpValue = 3;
    float levelUpChance = 0.5f;
    float destroyChance = 0.5f;

    RECORD(Odds, levelUpValue, levelUpChance, destroyChance)
  };

  // Seconds between two strikes.
  int cooldown = 0;
  Odds player;
  Odds opponent;

  Color color;
  Picture projectile;
  std::string trail;
  Sound appearSfx;
  Sound shootSfx;
  Sound cardLevelChangeSfx;
  // Seconds: the marker alone, then the flight, then the trail's fading.
  float appearDuration = 1;
  float flyDuration = 1;
  float postFlightTimeout = 0.3f;

  void Validate() const;
  RECORD(AimEffectData, cooldown, player, opponent, color, projectile, trail, appearSfx, shootSfx, cardLevelChangeSfx,
         appearDuration, flyDuration, postFlightTimeout)
};

// A strike that destroys a card or sets its level. The cell changes at once; a marker and a projectile show it after.
class AimEffect final : public Node {
 public:
  explicit AimEffect(AimEffectData data);

  int Cooldown() const { return data_.cooldown; }

  // At one random card of each side.
  void Cast();
  void CastOnSpecificCard(const Cell& origin, Cell& target, int potentialLevel, float levelChance, float destroyChance);

 private:
  void CastOnSide(const FieldSide& side, const AimEffectData::Odds& odds);
  void Strike(Vec2 start, Cell& target, const AimEffectData::Odds& odds);

  AimEffectData data_;
  Pool<AimEffectAnimation> aims_;
};

}  // namespace Location
