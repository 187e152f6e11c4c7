/*
 * Defines the static entry point for the free post-match chest.
 */
#include "shop/ads/ads_manager.h"

void AdsManager::GetFreePostMatchChest() {
  // TODO(unbuilt)
}
