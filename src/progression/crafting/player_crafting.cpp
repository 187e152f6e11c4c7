#include "progression/crafting/player_crafting.h"

#include "progression/crafting/crafting_data.h"

namespace MainPlayerData {

PlayerCrafting::PlayerCrafting(const CraftingData*) {
  // TODO(unbuilt)
}

void PlayerCrafting::Save(bool) const {
  // TODO(unbuilt)
}

CraftingData PlayerCrafting::GetSaveSnapshot() const {
  // TODO(unbuilt)
  return {};
}

void PlayerCrafting::AddRunesToCollection(const RuneCounts&, bool, std::optional<Vec2>) {
  // TODO(unbuilt)
}

int PlayerCrafting::GetTotalRunesCount() const {
  // TODO(unbuilt)
  return 0;
}

bool PlayerCrafting::IsCrafting() const {
  // TODO(unbuilt)
  return false;
}

int PlayerCrafting::GetCraftDuration() const {
  // TODO(unbuilt)
  return 0;
}

}  // namespace MainPlayerData
