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
