#include "progression/crafting/ui/rune_slot.h"

#include "engine/ui/image.h"
#include "progression/crafting/rune.h"

namespace {

constexpr float kStoneShare = 0.8f;

}  // namespace

RuneSlot::RuneSlot(float size)
    : Button("ui/well"), logo_(Add<Image>(At::Center(size * kStoneShare, size * kStoneShare))) {
  SetDefaultPlace(At::Size(size, size));
  dipsWhileHeld = false;
  logo_.scale = Vec2(0);
}

void RuneSlot::ShowLogo() {
  if (Rune) logo_.SetPicture(Rune->Logo);
}

void RuneSlot::PlayAppear() {
  anim_.Stop();
  ShowLogo();
  anim_ = Tween::Scale(logo_, 1, kAnimationDuration).With(Ease::OutBack);
}

void RuneSlot::PlayDisappear(bool instant) {
  anim_.Stop();
  if (instant) {
    logo_.scale = Vec2(0);
    return;
  }
  anim_ = Tween::Scale(logo_, 0, kAnimationDuration).With(Ease::InBack);
}

void RuneSlot::PlayChange(Action midway) {
  anim_.Stop();
  logo_.scale = Vec2(1);
  anim_ = Tween::Scale(logo_, 0, kAnimationDuration).With(Ease::InBack).OnComplete([this, midway = std::move(midway)] {
    midway();
    ShowLogo();
    anim_ = Tween::Scale(logo_, 1, kAnimationDuration).With(Ease::OutBack);
  });
}
