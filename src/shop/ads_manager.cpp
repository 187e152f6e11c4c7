#include "shop/ads_manager.h"

void AdsManager::GetPVPBonus() {
  // TODO(unbuilt)
}

void AdsManager::GetPVEBonus() {
  // TODO(unbuilt)
}

void AdsManager::GetRogueLikeBonus() {
  // TODO(unbuilt)
}

void AdsManager::GetPVEPlusGame() {
  // TODO(unbuilt)
}

void AdsManager::GetRogueLikePlusGame() {
  // TODO(unbuilt)
}

void AdsManager::GetFriendshipPoints() {
  // TODO(unbuilt)
}

void AdsManager::RefreshRogueLikeBonuses() {
  // TODO(unbuilt)
}

void AdsManager::GetFreePostMatchChest() {
  // TODO(unbuilt)
}

void AdsManager::GetSkillPoints(Vec2) {
  // TODO(unbuilt)
}

void AdsManager::ReductTimeOfCrafting() {
  // TODO(unbuilt)
}

void AdsManager::ResetDailyQuests() {
  // TODO(unbuilt): WatchVideoAd with the placement "Reset Daily Quests"; its reward adds the friendship points of the
  // other videos, flying from the centre of the screen, then PlayerData::Quests->OnResetUsed() and
  // PopupManager::Instance->UpdateQuestsWindow().
}

void AdsManager::WatchVideoAd(Action, std::string_view) {
  // TODO(unbuilt): once the video is watched, or at once while no-ads is bought, PlayerData::Quests->OnAdWatched()
  // comes before the reward.
}
