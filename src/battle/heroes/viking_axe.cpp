/*
 * Flies an axe from where it was spawned to a unit or a cell, strikes once and shrinks away. A Set
 * call starts the throw and stores the target; OnUpdate then moves the axe until it is close
 * enough or its time is up. The Hide clip's closing event destroys the axe. Since axes are reused,
 * Throw has to reset whatever an earlier flight left behind.
 */
#include "battle/heroes/viking_axe.h"

#include "battle/battle_layers.h"
#include "battle/cells/cell.h"
#include "battle/player.h"
#include "battle/units/wave_unit.h"
#include "core/time.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "gamedata/hero_data.h"
#include "gamedata/hero_kinds.h"
#include "shell/sounds_manager.h"

namespace {

// Seconds.
constexpr float kFlyDuration = 1.15f;
constexpr float kTurnTime = 0.32f;
constexpr float kHideTime = 0.5f;

// In world units.
constexpr float kReach = 0.2f;
constexpr float kWidth = 0.78f;

}  // namespace

// Both axe sprites are children of blade_, so blade_ must stay declared before them: members are
// initialised in the order of declaration. Turning or scaling the blade then moves whichever
// sprite is visible.
VikingAxe::VikingAxe()
    : trail_(Add<Particles>("heroes/axe_trail")),
      blade_(Add()),
      playerAxe_(blade_.Add<Sprite>("spell_fx/axe_player", kWidth)),
      opponentAxe_(blade_.Add<Sprite>("spell_fx/axe_opponent", kWidth)),
      impact_(Add<Particles>("heroes/axe_hit")),
      animator_(Attach<Animator>()) {
  sortingOrder = Depth::kProjectiles;
  // One full turn takes 0.32 seconds, so a flight of 1.15 seconds shows about three and a half.
  animator_.AddClip("Fly", kTurnTime).Rotation(blade_, {{0, 0}, {kTurnTime, -360, Ease::Linear}}).Loop();
  animator_.AddClip("Hide", kHideTime)
      .Scale(blade_, {{0, 1.2f}, {0.1f, 1}, {0.2f, 1}, {kHideTime, 0, Ease::InBack}})
      .Event(kHideTime, [this] { OnHideAnimationEnded(); });
}

void VikingAxe::SetUnitTarget(const Player& player, WaveUnit& unit, const HeroData& heroData) {
  // Throw clears both targets, so it has to run before the new one is stored.
  Throw(player);
  targetUnit_ = unit;
  // Only a pointer is kept, so the hero's definition must outlive the flight.
  hero_ = &heroData.Hero;
  damageToBosses_ = heroData.GetAttributeValue(static_cast<const VikingHero&>(*hero_).DamageToBosses());
}

void VikingAxe::SetCellTarget(const Player& player, Cell& cell, bool increase) {
  Throw(player);
  targetCell_ = &cell;
  if (increase) {
    cell.IncreaseFieldLevel(/*setRandomCard=*/false, /*additionalLevels=*/0);
  } else {
    // The level drops now with the UI update turned off; Strike calls UpdateUI on arrival.
    cell.ChangeCardLevel(cell.FieldLevel - 1, /*playAnimation=*/false, /*updateUI=*/false);
  }
}

void VikingAxe::Throw(const Player& player) {
  SoundsManager::PlayVikingAxeSound();
  targetUnit_ = nullptr;
  targetCell_ = nullptr;
  activeTime_ = 0;
  isAlive_ = true;
  startPos_ = WorldPosition();

  playerAxe_.visible = player.IsLocal();
  opponentAxe_.visible = !player.IsLocal();
  // The Hide clip ends at scale 0, and a reused axe would otherwise start out invisible.
  blade_.SetLocalScale({1, 1});
  trail_.Play();
  animator_.Play("Fly");
}

std::optional<Vec2> VikingAxe::Target() const {
  if (targetCell_) return targetCell_->WorldPosition();
  if (targetUnit_) return targetUnit_->ProjectilesTarget();
  return std::nullopt;
}

void VikingAxe::OnUpdate() {
  if (!isAlive_) return;
  const std::optional<Vec2> target = Target();
  // A target lost in flight ends the throw with neither impact nor strike.
  if (!target) return Hide();
  // The target's position is read anew each frame, so the axe follows a moving unit. After 0.46
  // seconds it is 40 percent of the way from its start to where the unit is now. The time limit
  // ends the flight even if the reach test never succeeds.
  if (glm::distance(WorldPosition(), *target) > kReach && activeTime_ < kFlyDuration) {
    activeTime_ += Time::Delta();
    SetWorldPosition(Lerp(startPos_, *target, Clamp01(activeTime_ / kFlyDuration)));
    return;
  }
  // Hide leaves the targets set, which Strike still needs.
  Hide();
  impact_.Play();
  Strike();
}

void VikingAxe::Strike() const {
  if (targetCell_) return targetCell_->UpdateUI();
  if (!targetUnit_->IsAlive) return;
  if (targetUnit_->IsBoss()) {
    // With 20 percent, a boss of 5000 maximum health takes 1000.
    targetUnit_->GetDamage(damageToBosses_ / 100 * targetUnit_->MaxHealth, hero_->DamageSource);
  } else {
    targetUnit_->InstaKill();
  }
}

void VikingAxe::Hide() {
  isAlive_ = false;
  trail_.Stop();
  animator_.Play("Hide");
}
