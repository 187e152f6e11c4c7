/*
 * Lays a tinted glow, turning-light rays and a flash over the hall picture, and hides the hall
 * when a screen transition has left its parent.
 */
#include "progression/chests/ui/reward_hall.h"

#include "engine/particles/particles.h"
#include "engine/tween/tween.h"
#include "shell/screen_manager.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kGlowAlpha = 0.5f;
constexpr float kRaysAlpha = 0.42f;
constexpr float kFlashAlpha = 0.75f;
constexpr float kFlashTime = 0.4f;

}  // namespace

RewardHall::RewardHall(float lightLift)
    : Image("rewards/hall"),
      glow_(Add<Image>(At::Center(720, 720).Offset(0, -lightLift), "fx/glow")),
      rays_(Add<Sunburst>(At::Center(900, 900).Offset(0, -lightLift))),
      flash_(Add<ColorBox>(At::Fill(), Color::Clear())) {
  blocksPointer = true;
  glow_.paint.additive = true;
  Add<Particles>("rewards/hall", Particles::Playback::ByItself);

  ScreenManager::Instance->OnTransitionCompleted.Connect(*this, [this](PanelGroup* from, PanelGroup* to) {
    // A transition that ends on the same group leaves the hall on.
    if (from == Parent() && to != from) SetActive(false);
  });
}

void RewardHall::SetLight(Color light) {
  glow_.color = light.WithAlpha(kGlowAlpha);
  rays_.color = light.WithAlpha(kRaysAlpha);
}

void RewardHall::Flash() {
  // Derived screens add their children after the flash, so it has to be raised above them.
  // Stopping the old fade lets a repeated flash start from full strength.
  flash_.BringToFront();
  Tween::StopAll(flash_);
  flash_.color.a = kFlashAlpha;
  Tween::Alpha(flash_, 0, kFlashTime);
}
