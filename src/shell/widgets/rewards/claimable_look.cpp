/*
 * Assembles the marks of a reward that can be collected, added from back to front: glow, rim, then
 * pill with its caption. It does not animate itself; `Pulse` only works out a scale from the time.
 */
#include "shell/widgets/rewards/claimable_look.h"

#include <cmath>

#include "engine/ui/image.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace {

constexpr float kGlowOpacity = 0.9f;
constexpr float kPillSideMargin = 14;
constexpr float kCaptionSize = 26;
constexpr float kPulseScale = 0.04f;
constexpr float kPulseFrequency = 5;  // Radians a second.

}  // namespace

ClaimableLook::ClaimableLook(float glowSize, float glowTop) {
  auto& glow = Add<Image>(At::Top(glowSize, glowSize).Offset(0, glowTop).Named("glow"), "fx/glow",
                          Theme::kValueColor.WithAlpha(kGlowOpacity));
  glow.paint.additive = true;
  Add<Image>(At::Fill().Named("rim"), Theme::kFocusRing);
  auto& pill = Add<Image>(
      At::Bottom(kFill, kPillHeight).Margin({kPillSideMargin, 0, kPillSideMargin, kPillMargin}).Named("pill"),
      Theme::kBuyButton);
  pill.paint.cornerScale = 0.75f;
  // The larger inset below lifts the caption's middle 3 above that of the pill.
  pill.Add<LocalizedText>(At::Fill({12, 4, 12, 10}).Named("caption"), "Collect", Theme::kOutlined.Sized(kCaptionSize));
}

float ClaimableLook::Pulse(double seconds) {
  // The scale swings between 0.96 and 1.04, and one breath takes about 1.26 seconds.
  return 1 + std::sin(static_cast<float>(seconds) * kPulseFrequency) * kPulseScale;
}
