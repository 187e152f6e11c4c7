/*
 * Builds the window once in four blocks, then fills it from PlayerData whenever it is shown. The
 * build steps only store pointers to the labels, badges and markers, and Refresh writes the values
 * into them, so all the builders must have run before the first Refresh. UpdateProgress is the
 * part of Refresh that colours the markers, scrolls the track and sizes the fill. The two paid
 * buttons lead to ChangeName, which hands over to another window, and ClearWinRate, which stays
 * here and refreshes.
 */
#include "menus/profile/profile_window.h"

#include "engine/ui/scroll_view.h"
#include "gamedata/card_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "gamedata/utils/number_extensions.h"
#include "menus/profile/change_name_window.h"
#include "menus/profile/player_name.h"
#include "menus/profile/profile_progress_rank.h"
#include "menus/spending.h"
#include "progression/rank/player_rank.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/rank_badge.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr int kClearWinRateCost = 50;
constexpr float kBadgeSize = 132;

// The bar runs through the markers' emblems, and begins and ends a little inside the track.
constexpr float kBarInset = 14;
constexpr float kBarHeight = 28;
constexpr float kBarTop = 38;
// The fill that ends at the first marker's centre: 150 / 2 - 14 = 61, measured from the bar's own
// start at 14.
constexpr float kMinFillWidth = ProfileProgressRank::kWidth / 2 - kBarInset;
// Past the last marker's centre there is only half a marker left, less the inset, so the longest
// fill stops 14 short of the track's end.
constexpr float kMaxLevelAddFillWidth = kMinFillWidth;

// Returns the label for the value, which stays empty until Refresh writes it. The name goes to
// that label, not to the tile.
Label& AddStatistic(Grid& grid, std::string name, Picture icon, std::string_view captionKey) {
  auto& tile = grid.Add<Image>(At::Fill(), "ui/tile");
  tile.Add<Image>(At::Left(56, 56).Offset(14, 0), icon);
  auto& lines = tile.Add<Column>(At::Fill({82, 6, 12, 8}), 0, Align::Center);
  lines.Add<LocalizedText>(At::Size(kFill, 28), captionKey, Theme::kLabel.Left());
  return lines.Add<Label>(At::Size(kFill, 38).Named(std::move(name)), "", Theme::kHeading.Left());
}

TextButton& AddPaidButton(Row& row, std::string name, Picture face, std::string_view captionKey, int cost) {
  auto& button = row.Add<TextButton>(At::Fill().Named(std::move(name)), face, captionKey, 26);
  button.content.SetPrice("icons/crystal", std::to_string(cost));
  return button;
}

}  // namespace

void PopupManager::ShowProfileWindow() { ShowWindow(WindowIn<ProfileWindow>(Slot::profile)); }

ProfileWindow::ProfileWindow() : PopupWindow({.captionKey = "Profile_Key", .width = 672}) {
  BuildHeader();
  BuildRankTrack();
  BuildStatistics();
  BuildButtons();
}

void ProfileWindow::BuildHeader() {
  auto& header = Body().Add<Row>(At::Size(kFill, kBadgeSize), 24);
  auto& emblem = header.Add(At::Size(kBadgeSize, kBadgeSize).Margin({16, 0, 0, 0}));
  emblem.Add<Sunburst>(At::Center(220, 220));
  currentRankLogo = &emblem.Add<RankBadge>(At::Fill(), kBadgeSize);

  auto& lines = header.Add<Column>(At::Fill(), 8, Align::Center);
  playerName = &lines.Add<PlayerName>(At::Left(kAuto, 56).Named("name"), Theme::kAction);
  auto& standing = lines.Add<Row>(At::Left(), Theme::kMargin);
  currentRank = &standing.Add<LocalizedText>(At::Size().Named("rank"), "", Theme::kValue);
  currentRating = &standing.Add<Tag>(At::Size().Named("rating"), "icons/trophy", "", Theme::kHeading).content.label;
}

// The track is exactly one marker width per rank, so marker i has its centre at 150 * i + 75.
// UpdateProgress relies on this spacing when it turns a level into a width.
void ProfileWindow::BuildRankTrack() {
  auto& well = Body().Add<Image>(At::Size(kFill, 144), "ui/well");
  _progressScroll = &well.Add<ScrollView>(At::Fill({6, 2}).Named("rank_track"), ScrollView::Direction::Horizontal);
  auto& track = _progressScroll->Content().Add(At::Size(ProfileProgressRank::kWidth * PlayerRank::MaxLevel, kFill));
  track.Add<Image>(At::Top(kFill, kBarHeight).Margin({kBarInset, kBarTop}), "ui/bar_track");
  progressFill =
      &track.Add<Image>(At::Box(kBarInset, kBarTop, kMinFillWidth, kBarHeight).Named("fill"), "ui/bar_fill_gold");

  auto& markers = track.Add<Row>(At::Fill());
  // The index in _progressRanks is the level counted from 0, while the widget names count from 1:
  // index 0 is "rank_1".
  for (int level = 0; level < PlayerRank::MaxLevel; ++level) {
    const Place place = At::Size(ProfileProgressRank::kWidth, kFill).Named(fmt::format("rank_{}", level + 1));
    _progressRanks.push_back(&markers.Add<ProfileProgressRank>(place));
    _progressRanks.back()->SetRank(level);
  }
}

