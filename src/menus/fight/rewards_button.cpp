#include "menus/fight/rewards_button.h"

#include "engine/particles/particles.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/number_panel.h"

namespace {

constexpr float kPillHeight = 32;
constexpr float kPillOverhang = 14;
constexpr float kPillDrop = 12;
constexpr float kPillPadding = 8;
// How far past its usual width a long caption may widen the pill.
constexpr float kPillGrowth = 64;

}  // namespace

RewardsButton::RewardsButton(Picture noRewardsSprite, Picture withRewardsSprite)
    : CustomUIButton(noRewardsSprite),
      _numberPanel(Add<NumberPanel>(At::TopRight().Offset(10, -12).Named("badge"))),
      _noRewardsSprite(noRewardsSprite),
      _withRewardsSprite(withRewardsSprite) {}

void RewardsButton::SetData(int number) {
  SetPicture(number != 0 ? _withRewardsSprite : _noRewardsSprite);
  _numberPanel.SetNumber(number);
  for (Node* node : _activeWhenNoRewards) node->SetActive(number == 0);
  for (Node* node : _activeWhenWithRewards) node->SetActive(number > 0);
}

SideButton::SideButton(Picture icon, std::string_view captionKey, Edge edge, Picture face)
    : RewardsButton(face, Theme::kSelectButton) {
  paint.cornerScale = 0.85f;
  auto& emblem = Add<Image>(At::Top(62, 62).Offset(0, 9), icon);
  _activeWhenWithRewards.push_back(&emblem.Add<Particles>("common/glitter", Particles::Playback::ByItself));

  // The caption's pill overhangs the button on the screen's side as far as on the other, unless a long caption
  // widens it: then it grows towards the middle of the screen.
  const bool onLeft = edge == Edge::Left;
  const Insets reach = onLeft ? Insets{-kPillOverhang, 0, -kPillGrowth, 0} : Insets{-kPillGrowth, 0, -kPillOverhang, 0};
  const Place pill = (onLeft ? At::BottomLeft(kAuto, kPillHeight) : At::BottomRight(kAuto, kPillHeight))
                         .Offset(0, kPillDrop)
                         .Margin(reach);
  auto& plate = Add<Image>(pill, "ui/pill", Theme::kInk);
  plate.SetMinSize({kSize.x + 2 * kPillOverhang, kPillHeight});
  plate.SetPadding({kPillPadding, 0});
  plate.Add<LocalizedText>(At::Center(), captionKey, Theme::kCaption.WithoutOutline());
  _numberPanel.BringToFront();
  SetData(0);
}
