#include "battle/heroes/spell_dial.h"

#include "shell/theme.h"

namespace {

// Shares of the dial's size.
constexpr float kLogoMargin = 0.17f;
constexpr float kShadowMargin = 0.03f;

constexpr float kShadowAlpha = 0.62f;

}  // namespace

SpellDial::SpellDial()
    : Image("ui/round_button"),
      logo_(Add<Image>(At::Fill(Size().x * kLogoMargin))),
      shadow_(Add<Image>(At::Fill(Size().x * kShadowMargin), "fx/dot", Theme::kDim.WithAlpha(kShadowAlpha))) {
  shadow_.paint.fill.shape = Fill::Shape::Clockwise;
  // Mirrored, it is the lit part that grows clockwise.
  shadow_.SetLocalScale({-1, shadow_.LocalScale().y});
}
