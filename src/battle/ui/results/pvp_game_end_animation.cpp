/*
 * Shows how a duel ended, with a rating panel for a defeat and a reward table for a win. The
 * constructor builds both, and a pair of clips for each mood; PlayAnimation then derives the
 * headline, the statuses, the visible panel and the mood from one flag. The amounts are set in
 * both panels either way, the hidden one included, so a win and a loss share one path.
 */
#include "battle/ui/results/pvp_game_end_animation.h"

#include "battle/ui/results/participant_panel.h"
#include "battle/ui/results/prize_panel.h"
#include "engine/ui/layout.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "shell/theme.h"
#include "shell/widgets/localized_text.h"

namespace Interface {

namespace {

constexpr Color winColor = Theme::kGain;
constexpr Color lossColor = Color::Hex(0xffc2cb);

constexpr float kLineHeight = 62;
constexpr float kIconSize = 54;
constexpr float kFirstRollAt = 0.9f;
constexpr float kRollInterval = 0.15f;

struct Heading {
  const char* name;
  const char* key;
};
// This order is the order of the columns. AddLine names its figures by it, and the amounts given
// to Roll have to follow it: base, streak, bonus, total.
constexpr std::array kHeadings{Heading{"base", "Result_Base_Key"}, Heading{"streak", "Result_Streak_Key"},
                               Heading{"bonus", "Result_Bonus_Key"}, Heading{"total", "Result_Total_Key"}};

// The headings and the lines both come from here, so that equal gaps and padding keep their
// columns in line.
Row& AddTableRow(Widget& table, Place place) {
  auto& row = table.Add<Row>(std::move(place), 8);
  row.SetPadding({12, 0});
  return row;
}

void Roll(const std::array<RollingNumber*, 4>& line, const std::array<int, 4>& amounts) {
  for (std::size_t i = 0; i < line.size(); ++i) line[i]->RollTo(amounts[i]);
}

void ShowOutcome(ParticipantPanel& panel, bool hasWon) {
  panel.ShowStatus(hasWon ? "Victory_Key" : "Loss_Key", hasWon ? winColor : lossColor);
}

}  // namespace

PVPGameEndAnimation::PVPGameEndAnimation()
    : player_(AddParticipant("player", "hud/plate_blue")), enemy_(AddParticipant("enemy", "hud/plate_red")) {
  AddRatingChange();
  AddRewardTable();
  AddClips(kWin);
  AddClips(kLoss);
}

void PVPGameEndAnimation::AddRatingChange() {
  ratingChangePanel = &Rows().Add<Image>(At::Size(kFill, 96).Named("rating_change"), "ui/tile");
  auto& row = ratingChangePanel->Add<Row>(At::Fill(), Theme::kGap);
  row.Add<Image>(At::Size(68, 68), "icons/trophy");
  ratingChange = &row.Add<RollingNumber>(At::Size(110, 60).Named("amount"), Theme::kTitle.Colored(Theme::kTooDear),
                                         RollingNumber::Plain, kFirstRollAt);
  row.Add<Image>(At::Size(52, 52), "icons/down");
}

void PVPGameEndAnimation::AddRewardTable() {
  rewardTable_ = &Rows().Add<Image>(At::Size(kFill, kAuto).Named("rewards"), "ui/tile");
  rewardTable_->SetPadding({14, 12, 14, 16});
  auto& table = rewardTable_->Add<Column>(At::Top(kFill, kAuto), 6);

  auto& headings = AddTableRow(table, At::Size(kFill, 32));
  // An empty place, as wide as the icon that opens each line, pushes the headings over their
  // figures.
  headings.Add(At::Size(kIconSize, kFill));
  for (const Heading& heading : kHeadings) headings.Add<LocalizedText>(At::Fill(), heading.key, Theme::kLabel);

  coinsTexts = AddLine(table, "coins", "icons/coin", RollingNumber::Plain);
  cupsTexts = AddLine(table, "rating", "icons/trophy", RollingNumber::Plain);
  _starsTexts = AddLine(table, "stars", "icons/star", CurrencyExtensions::ToGroupedFormat);
  // The last figure of the line is the total, so the mark sits on the corner of the total coins.
  // The line has to exist by then.
  _x2GoldBonus = &coinsTexts.back()->Add<DoubleGoldBadge>(At::TopRight(52, 38).Offset(30, -14));
}

PVPGameEndAnimation::Line PVPGameEndAnimation::AddLine(Widget& table, std::string lineName, Picture icon,
                                                       RollingNumber::Format format) {
  auto& well = table.Add<Image>(At::Size(kFill, kLineHeight).Named(std::move(lineName)), "ui/well");
  auto& row = AddTableRow(well, At::Fill());
  row.Add<Image>(At::Size(kIconSize, kIconSize), icon);
  Line line;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The last column is the total and is set larger. The delays run 0.9, 1.05, 1.2 and 1.35, so
    // the parts start to roll before their total.
    const TextStyle style = i + 1 == line.size() ? Theme::kValue.Sized(38) : Theme::kHeading;
    line[i] = &row.Add<RollingNumber>(At::Fill().Named(kHeadings[i].name), style, format,
                                      kFirstRollAt + kRollInterval * static_cast<float>(i));
  }
  return line;
}

void PVPGameEndAnimation::PlayAnimation(bool result) {
  GameEndAnimation::PlayAnimation(result);
  // The headline depends on the result, so it is set at each showing and not in the constructor.
  SetHeadline(result ? "Victory_Key" : "Loss_Key", result ? "hud/cup" : "hud/broken_shield");
  SetGeneralInfo(player_, enemy_);
  ShowOutcome(player_, result);
  ShowOutcome(enemy_, !result);
  ShowRewards(result);
  Enter(result ? kWin : kLoss);
}

void PVPGameEndAnimation::ShowRewards(bool isWin) {
  const MatchReward reward = ShownReward();
  _x2GoldBonus->SetActive(PlayerData::Timings->X2GoldActive);
  // The entry clip moves both panels, shown or not: the rating panel has its turn at 0.69 seconds
  // and the table at 0.81, whichever is visible.
  ratingChangePanel->SetActive(!isWin);
  // A defeat pays nothing.
  rewardTable_->SetActive(isWin);

  // Parts and total are doubled alike, so the line still adds up: 10, 5 and 5 with a total of 20
  // become 20, 10, 10 and 40.
  Roll(coinsTexts, {PaidCoins(reward.BaseCoins), PaidCoins(reward.WinStreakCoins), PaidCoins(reward.BonusCoins),
                    PaidCoins(reward.TotalCoins)});
  Roll(cupsTexts, {reward.BaseRating, reward.WinStreakRating, reward.BonusRating, reward.TotalRating()});
  // No streak amount is given for stars; the 0 fills that column and keeps bonus and total under
  // their headings.
  Roll(_starsTexts, {reward.BaseStars, 0, reward.BonusStars, reward.TotalStars()});
  ratingChange->RollTo(reward.BaseRating);
}

}  // namespace Interface
