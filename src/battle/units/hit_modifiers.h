#pragma once

class Cell;
class WaveUnit;

// A hit after everything has had its say: the marks on the card, its hero, the buffs, the skills and the dice.
struct Hit {
  // Negative for a heal.
  float damage = 0;
  bool isCritical = false;
  bool healsOverMaximum = false;
};

// The buffs and skills are those of the participant on whose side the unit walks, whoever fired.
Hit ModifyHit(const WaveUnit& unit, float damage, float critPercent, float critChance, const Cell* cellSource);
