/*
 * Builds the season pass page once, in the constructor, and refills it from the current season and
 * the player's progress whenever UpdateScreen runs. Rows live in pool_, which only grows; rewards_
 * is the part of it that the season uses, filled by UpdateRewards in level order. UpdateScreen
 * fills the rows before the bar, the stars and the final reward, and can then start a routine that
 * scrolls to the row that matters. OnScreenOpened and OnTransitionCompleted switch the rows on and
 * off as the page is entered and left.
 */
#include "progression/passes/ui/season_pass_screen.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/ui/season_pass_reward.h"
#include "shell/currency/currency_animation.h"
#include "shell/currency/flying_reward.h"
#include "shell/pages/endless_background.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/progress/sliced_filler.h"
#include "shell/widgets/rewards/reward_tile.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/sunburst.h"

namespace {

using SeasonPass::Content;
using SeasonPass::Progress;
using SeasonPass::SeasonPassReward;

constexpr float kHeaderHeight = 330;
constexpr float kHeadingsTop = kHeaderHeight + 20;
constexpr float kListTop = kHeadingsTop + 48;
// Used for the widget and again for the sheet's height in UpdateRewards, so both change together.
constexpr float kFinalRewardHeight = 340;
constexpr float kBarWidth = 28;
// The bar reaches the middle of the last row reached, and past the last level into the final reward.
constexpr float _barMinHeight = 24;
// One row back, because LevelBarHeight counts levels from 1 while the first row starts at 0.
constexpr float _barStartPos = -SeasonPassScreen::_rewardHeight;
constexpr float _barMaxHeightOffset = 25;
constexpr float kFinalRewardTile = 168;
constexpr float kCounterWidth = 150;
constexpr float kCounterHeight = 44;

// The top bar lies under this screen, so coins and crystals taken here fly into counters of its own.
void AddCounter(Row& row, FlyingReward reward) {
  const bool isCoins = reward == FlyingReward::Coins;
  auto& capsule = row.Add(At::Size(kCounterWidth, kCounterHeight).Named(isCoins ? "coins" : "crystals"));
  capsule.Add<Image>(At::Fill({kCounterHeight / 2, 2, 0, 2}), "ui/well").paint.cornerScale = 0.75f;
  auto& icon = capsule.Add<Image>(At::Left(kCounterHeight, kCounterHeight), isCoins ? "icons/coin" : "icons/crystal");
  auto& counter = capsule.Add<CurrencyAnimation>(At::Fill({kCounterHeight + 2, 2, 10, 2}).Named("amount"),
                                                 Theme::kHeading.Sized(24));
  // The icon is registered as the place to fly to and the label as the number to change, so each
  // currency needs both calls.
  UIController& hub = *UIController::Instance;
  hub.AddFlyTarget(reward, icon);
  isCoins ? hub.AddCoinsCounter(counter) : hub.AddCrystalsCounter(counter);
}

// Null while there is no season, which callers check. The pointer is borrowed from CurrentSeason,
// so each method fetches it anew and none stores it.
const Content* Current() { return SeasonPass::Controller::CurrentSeason.get(); }
// Dereferences without a check, so the player's progress has to exist before the screen is
// updated.
Progress& ProgressOfPlayer() { return *PlayerData::SeasonPass; }

}  // namespace

