/*
 * Shows mana as a delayed number with an icon on its left, the pair centred on the node. Bounds
 * and Draw must agree on that arrangement.
 */
#include "battle/units/look/mana_gain.h"

#include "battle/battle_layers.h"
#include "engine/render/painter.h"
#include "engine/scene/world_layer.h"

void ManaGain::SetAmount(int mana) {
  constexpr Color kColor = Color::Hex(0x9fe4ff);
  constexpr float kAfterThePuff = 0.2f;
  Show(mana, "+", kText, kColor, kAfterThePuff);
  sortingOrder = Depth::kNumbers + 2;
}

Rect ManaGain::Bounds() const {
  Rect text = FloatingNumber::Bounds();
  // Without this, a number still waiting would claim room for its icon.
  if (text.IsEmpty()) return text;
  const float icon = kIconWidth * LocalScale().x;
  return {{text.min.x - icon / 2, std::min(text.min.y, text.Center().y - icon / 2)},
          {text.max.x + icon / 2, std::max(text.max.y, text.Center().y + icon / 2)}};
}

void ManaGain::Draw(Painter& painter) const {
  if (LocalScale().x <= 0) return;
  const float textWidth = WorldLayer::FromCanvas(Text().Size()).x;
  painter.DrawPicture(icon_, Rect::Around({-textWidth / 2, 0}, Vec2(kIconWidth)), Color::White().WithAlpha(Tint().a));
  // Text 0.5 wide moves right by 0.14, so icon and text together span -0.39 to 0.39.
  painter.Moved(Affine::Of({kIconWidth / 2, 0}, 0, Vec2(1)), [this](Painter& beside) { FloatingNumber::Draw(beside); });
}
