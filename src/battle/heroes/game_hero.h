#pragma once

#include <array>
#include <memory>

#include "engine/scene/node.h"
#include "gamedata/hero_type.h"

class FieldSide;
class GenieChoice;
class HeroAnimation;
class HeroData;
class HeroFigure;
class HeroHealth;
class HeroSpell;
class SpellButton;
class SpellDial;

// The hero who guards one side from a tower at the end of the road. It has the side's health, a spell with a cooldown,
// and the amplifiers that some spells give the side for a while. The player casts by tapping the hero or the spell
// button; the AI casts through the same operations. What each spell does is in spells/.
class GameHero final : public Node {
 public:
  // The genie's wishes.
  enum Wish { kAttackSpeedWish, kDamageWish, kSlowWish, kWishCount };

  // It stands where the side's layout says. The player's spell button is created under `bar`.
  GameHero(FieldSide& side, Node& bar);

  // Starts a match with full health and a full cooldown.
  void SetHero(std::shared_ptr<HeroData> heroData, HeroAnimation& animation);
  void ResetHero();

  bool AbilityReady() const { return CurrentHero && currentCooldown_ <= 0; }
  // The player's tap: it casts, or offers the genie's wishes.
  void Click();
  // Does nothing unless the spell is ready and inputs are on. A spell that finds no target is spent all the same.
  void CastSpell();
  void UseGenieSpell(int index);
  // `AbilityActive` holds for that many seconds, which also run during a freeze.
  void OnAbilityActivated(float duration);

  void PlusHealth(int amount);
  void MinusHealth(int amount);
  // Ends the match when no health is left.
  void CheckHealth() const;

  FieldSide& Side() const { return side_; }
  HeroAnimation& Animation() const { return *heroAnimation_; }
  // Null on the other participant's side.
  SpellButton* Button() const { return button_; }
  Wish ChosenWish() const { return choosedGenieSpell_; }

  // Null between matches.
  std::shared_ptr<HeroData> CurrentHero;
  HeroType Type = HeroType::QUEEN;
  int Health = 0;
  const bool IsPlayer;
  bool IsInvincible = false;
  bool AbilityActive = false;

  // In percent: the berserk's gift to every shot of the side, and the genie's three wishes.
  float CardsDamageAmplify = 0;
  float GenieCardsAttackSpeedAmplify = 0;
  float GenieCardsDamageAmplify = 0;
  float GenieUnitsSlowValue = 0;
  // Seconds until all wishes end together.
  float GenieDuration = 0;

 private:
  static constexpr std::size_t kKindCount = static_cast<std::size_t>(HeroType::GENIE) + 1;

  void OnUpdate() override;
  void AddControls(Node& bar);
  void ShowHero();
  void PreloadPictures();
  void ShowCooldown();
  void EndWishes();
  void EndSpells();
  HeroSpell& Spell();
  Routine AbilityActiveness(float duration);

  FieldSide& side_;
  HeroFigure& heroPanel_;
  HeroHealth& heroHealth_;
  HeroAnimation* heroAnimation_ = nullptr;
  SpellDial* cooldownBar_ = nullptr;
  // Only the player's hero has these two.
  SpellButton* button_ = nullptr;
  GenieChoice* genieButtons_ = nullptr;
  // By kind; each is created when its hero first stands here.
  std::array<HeroSpell*, kKindCount> spells_{};

  float currentCooldown_ = 0;
  float cooldown_ = 0;
  Wish choosedGenieSpell_ = kAttackSpeedWish;
  RoutineHandle abilityActiveness_;
};