SeasonPassScreen::SeasonPassScreen() {
  name = "season_pass_screen";
  Add<EndlessBackground>(At::Fill());
  mainScroll_ = &Add<ScrollView>(At::Fill({Theme::kMargin, kListTop, Theme::kMargin, 0}).Named("levels"));
  // The height stays 0 until UpdateRewards knows how many rows there are; the track and the column
  // fill the sheet and take their height from it.
  sheet_ = &mainScroll_->Content().Add(At::Size(kFill, 0));
  auto& track = sheet_->Add<Image>(At::Top(kBarWidth + 12, kFill), "ui/pill", Theme::kInk);
  barFill_ = &track.Add<Image>(At::Top(kBarWidth, 0).Offset(0, 6).Named("level_bar"), "ui/bar_fill_gold");
  auto& column = sheet_->Add<Column>(At::Fill(), 0);
  // The rows have a parent of their own, so that rows made later for a long season still come
  // above the final reward.
  rowsParent_ = &column.Add<Column>(At::Size(kFill, kAuto), 0);
  BuildFinalReward(column);
  BuildHeader();

  for (int row = 0; row < _prefsCount; ++row) {
    pool_.push_back(&rowsParent_->Add<SeasonPassReward>(At::Size(kFill, _rewardHeight).Named("row")));
    pool_.back()->SetActive(false);
  }
  ScreenManager::Instance->OnTransitionCompleted.Connect(
      *this, [this](PanelGroup* from, PanelGroup*) { OnTransitionCompleted(from); });
  // The timer gets a number of seconds worked out once, so a return from the background works it
  // out again from the clock.
  Engine::Instance->OnBackgroundChanged.Connect(*this, [this](bool isInBackground) {
    if (!isInBackground) UpdateDeadline();
  });
}

void SeasonPassScreen::BuildHeader() {
  auto& panel = Add<Image>(At::Top(kFill, kHeaderHeight).Margin({Theme::kMargin, 12}), "ui/panel");
  panel.blocksPointer = true;
  title_ = &panel.Add<Ribbon>(At::Top(560, Ribbon::kHeight).Offset(0, -6).Named("title"), "Season_Pass_Key");
  auto& close = Add<IconButton>(At::TopLeft(88, 88).Offset(20, 8).Named("close"), Theme::kCloseButton, "icons/back");
  close.OnClick.Connect(*this, &SeasonPassScreen::CloseScreen);
  TutorialController::Mark(TutorialElement::closeSeasonPassBtn, close);

  auto& rows = panel.Add<Column>(At::Fill({28, 92, 28, 22}), 10);
  auto& stars = rows.Add<Row>(At::Size(kFill, 72), Theme::kGap);
  progressIcon_ = &stars.Add<RewardTile>(At::Size(64, 64).Named("goal"), 64, RewardTile::Plate::No);
  progressIcon_->ShowIcon("icons/star", "");
  progressFill_ = &stars.Add<SlicedFiller>(At::Size(kFill, 46).Named("stars"), "ui/bar_fill_gold");
  progressText_ = &progressFill_->Add<Label>(At::Fill({8, 0, 8, 2}), "", Theme::kHeading.Sized(28));
  auto& next = stars.Add<Image>(At::Size(196, 72), "ui/badge").Add<Column>(At::Fill({8, 4, 8, 10}), 0, Align::Center);
  next.Add<LocalizedText>(At::Size(kFill, 26).Named("next_level_caption"), "Next_Level_Key",
                          Theme::kOutlined.Sized(22));
  nextLevelText_ = &next.Add<Label>(At::Size(kFill, kFill).Named("next_level"), "", Theme::kOutlined.Sized(30));

  auto& time = rows.Add<Row>(At::Size(kFill, 44), Theme::kGap);
  AddCounter(time, FlyingReward::Coins);
  // This empty stretch and its twin below share the spare width, which centres the deadline
  // between the two counters.
  time.Add(At::Size(kFill, 44));
  deadline_ = &time.Add<TimerPanel>(At::Size(kAuto, 44).Named("deadline"),
                                    TimerPanelSetup{.style = Theme::kHeading.Sized(24), .deactivateOnHide = true});
  ended_ = &time.Add<LocalizedText>(At::Size().Named("ended"), "Season_Pass_Ended_Key",
                                    Theme::kSmall.Sized(22).Colored(Theme::kTooDear));
  time.Add(At::Size(kFill, 44));
  AddCounter(time, FlyingReward::Crystals);

  activation_ = &rows.Add<TextButton>(At::Size(440, 100).Named("activate"), Theme::kSpecialButton,
                                      "Season_Pass_Activate_Key", 32);
  activation_->content.SetIcon("icons/crown");
  activation_->OnClick.Connect(*this, &SeasonPassScreen::ActivationClick);
  // Takes the place of the activation button once the pass is active; UpdateScreen shows one of
  // the two.
  auto& activated = rows.Add<Image>(At::Size(440, 64).Named("activated"), "ui/pill", Theme::kInk.WithAlpha(0.6f));
  auto& line = activated.Add<Row>(At::Center(kAuto, 56), 10);
  line.Add<Image>(At::Size(52, 52), "icons/crown");
  line.Add<LocalizedText>(At::Size(), "Season_Pass_Active_Key", Theme::kHeading.Sized(28).Colored(Theme::kGain));
  activated_ = &activated;

  // Belongs to the screen and not to the list: it sits at 350 and the list starts at 398, so the
  // captions stay put while the rows scroll.
  auto& headings = Add<Row>(At::Top(kFill, 40).Offset(0, kHeadingsTop).Margin({Theme::kMargin, 0}), 0);
  headings.Add<LocalizedText>(At::Size(250, 40), "Season_Pass_Free_Key", Theme::kHeading.Sized(26));
  headings.Add(At::Size(kFill, 40));
  headings.Add<LocalizedText>(At::Size(250, 40), "Season_Pass_Paid_Key",
                              Theme::kHeading.Sized(26).Colored(Theme::kValueColor));
}

