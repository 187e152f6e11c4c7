/*
 * Shows the stars in the moneybox as a pill with an icon and a row of texts. Refresh reads the
 * player's progress and the season's settings and chooses between two forms: a full box with a
 * note, or a filling one with its next income and a countdown. The panel does not follow the data
 * by itself, so it shows the state of the last Refresh.
 */
#include "menus/fight/money_box_panel.h"

#include "gamedata/player_data.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/localization_manager.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"

// The row is declared first in the class because the other members are added to it while they are
// initialized. Their order there is also the order in the row.
MoneyBoxPanel::MoneyBoxPanel()
    : CustomUIButton("ui/pill"),
      row_(Add<Row>(At::Center().Margin({58, 0, 16, 0}), 10)),
      _moneyBoxProgress(row_.Add<Label>(At::Size().Named("stars"), "", Theme::kValue.Sized(22))),
      full_(row_.Add<LocalizedText>(At::Size().Named("full"), "Moneybox_Full_Key",
                                    Theme::kCaption.Colored(Theme::kGain))),
      _moneyBoxStatusText(row_.Add<Label>(At::Size().Named("income"), "", Theme::kCaption)),
      _moneyBoxTimer(row_.Add<TimerPanel>(At::Size().Named("timer"),
                                          TimerPanelSetup{.style = Theme::kCaption, .deactivateOnHide = true})) {
  color = Theme::kInk.WithAlpha(0.7f);
  Add<Image>(At::Left(54, 54).Offset(-2, -3), "icons/money_box");
  _moneyBoxTimer.visible = false;
  _moneyBoxTimer.SetPadding(0);
}

void MoneyBoxPanel::Refresh() {
  const SeasonPass::Progress& progress = *PlayerData::SeasonPass;
  const SeasonPass::GeneralData& settings = *PlayerData::SeasonPassData;
  const bool isFull = progress.MoneyBoxFull();
  full_.SetActive(isFull);
  _moneyBoxStatusText.SetActive(!isFull);
  _moneyBoxProgress.SetText(fmt::format("{0}/{1}", progress.MoneyBox, settings.GetMoneyBoxMaxStars()));
  // A full box has no next income, so the countdown is reset and the income text, hidden above, is
  // left as it was.
  if (isFull) return _moneyBoxTimer.ResetTimer();

  // An income of 5 reads as +5, a space and the translated word, and the countdown after it in the
  // row completes the phrase.
  _moneyBoxStatusText.SetText(fmt::format("+{0} ", settings.MoneyBoxStarsIncome) +
                              LocalizationManager::GetTranslate("Through_Key"));
  _moneyBoxTimer.SetTimer(progress.GetSecondsToNextMoneyBoxIncome());
}
