/*
 * Builds one tile with a logo, a caption, a value and a pill for the growth, and fills it in up to
 * two steps. SetData writes the plain value and switches off the pill and the glow; SetUpgradeData
 * or SetPowerUpData can then switch both on, each in its own colours. The growth has to come
 * second, because SetData hides whatever an earlier call showed.
 */
#include "menus/collection/windows/menu_card_ability.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "shell/theme.h"

namespace {

constexpr Color highlighterUpgradeColor = Color::Hex(0x5ce0c0);
constexpr Color highlighterPowerUpColor = Color::Hex(0xff8cf0);
constexpr Color upgradeValueColor = Theme::kGain;
constexpr Color powerUpValueColor = Theme::kValueColor;

constexpr Color kShade = Theme::kInk.WithAlpha(0.45f);
constexpr float kLogoPlateSize = 64;
constexpr float kFlashAlpha = 0.6f;
constexpr float kRestingAlpha = 0.16f;
constexpr float kFlashTime = 0.8f;

}  // namespace

MenuCardAbility::MenuCardAbility() : Image("ui/tile"), highlighter(Add<Image>(At::Fill(3), "ui/rounded")) {
  auto& row = Add<Row>(At::Fill({10, 7}), 10);
  logo = &row.Add<Image>(At::Size(kLogoPlateSize, kLogoPlateSize), "ui/rounded", kShade).Add<Image>(At::Fill(7));
  auto& lines = row.Add<Column>(At::Fill());
  caption = &lines.Add<Label>(At::Fill().Named("caption"), "", Theme::kLabel.Left().Wrapped());
  auto& numbers = lines.Add<Row>(At::Size(kFill, 36), 4);
  value = &numbers.Add<Label>(At::Fill().Named("value"), "", Theme::kHeading.Sized(28).Left());
  growthPill_ = &numbers.Add<Image>(At::Size(kAuto, 32), "ui/pill", kShade);
  growthPill_->SetPadding({10, 0});
  powerUpValue = &growthPill_->Add<Label>(At::Center().Named("growth"), "", Theme::kSmall.Sized(22));
}

void MenuCardAbility::SetData(Picture picture, std::string_view title, std::string_view text) {
  logo->SetPicture(picture);
  caption->SetText(title);
  value->SetText(text);
  highlighter.SetActive(false);
  growthPill_->SetActive(false);
}

void MenuCardAbility::SetUpgradeData(std::string_view growth) {
  Highlight(growth, highlighterUpgradeColor, upgradeValueColor);
}

void MenuCardAbility::SetPowerUpData(std::string_view growth) {
  Highlight(growth, highlighterPowerUpColor, powerUpValueColor);
}

// Both kinds of growth end here and differ just in their two colours. The glow starts at an alpha
// of 0.6 and fades to 0.16, so a faint tint stays behind until the next SetData.
void MenuCardAbility::Highlight(std::string_view growth, Color glow, Color text) {
  growthPill_->SetActive(true);
  powerUpValue->SetText(growth);
  powerUpValue->color = text;
  highlighter.SetActive(true);
  highlighter.color = glow.WithAlpha(kFlashAlpha);
  // A fade left from an earlier call would go on changing the same alpha, so it is stopped before
  // the new one starts.
  Tween::StopAll(highlighter);
  Tween::Alpha(highlighter, kRestingAlpha, kFlashTime);
}
