#include "modifiers/locations/location_controller.h"

#include <fmt/format.h>

#include "battle/battle_layers.h"
#include "battle/field/field_layout.h"
#include "battle/units/monster.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"

namespace Location {
namespace {

// TODO(unbuilt): every match is fought in the forest.
constexpr std::string_view kPlace = "forest";

}  // namespace

LocationController::LocationController(GameModeType mode) {
  const Vec2 size = WorldLayer::FromCanvas(Canvas::kSize);
  const std::string picture = fmt::format("arenas/{}_{}", kPlace, FieldLayout::NameOf(mode));
  Add<Sprite>(Picture(picture), size, size / 2.0f).sortingOrder = Depth::kBackdrop;
  monsterPools_.push_back(std::make_unique<Pool<Monster>>(*this, kPlace));
}

LocationController::~LocationController() = default;

void LocationController::GenerateStartLocation() {
  // TODO(unbuilt)
}

void LocationController::OnNewWave(float) {
  // TODO(unbuilt)
}

std::span<const std::unique_ptr<Pool<Monster>>> LocationController::GetMonsterPools(const FieldSide&) const {
  return monsterPools_;
}

}  // namespace Location
