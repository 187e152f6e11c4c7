/*
 * Fills the fight page from the player's state and answers its clicks and expired countdowns. The
 * refresh methods read the data and the managers anew and keep no copy, so they can be repeated at
 * will, but they write through pointers that stay null until the page is built. The badge's total
 * is summed from the same sources as the buttons, not from what the buttons show. Clicks open a
 * window or screen, start the search for a match or ask for an ad, and some of them also report to
 * the tutorial.
 */
#include "menus/fight/the_fight_menu.h"

#include <algorithm>

#include "battle/match_making.h"
#include "core/reset_each_run.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/number_extensions.h"
#include "menus/fight/limited_game_mode_button.h"
#include "menus/fight/money_box_panel.h"
#include "menus/fight/rewards_progress_button.h"
#include "menus/profile/profile_strip.h"
#include "menus/spending.h"
#include "menus/top_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "progression/quests/player_quests.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shop/ads_manager.h"
#include "shop/player_purchases.h"
#include "shop/purchases_manager.h"
#include "shop/ui/promotions/new_legendary_cards_promo_window.h"

namespace {

using DailyRewards::DailyRewardsManager;

constexpr int kStarsWithoutSeason = 100;
// Seconds by which a countdown outlasts what it counts down to, so that the rules agree that the time is up.
constexpr int kRotationGrace = 1;
constexpr int kSpecialPromoGrace = 5;

// The flag is static and outlives the page; a false left by the end of a match would otherwise
// hold back the bar in a new run.
const ResetEachRun reset(TheFightMenu::CanUpdateSeasonPassProgress);

// Cuts the fraction off toward zero, so 59.9 seconds become 59.
std::int64_t WholeSeconds(TimeSpan span) { return static_cast<std::int64_t>(span.TotalSeconds()); }

bool HasSeason() { return SeasonPass::Controller::CurrentSeason != nullptr; }

int FriendlyChestCost() { return OpenChestManager::AdditionalData._friendlyChestCost; }

// Counts whole chests: at a cost of 100, 250 points give 2. A cost of 0 gives 0 chests, which also
// keeps the division from failing.
int AffordableFriendlyChests() {
  return FriendlyChestCost() == 0 ? 0 : PlayerData::FriendshipPoints / FriendlyChestCost();
}

// The button and the page's badge both use this sum, so the final reward is counted alike in both.
int PathToGloryRewards() {
  return PlayerData::VIPPass->GetAvailableItemsNumber() + VIPPassRewardsManager::GetFinalRewardAvailableNumber();
}

// Guards ShowPromotionOfRotation, which dereferences the instance and indexes RotationList without
// checks of its own. With three entries the ids 0 to 2 pass; with an empty list none does, and the
// special promotion's rules apply instead.
bool IsRotationRunning() {
  return PurchasesManager::Instance && PlayerPurchases::RotationEnabled && PlayerPurchases::RotationId >= 0 &&
         PlayerPurchases::RotationId < std::ssize(PlayerData::Purchases->RotationList);
}

}  // namespace

// The parts are told to leave the badge alone, so that the total is summed once at the end and not
// again after each part.
void TheFightMenu::UpdateScreen() {
  UpdateProfile();
  UpdateQuestsButton(false);
  UpdatePathToGloryPanel(false);
  UpdateSeasonPassPanels(false);
  UpdateFriendlyChest(false);
  UpdatePromoButtons(false);
  UpdateGameModeButtons();
  UpdateTotalActionsCount();
}

void TheFightMenu::UpdateProfile() { TopMenu::Instance->profile.Refresh(); }

void TheFightMenu::UpdateQuestsButton(bool updateTotal) {
  _questsBtn->SetData(PlayerData::Quests->TotalAvailableRewardsCount());
  if (updateTotal) UpdateTotalActionsCount();
}

void TheFightMenu::UpdatePathToGloryPanel(bool updateTotal) {
  pathToGloryBtn_->SetData(PathToGloryRewards());
  if (updateTotal) UpdateTotalActionsCount();
}

// While the flag is false the bar keeps its old values, but the money box and, on request, the
// badge are still refreshed. Without a season the bar stands at 0 of 100 with no rewards.
void TheFightMenu::UpdateSeasonPassPanels(bool updateTotal) {
  const SeasonPass::Progress& progress = *PlayerData::SeasonPass;
  if (CanUpdateSeasonPassProgress && HasSeason()) {
    // A season that lacks the next level's number has no goal to show.
    const int goal = std::max(progress.GetNextLevelStars(), 0);
    _seasonPassButton->SetData(progress.Stars, goal, progress.GetAvailableItemsNumber());
  } else if (CanUpdateSeasonPassProgress) {
    _seasonPassButton->SetData(0, kStarsWithoutSeason, 0);
  }
  UpdateMoneyBox();
  if (updateTotal) UpdateTotalActionsCount();
}

void TheFightMenu::UpdateMoneyBox() { moneyBox_->Refresh(); }

