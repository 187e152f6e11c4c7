#pragma once

#include "core/single.h"
#include "shell/pages/scrolling_menu_page.h"

class Column;
class CustomUIButton;
class GameModeButton;
class LimitedGameModeButton;
class MoneyBoxPanel;
class RewardsButton;
class RewardsProgressButton;
class TimerPanel;

// The main menu's middle page, where matches start. Around the three mode buttons it shows the ways to quests, passes,
// daily rewards and promotions, and counts on its own badge all that is waiting to be taken there.
//
// Whoever changes something that it shows asks for that part to be refreshed, through `UIController` if it is a rule.
class TheFightMenu final : public ScrollingMenuPage, public Single<TheFightMenu> {
 public:
  // False from the end of a match until its stars are about to fly in; the season pass's bar waits for them.
  static inline bool CanUpdateSeasonPassProgress = true;

  using ScrollingMenuPage::ScrollingMenuPage;

  // The refreshes need this: the page builds itself as the menu starts, after the player's state has been loaded.
  using ScrollingMenuPage::IsBuilt;

  void UpdateScreen();
  void UpdateProfile();
  // With `updateTotal`, the page's badge follows.
  void UpdateQuestsButton(bool updateTotal);
  void UpdatePathToGloryPanel(bool updateTotal);
  void UpdateSeasonPassPanels(bool updateTotal);
  void UpdateFriendlyChest(bool updateTotal);
  void UpdatePromoButtons(bool updateTotal);
  void UpdateMoneyBox();
  void UpdateGameModeButtons();
  void UpdateTotalActionsCount();

  // Refills for crystals.
  void RestorePVEGames();
  void RestoreRogueLikeGames();

 private:
  void Build() override;
  void BuildProgressPanels(Column& page);
  void BuildSideButtons(Column& page);
  void BuildModeButtons(Column& page);
  void MarkForTutorial();

  void OnBackgroundChanged(bool isInBackground);
  void ShowPromotionOfRotation();
  void ShowSpecialPromotion();

  static void PVPButtonClick();
  static void PVPBonusClick();
  static void PVEBtnClick();
  static void PVEBonusClick();
  static void RogueLikeBtnClick();
  static void RogueLikeBonusClick();
  static void PathToGloryClick();
  static void SeasonPassClick();
  static void FriendlyChestClick();
  static void GetFriendshipPoints();
  static void New3LegendaryCardsClick();

  void OnGameModeCooldownTimerExpired();
  static void OnSpeciaPromoTimerExpired();
  static void OnMoneyBoxTimerExpired();

  RewardsProgressButton* _seasonPassButton = nullptr;
  RewardsProgressButton* _friendlyChestButton = nullptr;
  MoneyBoxPanel* moneyBox_ = nullptr;

  RewardsButton* _questsBtn = nullptr;
  RewardsButton* pathToGloryBtn_ = nullptr;
  RewardsButton* dailyRewardsBtn_ = nullptr;
  RewardsButton* legendaryOfferBtn_ = nullptr;
  RewardsButton* _specialPromoBtn = nullptr;
  RewardsButton* _noAdsOfferBtn = nullptr;
  RewardsButton* _topDonateOfferBtn = nullptr;
  CustomUIButton* friendshipVideoBtn_ = nullptr;
  TimerPanel* _specialPromoTimer = nullptr;

  GameModeButton* _pvpGameModeBtn = nullptr;
  LimitedGameModeButton* _pveGameModeBtn = nullptr;
  LimitedGameModeButton* _rlGameModeBtn = nullptr;
  Node* _pvpWinstreakEffect = nullptr;
};
