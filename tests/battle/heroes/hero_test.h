#pragma once

#include "battle/heroes/game_hero.h"
#include "battle/units/boss.h"
#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"
#include "gamedata/hero_data.h"
#include "support/match_test.h"

// A quiet match in which both sides have the same hero.
class HeroTest : public MatchTest {
 protected:
  static constexpr float kLongestCooldown = 120;

  void StartWith(HeroType kind, GameModeType mode = GameModeType::PVP) {
    StartMatch({.mode = mode, .player = {.hero = kind}, .enemy = {.hero = kind}});
  }
  void StartReady(HeroType kind, GameModeType mode = GameModeType::PVP) {
    StartWith(kind, mode);
    WaitForSpell();
  }
  void WaitForSpell() {
    ASSERT_TRUE(WaitUntil([] { return MyHero().AbilityReady(); }, kLongestCooldown));
  }

  static GameHero& MyHero() { return *Mine().Hero; }
  static GameHero& TheirHero() { return *Theirs().Hero; }
  // The attribute at that place in the player's hero's list.
  static float Attribute(int index) {
    const HeroData& data = *MyHero().CurrentHero;
    return data.GetAttributeValue(data.Hero.Attributes.at(index));
  }

  static bool IsAlive(Handle<WaveUnit> unit) { return unit && unit->IsAlive; }
};