void SeasonPassScreen::BuildFinalReward(Widget& parent) {
  finalReward_ = &parent.Add(At::Size(kFill, kFinalRewardHeight).Named("final_reward"));
  auto& panel = finalReward_->Add<Image>(At::Fill({40, 40, 40, 12}), "rewards/panel_gold");
  auto& column = panel.Add<Column>(At::Fill({24, 16, 24, 20}), 8, Align::Center);
  finalRewardCaption_ = &column.Add<LocalizedText>(At::Size(kFill, 40), "Bonus_Chest_Key", Theme::kHeading);
  auto& logo = column.Add(At::Size(kFinalRewardTile, 120));
  logo.Add<Sunburst>(At::Center(260, 260));
  // The button has no picture or caption of its own; the tile inside it shows the reward.
  finalRewardButton_ = &logo.Add<TextButton>(At::Fill().Named("take"), Picture(), "");
  finalRewardButton_->OnClick.Connect(*this, &SeasonPassScreen::FinalRewardClick);
  finalRewardLogo_ = &finalRewardButton_->Add<RewardTile>(At::Center(120, 120), 120, RewardTile::Plate::No);
  finalRewardBadge_ = &logo.Add<NumberPanel>(At::TopRight().Offset(6, -6).Named("badge"));
  // The price and the bar after it are alternatives: the price shows before the last level, the
  // bar from then on.
  finalRewardPrice_ = &column.Add<Tag>(At::Size(kAuto, 44).Named("price"), "icons/star", "", Theme::kValue.Sized(26));
  finalRewardBar_ = &column.Add<SlicedFiller>(At::Size(360, 40), "ui/bar_fill_gold");
  finalRewardProgress_ = &finalRewardBar_->Add<Label>(At::Fill({8, 0, 8, 2}), "", Theme::kHeading.Sized(24));
  finalRewardBar_->Add<Image>(At::Left(48, 48).Offset(-28, 0), "icons/star");
}

// UpdateScreen has to come first, because it fills rewards_, and the loop switches on just those
// rows.
void SeasonPassScreen::OnScreenOpened() {
  IsOpened = true;
  UpdateScreen(true);
  for (SeasonPassReward* row : rewards_) row->SetActive(true);
  finalReward_->SetActive(true);
}

// Also called for transitions between other pages, so it acts only when the page being left is the
// one that holds this screen.
void SeasonPassScreen::OnTransitionCompleted(const Widget* from) {
  if (!from || from != Parent()) return;
  IsOpened = false;
  for (SeasonPassReward* row : rewards_) row->SetActive(false);
  finalReward_->SetActive(false);
}

// With updateScroll false the contents are refreshed and the player's place in the list is kept.
void SeasonPassScreen::UpdateScreen(bool updateScroll) {
  const bool active = ProgressOfPlayer().SeasonPassActive;
  activation_->SetActive(!active);
  activated_->SetActive(active);
  UpdateRewards();
  UpdateProgress(updateScroll);
  if (UIController::Instance) UIController::Instance->OnStarsChanged();
}

