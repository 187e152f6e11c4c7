#pragma once

#include <memory>
#include <optional>

#include "modifiers/buffs/buffs_data.h"

class Cell;

namespace BuffSystem {

// A buff that a participant of a rogue-like run owns. It changes one kind of number, and overrides only the events
// that it counts.
class IBuff {
 public:
  enum class ModifierType {
    NONE,
    BUFFS_PICK_AMOUNT_AMPLIFIER,
    COINS,
    MANA,
    CARDS_SHOOT_DAMAGE_APLIFY,
    CARDS_ATTACK_SPEED_AMPLIFY,
    CARDS_CRITICAL_DAMAGE_AMPLIFY,
    BOSSES_ABILITY_COOLDOWN_AMPLIFY,
    BOSSES_INCOME_DAMAGE_AMPLIFY,
    UNITS_MOVESPEED_AMPLIFY,
    MONSTER_MAXHEALTH_AMPLIFY,
    CARDS_SPAWN,
  };

  struct CardsSpawnInfo {
    int count = 0;
    int level = 1;
  };

  // A fresh buff of that kind, with its counters at their start.
  static std::unique_ptr<IBuff> Create(const BuffsData& data, BuffType type);

  IBuff(const BuffsData& values, BuffType type) : data(values), info_(values.InfoOf(type)) {}
  virtual ~IBuff() = default;

  BuffType Type() const { return info_.Type; }
  int Priority() const { return info_.Priority; }
  virtual ModifierType Modifier() const = 0;

  virtual void OnCreated() {}
  // Every frame in which the match runs.
  virtual void OnTick() {}
  virtual void OnCardPreShoot(const Cell&) {}
  virtual void OnMonsterPreSpawn() {}
  virtual void OnMonsterKilled() {}
  virtual void OnBossKilled() {}

  // Its step of a query. A kind that acts every so often uses up its count here, so ask once for each event.
  virtual float GetValue(float input) { return input; }
  virtual float GetCardDamage(float damage, const Cell&) { return GetValue(damage); }
  // The cards that it has ready now, if any.
  virtual std::optional<CardsSpawnInfo> GetCardsSpawnInfo() { return std::nullopt; }

 protected:
  const BuffsData& data;

 private:
  const BuffsData::BuffInfo& info_;
};

}  // namespace BuffSystem
