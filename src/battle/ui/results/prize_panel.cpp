/*
 * Builds two decorated images for the end screens: a prize tile, whose number starts to roll when
 * its owner calls RollTo, and the tilted mark for doubled coins.
 */
#include "battle/ui/results/prize_panel.h"

#include "engine/particles/particles.h"
#include "shell/theme.h"
#include "shell/widgets/sunburst.h"

namespace Interface {

namespace {

constexpr float kIconSize = 96;
constexpr float kLightSize = 170;
constexpr float kRollDelay = 1;
constexpr float kBadgeTilt = -12;

}  // namespace

PrizePanel::PrizePanel(Picture icon, RollingNumber::Format format) : Image("ui/tile") {
  auto& stage = Add(At::Top(kIconSize, kIconSize).Offset(0, 22));
  stage.Add<Sunburst>(At::Center(kLightSize, kLightSize));
  stage.Add<Image>(At::Fill(), icon);
  // The glitter plays by itself, so no pointer to it is kept; the amount is the one part needed
  // after construction.
  stage.Add<Particles>("common/glitter", Particles::Playback::ByItself);
  amount_ = &Add<RollingNumber>(At::Bottom(kFill, 52).Margin({12, 14}).Named("amount"), Theme::kValue.Sized(42), format,
                                kRollDelay);
}

DoubleGoldBadge::DoubleGoldBadge() : Image("ui/badge") {
  name = "double_gold";
  SetLocalRotation(kBadgeTilt);
  Add<Label>(At::Fill(4), "x2", Theme::kOutlined.Sized(24));
}

}  // namespace Interface
