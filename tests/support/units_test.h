#pragma once

#include "battle/heroes/game_hero.h"
#include "battle/units/boss.h"
#include "battle/units/unit_debuff_handler.h"
#include "battle/units/waypoints_movement.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_controller.h"
#include "gamedata/balance_data.h"
#include "gamedata/definitions.h"
#include "support/match_test.h"

// A match for the tests of waves and of what walks in them.
class UnitsTest : public MatchTest {
 protected:
  // The mode's table, for a test to change. Each test loads its own.
  BalanceData& Balance(GameModeType mode = Game::GameMode) {
    WaitForMenu(*this);
    return const_cast<BalanceData&>(Definitions::Instance->BalanceOf(mode));
  }

  static Handle<Boss> SpawnBoss(FieldSide& side, BossTemplate::Kind kind) {
    WaveController::Boss = &*std::ranges::find(UnitTemplates::Get().bosses, kind, &BossTemplate::kind);
    Boss& boss = side.SpawnBoss();
    side.GetWave().AddExtraUnit(boss);
    return boss;
  }

  // In world units, as the crow flies.
  float DistanceCovered(const WaveUnit& unit, float seconds) {
    const Vec2 from = unit.LocalPosition();
    Wait(seconds);
    return glm::distance(from, unit.LocalPosition());
  }
};
