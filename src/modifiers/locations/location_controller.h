#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/pool.h"
#include "gamedata/game_mode_type.h"

class FieldSide;
class Monster;

namespace Location {

// The place where a field's matches are fought: it shows the scenery and says which monsters live there.
class LocationController final : public Node {
 public:
  explicit LocationController(GameModeType mode);
  ~LocationController() override;

  void GenerateStartLocation();
  // A wave is complete. If that moves the match to another place, the scenery follows after `delay` seconds.
  void OnNewWave(float delay);
  std::span<const std::unique_ptr<Pool<Monster>>> GetMonsterPools(const FieldSide& side) const;

 private:
  std::vector<std::unique_ptr<Pool<Monster>>> monsterPools_;
};

}  // namespace Location
