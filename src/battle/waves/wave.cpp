/*
 * Runs one side's share of a wave from spawning to completion. Units enter through AddUnit, which
 * lists them for counting and for depth sorting, and leave the count through UnitDied or
 * UnitHitCrystal. A wave ends when the kills reach UnitsCount or, with constant waves, also after
 * a delay once the stream is out. OnNewGameStart has to run before StartWave, because it chooses
 * the side that spawns the units.
 */
#include "battle/waves/wave.h"

#include <algorithm>

#include "battle/cells/animations/animations_controller.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/units/boss.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/monster.h"
#include "battle/waves/wave_controller.h"
#include "core/log.h"
#include "core/random.h"
#include "gamedata/balance_data.h"
#include "modifiers/buffs/buffs_controller.h"
#include "modifiers/skills/in_game_skills.h"
#include "shell/sounds_manager.h"

namespace {

constexpr float kSortDelay = 0.2f;
constexpr int kExtraMonsterId = 322;
constexpr int kExtraMonsterDelayMs = 1500;
constexpr int kMonsterLeakDamage = 1;
constexpr int kBossLeakDamage = 2;
// The draws for one wave's sizes may land on a taken place this often before the search gives up.
constexpr int kMostClashes = 1000;

// Puts that size on a share of the places that are still normal, and counts the draws that found theirs taken.
void Scatter(std::vector<int>& sizes, int size, float percent, int& clashes) {
  const int places = static_cast<int>(sizes.size());
  // A share is cut to whole monsters: 25 percent of 10 places is 2.5, so 2 picks.
  for (int picks = Truncate(percent * static_cast<float>(places) / 100); picks > 0; --picks) {
    int place = Random::Rules().Range(0, places);
    // Both sizes share one clash count. Once it reaches the limit, a draw takes its place even if
    // that is occupied, so a crowded wave can't keep the loop running for ever.
    while (sizes[place] != Monster::kNormal && clashes < kMostClashes) {
      ++clashes;
      place = Random::Rules().Range(0, places);
    }
    sizes[place] = size;
  }
  if (clashes >= kMostClashes) Log::Error("PROBLEM");
}

bool Contains(const std::vector<Handle<WaveUnit>>& units, const WaveUnit& unit) {
  return std::ranges::find(units, &unit, &Handle<WaveUnit>::Get) != units.end();
}

}  // namespace

void Wave::OnNewGameStart() {
  BossesSpawned = BossesKilled = 0;
  Units.clear();
  ChooseSide();
  Start(SortByDepth());
}

void Wave::ChooseSide() {
  CurrentSide = isPlayerWave_ ? Game::GameField->PlayerSide : Game::GameField->EnemySide;
  Player = &CurrentSide->Participant();
}

void Wave::StartWave() {
  IsCompleted = false;
  if (!Game::NoEnemyMode()) {
    // Handles of units that no longer exist are dropped, so the list doesn't grow from wave to
    // wave. Those moved in below leave Units, and so bring no mana or kill count when they die.
    std::erase(stragglers_, nullptr);
    stragglers_.insert(stragglers_.end(), Units.begin(), Units.end());
    Units.clear();
  }
  UnitsSpawned = UnitsKilled = 0;
  if (WaveController::IsBossWave()) {
    StartBossWave();
  } else {
    StartMonsterWave();
  }
}

void Wave::StartBossWave() {
  UnitsCount = 1;
  // AddUnit alone, without the stream's signal and counters. With a count of 1, this boss's death
  // completes the wave.
  AddUnit(CurrentSide->SpawnBoss());
}

