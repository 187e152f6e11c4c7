/*
 * Plays the field effects of the hero's spells. The timed ones are routines that start an effect,
 * wait and end it; the queen's, berserk's and genie's keep a handle, so a new cast replaces the
 * running routine and `HideAllAnimations` can stop it. The king's effect may run on the opposite
 * side's object instead of this one. Separately, `OnUpdate` drives the pulse of the player's spell
 * button while the spell is available.
 */
#include "battle/heroes/hero_animation.h"

#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/looks/bomb_run.h"
#include "battle/heroes/looks/ice_road.h"
#include "battle/heroes/looks/particle_group.h"
#include "battle/heroes/looks/road_outline.h"
#include "battle/heroes/looks/royal_road.h"
#include "battle/heroes/spell_button.h"
#include "battle/heroes/spells/exploder_spell.h"
#include "core/time.h"

namespace {

// Radians a second, and the swell at its height.
constexpr float kPulseSpeed = 3;
constexpr float kPulseDepth = 0.2f;

// In world units.
constexpr float kEffectSpacing = 1.2f;
// Distances from the board's centre to its side edges and to its top and bottom edges.
constexpr Vec2 kHalfBoard{2.48f, 1.54f};

RoadOutline RoadOf(const GameHero& hero) { return {hero.Side().Layout(), /*isLoop=*/Game::IsEqualityMode()}; }

}  // namespace

// The hero must already stand in its place: its position becomes the bomb run's and the tower
// effects' origin.
HeroAnimation::HeroAnimation(GameHero& hero)
    : hero_(hero),
      queenAnim_(Add<IceRoad>(RoadOf(hero), [this] { DisableQueenAnimation(); })),
      kingRoad_(Add<RoyalRoad>(RoadOf(hero))),
      explodeObj_(Add<BombRun>(RoadOf(hero), hero.LocalPosition(), ExploderSpell::kFuseSeconds)),
      queenParticles_(Add<ParticleGroup>()),
      kingParticles_(Add<ParticleGroup>()),
      healParticles_(Add<ParticleGroup>()),
      moonParticles_(Add<ParticleGroup>()),
      berserkParticles_(Add<ParticleGroup>()),
      shamanParticles_(Add<ParticleGroup>()) {
  AddParticles();
}

void HeroAnimation::AddParticles() {
  const std::vector<Vec2> road = RoadOf(hero_).Spots(kEffectSpacing);
  const Vec2 board = hero_.Side().Layout().boardCenter;
  const Vec2 tower = hero_.LocalPosition();

  queenParticles_.AddEffect("heroes/snow", road);
  kingParticles_.AddEffect("heroes/decree", road);
  healParticles_.AddEffect("heroes/heal", tower);
  moonParticles_.AddEffect("heroes/night_mist", road);
  moonParticles_.AddEffect("heroes/moon", board);

  // Two passes frame the board: the first adds the effects at y -1.54 and x -2.48, the second
  // those at +1.54 and +2.48.
  for (const float edge : {-1.0f, 1.0f}) {
    berserkParticles_.AddEffect("heroes/rage_along", board + Vec2(0, edge * kHalfBoard.y));
    berserkParticles_.AddEffect("heroes/rage_beside", board + Vec2(edge * kHalfBoard.x, 0));
  }
  berserkParticles_.AddEffect("heroes/embers", board);
  shamanParticles_.AddEffect("heroes/mana_rain", board);
  shamanParticles_.AddEffect("heroes/mana_spring", tower);

  // By reference, so the new groups are stored in the array. Every wish shares the smoke at the
  // tower and gets its own effect below.
  for (ParticleGroup*& wish : genieVfx_) {
    wish = &Add<ParticleGroup>();
    wish->AddEffect("heroes/lamp_smoke", tower);
  }
  genieVfx_[GameHero::kAttackSpeedWish]->AddEffect("heroes/wish_speed", board);
  genieVfx_[GameHero::kDamageWish]->AddEffect("heroes/wish_damage", board);
  genieVfx_[GameHero::kSlowWish]->AddEffect("heroes/wish_slow", road);
}

void HeroAnimation::AvailabilityAnimation(bool available) {
  // Restarts the sine at zero, so the pulse grows from rest instead of jumping to a swollen size.
  time_ = 0;
  playAvailable_ = available;
  // The other participant's hero has no button.
  if (SpellButton* const button = hero_.Button()) button->ShowPulse(available, 0);
}

