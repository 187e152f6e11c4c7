#include "battle/units/look/unit_graphic.h"

#include <utility>

#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/unit_templates.h"
#include "battle/units/wave_unit.h"
#include "battle/units/waypoints_movement.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/render/painter.h"
#include "engine/tween/tween.h"
#include "shell/theme.h"

namespace {

// How far below the middle of the road the feet come down, and their place in a drawing as a share of its height.
constexpr float kMonsterFeet = 0.3f;
constexpr float kBossFeet = 0.42f;
constexpr float kFeetInPicture = 0.96f;

constexpr float kAppearTime = 0.5f;
constexpr float kTransformTime = 0.3f;
constexpr float kFlashTime = 0.08f;
constexpr float kFlashStrength = 0.7f;
constexpr float kFlinchTime = 0.18f;
constexpr float kDeathFadeTime = 0.1f;
// A unit that is stopped in mid-stride comes to rest within this time.
constexpr float kSettleTime = 0.15f;
// Under heavy fire it flinches no more often than this, or it would be white all the time.
constexpr float kFlinchInterval = 0.22f;

constexpr float kWobbleDegrees = 5;
constexpr float kWobbleSpeed = 2.5f;
constexpr float kLongestWobbleDelay = 5.49f;
constexpr Vec2 kFlinchScale{1.12f, 0.88f};
constexpr Vec2 kBurstScale{1.35f, 1.2f};
constexpr float kCastTremble = 0.035f;
constexpr float kCastTrembleSpeed = 32;

float Wave01(float angle) { return 0.5f + 0.5f * std::sin(angle); }

}  // namespace

UnitGraphic::UnitGraphic(WaveUnit& unit)
    : unit_(unit),
      defaultWidth_(unit.IsBoss() ? kBossWidth : kMonsterWidth),
      normalWidth_(defaultWidth_),
      delay_(Random::Looks().Range(0.0f, kLongestWobbleDelay)) {
  SetLocalPosition({0, unit.IsBoss() ? kBossFeet : kMonsterFeet});
}

void UnitGraphic::SetMultipliedScale(float multiplier) { normalWidth_ = defaultWidth_ * multiplier; }

float UnitGraphic::Width() const { return shape_ ? kShapeWidth : normalWidth_; }

Vec2 UnitGraphic::Center() const {
  return LocalPosition() - Vec2(0, Width() * kFeetInPicture + Shown().hover - Width() / 2);
}

Vec2 UnitGraphic::Top() const { return LocalPosition() - Vec2(0, DrawnWidth() * kFeetInPicture + Shown().hover); }

float UnitGraphic::Fit() const {
  if (!Game::GameField) return 1;

  // Between a board and what is drawn beside it.
  constexpr float kClearance = 0.03f;
  constexpr float kAnySize = std::numeric_limits<float>::max();
  const Vec2 feet = unit_.WorldPosition() + LocalPosition();
  // At its full size, swollen as a boss that casts is: the picture above the feet, and the bit of it below them.
  const float swollen = std::max({LocalScale().x, LocalScale().y, 1.0f});
  const float width = Width() * swollen;
  const FitFor asked{.feet = feet, .width = width, .hover = Shown().hover, .frame = Time::Frame()};
  if (asked == fitFor_) return fit_;
  fitFor_ = asked;
  const float height = width * kFeetInPicture;
  const float belowTheFeet = width * (1 - kFeetInPicture);
  const float hover = Shown().hover;
  const Vec2 bar = unit_.IsBoss() ? UnitHealth::kBossBar : UnitHealth::kMonsterBar;
  float fit = 1;
  for (const FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) {
    if (!side) continue;
    const Rect board = side->BoardBounds();
    const Rect near{board.min - kClearance, board.max + kClearance};
    // The figure, and the bar on top of it, each keep clear of the board: wholly above it, wholly below it, or beside.
    const float above = near.min.y >= feet.y ? (near.min.y - feet.y) / belowTheFeet : -kAnySize;
    const float below = (feet.y - hover - near.max.y) / height;
    // The bar stands on the figure as it is at rest.
    const float belowWithBar = (feet.y - hover - bar.y - near.max.y) / (Width() * kFeetInPicture);
    const float besideX = std::max(near.min.x - feet.x, feet.x - near.max.x);
    const float beside = besideX > 0 ? 2 * besideX / width : -kAnySize;
    const float barBeside = besideX >= bar.x / 2 ? kAnySize : -kAnySize;
    fit = std::min({fit, std::max({above, below, beside}), std::max({above, belowWithBar, barBeside})});
  }
  fit_ = std::max(fit, kSmallestFit);
  return fit_;
}

void UnitGraphic::OnSpawned() {
  fitFor_ = {};
  shape_ = nullptr;
  isCasting_ = isDying_ = visible = false;
  walked_ = 0;
  color = Color::White();
  unit_.Healthbar().HideHealthbar();
}

void UnitGraphic::Appear() {
  unit_.Activate();
  unit_.Healthbar().ShowHealthbar();
  visible = true;
  appeared_.Mark();
}

