#pragma once

#include "battle/heroes/spells/hero_spell.h"
#include "engine/scene/pool.h"

class Cell;
class VikingAxe;

// Throws axes at some units of the viking's side and at one card of each side. A card loses a level by it, except the
// partner's in PVE, which gains one.
class VikingSpell final : public HeroSpell {
 public:
  explicit VikingSpell(GameHero& hero);

  void Prepare() override;
  void Cast() override;

 private:
  // An axe that was in the air when the field was switched off does not fly on into the next match.
  void OnEnable() override { axes_.TakeAllBack(); }
  int AxesToUnits() const;
  void ThrowAtUnits();
  void ThrowAtCard(Cell* cell, bool increase);
  VikingAxe& NewAxe();

  Pool<VikingAxe> axes_;
};