void HeroAnimation::OnUpdate() {
  // The `IsPlayer` test also guards the button used below, which is null for the other side.
  if (!playAvailable_ || !hero_.IsPlayer || !Game::GameStarted) return;
  // Swings between -0.2 and 0.2, with a full cycle in about 2.1 s.
  hero_.Button()->ShowPulse(true, std::sin(time_ * kPulseSpeed) * kPulseDepth);
  time_ += Time::Delta();
}

// Switching the field off stops the routine that would have rolled the carpet up.
void HeroAnimation::OnDisable() { kingRoad_.RollUp(); }

void HeroAnimation::HideAllAnimations() {
  // The routines stop before their effects end; one left waiting would wake later and cut short an
  // effect of the next match.
  queenProcess_.Stop();
  genieProcess_.Stop();
  berserkProcess_.Stop();
  // Skips the melting, so no ice is left over when a new match starts.
  EndQueenAnimation(/*instant=*/true);
  EndExplosionAnimation();
  EndBerserkAnimation();
  EndGenieAnimation();
}

void HeroAnimation::PlayQueenAnimation(float duration) { Restart(queenProcess_, QueenProcess(duration)); }

Routine HeroAnimation::QueenProcess(float duration) {
  StartQueenAnimation();
  co_await Seconds(duration);
  EndQueenAnimation(/*instant=*/false);
}

void HeroAnimation::StartQueenAnimation() {
  queenAnim_.Freeze();
  queenParticles_.Play();
}

// Snow stops at once in both cases. The ice either disappears now or melts first, and the callback
// given to `IceRoad` is there to switch it off.
void HeroAnimation::EndQueenAnimation(bool instant) {
  queenParticles_.Stop();
  if (instant) {
    DisableQueenAnimation();
  } else {
    queenAnim_.Melt();
  }
}

void HeroAnimation::DisableQueenAnimation() { queenAnim_.SetActive(false); }

// In PVP only the opposite road gets the effect, as haste. In other modes this road gets it too,
// and `isHaste` is false on both. A side with no opposite is simply skipped.
void HeroAnimation::PlayHasteAnimation(float duration) {
  const bool isHaste = Game::IsPVPMode();
  if (!isHaste) Start(KingProcess(duration, isHaste));
  if (const FieldSide* const opposite = hero_.Side().Opposite()) {
    HeroAnimation& there = opposite->HeroAnimation();
    // Started on the other object, so the routine belongs to the node whose road and particles it
    // changes.
    there.Start(there.KingProcess(duration, isHaste));
  }
}

Routine HeroAnimation::KingProcess(float duration, bool isHaste) {
  kingRoad_.RollOut(isHaste);
  kingParticles_.Play();
  co_await Seconds(duration);
  kingRoad_.RollUp();
  kingParticles_.Stop();
}

void HeroAnimation::PlayExplosionAnimation() { explodeObj_.Play(); }

void HeroAnimation::EndExplosionAnimation() { explodeObj_.SetActive(false); }

void HeroAnimation::PlayHealAnimation() { healParticles_.Play(); }

void HeroAnimation::PlayMoonrise() { moonParticles_.Play(); }

void HeroAnimation::PlayBerserkAnimation(float duration) { Restart(berserkProcess_, BerserkProcess(duration)); }

Routine HeroAnimation::BerserkProcess(float duration) {
  StartBerserkAnimation();
  co_await Seconds(duration);
  EndBerserkAnimation();
}

void HeroAnimation::StartBerserkAnimation() { berserkParticles_.Play(); }

void HeroAnimation::EndBerserkAnimation() { berserkParticles_.Stop(); }

void HeroAnimation::PlayShamanEffect() { shamanParticles_.Play(); }

void HeroAnimation::PlayGenieAnimation(float duration) { Restart(genieProcess_, GenieProcess(duration)); }

Routine HeroAnimation::GenieProcess(float duration) {
  // The wish is read when the routine begins, so the hero must have stored the choice before the
  // cast.
  genieVfx_.at(hero_.ChosenWish())->Play();
  co_await Seconds(duration);
  EndGenieAnimation();
}

void HeroAnimation::EndGenieAnimation() {
  // Stops all the groups, because the chosen wish may have changed since the effect started.
  for (ParticleGroup* wish : genieVfx_) wish->Stop();
}
