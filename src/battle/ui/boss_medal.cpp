/*
 * Swaps between a boss logo and a question mark, hiding one whenever the other shows.
 */
#include "battle/ui/boss_medal.h"

#include "battle/units/unit_templates.h"
#include "battle/waves/wave_controller.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "shell/theme.h"

namespace Interface {

namespace {

constexpr float kPopScale = 1.8f;
constexpr float kPopTime = 0.35f;

}  // namespace

BossMedal::BossMedal()
    : Image("hud/medal"),
      logo_(Add<Image>(At::Fill({5, 2, 5, 8}).Named("next_boss"))),
      unknown_(Add<Label>(At::Fill(), "?", Theme::kHeading)) {
  Clear();
}

void BossMedal::ShowNextBoss() {
  // The boss is dereferenced here, so it must have been chosen before this call.
  logo_.SetPicture(WaveController::Boss->BossLogo);
  logo_.SetActive(true);
  unknown_.SetActive(false);
  // A pop still running would fight the new one. The medal jumps to 1.8 and shrinks to 1, dipping
  // slightly below it on the way because OutBack overshoots.
  Tween::StopAll(*this);
  SetLocalScale(Vec2(kPopScale));
  Tween::Scale(*this, 1, kPopTime).With(Ease::OutBack);
}

void BossMedal::Clear() {
  logo_.SetActive(false);
  unknown_.SetActive(true);
}

}  // namespace Interface