void UnitGraphic::Death() {
  if (std::exchange(isDying_, true)) return;
  died_.Mark();
  unit_.Healthbar().HideHealthbar();
  UnitFeedback& feedback = *UnitFeedback::Instance;
  const auto burst = unit_.IsBoss() ? UnitFeedback::Burst::BossDeath : UnitFeedback::Burst::Death;
  if (visible) {
    feedback.Play(UnitFeedback::Burst::Bits, unit_.SpritePosition(), Shown().color);
    feedback.Play(burst, unit_.SpritePosition());
  }
  // A tween and not a routine, because it has to end even if the field is switched off meanwhile.
  Tween::After(*this, feedback.LengthOf(burst), [this] { unit_.DestroyUnit(); });
}

void UnitGraphic::OnStep(float distance) {
  if (distance <= 0) return;
  walked_ += distance;
  stepped_.Mark();
}

void UnitGraphic::Flinch() {
  if (hit_.Age() >= kFlinchInterval) hit_.Mark();
}

void UnitGraphic::SetCasting(bool isCasting) { isCasting_ = isCasting; }

void UnitGraphic::TransformToMummy(int direction) { TransformTo(&UnitTemplates::Get().mummy, direction); }

void UnitGraphic::TransformToWarewolf(int direction) { TransformTo(&UnitTemplates::Get().werewolf, direction); }

void UnitGraphic::TransformToZombie(int direction) { TransformTo(&UnitTemplates::Get().zombie, direction); }

void UnitGraphic::TransformToNormalFromZombie() { TransformTo(nullptr, unit_.Movement.TotalMoveDirection); }

void UnitGraphic::TransformTo(const Creature* shape, int direction) {
  shape_ = shape;
  SetDirectionForAnimation(direction);
  transformed_.Mark();
  UnitFeedback::Instance->Play(UnitFeedback::Burst::Transform, unit_, Shown().color);
}

void UnitGraphic::PlayElixirHealEffect() const { UnitFeedback::Instance->Play(UnitFeedback::Burst::ElixirHeal, unit_); }

void UnitGraphic::PlayElixirDamageEffect() const {
  UnitFeedback::Instance->Play(UnitFeedback::Burst::ElixirDamage, unit_);
}

// The steps follow the road covered, so a slowed unit plods and a hasted one scurries.
UnitGraphic::Pose UnitGraphic::WalkingPose() const {
  const Creature& creature = Shown();
  const float vigour = 1 - stepped_.Progress(kSettleTime);
  const float swing = std::sin(walked_ / creature.stride * std::numbers::pi_v<float>);
  const float squash = creature.squash * (1 - 2 * std::abs(swing)) * vigour;
  return {.lift = creature.hover + creature.hop * std::abs(swing) * vigour,
          .tilt = creature.rock * swing * vigour,
          .scale = {1 + squash, 1 - squash}};
}

UnitGraphic::Pose UnitGraphic::CurrentPose() const {
  const auto time = static_cast<float>(Time::Now());
  Pose pose = WalkingPose();
  pose.tilt += std::sin(time * kWobbleSpeed + delay_) * kWobbleDegrees;
  pose.scale *= Eased(Ease::OutBack, appeared_.Progress(kAppearTime));
  pose.scale *= Eased(Ease::OutBack, transformed_.Progress(kTransformTime));
  pose.scale *= Lerp(kFlinchScale, Vec2(1), Eased(Ease::InOutQuad, hit_.Progress(kFlinchTime)));
  if (isCasting_) pose.scale += Vec2(-kCastTremble, 2 * kCastTremble) * Wave01(time * kCastTrembleSpeed);
  if (isDying_) pose.scale *= Lerp(Vec2(1), kBurstScale, died_.Progress(kDeathFadeTime));
  pose.scale.x *= facing_;
  return pose;
}

float UnitGraphic::Opacity() const {
  return isDying_ ? 1 - died_.Progress(kDeathFadeTime) : Eased(Ease::OutQuart, appeared_.Progress(kAppearTime));
}

void UnitGraphic::Draw(Painter& painter) const {
  static const Picture shadow("fx/shadow");
  constexpr float kShadowShare = 0.88f;
  constexpr float kShadowAlpha = 0.28f;
  const float alpha = Opacity();
  if (alpha <= 0) return;

  const Pose pose = CurrentPose();
  const float width = DrawnWidth();
  painter.DrawMovedPicture(shadow, Rect::Around({}, shadow.Size() * (defaultWidth_ / shadow.Size().x)),
                           Affine::Of({0, -0.02f}, 0, Vec2(kShadowShare * (width - pose.lift) / defaultWidth_)),
                           Theme::kInk.WithAlpha(kShadowAlpha * alpha), /*additive=*/false);

  const Rect figure = Rect::Around({0, width * (0.5f - kFeetInPicture)}, Vec2(width));
  const Paint paint{.flash = isDying_ ? 1 : kFlashStrength * (1 - Eased(Ease::InQuad, hit_.Progress(kFlashTime)))};
  painter.Moved(Affine::Of({0, -pose.lift}, pose.tilt, pose.scale),
                [&](Painter& posed) { posed.DrawPicture(Shown().picture, figure, color.WithAlpha(alpha), paint); });
}