void Wave::StartMonsterWave() {
  const BalanceData& balance = Game::GameBalance();
  // Growth stays in hundredths until the division below: wave 4 at 10 percent on 20 units gives
  // 800, so 8 more and 28 in all.
  const int growth = WaveController::WaveNumber * balance.UnitsIncreasePerWavePercent * balance.FirstWaveUnitsCount;
  UnitsCount = balance.FirstWaveUnitsCount + Truncate(static_cast<float>(growth) / 100);

  // A negative count would turn into a huge size in the conversion, hence the floor of 0.
  sizes_.assign(std::max(UnitsCount, 0), Monster::kNormal);
  int clashes = 0;
  Scatter(sizes_, Monster::kSmall, balance.SmallMonstersInWavePercent, clashes);
  Scatter(sizes_, Monster::kBig, balance.BigMonstersInWavePercent, clashes);
  Restart(spawner_, Spawn());
}

Routine Wave::Spawn() {
  const BalanceData& balance = Game::GameBalance();
  while (UnitsSpawned < UnitsCount) {
    co_await WaitOutFreeze();
    if (WaveController::ForceBossSpawn) {
      if (HasBossAlive()) WaveController::Instance->SilentBossGeneration();
      // The announcement returns how long to wait, so the boss appears after it.
      co_await Seconds(WaveController::Instance->AnnounceForceBossSpawn());
      AddStreamUnit(CurrentSide->SpawnBoss());
    } else {
      // Extra monsters raise UnitsSpawned as well, so the index can run past the planned sizes;
      // those places get normal monsters.
      const int size = UnitsSpawned < std::ssize(sizes_) ? sizes_[UnitsSpawned] : Monster::kNormal;
      // The first argument counts down: in a wave of 10, the first monster gets 10 and the last 1.
      AddStreamUnit(CurrentSide->SpawnMonster(UnitsCount - UnitsSpawned, size, 0, /*spawnAtCorner=*/false));
    }
    co_await Seconds(Random::Rules().Range(balance.UnitsAppearDelayMin, balance.UnitsAppearDelayMax));
    if (balance.ConstantWaves && balance.BossStopsConstantWaves) co_await Until([this] { return !HasBossAlive(); });
  }
  if (!balance.ConstantWaves) co_return;

  co_await WaitOutFreeze();
  co_await Seconds(balance.ConstantWavesDelay);
  // The next wave unfreezes the match, which it must not do underneath an open window.
  co_await WaitOutFreeze();
  WaveCompleted();
}

Routine Wave::WaitOutFreeze() {
  while (Game::IsFrozen) co_await Seconds(Game::GameBalance().UnitsAppearDelayMin);
}

Routine Wave::SortByDepth() {
  // Ends by itself once the match is over, and OnNewGameStart starts it anew.
  while (Game::GameStarted) {
    depthSorter_.Sort();
    co_await Seconds(kSortDelay);
  }
}

void Wave::AddUnit(WaveUnit& unit) {
  Units.push_back(unit);
  depthSorter_.Add(unit);
}

void Wave::AddStreamUnit(WaveUnit& unit) {
  AddUnit(unit);
  // The boss counter rises before the signal and UnitsSpawned after it, so a listener sees the
  // first with this unit and the second without.
  if (unit.IsBoss()) ++BossesSpawned;
  OnUnitSpawned.Raise(unit);
  ++UnitsSpawned;
}

void Wave::SpawnAdditionalMonster(int size, bool playVfx, bool playSfx) {
  if (playVfx) AnimationsController::Instance->MonsterResurrectionAnimation(CurrentSide->CornerSpawnPoint());
  if (playVfx && playSfx) SoundsManager::PlayResurrectionSound();
  AddExtraUnit(CurrentSide->SpawnMonster(kExtraMonsterId, size, kExtraMonsterDelayMs, /*spawnAtCorner=*/true));
}

// Its death is told like any other, so its coming is too: the equality count would otherwise fall by a monster that
// it never counted.
void Wave::AddExtraUnit(WaveUnit& unit) {
  AddUnit(unit);
  // The wave now waits for this unit too: 10 planned and 1 extra need 11 kills.
  ++UnitsCount;
  OnUnitSpawned.Raise(unit);
  ++UnitsSpawned;
}