void TheFightMenu::UpdateFriendlyChest(bool updateTotal) {
  // The bar measures the points against the price of a single chest, while the reward count tells
  // how many chests they would buy.
  _friendlyChestButton->SetData(PlayerData::FriendshipPoints, FriendlyChestCost(), AffordableFriendlyChests());
  if (updateTotal) UpdateTotalActionsCount();
}

// Either branch sets all three offer buttons, so a change from rotation to special promotion, or
// back, leaves no button over from the other.
void TheFightMenu::UpdatePromoButtons(bool updateTotal) {
  dailyRewardsBtn_->SetData(DailyRewardsManager::GetAvailableRewardsCount());
  if (IsRotationRunning()) {
    ShowPromotionOfRotation();
  } else {
    ShowSpecialPromotion();
  }
  if (updateTotal) UpdateTotalActionsCount();
}

// Call this only when IsRotationRunning holds. An id that matches none of the three products hides
// all three buttons.
void TheFightMenu::ShowPromotionOfRotation() {
  const std::string& id = PlayerData::Purchases->RotationList[PlayerPurchases::RotationId];
  const IAPProductsData& products = PurchasesManager::Instance->IAPData;
  _topDonateOfferBtn->SetActive(id == products.DonateOfferPromoId);
  _specialPromoBtn->SetActive(id == products.ThreeDayPromoId);
  _noAdsOfferBtn->SetActive(id == products.NoAdsOfferId);

  // Without a refresh date there is nothing to count from, so the countdown is left as it was.
  if (!PlayerPurchases::LastRefreshDate) return;
  const std::int64_t elapsed = WholeSeconds(DateTime::Now() - *PlayerPurchases::LastRefreshDate);
  // With an interval of 3600 seconds and 600 elapsed, the countdown starts at 3600 - 600 + 1 =
  // 3001.
  _specialPromoTimer->SetTimer(PlayerData::InitDataValues.PromosRotationInterval - elapsed + kRotationGrace);
}

// Shows exactly one of the three buttons. The special promotion comes first; without it,
// ShowDonateOffer chooses between the donation offer and the one without ads.
void TheFightMenu::ShowSpecialPromotion() {
  const PlayerTiming& timings = *PlayerData::Timings;
  const bool isOn = timings.IsSpecialPromoEnabled;
  _specialPromoBtn->SetActive(isOn);
  _noAdsOfferBtn->SetActive(!isOn && !PlayerData::ShowDonateOffer());
  _topDonateOfferBtn->SetActive(!isOn && PlayerData::ShowDonateOffer());

  // Clears a countdown that an earlier promotion or the rotation may have left running.
  if (!isOn) return _specialPromoTimer->ResetTimer();
  // Cutting the fraction would end the countdown up to a second early, which the grace more than
  // covers: 90.7 seconds left give 90 + 5 = 95.
  _specialPromoTimer->SetTimer(WholeSeconds(timings.SpecialPromoDisableDate - DateTime::Now()) + kSpecialPromoGrace);
}

void TheFightMenu::UpdateGameModeButtons() {
  const PlayerStats& stats = *PlayerData::Stats;
  PlayerTiming& timings = *PlayerData::Timings;
  // Has to come before the reads below, which take the numbers of games and the cooldowns from the
  // same object.
  timings.UpdateCooldowns();

  _rlGameModeBtn->SetData(stats.RogueLikeMatchBonusActive, timings.RogueLikeGamesAvailable,
                          timings.MaxRogueLikeGamesCount);
  _rlGameModeBtn->SetAdditionalInfoData(NumberExtensions::ToTimeString(stats.RogueLikeMaxTime));
  _rlGameModeBtn->SetRestoreCost(PlayerData::InitDataValues.RogueLikeRestoreCost);
  _rlGameModeBtn->SetTimer(timings.RogueLikeCurrentCooldown);

  // This mode has no limit on games, so it gets no count, restore cost or timer, unlike the other
  // two.
  _pvpGameModeBtn->SetBonusState(stats.PVPMatchBonusActive);
  _pvpGameModeBtn->SetAdditionalInfoData(std::to_string(stats.WinStreak));
  // The flame burns from a streak of 1 on and goes out at 0.
  _pvpWinstreakEffect->SetActive(stats.WinStreak > 0);

  _pveGameModeBtn->SetData(stats.PVEMatchBonusActive, timings.PVEGamesAvailable, timings.MaxPVEGamesCount);
  _pveGameModeBtn->SetAdditionalInfoData(std::to_string(stats.PVEMaxWavesNumber));
  _pveGameModeBtn->SetRestoreCost(PlayerData::InitDataValues.PVERestoreCost);
  _pveGameModeBtn->SetTimer(timings.PVECurrentCooldown);
}

// The season pass's items count even while its bar is held back. Offers and match bonuses don't
// enter the sum.
void TheFightMenu::UpdateTotalActionsCount() {
  MenuButton().SetNumber(PlayerData::Quests->TotalAvailableRewardsCount() + PathToGloryRewards() +
                         PlayerData::SeasonPass->GetAvailableItemsNumber() + AffordableFriendlyChests() +
                         DailyRewardsManager::GetAvailableRewardsCount());
}

