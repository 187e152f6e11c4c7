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
#include "gamedata/utils/currency_extensions.h"

namespace {

constexpr float kDrainTime = 0.35f;

// The figure reads as every amount of the game does: whole, with "." grouping thousands and never as a decimal mark,
// so that no screen shows one mark meaning two things. Below 10.000 it is written in full; above, in the largest
// whole number of thousands, millions... that fits the bar: "9999", "55K", "55.400" on a boss, "1.234M".
void WriteShort(fmt::memory_buffer& text, float health, std::size_t longest) {
  constexpr std::string_view kSuffixes = " KMBTQ";
  constexpr double kInFull = 10'000;
  const double value = std::ceil(std::max(health, 0.0f));
  if (value < kInFull) {
    fmt::format_to(std::back_inserter(text), "{}", Truncate(value));
    return;
  }
  double scaled = value;
  for (std::size_t suffix = 0; suffix < kSuffixes.size(); ++suffix, scaled /= 1000) {
    const std::string grouped = CurrencyExtensions::ToGroupedFormat(Truncate(scaled));
    const std::size_t length = grouped.size() + (suffix > 0 ? 1 : 0);
    if (length <= longest || suffix + 1 == kSuffixes.size()) {
      text.append(grouped);
      if (suffix > 0) text.push_back(kSuffixes[suffix]);
      return;
    }
  }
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

Rect UnitHealth::FigureBounds(const Rect& worldBounds) const {
  return Rect::Around(worldBounds.Center(), WorldLayer::FromCanvas(Text().Size()));
}

void UnitHealth::SetCovered(bool isBarCovered, bool isFigureCovered) {
  isBarCovered_ = isBarCovered || isFigureCovered;
}

std::string UnitHealth::Figure() const {
  fmt::memory_buffer text;
  WriteShort(text, health_, unit_.IsBoss() ? kBossFigure : kMonsterFigure);
  return fmt::to_string(text);
}

const TextLayout& UnitHealth::Text() const {
  if (std::exchange(healthInText_, health_) != health_) {
    text_.Set(Figure(), unit_.IsBoss() ? kBossText : kMonsterText, Vec2(kUnlimited));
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
  const TextLayout& text = Text();
  painter.DrawText(text, bar.Center() - WorldLayer::FromCanvas(text.Size() / 2.0f + Vec2(0, 1)), tint);
}
