#pragma once

#include <vector>

#include "battle/waves/depth_sorter.h"
#include "core/signal.h"
#include "engine/scene/component.h"

class FieldSide;
class Player;
class WaveUnit;

// One side's part of every wave: it sends the boss or the stream of monsters, counts them, pays for those that die and
// hurts the hero for those that get through. There are two, the player's and the other side's.
class Wave final : public Component {
 public:
  explicit Wave(bool isPlayerWave) : isPlayerWave_(isPlayerWave) {}

  void OnNewGameStart();
  // Starts the wave that the controller has just numbered.
  void StartWave();
  // At the end of a match: removes every unit that it has spawned.
  void StopWave();
  // One more monster for the running wave, which rises at the side's corner a moment later.
  void SpawnAdditionalMonster(int size, bool playVfx, bool playSfx);
  // Makes a unit that was spawned on `CurrentSide` one of the wave's, beyond those that it had planned.
  void AddExtraUnit(WaveUnit& unit);

  void UnitDied(WaveUnit& unit);
  void UnitHitCrystal(WaveUnit& unit);

  // The boss of a boss wave does not count.
  int UnitsAlive() const { return UnitsSpawned - UnitsKilled; }

  // For each unit of the stream, and for each unit that dies or leaks.
  Signal<WaveUnit&> OnUnitSpawned;
  Signal<WaveUnit&> OnUnitDied;

  // In the order of their spawning. A death changes the list, so whatever can kill walks a copy.
  std::vector<Handle<WaveUnit>> Units;
  bool IsCompleted = false;
  // Of the current wave. A leak counts as killed.
  int UnitsCount = 0;
  int UnitsSpawned = 0;
  int UnitsKilled = 0;
  // Of the whole match. Only forced bosses count as spawned.
  int BossesSpawned = 0;
  int BossesKilled = 0;
  // Null before the first match's waves.
  FieldSide* CurrentSide = nullptr;
  ::Player* Player = nullptr;

 private:
  void ChooseSide();
  void StartBossWave();
  void StartMonsterWave();
  void WaveCompleted();

  Routine Spawn();
  Routine WaitOutFreeze();
  Routine SortByDepth();
  void AddUnit(WaveUnit& unit);
  void AddStreamUnit(WaveUnit& unit);
  bool HasBossAlive() const { return BossesKilled < BossesSpawned; }

  void CountBossKill();
  int KillMana(WaveUnit& unit) const;
  void PayForKill(WaveUnit& unit);

  bool isPlayerWave_;
  // The sizes of this wave's monsters, in order.
  std::vector<int> sizes_;
  // Units that still walked when the next wave began. Nobody counts them any more.
  std::vector<Handle<WaveUnit>> stragglers_;
  DepthSorter depthSorter_;
  RoutineHandle spawner_;
};