// The countdowns stood still meanwhile.
void TheFightMenu::OnBackgroundChanged(bool isInBackground) {
  // Only the return to the foreground calls for work. The badge is brought up to date by the last
  // call alone.
  if (isInBackground) return;
  UpdateMoneyBox();
  UpdateGameModeButtons();
  UpdatePromoButtons(true);
}

void TheFightMenu::RestorePVEGames() {
  // Payment comes first: if it fails, no games are restored and the buttons stay as they are.
  if (!TrySpendCrystals(PlayerData::InitDataValues.PVERestoreCost)) return;
  PlayerData::Timings->RestorePVEGames();
  UpdateGameModeButtons();
}

void TheFightMenu::RestoreRogueLikeGames() {
  if (!TrySpendCrystals(PlayerData::InitDataValues.RogueLikeRestoreCost)) return;
  PlayerData::Timings->RestoreRogueLikeGames();
  UpdateGameModeButtons();
}

void TheFightMenu::PVPButtonClick() { MatchMaking::Instance->FindTheGame(GameModeType::PVP); }

void TheFightMenu::PVPBonusClick() { AdsManager::GetPVPBonus(); }

void TheFightMenu::PVEBtnClick() {
  if (PlayerData::Timings->PVEGamesAvailable <= 0) {
    return PopupManager::Instance->ShowRestoreGamesWindow(GameModeType::PVE);
  }
  MatchMaking::Instance->FindTheGame(GameModeType::PVE);
  // The tutorial moves on only if a search is under way after the call, not on the click alone.
  if (MatchMaking::Instance->IsSearching()) TutorialController::PressedPveGameModeButton();
}

void TheFightMenu::PVEBonusClick() {
  // With 0 games left the bonus button asks for one more game; otherwise it asks for the match
  // bonus.
  if (PlayerData::Timings->PVEGamesAvailable == 0) return AdsManager::GetPVEPlusGame();
  AdsManager::GetPVEBonus();
}

void TheFightMenu::RogueLikeBtnClick() {
  if (PlayerData::Timings->RogueLikeGamesAvailable <= 0) {
    return PopupManager::Instance->ShowRestoreGamesWindow(GameModeType::ROGUE_LIKE);
  }
  MatchMaking::Instance->FindTheGame(GameModeType::ROGUE_LIKE);
  if (MatchMaking::Instance->IsSearching()) TutorialController::StartedSolo();
}

void TheFightMenu::RogueLikeBonusClick() {
  if (PlayerData::Timings->RogueLikeGamesAvailable == 0) return AdsManager::GetRogueLikePlusGame();
  AdsManager::GetRogueLikeBonus();
}

void TheFightMenu::PathToGloryClick() {
  ScreenManager::Instance->ShowPathToGloryScreen();
  TutorialController::OpenedPathToGlory();
}

void TheFightMenu::SeasonPassClick() {
  // Without a season the click ends in a message, and the tutorial isn't told that the pass was
  // opened.
  if (!HasSeason()) return PopupManager::Instance->ShowSeasonPassError();
  ScreenManager::Instance->ShowSeasonPassScreen();
  TutorialController::OpenedSeasonPass();
}

// The price is fixed once and used both for the check and for the window. No points are spent
// here; the click only opens the window, or the one that says there are too few.
void TheFightMenu::FriendlyChestClick() {
  const ChestPriceData price{ChestPriceData::CurrencyType::FRIENDSHIP_POINTS, FriendlyChestCost()};
  if (PlayerData::FriendshipPoints < price.Amount) return PopupManager::Instance->ShowNotEnoughFriendshipPointsWindow();
  PopupManager::Instance->ShowChestWindow(ChestsManager::FriendlyChest(), price);
  TutorialController::OpenedFriendlyChestWindow();
}

void TheFightMenu::GetFriendshipPoints() {
  // When no ads are left for friendship points, the click does nothing.
  if (PlayerData::Timings->FriendshipAdsAvailable > 0) AdsManager::GetFriendshipPoints();
}

// Opened from here, the offer keeps the cards that it rolled before.
void TheFightMenu::New3LegendaryCardsClick() {
  // The block is shared state that outlasts the click, so it is set just before the window opens
  // and lifted right after. Left on, it would also reach openings from elsewhere.
  NewLegendaryCardsPromoWindow::BlockContentRegeneration();
  PopupManager::Instance->ShowNew3LegendaryCardsPromo(true);
  NewLegendaryCardsPromoWindow::UnblockContentRegeneration();
}

// Serves the timers of both limited modes. The timings are calculated first, because the refresh
// reads its numbers from them.
void TheFightMenu::OnGameModeCooldownTimerExpired() {
  PlayerData::Timings->CalculateTimings(true);
  UpdateGameModeButtons();
}

// One timer counts down for the rotation as well as for the special promotion, so the flag decides
// here whose rule runs.
void TheFightMenu::OnSpeciaPromoTimerExpired() {
  if (PlayerPurchases::RotationEnabled) return PlayerData::Purchases->UpdateRotation(std::nullopt, true);
  PlayerData::Timings->CheckSpecialPromoState(true);
}

void TheFightMenu::OnMoneyBoxTimerExpired() { PlayerData::SeasonPass->CheckMoneyBoxStatus(true); }
