#include "progression/quests/player_quests.h"

#include "progression/quests/quests_data.h"

PlayerQuests::PlayerQuests(const QuestsData*) {
  // TODO(unbuilt)
}

void PlayerQuests::Save(bool) const {
  // TODO(unbuilt)
}

QuestsData PlayerQuests::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void PlayerQuests::OnCardsCasted() {
  // TODO(unbuilt)
}

void PlayerQuests::OnCardsMerged() {
  // TODO(unbuilt)
}

void PlayerQuests::OnCardFieldLevelMaxed() {
  // TODO(unbuilt)
}

void PlayerQuests::OnManaSpent(int) {
  // TODO(unbuilt)
}

void PlayerQuests::OnMonsterKilled(const Monster&) {
  // TODO(unbuilt)
}

void PlayerQuests::OnBossKilled() {
  // TODO(unbuilt)
}

void PlayerQuests::OnMatchEnded(bool, bool, bool) {
  // TODO(unbuilt)
}

void PlayerQuests::OnGoldEarned(int) {
  // TODO(unbuilt)
}

void PlayerQuests::OnCardLevelUp(const CardData&) {
  // TODO(unbuilt)
}

void PlayerQuests::OnHeroLevelUp(const HeroData&) {
  // TODO(unbuilt)
}

int PlayerQuests::TotalAvailableRewardsCount() const {
  // TODO(unbuilt)
  return 0;
}

void PlayerQuests::OnChestOpened() {
  // TODO(unbuilt)
}

void PlayerQuests::OnAdWatched() {
  // TODO(unbuilt)
}

void PlayerQuests::OnCardCrafted() {
  // TODO(unbuilt)
}

void PlayerQuests::OnRunesBroken(int) {
  // TODO(unbuilt)
}

void PlayerQuests::OnStarsCollected(int) {
  // TODO(unbuilt)
}
