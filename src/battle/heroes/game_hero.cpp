/*
 * Runs a hero through a match: `SetHero` loads health and cooldown, `OnUpdate` counts the timers
 * down, and a cast refills the cooldown. Taps go through `Click`, which casts at once or opens the
 * genie's tray; the tray's choice comes back through `UseGenieSpell`, and both ways end in
 * `CastSpell`. Damage flows through `MinusHealth` to `CheckHealth`, which ends the match. The
 * controls exist only for the player, so code shared by both sides tests `IsPlayer` or a null
 * pointer before using them.
 */
#include "battle/heroes/game_hero.h"

#include "battle/battle_layers.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/genie_choice.h"
#include "battle/heroes/hero_animation.h"
#include "battle/heroes/hero_figure.h"
#include "battle/heroes/hero_health.h"
#include "battle/heroes/shake_controller.h"
#include "battle/heroes/spell_button.h"
#include "battle/heroes/spell_dial.h"
#include "battle/heroes/spells/hero_spell.h"
#include "core/time.h"
#include "engine/render/raster_cache.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "engine/utilities/preload.h"
#include "gamedata/hero_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"

namespace {

// Seconds.
constexpr float kTutorialCooldownCut = 10;

constexpr int kVibrationMs = 500;
constexpr float kShakeDuration = 1;
constexpr float kShakeAmount = 0.3f;
constexpr float kShakeDecrease = 2.5f;

// In world units, from the hero's centre.
constexpr Vec2 kTapArea{0.9f, 1.1f};
constexpr Vec2 kHeartsOffset{0, 0.92f};
constexpr Vec2 kBadgeOffset{0, 0.6f};
// In pixels.
constexpr float kBadgeSize = 40;

}  // namespace

GameHero::GameHero(FieldSide& side, Node& bar)
    : IsPlayer(side.IsPlayerSide()),
      side_(side),
      heroPanel_(Add<HeroFigure>()),
      heroHealth_(Add<HeroHealth>(*this, kHeartsOffset)) {
  SetLocalPosition(side.Layout().hero);
  sortingOrder = Depth::kHeroes;
  if (IsPlayer) {
    AddControls(bar);
  } else {
    // Both branches set `cooldownBar_`, which is why later code uses it without a null check.
    cooldownBar_ = &Add<WorldCanvas>(Vec2(kBadgeSize), kBadgeOffset).Add<SpellDial>(At::Fill());
  }
}

void GameHero::AddControls(Node& bar) {
  auto& tapArea = Add<CustomButton>(kTapArea);
  tapArea.name = "hero";
  tapArea.PlayClickSound = false;
  tapArea.OnClick.Connect(*this, &GameHero::Click);
  if (IsPlayer) TutorialController::Mark(TutorialElement::hero, tapArea);

  button_ = &bar.Add<SpellButton>();
  button_->OnClick.Connect(*this, &GameHero::Click);
  cooldownBar_ = &button_->Dial();

  genieButtons_ = &bar.Add<GenieChoice>();
  genieButtons_->OnChosen.Connect(*this, &GameHero::UseGenieSpell);
}

// The animation must be stored first, because `EndSpells` and `ShowHero` use it. `Type` must be
// set before the pictures are preloaded, since it selects the spell.
void GameHero::SetHero(std::shared_ptr<HeroData> heroData, HeroAnimation& animation) {
  heroAnimation_ = &animation;
  // Replaces a timer left from the last match, which could otherwise clear `AbilityActive` in the
  // middle of this one.
  OnAbilityActivated(0);
  EndSpells();

  CurrentHero = std::move(heroData);
  Type = CurrentHero->Hero.Type();
  Health = CurrentHero->Hero.Health();
  // In the tutorial a 30 s cooldown becomes 20 s for the player. `cooldown_` itself is shortened,
  // so later casts refill to 20 s too.
  cooldown_ = CurrentHero->GetCooldown() - (IsPlayer && TutorialController::IsActive ? kTutorialCooldownCut : 0);
  currentCooldown_ = cooldown_;
  ShowHero();
  PreloadPictures();
}

// A zero cooldown alone would read as ready; the null `CurrentHero` is what keeps `AbilityReady`
// false and `OnUpdate` idle.
void GameHero::ResetHero() {
  CurrentHero = nullptr;
  currentCooldown_ = cooldown_ = 0;
  EndSpells();
}

void GameHero::ShowHero() {
  const Hero& definition = CurrentHero->Hero;
  heroPanel_.Show(definition);
  heroHealth_.SetVisibility(Game::IsPVPMode());
  heroHealth_.SetMaxHealth(definition.Health());
  cooldownBar_->SetLogo(definition.AbilityLogo());
  if (IsPlayer) {
    heroAnimation_->AvailabilityAnimation(false);
    if (Type == HeroType::GENIE) genieButtons_->Describe(*CurrentHero);
  }
  ShowCooldown();
}

