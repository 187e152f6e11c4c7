/*
 * Keeps the statuses of one unit and draws a single icon for them. Timed statuses run out in
 * OnUpdate, while constant ones last until their source is switched off. The place of the icon is
 * chosen from outside, among those PlacesBeside offers, and handed to PlaceAt; until then Draw
 * shows nothing.
 */
#include "battle/units/look/unit_status.h"

#include <algorithm>

#include "battle/units/look/unit_depth.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/wave_unit.h"
#include "core/log.h"
#include "engine/render/painter.h"
#include "engine/tween/ease.h"

UnitStatus::UnitStatus(WaveUnit& unit) : unit_(unit) { HideStatus(); }

void UnitStatus::SetStatus(Picture picture, float duration) {
  if (!unit_.IsAlive) return;
  activeStatuses_.push_back({picture, duration});
  SetActive(true);
}

// Removing the source first keeps it in the list at most once, so enabling it twice still takes
// one disabling to clear. When the last one goes, the next OnUpdate hides the icon if no timed
// status is left.
void UnitStatus::SetMeteorStatus(const Owner& source, bool enabled) {
  constantStatuses_.erase(std::ranges::remove(constantStatuses_, &source).begin(), constantStatuses_.end());
  if (!enabled) {
    Log::Info("Status removed. Constant: {0}. Active: {1}", constantStatuses_.size(), activeStatuses_.size());
  } else if (unit_.IsAlive) {
    constantStatuses_.push_back(&source);
    SetActive(true);
  }
}

void UnitStatus::SetSortingOrder(int order) { sortingOrder = UnitDepth::InBarsBand(order); }

// The place is dropped too, so that a later status is not drawn at an outdated spot before it is
// laid out again.
void UnitStatus::HideStatus() {
  activeStatuses_.clear();
  constantStatuses_.clear();
  place_.reset();
  SetActive(false);
}

// A constant status hides the timed ones; among those, the latest added wins.
Picture UnitStatus::Icon() const {
  if (!constantStatuses_.empty()) return meteorFire_;
  return activeStatuses_.empty() ? Picture() : activeStatuses_.back().Sprite;
}

void UnitStatus::OnEnable() { shown_.Mark(); }

void UnitStatus::OnUpdate() {
  // Timed statuses stand still under a constant one: with 2 seconds left when it begins, 2 are
  // left when it ends.
  if (!constantStatuses_.empty()) return;
  for (Status& status : activeStatuses_) status.t += Time::Delta();
  const auto expired = std::ranges::remove(activeStatuses_, false, &Status::IsActive);
  activeStatuses_.erase(expired.begin(), expired.end());
  if (activeStatuses_.empty()) HideStatus();
}

std::array<Rect, 3> UnitStatus::PlacesBeside(const Rect& bar) {
  // Room for the pop, which swells the icon a little past its size, and a hair between it and the bar.
  constexpr float kSide = kIconWidth * kMostPop;
  constexpr float kGap = 0.01f;
  // From the bar's edge to the icon's middle. With the bar's top at y = 1, the square above it
  // ends at 0.99.
  constexpr float kHalf = kSide / 2 + kGap;
  const Vec2 middle = bar.Center();
  // Above the bar first, as it has always stood; then at either end of it, where it still reads as the unit's.
  return {Rect::Around({middle.x, bar.min.y - kHalf}, Vec2(kSide)),
          Rect::Around({bar.min.x - kHalf, middle.y}, Vec2(kSide)),
          Rect::Around({bar.max.x + kHalf, middle.y}, Vec2(kSide))};
}

// Stored relative to the unit, so the icon travels with it between layouts.
void UnitStatus::PlaceAt(std::optional<Rect> place) {
  const Vec2 origin = unit_.WorldPosition();
  if (place) place = Rect{place->min - origin, place->max - origin};
  place_ = place;
}

Rect UnitStatus::WorldBounds() const {
  if (!place_ || !IsActiveInHierarchy()) return {};
  const Vec2 origin = unit_.WorldPosition();
  return {place_->min + origin, place_->max + origin};
}

void UnitStatus::Draw(Painter& painter) const {
  if (!place_) return;
  // OutBack overshoots 1, and the cap keeps the icon inside the square that PlacesBeside reserved.
  const float pop = std::min(Eased(Ease::OutBack, shown_.Progress(kPopTime)), kMostPop);
  painter.DrawMovedPicture(Icon(), Rect::Around({}, Vec2(kIconWidth)), Affine::Of(place_->Center(), 0, Vec2(pop)),
                           Color::White(), /*additive=*/false);
}
