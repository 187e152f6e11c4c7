/*
 * Assembles the spell's strip from a dial with its glows and a pill that holds either a countdown
 * or the ready text. ShowSecondsLeft switches between the waiting and the ready look, and does so
 * only when the whole number of seconds changes. ShowPulse is independent of it and only sets the
 * shine and the size of the dial.
 */
#include "battle/heroes/spell_button.h"

#include "battle/heroes/spell_dial.h"
#include "engine/particles/particles.h"
#include "engine/scene/world_layer.h"
#include "engine/ui/canvas.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace {

// In canvas pixels. The whole strip takes the press.
constexpr Vec2 kSize{220, 96};
constexpr Vec2 kCenter{600, 1097};
constexpr float kDialSize = 94;
constexpr float kDialOffset = 60;
constexpr float kHaloSize = 220;

constexpr float kWellAlpha = 0.85f;
constexpr Color kHaloColor = Color::Hex(0x6fd4ff);
// The share of the swell by which the dial grows.
constexpr float kSwellToScale = 0.1f;

Place OnTheDial(float size) { return At::Center(size, size).Offset(kDialOffset, 0); }

}  // namespace

SpellButton::SpellButton() : CustomButton(WorldLayer::FromCanvas(kSize), WorldLayer::FromCanvas(kCenter)) {
  name = "spell";
  auto& canvas = Add<WorldCanvas>(kSize);
  AddStatus(canvas);

  // Added before the dial, so that the glow lies behind it.
  readyLook_ = &canvas.Add<Image>(OnTheDial(kHaloSize), "fx/glow", kHaloColor);
  dial_ = &canvas.Add<SpellDial>(OnTheDial(kDialSize));
  shining_ = &dial_->Add<Image>(At::Fill(), "fx/dot", Color::Clear());
  shining_->paint.additive = true;
  glitter_ = &dial_->Add<Particles>("heroes/ready", Particles::Playback::ByItself);
  pop_ = &dial_->Add<Particles>("common/pop");
}

void SpellButton::AddStatus(Widget& canvas) {
  auto& well = canvas.Add<Image>(At::Left(170, 52).Offset(2, 7), "ui/pill", Theme::kWell.WithAlpha(kWellAlpha));
  well.SetPadding({12, 0, 52, 0});
  readyText_ = &well.Add<LocalizedText>(At::Fill().Named("spell_ready"), "Spell_Ready_Key",
                                        Theme::kHeading.Sized(26).Colored(Theme::kGain));
  // It fills the same place as the ready text, so only one of the two may be active at a time.
  countdown_ = &well.Add(At::Fill());
  countdown_->Add<Image>(At::Left(34, 34), "icons/hourglass");
  secondsText_ = &countdown_->Add<Label>(At::Fill({36, 0, 4, 0}).Named("spell_cooldown"), "",
                                         Theme::kHeading.Colored(Theme::kLabelColor));
}

void SpellButton::ShowSecondsLeft(float seconds) {
  // Rounded up, so 2.3 shows as 3 and 0.2 still as 1. The ready look waits until nothing is left,
  // and a negative time counts as 0.
  const int whole = std::max(Truncate(std::ceil(seconds)), 0);
  // This can be called with every small change of the time, and the pop still plays just once on
  // becoming ready. The stored value starts at -1, which no time rounds to, so the first call
  // always sets the look, and pops if it is 0.
  if (whole == std::exchange(shownSeconds_, whole)) return;
  const bool isReady = whole == 0;
  secondsText_->SetNumber(whole);
  countdown_->SetActive(!isReady);
  readyText_->SetActive(isReady);
  readyLook_->SetActive(isReady);
  glitter_->SetActive(isReady);
  if (isReady) pop_->Play();
}

void SpellButton::ShowPulse(bool isShining, float swell) {
  shining_->visible = isShining;
  shining_->color.a = swell;
  // A swell of 1 enlarges the dial to 1.1, and a negative one shrinks it below its own size.
  dial_->SetLocalScale(Vec2(1 + swell * kSwellToScale));
}
