/*
 * Extends the mode button with a count of games, a countdown and the price of a refill. SetData
 * writes the count and passes on to UpdateVisual, which switches the whole button between playable
 * and used up. The price and the countdown are set separately and do not affect that state.
 */
#include "menus/fight/limited_game_mode_button.h"

#include "gamedata/utils/currency_extensions.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"

namespace {

constexpr const char* kButtonSpriteNoGames = Theme::kIdleButton;

// Returns the label of the price, which SetRestoreCost fills in later.
Label& AddRefillOffer(Row& row) {
  row.Add<LocalizedText>(At::Size(), "Refill_Key", Theme::kCaption);
  return row.Add<IconText>(At::Size().Named("restore_cost"), "icons/crystal", "", Theme::kValue.Sized(22)).label;
}

}  // namespace

// Members are initialized in the order of their declaration, so refill_ has to stay ahead of
// _restoreCost, whose label is added to that row.
LimitedGameModeButton::LimitedGameModeButton(const Look& look)
    : GameModeButton(look),
      _timer(Add<TimerPanel>(At::BottomLeft().Offset(8, 8).Named("timer"), TimerPanelSetup{.style = Theme::kCaption})),
      refill_(lines_.Add<Row>(At::Size(), 6)),
      _restoreCost(AddRefillOffer(refill_)),
      _limitText(lines_.Add<Tag>(At::Size(130, 38).Margin({0, 4, 0, 0}).Named("limit"), "icons/swords", "")),
      plusOne_(_bonusButton.Add<Label>(At::Right().Offset(26, -2), "+1", Theme::kValue.Sized(26))) {
  _timer.color = Theme::kInk;
}

void LimitedGameModeButton::SetData(bool bonusActive, int available, int total) {
  _limitText.content.label.SetText(fmt::format("{0}/{1}", available, total));
  UpdateVisual(bonusActive, available);
}

void LimitedGameModeButton::UpdateVisual(bool bonusActive, int available) {
  const bool hasGames = available > 0;
  // Without games an active bonus is not shown, which keeps the side button visible to carry the
  // +1.
  SetBonusState(bonusActive && hasGames);
  // Has to follow SetBonusState, which sets a picture of its own and would cover the idle one.
  if (!hasGames) SetPicture(kButtonSpriteNoGames);
  emblem.paint.grey = !hasGames;
  _limitText.content.label.color = hasGames ? Color::White() : Theme::kTooDear;
  info_.SetActive(hasGames);
  refill_.SetActive(!hasGames);
  plusOne_.SetActive(!hasGames);
}

void LimitedGameModeButton::SetRestoreCost(int cost) {
  _restoreCost.SetText(CurrencyExtensions::ToGroupedFormat(cost));
}

void LimitedGameModeButton::SetTimer(std::int64_t seconds) {
  if (seconds <= 0) return _timer.ResetTimer();
  _timer.SetTimer(seconds);
}
