/*
 * Sends a burst of icons from a point to a currency's counter. Both public ways in turn their
 * amounts into a list of pictures for Burst, which picks one destination for the whole burst and
 * lets its icons share one callback.
 */
#include "shell/currency/currency_refill_animation.h"

#include <memory>

#include "engine/scene/visibility.h"
#include "progression/crafting/rune.h"
#include "shell/screen_manager.h"
#include "shell/sounds_manager.h"

namespace {

constexpr std::size_t kMostRuneIcons = CurrencyRefillAnimation::maxPrefabs + 1;

}  // namespace

void CurrencyRefillAnimation::AddTarget(Widget& target) {
  std::erase(targets_, nullptr);
  targets_.emplace_back(target);
}

void CurrencyRefillAnimation::PlayAnimation(Vec2 from, int amount, Action onTargetAchieved) {
  // An amount of 3 gives 3 icons, 25 gives 10, and a negative one such as kFullBurst gives 10.
  const int count = amount < 0 ? maxPrefabs : std::min(amount, maxPrefabs);
  Burst(std::vector(count, look_.icon), from, std::move(onTargetAchieved));
}

void CurrencyRefillAnimation::PlayRunesAnimation(const RuneCounts& runes, Vec2 from, Action onTargetAchieved) {
  std::vector<Picture> icons;
  for (const auto& [rune, count] : runes) {
    for (int i = 0; i < count && icons.size() < kMostRuneIcons; ++i) icons.push_back(rune->Logo);
  }
  Burst(icons, from, std::move(onTargetAchieved));
}

void CurrencyRefillAnimation::Burst(const std::vector<Picture>& icons, Vec2 from, Action onTargetAchieved) {
  SoundsManager::PlaySFXOneShoot(look_.appearSound);
  const Action onArrival = [this, pending = std::make_shared<Action>(std::move(onTargetAchieved))] {
    // The first arrival empties the shared holder before it calls, so later icons find nothing to
    // run and only play their sound.
    if (const Action callback = std::exchange(*pending, {})) callback();
    SoundsManager::PlaySFXOneShoot(look_.soundOnTargetAchieved);
  };
  const Vec2 to = Destination();
  for (const Picture icon : icons) Fly(icon, from, to, onArrival);
}

Vec2 CurrencyRefillAnimation::Destination() const {
  std::optional<Vec2> chosen;
  for (const Handle<Widget>& target : targets_) {
    // The first live target is taken even if hidden, and each later one that is showing replaces
    // it. Of a hidden A and showing B and C, C is chosen; if all are hidden, A.
    if (target && (!chosen || IsShowing(*target))) chosen = target->CanvasRect().Center();
  }
  return chosen.value_or(ScreenManager::CenterOfScreen);
}
