/*
 * Lays out a wide button, with an icon on the left, a caption above a progress bar and, if the
 * look asks for it, a gift on the right. The constructor and AddPrize sort nodes into the two
 * lists that stand for waiting rewards and for none. SetData hands the reward count to the base
 * class and the amounts to the bar.
 */
#include "menus/fight/rewards_progress_button.h"

#include "engine/particles/particles.h"
#include "engine/ui/layout.h"
#include "gamedata/utils/currency_extensions.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/number_panel.h"

namespace {

constexpr float kIconSize = 78;
constexpr float kPrizeSize = 58;
// The face's middle lies above its lip.
constexpr float kLift = -5;

}  // namespace

RewardsProgressButton::RewardsProgressButton(const Look& look)
    : RewardsButton(look.face, look.faceWithRewards),
      icon(Add<Image>(At::Left(kIconSize, kIconSize).Offset(12, kLift), look.icon)),
      isSmooth_(look.isSmooth) {
  // With a prize the column ends 80 units from the right edge; the gift takes 58 of them and its
  // offset 14, which leaves a gap of 8.
  const float rightMargin = look.hasPrize ? kPrizeSize + 22 : 14;
  auto& column = Add<Column>(At::Fill({kIconSize + 18, 8, rightMargin, 18}), 2, Align::Center);
  column.Add<LocalizedText>(At::Size(kFill, 34), look.captionKey, Theme::kHeading.Sized(26));
  _smoothProgress = &column.Add<SmoothProgressFill>(At::Size(kFill, 32).Named("progress"), look.fill);

  _activeWhenWithRewards.push_back(&icon.Add<Particles>("common/glitter", Particles::Playback::ByItself));
  if (look.hasPrize) AddPrize();
  // The badge comes from the base class, so whatever this constructor adds would otherwise be
  // drawn over it.
  _numberPanel.BringToFront();
}

void RewardsProgressButton::AddPrize() {
  const Place place = At::Right(kPrizeSize, kPrizeSize).Offset(-14, kLift);
  _activeWhenNoRewards.push_back(&Add<Image>(place, "icons/gift"));
  auto& waiting = Add<Image>(place, "fx/rays");
  waiting.Add<Image>(At::Fill(-6), "icons/gift");
  _activeWhenWithRewards.push_back(&waiting);
}

void RewardsProgressButton::SetData(int current, int max, int rewardsNumber, int upperLimit) {
  RewardsButton::SetData(rewardsNumber);
  _smoothProgress->SetProgress(current, max, true, !isSmooth_);
  // Comes after SetProgress, because it replaces the text on the bar: with a limit of 500, a
  // current of 500 stands alone, while 499 keeps what SetProgress wrote.
  if (upperLimit == kNoUpperLimit || current < upperLimit) return;
  _smoothProgress->SetPlainText(isSmooth_ ? CurrencyExtensions::ToGroupedFormat(current) : std::to_string(current));
}