void GameHero::PreloadPictures() {
  // Creates the spell object now if this kind has not stood here before, instead of at the first
  // cast.
  Spell().Prepare();
  for (const Node* looks : std::initializer_list<const Node*>{this, heroAnimation_, button_, genieButtons_}) {
    if (looks) PreloadLooks(*looks, WorldLayer::kPixelsPerUnit);
  }
  if (IsPlayer) RasterCache::Preload("0123456789", Theme::kHeading);
}

void GameHero::ShowCooldown() {
  // The test also avoids dividing by zero after a reset, and a negative share when the last frame
  // overshoots. With 6 s left of 24 the share is 0.25.
  cooldownBar_->SetShareLeft(currentCooldown_ > 0 ? currentCooldown_ / cooldown_ : 0);
  if (IsPlayer) button_->ShowSecondsLeft(currentCooldown_);
}

void GameHero::EndWishes() {
  GenieCardsAttackSpeedAmplify = GenieCardsDamageAmplify = GenieUnitsSlowValue = GenieDuration = 0;
}

void GameHero::EndSpells() {
  EndWishes();
  CardsDamageAmplify = 0;
  if (IsPlayer) genieButtons_->Close();
  // Null until the first `SetHero`, and a reset may come before that.
  if (heroAnimation_) heroAnimation_->HideAllAnimations();
}

void GameHero::OnUpdate() {
  if (!CurrentHero || !Game::IsPlaying()) return;
  if (currentCooldown_ > 0) {
    currentCooldown_ -= Time::Delta();
    // Happens once per cooldown: on the next frame the time left is no longer above zero, so this
    // block is skipped.
    if (IsPlayer && AbilityReady()) heroAnimation_->AvailabilityAnimation(true);
  }
  if (GenieDuration > 0) {
    GenieDuration -= Time::Delta();
    if (GenieDuration <= 0) EndWishes();
  }
  ShowCooldown();
}

void GameHero::Click() {
  // The tutorial's lock is tested here and not in `CastSpell`, so it stops taps without stopping
  // casts made directly.
  if (!TutorialController::CanUseHeroSpell || !Game::InputsEnabled || !AbilityReady()) return;
  if (Type == HeroType::GENIE) {
    genieButtons_->Toggle();
  } else {
    CastSpell();
  }
}

void GameHero::CastSpell() {
  // Repeated from `Click`, because a wish or a direct call arrives without passing through it, and
  // the tray may have stayed open since the tap.
  if (!Game::InputsEnabled || !AbilityReady()) return;
  heroPanel_.PlayCast();
  Spell().Cast();

  // Refilled after the cast whatever the spell did.
  currentCooldown_ = cooldown_;
  if (!IsPlayer) return;
  if (TutorialController::IsActive) TutorialController::OnHeroSpellUsed();
  heroAnimation_->AvailabilityAnimation(false);
}

void GameHero::UseGenieSpell(int index) {
  // Stored before the cast, as the spell's animation reads `ChosenWish` to pick its effect.
  choosedGenieSpell_ = static_cast<Wish>(index);
  if (IsPlayer) genieButtons_->Close();
  CastSpell();
}

HeroSpell& GameHero::Spell() {
  // A reference to the slot, so the assignment below fills the array and later calls reuse the
  // same object.
  HeroSpell*& spell = spells_.at(static_cast<std::size_t>(Type));
  if (!spell) spell = &HeroSpell::AttachTo(*this);
  return *spell;
}

void GameHero::OnAbilityActivated(float duration) { Restart(abilityActiveness_, AbilityActiveness(duration)); }

Routine GameHero::AbilityActiveness(float duration) {
  AbilityActive = true;
  co_await Seconds(duration);
  AbilityActive = false;
  // Only the berserk's bonus lasts as long as the ability; the genie's amplifiers run on
  // `GenieDuration`.
  if (Type == HeroType::BERSERK) CardsDamageAmplify = 0;
}

void GameHero::PlusHealth(int amount) {
  if (!Game::InputsEnabled) return;
  // `exchange` hands back the health from before the change, so the hearts can animate from the
  // old value to the new one.
  const int oldHealth = std::exchange(Health, std::clamp(Health + amount, 0, Hero::kMaxHealth));
  heroHealth_.Start(heroHealth_.DoHeal(oldHealth, Health));
}

// A frozen or invincible hero ignores the hit altogether, with no sound or shake.
void GameHero::MinusHealth(int amount) {
  if (!Game::InputsEnabled || Game::IsFrozen || IsInvincible) return;
  SoundsManager::PlayCrystalHitSound();
  if (IsPlayer || Game::IsPVEMode()) {
    Platform::Instance->device.Vibrate(kVibrationMs);
    Game::GameField->Shaker->Shake(kShakeDuration, kShakeAmount, kShakeDecrease);
  }
  Health = std::clamp(Health - amount, 0, Hero::kMaxHealth);
  // Needs the reduced health: 1 health and a hit of 2 clamp to 0, which makes the hit fatal.
  heroPanel_.PlayHit(/*isFatal=*/Health == 0);
  heroHealth_.SetCurrentHealth(Health);
  CheckHealth();
}

void GameHero::CheckHealth() const {
  if (Health > 0) return;
  if (IsPlayer) {
    Game::Loss();
  } else {
    Game::Win();
  }
}