// Reuses rows by position: the level at index i goes into pool_[i]. With 20 levels and 30 rows,
// rows 20 to 29 are switched off and the sheet becomes 20 * 190 + 340 = 4140 high. With 32 levels
// two rows are added and kept for later. Without a season the old rows remain.
void SeasonPassScreen::UpdateRewards() {
  const Content* season = Current();
  if (!season) return;
  rewards_.clear();
  const Progress& progress = ProgressOfPlayer();
  for (const Content::LevelData& level : season->Levels) {
    const std::size_t index = rewards_.size();
    if (index == pool_.size())
      pool_.push_back(&rowsParent_->Add<SeasonPassReward>(At::Size(kFill, _rewardHeight).Named("row")));
    SeasonPassReward& row = *pool_[index];
    const Progress::RewardData* flags = progress.RewardsOf(level.Level);
    // A level with no record gets fresh flags that carry just its number. The conditional yields a
    // temporary, so the row must keep a copy and not a pointer.
    row.SetData(level, flags ? *flags : Progress::RewardData{.Level = level.Level});
    rewards_.push_back(&row);
  }
  for (std::size_t index = rewards_.size(); index < pool_.size(); ++index) pool_[index]->SetActive(false);
  sheet_->SetHeight(static_cast<float>(rewards_.size()) * _rewardHeight + kFinalRewardHeight);
}

// Level 1 gives -190 + 1.5 * 190 = 95, the middle of the first row, and level 3 gives 475, the
// middle of the third. If 30 is the last level, its 5605 grows by 95 + 25 to 5725, which is 25
// past the end of the rows. This relies on levels counting up from 1 without gaps, one row each.
float SeasonPassScreen::LevelBarHeight() const {
  const Progress& progress = ProgressOfPlayer();
  if (progress.CurrentLevel == 0) return _barMinHeight;
  float height = _barStartPos + (static_cast<float>(progress.CurrentLevel) + 0.5f) * _rewardHeight;
  if (progress.IsMaxLevel()) height += _rewardHeight * 0.5f + _barMaxHeightOffset;
  return height;
}

void SeasonPassScreen::UpdateProgress(bool updateScroll) {
  barFill_->SetHeight(LevelBarHeight());
  if (updateScroll) Restart(scroll_, ScrollToTarget());
  const Content* season = Current();
  if (!season) return;
  const Progress& progress = ProgressOfPlayer();
  const bool atLastLevel = progress.IsMaxLevel();
  title_->Title().Localize(season->NameKey);
  SeasonPass::ShowReward(*finalRewardLogo_, season->FinalReward.FreeReward);
  UpdateDeadline();
  // Past the last level the stars go toward the final reward, which the bar then shows in place of the star.
  if (atLastLevel) {
    SeasonPass::ShowReward(*progressIcon_, season->FinalReward.FreeReward);
    // ShowReward writes an amount too; clearing it leaves the picture alone beside the bar's own
    // numbers.
    progressIcon_->SetAmountText("");
  } else {
    progressIcon_->ShowIcon("icons/star", "");
  }
  finalRewardCaption_->Localize(atLastLevel ? "Collect" : "Bonus_Chest_Key");
  finalRewardBar_->SetActive(atLastLevel);
  finalRewardPrice_->SetActive(!atLastLevel);
  finalRewardPrice_->Set("icons/star", std::to_string(season->FinalReward.Stars));
  finalRewardBadge_->SetNumber(progress.GetFinalRewardAvailableNumber());
  // A final reward of no stars is never given away, so its button stays off as well.
  finalRewardButton_->SetInteractable(progress.GetFinalRewardAvailableNumber() > 0);
}

