#pragma once

#include "engine/scene/component.h"
#include "gamedata/hero_data.h"

class FieldSide;
class GameHero;
class HeroAnimation;

// What one kind of hero does when it casts. The hero keeps the cooldown and decides when; a spell only acts.
class HeroSpell : public Component {
 public:
  // The spell of the kind that the hero is now.
  static HeroSpell& AttachTo(GameHero& hero);

  explicit HeroSpell(GameHero& hero) : hero_(hero) {}

  // Before each match of its hero: creates under the hero whatever a cast will show.
  virtual void Prepare() {}
  virtual void Cast() = 0;

 protected:
  // `Kind` is the spell's own kind of hero.
  template <class Kind>
  const Kind& Definition() const {
    return static_cast<const Kind&>(Data().Hero);
  }
  const HeroData& Data() const;
  // At the hero's level.
  float ValueOf(const Hero::Attribute& attribute) const { return Data().GetAttributeValue(attribute); }
  FieldSide& Side() const;
  HeroAnimation& Animation() const;
  void PlayAbilitySound() const;

  GameHero& hero_;
};
