#include "battle/units/look/unit_health.h"

#include <fmt/format.h>

#include "battle/units/look/damage_effect.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/wave_unit.h"
#include "engine/render/painter.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/ease.h"
#include "engine/ui/place.h"

namespace {

constexpr float kDrainTime = 0.35f;

// At most five characters: "9999", "12.3K", "456M".
void WriteShort(fmt::memory_buffer& text, float health) {
  constexpr std::string_view kSuffixes = "KMBTQ";
  const auto out = std::back_inserter(text);
  double value = std::ceil(health);
  if (value < 10'000) {
    fmt::format_to(out, "{}", Truncate(value));
    return;
  }
  std::size_t suffix = 0;
  for (value /= 1000; value >= 1000 && suffix + 1 < kSuffixes.size(); value /= 1000) ++suffix;
  const int tenths = Truncate(value * 10);
  fmt::format_to(out, "{}", tenths / 10);
  if (value < 100) fmt::format_to(out, ".{}", tenths % 10);
  text.push_back(kSuffixes[suffix]);
}

}  // namespace

UnitHealth::UnitHealth(WaveUnit& unit) : unit_(unit) { HideHealthbar(); }

void UnitHealth::UpdateHealthbar(float health, float maxHealth) {
  fillBeforeHit_ = LingeringFill();
  changed_.Mark();
  health_ = health;
  fill_ = maxHealth > 0 ? Clamp01(health / maxHealth) : 0;
}

void UnitHealth::ShowHealthbar() {
  visible = true;
  changed_.Forget();
}

float UnitHealth::LingeringFill() const {
  return Lerp(fillBeforeHit_, fill_, Eased(Ease::OutQuad, changed_.Progress(kDrainTime)));
}

void UnitHealth::CreateDamageEffect(float damage, const DamageSource& source, bool isCritical) {
  // Each number that can be read has a place of its own beside the unit, clear of the face and the bar.
  static constexpr std::array<Vec2, kReadableNumbers> kPlaces{
      {{1, 0}, {-1, 0.24f}, {1, -0.26f}, {-1, -0.02f}, {1, 0.26f}, {-1, -0.28f}}};
  const std::size_t turn = numbersShown_++ % kReadableNumbers;
  Handle<DamageEffect>& slot = numbers_[turn];
  if (slot) slot->Hurry();
  slot = UnitFeedback::Instance->AddDamageEffect(unit_.SpritePosition());
  slot->SetData(damage, source, isCritical);
  slot->Throw(kPlaces[turn] * Vec2(unit_.Graphic().Width() / 2, 1));
}

Rect UnitHealth::Bounds() const {
  const Vec2 size = unit_.IsBoss() ? kBossBar : kMonsterBar;
  return Rect::Around(unit_.Graphic().Top() - Vec2(0, size.y / 2), size);
}

Rect UnitHealth::WorldBounds() const {
  const Rect bar = Bounds();
  const Vec2 origin = unit_.WorldPosition();
  return {bar.min + origin, bar.max + origin};
}

Rect UnitHealth::FigureBounds() const {
  return Rect::Around(WorldBounds().Center(), WorldLayer::FromCanvas(Text().Size()));
}

void UnitHealth::SetCovered(bool isBarCovered, bool isFigureCovered) {
  isBarCovered_ = isBarCovered;
  isFigureCovered_ = isFigureCovered;
}

const TextLayout& UnitHealth::Text() const {
  if (std::exchange(healthInText_, health_) != health_) {
    fmt::memory_buffer text;
    WriteShort(text, health_);
    text_.Set({text.data(), text.size()}, unit_.IsBoss() ? kBossText : kMonsterText, Vec2(kUnlimited));
  }
  return text_;
}

void UnitHealth::Draw(Painter& painter) const {
  static const Picture track("units/bar_track"), healthbar("units/bar_fill"), lost("units/bar_lost");
  static const Picture bossTrack("units/boss_bar_track"), bossBar("units/boss_bar_fill"),
      bossLost("units/boss_bar_lost");
  if (isBarCovered_) return;
  const bool isBoss = unit_.IsBoss();
  const Rect bar = Bounds();
  // It comes out of the portal with its unit.
  const Color tint = Color::White().WithAlpha(unit_.Graphic().Opacity());
  // The rim takes this share of each end.
  const float rim = 0.03f / bar.Size().x;
  const auto filledTo = [rim](float share) { return Paint{.fill = {Lerp(rim, 1 - rim, share)}}; };

  painter.DrawPicture(isBoss ? bossTrack : track, bar, tint);
  if (const float lingering = LingeringFill(); lingering > fill_) {
    painter.DrawPicture(isBoss ? bossLost : lost, bar, tint, filledTo(lingering));
  }
  painter.DrawPicture(isBoss ? bossBar : healthbar, bar, tint, filledTo(fill_));
  if (isFigureCovered_) return;
  const TextLayout& text = Text();
  painter.DrawText(text, bar.Center() - WorldLayer::FromCanvas(text.Size() / 2.0f + Vec2(0, 1)), tint);
}