// Refreshes the star counts as well as the time left. A return from the background calls it
// directly, at a moment when nothing may be loaded, so it makes its own null checks.
void SeasonPassScreen::UpdateDeadline() {
  const Content* season = Current();
  if (!SeasonPass::Controller::Instance || !season || !PlayerData::SeasonPass) return;
  const Progress& progress = ProgressOfPlayer();
  const bool atLastLevel = progress.IsMaxLevel();
  const int goal = atLastLevel ? season->FinalReward.Stars : progress.GetNextLevelStars();
  // The text shows a goal of at least 0, while the fillers get a total of at least 1 so that no
  // share is taken of 0. With 3 stars and a goal of 0 the text is 3/0 and the total 1.
  const std::string text = fmt::format("{0}/{1}", progress.Stars, std::max(goal, 0));
  progressText_->SetText(text);
  progressFill_->SetFillAmount(static_cast<float>(progress.Stars), static_cast<float>(std::max(goal, 1)));
  nextLevelText_->SetNumber(atLastLevel ? progress.CurrentLevel : progress.CurrentLevel + 1);
  finalRewardProgress_->SetText(text);
  finalRewardBar_->SetFillAmount(static_cast<float>(progress.Stars), static_cast<float>(std::max(goal, 1)));

  const bool ended = season->Ended();
  ended_->SetActive(ended);
  if (ended) return deadline_->ResetTimer();
  // The cast drops the fraction, and the added second keeps the count from reaching 0 early: 59.4
  // seconds left become 60, and 0.3 become 1.
  const auto seconds = static_cast<std::int64_t>((season->End() - DateTime::UtcNow()).TotalSeconds()) + 1;
  deadline_->SetTimer(seconds);
}

// One frame later, once the rows are laid out: the first reward waiting to be taken, or the level reached, in the
// middle of the view.
Routine SeasonPassScreen::ScrollToTarget() {
  co_await NextFrame();
  // Rows and progress are read after the wait, since either may have changed during that frame.
  const Progress& progress = ProgressOfPlayer();
  if (rewards_.empty()) co_return;
  // The last level goes straight to the end, where the final reward is, without searching the
  // rows.
  if (progress.IsMaxLevel()) {
    mainScroll_->SetOffset(mainScroll_->MaxOffset());
    co_return;
  }
  const auto takeable = std::ranges::find_if(rewards_, [&progress](const SeasonPassReward* row) {
    const Progress::RewardData* flags = progress.RewardsOf(row->LevelNumber());
    return flags && (flags->CanTakeFree() || (progress.SeasonPassActive && flags->CanTakeVip()));
  });
  const auto reached = std::ranges::find_if(
      rewards_, [&progress](const SeasonPassReward* row) { return row->LevelNumber() == progress.CurrentLevel; });
  // At level 5 with the free reward of level 3 still waiting, row 3 is centred. At level 0 with
  // nothing to take, no row matches and the first one is used.
  const SeasonPassReward* target = takeable != rewards_.end()  ? *takeable
                                   : reached != rewards_.end() ? *reached
                                                               : rewards_.front();
  mainScroll_->SetOffset(mainScroll_->OffsetOf(*target, Align::Center));
}

void SeasonPassScreen::OnLevelUpgraded() {
  for (SeasonPassReward* row : rewards_) {
    if (row->LevelNumber() == SeasonPassReward::UpgradeClickedLevel) row->PlayLevelUpEffect();
  }
}

// Reads the pool and not rewards_, so it has an answer as soon as the constructor is done.
// UpdateRewards fills from index 0, so the first pooled row is also the season's first.
Widget* SeasonPassScreen::GetFirstRewardButton() const {
  return pool_.empty() ? nullptr : &pool_.front()->FreeRewardIcon();
}

int SeasonPassScreen::FirstRowLevel() const { return rewards_.empty() ? 0 : rewards_.front()->LevelNumber(); }

void SeasonPassScreen::ActivationClick() {
  if (TutorialController::IsActive) return;
  PopupManager::Instance->ShowSeasonPassPromo();
}

void SeasonPassScreen::CloseScreen() {
  ScreenManager::Instance->ShowScrollMenu();
  if (TutorialController::IsActive) TutorialController::ClosedSeasonPass();
}

// Nothing is redrawn here: the badge and the button change the next time UpdateProgress runs.
void SeasonPassScreen::FinalRewardClick() { ProgressOfPlayer().TakeFinalReward(finalRewardLogo_->CanvasPosition()); }
