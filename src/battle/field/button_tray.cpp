/*
 * Builds a panel that is itself a silent button, with smaller buttons laid over it, and opens it
 * with a short spring. Sizes and offsets arrive in canvas pixels and pass through WorldLayer
 * before they place a button.
 */
#include "battle/field/button_tray.h"

#include "battle/battle_layers.h"
#include "engine/scene/world_layer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr int kDepth = Depth::kControls + 100;
constexpr float kCornerScale = 0.75f;
constexpr float kOpeningScale = 0.7f;
constexpr float kOpeningTime = 0.18f;

}  // namespace

ButtonTray::ButtonTray(const Rect& rect)
    : CustomButton(WorldLayer::FromCanvas(rect.Size()), WorldLayer::FromCanvas(rect.Center())) {
  sortingOrder = kDepth;
  PlayClickSound = HasPressAnimation = false;
  Add<WorldCanvas>(rect.Size()).Add<Image>(At::Fill(), "ui/panel").paint.cornerScale = kCornerScale;
  Close();
}

ButtonTray::Slot ButtonTray::AddButton(std::string buttonName, Picture face, Vec2 size, Vec2 offset) {
  auto& button = Add<CustomButton>(WorldLayer::FromCanvas(size), WorldLayer::FromCanvas(offset));
  button.name = std::move(buttonName);
  // One step above the panel, so the buttons aren't hidden by it.
  button.sortingOrder = kDepth + 1;
  return {button, button.Add<WorldCanvas>(size).Add<Image>(At::Fill(), face)};
}

void ButtonTray::Toggle() {
  if (IsActive()) return Close();
  SetActive(true);
  // A scale tween left from an earlier opening would otherwise fight the new one, which runs from
  // 0.7 to 1.
  Tween::StopAll(*this);
  SetLocalScale(Vec2(kOpeningScale));
  Tween::Scale(*this, 1, kOpeningTime).With(Ease::OutBack);
}
