/*
 * Keeps one site per location, holding its scenery and the monster pools of both sides, and tracks
 * which one is current. Starting a match picks the place, and a completed wave may move on to the
 * next one. The current id changes at once and monster pools follow it directly, while scenery and
 * landmarks follow only when UpdateLocation runs. In PVP outside the tutorial, a countdown casts
 * the current place's strike through RandomEffects.
 */
#include "modifiers/locations/location_controller.h"

#include <fmt/format.h>

#include "battle/battle_layers.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/monster.h"
#include "battle/waves/wave_controller.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "engine/utilities/preload.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/locations/random_effects.h"

namespace Location {

LocationController::LocationController(GameModeType mode) : mode_(mode) {
  const auto poolsOf = [this](const std::vector<std::string>& families) {
    MonsterPools pools;
    for (const std::string& family : families) pools.push_back(std::make_unique<Pool<Monster>>(*this, family));
    return pools;
  };
  const Vec2 size = WorldLayer::FromCanvas(Canvas::kSize);
  for (const LocationInfo& location : data_.Locations) {
    const Picture picture(fmt::format("arenas/{}_{}", location.name, FieldLayout::NameOf(mode)));
    auto& scenery = Add<Sprite>(picture, size, size / 2.0f);
    scenery.sortingOrder = Depth::kBackdrop;
    // Sites are pushed in the order of data_.Locations, so one id indexes both lists. Keep them
    // parallel.
    sites_.push_back({&scenery, poolsOf(location.playerMonsters), poolsOf(location.enemyMonsters)});
  }
  Game::OnGameStarted.Connect(*this, &LocationController::OnGameStarted);
  Game::OnGameEnded.Connect(*this, [this] { cdTimerActive_ = false; });
}

// Defined here, where monster.h is included: the header only forward-declares Monster, the type
// that the pools hold.
LocationController::~LocationController() = default;

// A tutorial's place comes first, then the place after the last start, then a random one. With 3
// places and a last start at 2, the next match begins at (2 + 1) % 3 = 0.
void LocationController::GenerateStartLocation() {
  const bool isAlwaysRandom = mode_ == GameModeType::EQUALITY && data_.ChangeLocationsInSolo;
  if (const std::optional<int> forced = TutorialLocationId()) {
    currentLocationId_ = *forced;
  } else if (startLocationId_ && !isAlwaysRandom) {
    currentLocationId_ = Next(*startLocationId_);
  } else {
    currentLocationId_ = Random::Rules().Range(0, static_cast<int>(sites_.size()));
  }
  startLocationId_ = currentLocationId_;
  UpdateLocation();
}

// With a period of 3, waves 3, 6 and 9 bring a change. LocationData::Validate demands periods of
// at least 1, which the modulo needs.
void LocationController::OnNewWave(float delay) {
  const std::optional<int> period = ChangePeriod();
  if (!period || WaveController::PublicWaveNumber() % *period != 0) return;
  currentLocationId_ = Next(currentLocationId_);
  Start(UpdateLocationAfter(delay));
}

std::span<const std::unique_ptr<Pool<Monster>>> LocationController::GetMonsterPools(const FieldSide& side) const {
  const Site& site = sites_[currentLocationId_];
  return side.IsPlayerSide() ? site.playerMonsterPools : site.enemyMonsterPools;
}

std::optional<int> LocationController::TutorialLocationId() const {
  using enum GameModeType;
  if (mode_ == PVP && TutorialController::IsActive) return data_.pvpTutorialLocationId;
  if (mode_ == PVE && TutorialController::AdditionalTutorialQueued) return data_.pveTutorialLocationId;
  if (mode_ == ROGUE_LIKE && TutorialController::IsActive) return data_.rogueLikeTutorialLocationId;
  return std::nullopt;
}

// Any mode other than PVP and PVE takes the solo settings.
std::optional<int> LocationController::ChangePeriod() const {
  const auto periodIf = [](bool changes, int period) { return changes ? std::optional(period) : std::nullopt; };
  if (mode_ == GameModeType::PVP) return periodIf(data_.ChangeLocationsInPVP, data_.LocationChangePeriodPVP);
  if (mode_ == GameModeType::PVE) return periodIf(data_.ChangeLocationsInPVE, data_.LocationChangePeriodPVE);
  return periodIf(data_.ChangeLocationsInSolo, data_.LocationChangePeriodSolo);
}

Routine LocationController::UpdateLocationAfter(float delay) {
  // The id is read after the wait, not captured before it, so the scenery shown is that of the
  // place current by then.
  co_await Seconds(delay);
  UpdateLocation();
}

void LocationController::UpdateLocation() {
  const LocationInfo& location = data_.Locations[currentLocationId_];
  for (FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
    if (side) side->SetLandmarks(location.portal, location.podium);
  }
  // Compares addresses within sites_, so exactly one scenery stays active.
  for (const Site& site : sites_) site.scenery->SetActive(&site == &sites_[currentLocationId_]);
}

void LocationController::OnGameStarted() {
  if (!IsActiveInHierarchy()) return;
  for (int id = 0; id < std::ssize(sites_); ++id) {
    // Without changes of place only the current one can appear, so the others are not preloaded.
    if (id != currentLocationId_ && !ChangePeriod()) continue;
    PreloadLooks(*sites_[id].scenery, WorldLayer::kPixelsPerUnit);
    for (const Picture landmark : {Locations()[id].portal, Locations()[id].podium}) {
      RasterCache::Preload(landmark, Vec2(WorldLayer::kPixelsPerUnit));
    }
  }

  const std::optional<StrikeKind> effect = data_.Locations[currentLocationId_].effect;
  cdTimerActive_ = effect && mode_ == GameModeType::PVP && !TutorialController::IsActive;
  if (cdTimerActive_) effectCd_ = currentCd_ = static_cast<float>(RandomEffects::Of(*effect).Cooldown());
}

void LocationController::OnUpdate() {
  if (!cdTimerActive_ || Game::IsFrozen) return;
  currentCd_ -= Time::Delta();
  // The strike falls on the first frame that takes the countdown below zero. The reset then drops
  // the overshoot.
  if (currentCd_ >= 0) return;
  currentCd_ = effectCd_;
  // Looked up anew, since a wave may have moved the match to a place without a strike.
  if (const auto effect = data_.Locations[currentLocationId_].effect) RandomEffects::Of(*effect).Cast();
}

}  // namespace Location
