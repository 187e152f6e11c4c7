#include "battle/units/look/unit_status.h"

#include <algorithm>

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

void UnitStatus::SetMeteorStatus(const Owner& source, bool enabled) {
  constantStatuses_.erase(std::ranges::remove(constantStatuses_, &source).begin(), constantStatuses_.end());
  if (!enabled) {
    Log::Info("Status removed. Constant: {0}. Active: {1}", constantStatuses_.size(), activeStatuses_.size());
  } else if (unit_.IsAlive) {
    constantStatuses_.push_back(&source);
    SetActive(true);
  }
}

void UnitStatus::HideStatus() {
  activeStatuses_.clear();
  constantStatuses_.clear();
  SetActive(false);
}

Picture UnitStatus::Icon() const {
  if (!constantStatuses_.empty()) return meteorFire_;
  return activeStatuses_.empty() ? Picture() : activeStatuses_.back().Sprite;
}

void UnitStatus::OnEnable() { shown_.Mark(); }

void UnitStatus::OnUpdate() {
  if (!constantStatuses_.empty()) return;
  for (Status& status : activeStatuses_) status.t += Time::Delta();
  const auto expired = std::ranges::remove(activeStatuses_, false, &Status::IsActive);
  activeStatuses_.erase(expired.begin(), expired.end());
  if (activeStatuses_.empty()) HideStatus();
}

void UnitStatus::Draw(Painter& painter) const {
  constexpr float kPopTime = 0.22f;
  const Rect bar = unit_.Healthbar().Bounds();
  const Vec2 place(bar.Center().x, bar.min.y - kIconWidth * 0.45f);
  painter.DrawMovedPicture(Icon(), Rect::Around({}, Vec2(kIconWidth)),
                           Affine::Of(place, 0, Vec2(Eased(Ease::OutBack, shown_.Progress(kPopTime)))), Color::White(),
                           /*additive=*/false);
}
