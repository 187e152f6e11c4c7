/*
 * Works out what one hit really does. A shot from a card passes through FromCell, where hypnosis,
 * hero, mutation, buffs and skills each alter the result of the step before; a boss's own
 * adjustment, the critical roll and the witch's buff then follow for any hit they concern. The
 * order matters wherever a buff or skill is handed the running damage.
 */
#include "battle/units/hit_modifiers.h"

#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/units/wave_unit.h"
#include "core/random.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/hero_kinds.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/in_game_skills.h"

namespace {

using BuffSystem::BuffsController;

float Amplified(float damage, float percent) { return damage + damage * percent / 100; }

// An opponent's hypnosis weakens the card, and a partner's spurs it on.
float WithHypnosis(float damage, const Cell& cell) {
  if (!cell.IsHypnotised()) return damage;
  const GameCardData& hypnosis = *cell.HypnoseOrigin->Card;
  const Card::Hypnosis effect = hypnosis.Definition().GetHypnosis(hypnosis);
  // A decrease of 30 leaves 70 of 100 damage. In a mode that is neither of these two the damage
  // passes unchanged.
  if (Game::IsPVPMode()) return damage * (100 - effect.damageDecrease) / 100;
  if (Game::IsPVEMode()) return damage * (1 + effect.damageIncrease / 100);
  return damage;
}

float WithShaman(float damage, const Cell& cell, const GameHero& hero) {
  // These tests come first because the cast below is unchecked and relies on the hero type, and
  // the card and current hero are dereferenced after it.
  if (cell.IsEmpty() || !hero.CurrentHero || hero.Type != HeroType::SHAMAN) return damage;
  const auto& shaman = static_cast<const ShamanHero&>(hero.CurrentHero->Hero);
  if (!shaman.Affects(cell.Card->Type())) return damage;
  return damage * (1 + hero.CurrentHero->GetAttributeValue(shaman.DamageAmplify()) / 100);
}

float FromCell(float damage, const Cell& cell, const Player& participant) {
  const GameHero& hero = *cell.FieldSide->Hero;
  damage = WithHypnosis(damage, cell);
  damage = WithShaman(damage, cell, hero);
  // Percentages compound rather than add up: 100 damage with 20 and then 10 percent becomes 132,
  // not 130.
  damage = Amplified(damage, hero.CardsDamageAmplify);
  if (hero.GenieCardsDamageAmplify > 0) damage = Amplified(damage, hero.GenieCardsDamageAmplify);
  if (cell.MutationDamageAmplifyBuff > 0) damage = Amplified(damage, cell.MutationDamageAmplifyBuff);
  damage = BuffsController::GetCardShotDamage(participant, cell, damage);
  return participant.Skills().GetCardDamage(damage, cell.FieldLevel);
}

}  // namespace

Hit ModifyHit(const WaveUnit& unit, float damage, float critPercent, float critChance, const Cell* cellSource) {
  const Player& participant = unit.Participant();
  if (cellSource) damage = FromCell(damage, *cellSource, participant);
  if (unit.IsBoss()) {
    damage = participant.Skills().GetDamageToBoss(BuffsController::GetBossIncomeDamage(participant, damage));
  }

  // The roll is made on every call, even at no chance, and the chance counts without its fraction:
  // 12.9 is worth 12.
  const bool isCritical = Random::Rules().Range(0, 100) < Truncate(critChance);
  if (isCritical) {
    critPercent = BuffsController::GetCardCriticalDamage(participant, critPercent);
    // The percentage is of the whole damage, not a bonus on top: 150 turns 80 into 120.
    damage = damage * participant.Skills().GetCritDamage(critPercent) / 100;
  }

  if (!cellSource || !cellSource->HasWitchBuff()) return {damage, isCritical};
  // Applied after the critical, so it scales that too. A negative buff turns positive damage into
  // a heal, and only this path can let a heal exceed the maximum.
  return {damage * cellSource->WitchBuff / 100, isCritical,
          Definitions::Instance->CardOf(CardType::WITCH).HealsOverMaximum()};
}
