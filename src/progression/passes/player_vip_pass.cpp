#include "progression/passes/player_vip_pass.h"

#include "progression/passes/vip_pass_data.h"

PlayerVIPPass::PlayerVIPPass(const VipPassData*) {
  // TODO(unbuilt)
}

void PlayerVIPPass::Save(bool) const {
  // TODO(unbuilt)
}

VipPassData PlayerVIPPass::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void PlayerVIPPass::UpdateItemsState(bool) {
  // TODO(unbuilt)
}

int PlayerVIPPass::GetAvailableItemsNumber() const {
  // TODO(unbuilt)
  return 0;
}
