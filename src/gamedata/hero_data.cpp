/*
 * Derives a hero's numbers from its fixed definition and its current level, computing them at each
 * call so that nothing needs refreshing after a level is bought.
 */
#include "gamedata/hero_data.h"

#include <algorithm>

#include "gamedata/player_data.h"
#include "progression/quests/player_quests.h"

HeroData::HeroData(const ::Hero& hero, bool isInitiallyUnlocked)
    : HeroData(hero, 0, isInitiallyUnlocked ? 1 : 0, isInitiallyUnlocked, 0) {}

HeroData::HeroData(const ::Hero& hero, int level, int points, bool isUnlocked, int dropCooldown)
    : CollectibleData(hero.CardRarity(), level, points, isUnlocked, dropCooldown), Hero(hero) {}

HeroData::HeroData(const ::Hero& hero, int level, bool unlock)
    : CollectibleData(hero.CardRarity(), level, 0, unlock, 0), Hero(hero), IsEnemyHero(true) {}

void HeroData::LevelUp() {
  // The order matters: an enemy hero stops before TryBuyLevel, and the quests hear of a level only
  // once it is bought.
  if (!IsEnemyHero && TryBuyLevel()) PlayerData::Quests->OnHeroLevelUp(*this);
}

float HeroData::GetAttributeValue(const ::Hero::Attribute& attribute) const {
  return attribute.Value() + GetAttributeUpgrade(attribute);
}

float HeroData::GetAttributeUpgrade(const ::Hero::Attribute& attribute) const {
  // At level 5 with a start level of 3 and 2 per level, the upgrade is 4 when start levels are
  // skipped and 10 otherwise.
  const int levels = attribute.SkipUpgradeOnStartLevels ? Level - startLevel() : Level;
  return attribute.UpgradePerLevel() * static_cast<float>(levels);
}

float HeroData::GetCooldown() const {
  constexpr float kShortest = 0.1f;
  constexpr float kLongest = 0x1p31f;
  // A reduction larger than the base cooldown stops at 0.1 seconds instead of reaching zero or
  // less.
  return std::clamp(Hero.Cooldown() - GetCooldownReduce(), kShortest, kLongest);
}

float HeroData::GetCooldownReduce() const { return Hero.CooldownReducePerLevel() * static_cast<float>(Level); }
