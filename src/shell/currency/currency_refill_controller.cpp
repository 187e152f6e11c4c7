/*
 * Ties each kind of flying reward to its look, its sounds and the UIController method that
 * refreshes its counter. The constructor makes one animation for each row of the table, and later
 * calls find both the animation and the refresh by using the FlyingReward as an index. The refresh
 * runs when the burst's first icon lands, not when the burst starts.
 */
#include "shell/currency/currency_refill_controller.h"

#include <algorithm>

#include "shell/ui_controller.h"

namespace {

constexpr int kFullBurst = CurrencyRefillAnimation::kFullBurst;

// One row of the table. The icon of the runes' row is not used by PlayRunesAnimation, as each rune
// brings its own picture.
struct Kind {
  const char* icon;
  const char* appearSound;
  const char* arrivalSound;
  void (UIController::*refresh)();
};

// In the order of `FlyingReward`.
constexpr Kind kKinds[] = {
    {"icons/coin", "", "fly_coins", &UIController::OnCoinsChanged},
    {"icons/crystal", "", "fly_crystals", &UIController::OnCrystalsChanged},
    {"icons/friendship", "fly_points", "", &UIController::OnFriendlyPointsChanged},
    {"icons/trophy", "fly_points", "", &UIController::OnRatingChanged},
    {"", "", "fly_runes", &UIController::OnRunesChanged},
    {"runes/blank_usual", "", "fly_runes", &UIController::OnBlanksChanged},
    {"icons/star", "", "fly_stars", &UIController::OnStarsChanged},
    {"icons/skill_point", "", "fly_points", &UIController::OnSkillPointsChanged},
    {"icons/skill_point", "", "fly_points", &UIController::OnSkillPointsChanged},
};

Action RefreshOf(FlyingReward reward) {
  // The method is chosen now, but the UIController instance is looked up only when the burst
  // lands.
  return [refresh = kKinds[static_cast<int>(reward)].refresh] { (UIController::Instance->*refresh)(); };
}

}  // namespace

CurrencyRefillController::CurrencyRefillController() {
  for (const Kind& kind : kKinds) {
    const CurrencyRefillAnimation::Look look{kind.icon, kind.appearSound, kind.arrivalSound};
    // Added in table order, so that a position here equals the value of the enum. A row moved
    // without its enum value would send rewards to the wrong counter.
    animations_.push_back(&Add<CurrencyRefillAnimation>(At::Fill(), look));
  }
}

void CurrencyRefillController::PlayRefillAnimation(int coins, int crystals, Vec2 from) {
  // The amount only decides whether a burst flies: 1 coin and 5000 coins both send 10 icons, and 0
  // sends none.
  if (coins > 0) Play(FlyingReward::Coins, kFullBurst, from);
  if (crystals > 0) Play(FlyingReward::Crystals, kFullBurst, from);
}

void CurrencyRefillController::PlayFriendlyPointsAnimation(Vec2 from) {
  Play(FlyingReward::FriendshipPoints, kFullBurst, from);
}

void CurrencyRefillController::PlayRatingAnimation(Vec2 from) { Play(FlyingReward::Rating, kFullBurst, from); }

void CurrencyRefillController::PlayRunesAnimation(const RuneCounts& runes, Vec2 from) {
  AnimationOf(FlyingReward::Runes).PlayRunesAnimation(runes, from, RefreshOf(FlyingReward::Runes));
}

void CurrencyRefillController::PlayBlanksAnimation(int blanks, Vec2 from) { Play(FlyingReward::Blanks, blanks, from); }

void CurrencyRefillController::PlayStarsAnimation(int stars, Vec2 from) { Play(FlyingReward::Stars, stars, from); }

void CurrencyRefillController::PlaySkillPointsAnimation(int points, Vec2 from) {
  Play(FlyingReward::SkillPoints, points, from);
}

void CurrencyRefillController::PlaySkillPointsVipPassAnimation(int points, Vec2 from) {
  // Has the same icon and refresh as the ordinary skill points, but its own animation and
  // therefore its own targets.
  Play(FlyingReward::VipPassSkillPoints, points, from);
}

void CurrencyRefillController::Play(FlyingReward reward, int amount, Vec2 from) {
  AnimationOf(reward).PlayAnimation(from, amount, RefreshOf(reward));
}

bool CurrencyRefillController::IsFlying() const {
  // Icons in flight are missing from the idle queue: 10 icons of which 7 are idle means that 3 are
  // flying.
  return std::ranges::any_of(animations_, [](const auto* icons) { return icons->IconCount() > icons->IdleCount(); });
}
