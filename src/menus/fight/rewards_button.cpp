#include "menus/fight/rewards_button.h"

#include "engine/particles/particles.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/number_panel.h"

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

SideButton::SideButton(Picture icon, std::string_view captionKey, Picture face)
    : RewardsButton(face, Theme::kSelectButton) {
  paint.cornerScale = 0.85f;
  auto& emblem = Add<Image>(At::Top(62, 62).Offset(0, 9), icon);
  _activeWhenWithRewards.push_back(&emblem.Add<Particles>("common/glitter", Particles::Playback::ByItself));

  auto& plate = Add<Image>(At::Bottom(120, 32).Offset(0, 12), "ui/pill", Theme::kInk);
  plate.Add<LocalizedText>(At::Fill({3, 0}), captionKey, Theme::kCaption.WithoutOutline());
  _numberPanel.BringToFront();
  SetData(0);
}
