/*
 * Animates the stone of a rune slot by scaling it between nothing and full size, with one tween at
 * a time, which every new animation stops first.
 */
#include "progression/crafting/ui/rune_slot.h"

#include "engine/ui/image.h"
#include "progression/crafting/rune.h"

namespace {

constexpr float kStoneShare = 0.8f;
constexpr float kHintOpacity = 0.22f;

}  // namespace

RuneSlot::RuneSlot(float size)
    : Button("ui/well"),
      hint_(Add<Image>(At::Center(size * kStoneShare, size * kStoneShare).Named("hint"), "runes/blank_usual")),
      logo_(Add<Image>(At::Center(size * kStoneShare, size * kStoneShare))) {
  SetDefaultPlace(At::Size(size, size));
  hint_.opacity = kHintOpacity;
  dipsWhileHeld = false;
  logo_.SetLocalScale(Vec2(0));
}

void RuneSlot::ShowLogo() {
  if (Rune) logo_.SetPicture(Rune->Logo);
}

void RuneSlot::PlayAppear() {
  anim_.Stop();
  hint_.SetActive(false);
  ShowLogo();
  // Grows from the current scale, so a stone caught while shrinking turns back without a jump.
  anim_ = Tween::Scale(logo_, 1, kAnimationDuration).With(Ease::OutBack);
}

void RuneSlot::PlayDisappear(bool instant) {
  anim_.Stop();
  hint_.SetActive(true);
  if (instant) {
    logo_.SetLocalScale(Vec2(0));
    return;
  }
  anim_ = Tween::Scale(logo_, 0, kAnimationDuration).With(Ease::InBack);
}

// Callers set `Rune` beforehand; the old picture stays until the stone has shrunk, because the
// logo is swapped only then. Both halves together take 1.2 seconds.
void RuneSlot::PlayChange(Action midway) {
  anim_.Stop();
  logo_.SetLocalScale(Vec2(1));
  anim_ = Tween::Scale(logo_, 0, kAnimationDuration).With(Ease::InBack).OnComplete([this, midway = std::move(midway)] {
    midway();
    ShowLogo();
    anim_ = Tween::Scale(logo_, 1, kAnimationDuration).With(Ease::OutBack);
  });
}
