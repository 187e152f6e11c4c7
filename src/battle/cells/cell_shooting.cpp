// A cell's shots: when they come, where they start and how likely they are to be critical.

#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell.h"
#include "battle/cells/look/card_diamond.h"
#include "battle/cells/look/cell_view.h"
#include "battle/field/field_side.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "core/log.h"
#include "core/time.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/in_game_skills.h"

namespace {

constexpr float kCooldownWithoutCard = 100;
// Returned as it stands, before any buff: a card without an attack still gets its `OnCardShoot`
// about once a second while there is a unit in front.
constexpr float kCooldownWithoutAttack = 1;
constexpr float kShortestFengShuiCooldown = 0.1f;
// In percent, for each of the genie, a mutation and a web.
constexpr float kMostHaste = 99;

// Takes that percentage off: 2 seconds at 25 percent become 1.5.
float Shortened(float cooldown, float percent) { return cooldown * (100 - percent) / 100; }

}  // namespace

// Needs a card in the cell. The timer keeps falling below zero while the cell is stunned or webbed
// or has no target, so the shot goes off in the first frame after that ends.
void Cell::RunCooldown() {
  currentCooldown_ -= Time::Delta();
  if (currentCooldown_ >= 0 || IsStunned || BlackWidowDebuffActive || !FieldSide->GetFrontUnit()) return;
  Card->Definition().OnCardShoot(*this, *Card);
  if (cardBehaviour_) cardBehaviour_->OnCardShoot(*this);
  currentCooldown_ = GetCardCooldown();
  if (ShowDebug) Log::Info("CardBehaviour. Cooldown: {0}", currentCooldown_);
}

// The order matters where a step adds or clamps; the percentages multiply. With no other effects,
// 1.2 seconds with 25 percent of aura become 0.9, field level 3 makes that 0.3, and a Chronos buff
// of 50 makes it 0.15.
float Cell::GetCardCooldown() const {
  if (IsEmpty()) return kCooldownWithoutCard;
  const ::Card& definition = Card->Definition();
  if (!definition.HasAttack()) return kCooldownWithoutAttack;

  float cooldown = Card->GetGameCooldown();
  // Only a negative value counts, as seconds: 0.4 with -0.35 would be 0.05 and is raised to 0.1.
  if (FengShuiAttackSpeedBuff < 0) cooldown = std::max(cooldown + FengShuiAttackSpeedBuff, kShortestFengShuiCooldown);
  if (definition.AttackSpeedCanBeBuffed()) {
    // Aura and dwarf bonus are summed before the clamp, so 40 and 70 count as 100 and bring the
    // cooldown to 0.
    cooldown = Shortened(cooldown, std::clamp(AuraAttackSpeed() + FieldSide->DwarfAttackSpeedBuff, 0.0f, 100.0f));
  }
  // While a card is being placed, the behaviour is still that of the card before.
  if (cardBehaviour_ && cardBehaviour_ == behaviours_[definition.CardBehaviourId()]) {
    cooldown = cardBehaviour_->AdjustCooldown(cooldown);
  }
  cooldown /= static_cast<float>(FieldLevel);
  if (HasChronosBuff()) cooldown = Shortened(cooldown, static_cast<float>(ChronosBuff));
  for (const float haste :
       {FieldSide->Hero->GenieCardsAttackSpeedAmplify, MutationAttackSpeedBuff, BlackWidowAttackSpeedBuff}) {
    // Applied one after another, not summed: two of 50 percent leave a quarter.
    if (haste > 0) cooldown = Shortened(cooldown, std::min(haste, kMostHaste));
  }
  return Player->Skills().GetCooldown(BuffSystem::BuffsController::GetCardCooldown(*Player, cooldown));
}

float Cell::GetCardCritChance() const {
  if (IsEmpty()) return 0;
  return Player->Skills().GetCritChance(CardData::CriticalChance() + AuraCritChance() + FieldSide->DwarfCritChanceBuff);
}

float Cell::AuraAttackSpeed() const {
  float sum = 0;
  for (const Cell* other : FieldSide->GetNeighbours(*this, true)) {
    if (other->Card) sum += other->Card->Definition().GetAuraAttackSpeed(*other->Card, other->FieldLevel);
  }
  return sum;
}

float Cell::AuraCritChance() const {
  float sum = 0;
  for (const Cell* other : FieldSide->GetNeighbours(*this, true)) {
    if (other->Card) sum += other->Card->Definition().GetAuraCritChance(*other->Card, other->FieldLevel);
  }
  return sum;
}

Node& Cell::PlayDiamondsShootAnimation() {
  const auto& diamonds = view_->Face().level.DiamondsOf(FieldLevel);
  // Steps before use and wraps: three diamonds go 0, 1, 2, 0. The modulo also brings an index from
  // a higher level back into range.
  CurrentDiamondId = (CurrentDiamondId + 1) % static_cast<int>(diamonds.size());
  CardDiamond& diamond = *diamonds[CurrentDiamondId];
  diamond.ShootAnimation();
  view_->PlayRecoil();
  return diamond;
}

// `SetFieldLevel` may have left the index beyond a lower level's diamonds.
Node& Cell::CurrentDiamond() const {
  const auto& diamonds = view_->Face().level.DiamondsOf(FieldLevel);
  return *diamonds[CurrentDiamondId % diamonds.size()];
}
