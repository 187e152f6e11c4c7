/*
 * Keeps one pair of counters for PVP and one for PVE, and moves them to and from the saved record.
 * The match handlers change the counters in memory, while clearing one saves the whole snapshot at
 * once.
 */
#include "gamedata/player/player_frequencies.h"

#include "battle/game.h"
#include "gamedata/player/amounts.h"
#include "gamedata/save/frequencies_data.h"
#include "gamedata/save/persistence.h"

PlayerFrequencies::PlayerFrequencies(const FrequenciesData* saved) {
  Persistence::Guard("PlayerFrequencies", [&] { Load(saved); });
}

void PlayerFrequencies::Load(const FrequenciesData* saved) {
  const FrequenciesData data = Persistence::Load("PlayerFrequencies", saved, LocalSaveManager::FrequenciesPath);
  PVPFreeChestCount = data.PVPFreeChestCount;
  PVPRandomPacksCount = data.PVPRandomPacksCount;
  PVEFreeChestCount = data.PVEFreeChestCount;
  PVERandomPacksCount = data.PVERandomPacksCount;
}

void PlayerFrequencies::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::FrequenciesPath, saveToCloud);
}

FrequenciesData PlayerFrequencies::GetSaveSnapshot() const {
  return {.PVPFreeChestCount = PVPFreeChestCount,
          .PVPRandomPacksCount = PVPRandomPacksCount,
          .PVEFreeChestCount = PVEFreeChestCount,
          .PVERandomPacksCount = PVERandomPacksCount};
}

void PlayerFrequencies::OnGameWon() { CountMatch(); }

// A loss counts in both counters of its mode: from 0 and 0, a PVP loss gives 1 and 1, a win 0 and
// 1. Other modes change nothing.
void PlayerFrequencies::OnGameLost() {
  if (Game::GameMode == GameModeType::PVP) CountOne(PVPFreeChestCount);
  if (Game::GameMode == GameModeType::PVE) CountOne(PVEFreeChestCount);
  CountMatch();
}

void PlayerFrequencies::CountMatch() {
  if (Game::GameMode == GameModeType::PVP) CountOne(PVPRandomPacksCount);
  if (Game::GameMode == GameModeType::PVE) CountOne(PVERandomPacksCount);
}

// The reference is to a member, so the snapshot taken by Save already holds the zero.
void PlayerFrequencies::Clear(int& counter) {
  counter = 0;
  Save(true);
}