void Wave::UnitDied(WaveUnit& unit) {
  // A unit that has leaked, or stayed behind from an earlier wave, is no longer in Units, so its
  // death neither pays nor counts.
  if (!Game::GameStarted || !Contains(Units, unit)) return;
  OnUnitDied.Raise(unit);
  // Counted before the payment, so a boss's own bounty already includes the bonus for its death.
  if (unit.IsBoss()) CountBossKill();
  PayForKill(unit);
  std::erase(Units, &unit);
  ++UnitsKilled;
  if (!Game::NoEnemyMode() && UnitsCount == UnitsKilled) WaveCompleted();
}

void Wave::CountBossKill() {
  ++BossesKilled;
  if (Game::GameBalance().ForceBossSpawn) WaveController::Instance->OnForceBossKilled();
}

int Wave::KillMana(WaveUnit& unit) const {
  // With a bounty of 5, a bonus of 2 and 3 bosses killed this is 11; a multiplier of 1.5 then
  // makes 16.5, cut to 16, before skills and buffs apply.
  int mana = unit.Bounty + Game::GameBalance().UnitEnergyBountyBonusAfterBossKill * BossesKilled;
  if (const Monster* monster = AsMonster(unit))
    mana = Truncate(static_cast<float>(mana) * monster->ManaBountyMultiplier);
  mana = Player->Skills().GetManaForKillingMonster(mana);
  return Game::IsRogueLikeMode() ? BuffSystem::BuffsController::GetManaForUnit(*Player, mana) : mana;
}

void Wave::PayForKill(WaveUnit& unit) {
  const int mana = KillMana(unit);
  if (isPlayerWave_ || Game::IsPVEMode()) UnitFeedback::Instance->ShowMana(unit.SpritePosition(), mana);
  // In this mode both players earn from each kill and both sides hear of it, whichever side the
  // unit walked on.
  if (Game::IsPVEMode()) {
    Game::Player->AddEnergy(mana);
    Game::Enemy->AddEnergy(mana);
    Game::GameField->PlayerSide->UnitDied(unit);
    Game::GameField->EnemySide->UnitDied(unit);
  } else {
    Player->AddEnergy(mana);
    CurrentSide->UnitDied(unit);
  }
}

void Wave::UnitHitCrystal(WaveUnit& unit) {
  if (!Game::InputsEnabled || Game::IsEqualityMode() || !Contains(Units, unit)) return;
  OnUnitDied.Raise(unit);
  GameHero& hero = *CurrentSide->Hero;
  // Outside PVP a single leak loses the match unless the hero is invincible. The return leaves the
  // unit list and the kill count as they were.
  if (!Game::IsPVPMode() && !hero.IsInvincible) {
    hero.MinusHealth(kMonsterLeakDamage);
    return Game::Loss();
  }

  hero.MinusHealth(unit.IsBoss() ? kBossLeakDamage : kMonsterLeakDamage);
  std::erase(Units, &unit);
  ++UnitsKilled;
  if (unit.IsBoss()) CountBossKill();
  // With no health left, the leak must not start another wave.
  if (!Game::IsRogueLikeMode() && hero.Health > 0 && UnitsCount == UnitsKilled) WaveCompleted();
}

void Wave::WaveCompleted() {
  if (!Game::GameStarted) return;
  IsCompleted = true;
  // No more monsters of this wave may come once the controller has moved on.
  spawner_.Stop();
  WaveController::Instance->WaveCompleted();
}

void Wave::StopWave() {
  StopAllRoutines();
  // Units is emptied before the killing, so UnitDied finds none of them there: nobody is paid, no
  // wave completes, and the list being walked isn't changed by it.
  stragglers_.insert(stragglers_.end(), Units.begin(), Units.end());
  Units.clear();
  for (const Handle<WaveUnit> unit : stragglers_) {
    if (unit) unit->KillUnit();
  }
  stragglers_.clear();
  depthSorter_.Clear();
}