void ProfileWindow::BuildStatistics() {
  auto& grid = Body().Add<Grid>(At::Size(kFill, kAuto), 2, Vec2(298, 88), Vec2(Theme::kGap, 10));
  wonCount = &AddStatistic(grid, "wins", "icons/swords", "Profile_Wins_Key");
  lossesCount = &AddStatistic(grid, "losses", "icons/skull", "Profile_Losses_Key");
  winRate = &AddStatistic(grid, "win_rate", "icons/win_rate", "Profile_Win_Rate_Key");
  _winStreak = &AddStatistic(grid, "win_streak", "icons/win_streak", "Fight_Win_Streak_Key");
  maxRating = &AddStatistic(grid, "best_rating", "icons/trophy", "Profile_Best_Rating_Key");
  cardsFound = &AddStatistic(grid, "cards_found", "icons/cards", "Profile_Cards_Found_Key");
  maxWave = &AddStatistic(grid, "best_wave", "icons/flag", "Fight_Best_Wave_Key");
  _maxSoloTime = &AddStatistic(grid, "best_time", "icons/hourglass", "Profile_Best_Solo_Key");
}

void ProfileWindow::BuildButtons() {
  auto& row = Body().Add<Row>(At::Size(kFill, 112), Theme::kGap);
  AddPaidButton(row, "rename", Theme::kSelectButton, "Change_Name_Key", ChangeNameWindow::kCost)
      .OnClick.Connect(*this, &ProfileWindow::ChangeName);
  AddPaidButton(row, "clear_win_rate", Theme::kSpecialButton, "Clear_Win_Rate_Key", kClearWinRateCost)
      .OnClick.Connect(*this, &ProfileWindow::ClearWinRate);
}

// Values are read anew at each showing, so changes made while the window was closed appear.
void ProfileWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  Refresh();
}

// The highlight goes off only after the animation, so the name does not change its look while the
// window is still leaving the screen.
void ProfileWindow::OnHideAnimationEnded() {
  PopupWindow::OnHideAnimationEnded();
  playerName->SetHighlight(false);
}

void ProfileWindow::Refresh() {
  const PlayerRank& rank = *PlayerData::Rank;
  playerName->Refresh();
  currentRankLogo->SetLevel(rank.PublicLevel());
  currentRank->Localize("Profile_Rank_Key", rank.PublicLevel());
  currentRating->SetText(CurrencyExtensions::ToGroupedFormat(rank.Points));
  UpdateProgress();

  const PlayerStats& stats = *PlayerData::Stats;
  wonCount->SetNumber(stats.GamesWon());
  lossesCount->SetNumber(stats.GamesLost());
  winRate->SetText(fmt::format("{0}%", stats.TotalWinRatePercent()));
  _winStreak->SetNumber(stats.WinStreak);
  maxRating->SetText(CurrencyExtensions::ToGroupedFormat(rank.MaxEarnedPoints));
  // Counts the unlocked cards by walking the whole collection at each refresh; no running total is
  // kept here.
  cardsFound->SetNumber(std::ranges::count_if(PlayerData::AllCards, [](const auto& card) { return card->IsUnlocked; }));
  maxWave->SetNumber(stats.PVEMaxWavesNumber);
  _maxSoloTime->SetText(NumberExtensions::ToTimeString(stats.RogueLikeMaxTime));
}

// Expects a public level from 1 to MaxLevel, as the level less one indexes the markers. The
// current rank's own marker counts as reached.
void ProfileWindow::UpdateProgress() {
  const PlayerRank& rank = *PlayerData::Rank;
  const int current = rank.PublicLevel() - 1;
  for (int level = 0; level < PlayerRank::MaxLevel; ++level) _progressRanks[level]->SetReached(level <= current);
  SnapTo(*_progressRanks[current]);

  // At public level 3 with a share of 0.4 the fill is 61 + 150 * 2 + 60 = 421 wide. It starts at
  // 14 and so ends at 435, which is 60 past the third marker's centre at 375. At the top level
  // there is no next marker to measure a share against, so the fixed remainder is used.
  const float pastMarker =
      rank.IsMaxLevel() ? kMaxLevelAddFillWidth : ProfileProgressRank::kWidth * rank.ShareOfLevel();
  progressFill->SetWidth(kMinFillWidth + ProfileProgressRank::kWidth * static_cast<float>(current) + pastMarker);
}

// Puts the target in the middle of the visible part of the track, at once and without a slide.
void ProfileWindow::SnapTo(const Widget& target) {
  _progressScroll->SetOffset(_progressScroll->OffsetOf(target, Align::Center));
}

// When the crystal check fails, this window stays open and the name window is not shown.
void ProfileWindow::ChangeName() {
  if (!CheckCrystals(ChangeNameWindow::kCost)) return;
  PopupManager::Instance->ShowNameChangeWindow();
  Hide();
}

void ProfileWindow::ClearWinRate() {
  PlayerStats& stats = *PlayerData::Stats;
  // With no games on record there is nothing to clear, so this returns before any crystals are
  // spent.
  if (stats.GamesWon() == 0 && stats.GamesLost() == 0) return;
  // The payment has to succeed before the statistics are touched; a refused one leaves them as
  // they were.
  if (!TrySpendCrystals(kClearWinRateCost)) return;
  stats.ResetWinrate();
  Refresh();
}
