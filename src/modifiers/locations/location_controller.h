#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/pool.h"
#include "gamedata/game_mode_type.h"
#include "modifiers/locations/location_data.h"

class FieldSide;
class Monster;

namespace Location {

// The place where a field's matches are fought: it shows the scenery, says which monsters live there and, in PVP, times
// the place's strikes. Each mode goes through the places in turn, from a random one at every start of the game.
class LocationController final : public Node {
 public:
  explicit LocationController(GameModeType mode);
  ~LocationController() override;

  void GenerateStartLocation();
  // A wave is complete. If that moves the match to another place, the scenery follows after `delay` seconds.
  void OnNewWave(float delay);
  std::span<const std::unique_ptr<Pool<Monster>>> GetMonsterPools(const FieldSide& side) const;

  int CurrentLocationId() const { return currentLocationId_; }
  const std::vector<LocationInfo>& Locations() const { return data_.Locations; }

 private:
  using MonsterPools = std::vector<std::unique_ptr<Pool<Monster>>>;

  struct Site {
    Node* scenery;
    MonsterPools playerMonsterPools;
    MonsterPools enemyMonsterPools;
  };

  std::optional<int> TutorialLocationId() const;
  // The waves between two changes of place, when this mode has any.
  std::optional<int> ChangePeriod() const;
  int Next(int locationId) const { return (locationId + 1) % static_cast<int>(sites_.size()); }
  Routine UpdateLocationAfter(float delay);
  void UpdateLocation();

  void OnGameStarted();
  void OnUpdate() override;

  const LocationData& data_ = LocationData::Get();
  GameModeType mode_;
  std::vector<Site> sites_;
  // Where this mode's last match began; changes during a match do not count.
  std::optional<int> startLocationId_;
  int currentLocationId_ = 0;

  bool cdTimerActive_ = false;
  float effectCd_ = 0;
  float currentCd_ = 0;
};

}  // namespace Location
