#include "battle/cells/destroy/card_destroy_controller.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/waves/wave.h"
#include "gamedata/player_data.h"
#include "menus/scrolling_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "menus/tutorial/tutorial_popup.h"
#include "menus/tutorial/tutorial_waits.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_progress.h"
#include "progression/quests/quests_database.h"
#include "progression/quests/ui/quest_panel.h"
#include "progression/quests/ui/quests_daily_reward.h"
#include "progression/quests/ui/quests_window.h"
#include "shell/widgets/custom_ui_button.h"

using TutorialWaits::PollUntil;
using enum TutorialElement;

namespace {

// The match shows its intro and the first monsters before the tutorial speaks.
constexpr float kFirstStepDelay = 16;
constexpr float kAfterCasts = 1;
constexpr int kCardsToCast = 4;
// What the power-up step waits for, whatever a power-up costs.
constexpr int kManaForPowerUp = 100;
// The hero's spell and the destroy step want a few monsters on the road.
constexpr int kUnitsForSpell = 2;
constexpr int kPollsBeforeDestroy = 3;
constexpr float kAfterCardOpened = 0.5f;
constexpr float kAfterUpgrade = 1;
// After every step of the menus from the upgrade screen's OK onwards.
constexpr float kAfterMenuStep = 0.7f;

using Tutorial = TutorialController;
TutorialSteps& Steps() { return Tutorial::Steps; }

// A first match can end before its lessons do, when the connection is lost; the lessons then end with it.
bool MatchOver() { return !Game::GameStarted || Steps().wonGame; }

FieldSide& PlayerSide() { return *Game::GameField->PlayerSide; }
FieldSide& EnemySide() { return *Game::GameField->EnemySide; }
GameHero& PlayerHero() { return *PlayerSide().Hero; }
int UnitsOnPlayerRoad() { return PlayerSide().GetWave().UnitsAlive(); }

// The match's lessons, each with only its own action allowed. Returns early when the match is over.
Routine MatchLessons(TutorialPopup& popup) {
  using Condition = bool (*)();
  auto waitFor = [](Condition condition) { return PollUntil([condition] { return condition() || MatchOver(); }); };

  Game::FreezeTheGame();
  Tutorial::CanCastCard = true;
  popup.Cast4Cards();
  co_await waitFor([] { return Steps().cardsCasted >= kCardsToCast; });
  popup.Hide();
  Game::UnfreezeTheGame();
  Tutorial::CanCastCard = false;
  co_await Seconds(kAfterCasts);
  if (MatchOver()) co_return;

  Game::FreezeTheGame();
  Tutorial::CanMergeCards = true;
  popup.MergeCards();
  // A boss may take a card of the pair; then nothing is left to merge.
  co_await waitFor([] { return Steps().cardsMerged || !TutorialPopup::CellsToMerge().first; });
  popup.Hide();
  Game::UnfreezeTheGame();
  Tutorial::CanMergeCards = false;
  if (MatchOver()) co_return;

  co_await waitFor([] { return Game::Player->Energy >= kManaForPowerUp; });
  if (MatchOver()) co_return;
  Game::FreezeTheGame();
  Tutorial::CanPowerUpCard = true;
  popup.PowerUpCard();
  co_await waitFor([] { return Steps().cardPoweruped; });
  popup.Hide();
  Game::UnfreezeTheGame();
  Tutorial::CanCastCard = true;
  Tutorial::CanMergeCards = true;
  if (MatchOver()) co_return;

  co_await waitFor([] { return PlayerHero().AbilityReady() && UnitsOnPlayerRoad() >= kUnitsForSpell; });
  if (MatchOver()) co_return;
  Game::FreezeTheGame();
  Tutorial::CanUseHeroSpell = true;
  popup.UseHeroSpell();
  co_await waitFor([] { return Steps().heroSpellUsed; });
  popup.Hide();
  Game::UnfreezeTheGame();
  co_await waitFor([] { return !PlayerHero().AbilityActive; });
  if (MatchOver() || !CardDestroyController::SystemEnabled()) co_return;

  Game::UnfreezeTheGame();
  for (int i = 0; i < kPollsBeforeDestroy; ++i) co_await Seconds(TutorialWaits::kPoll);
  co_await waitFor([] { return UnitsOnPlayerRoad() >= kUnitsForSpell; });
  if (MatchOver()) co_return;
  Game::FreezeTheGame();
  Tutorial::CanDestroyCards = true;
  popup.DestroyCard();
  co_await waitFor([] { return Steps().cardDestroyed; });
  popup.Hide();
}

// The quests window's daily gifts, when it is built.
std::vector<QuestsDailyReward*> QuestGifts() {
  return QuestsWindow::Instance ? QuestsWindow::Instance->Gifts() : std::vector<QuestsDailyReward*>{};
}

void SetGiftsInteractable(int onlyGift) {
  const std::vector<QuestsDailyReward*> gifts = QuestGifts();
  for (int i = 0; i < std::ssize(gifts); ++i) gifts[i]->btn.SetInteractable(i == onlyGift);
}

bool QuestGiftTaken(int i) {
  const auto& taken = PlayerData::Quests->DailyRewardsTaken;
  return i < std::ssize(taken) && taken[i];
}

bool QuestGiftIsCard(int i) {
  const auto& gifts = Quests::Database::DailyRewards;
  return i < std::ssize(gifts) && gifts[i].Type() == ShopItemData::ResourceType::CARD_COMMON;
}

// The first-win quest's row, when its reward can be taken; after a lost first match it cannot.
QuestPanel* FirstWinQuestToCollect() {
  QuestPanel* panel = QuestsWindow::Instance ? QuestsWindow::Instance->GetFirstWinQuestRewardBtn() : nullptr;
  return panel && panel->QuestData() && panel->QuestData()->CanTakeReward() ? panel : nullptr;
}

// Its button waits for its turn; taking a gift refreshes the rows, which would switch it on again.
void HoldFirstWinQuest() {
  if (QuestPanel* panel = FirstWinQuestToCollect()) panel->CollectBtn().SetInteractable(false);
}

// The path to glory's first free step is reached by the rating of a won first match.
bool CanTakeFirstGloryReward() {
  const PlayerVIPPass& pass = *PlayerData::VIPPass;
  return !pass.FreeRewardsUnlockedState.empty() && pass.FreeRewardsUnlockedState.front() &&
         !(!pass.FreeRewardsOpenedState.empty() && pass.FreeRewardsOpenedState.front());
}

// The season's first free reward, when there is a season and the reward is reached and not taken.
const SeasonPass::Content::LevelData* FirstSeasonLevelToTake() {
  const auto& season = SeasonPass::Controller::CurrentSeason;
  if (!season || season->Levels.empty()) return nullptr;
  const SeasonPass::Progress::RewardData* flags = PlayerData::SeasonPass->RewardsOf(season->Levels.front().Level);
  return flags && flags->CanTakeFree() ? &season->Levels.front() : nullptr;
}

}  // namespace

// The first match, action by action, then the walk through the menus.
Routine TutorialController::MainTutorial() {
  co_await MatchSteps();
  co_await MenuSteps();
}

Routine TutorialController::MatchSteps() {
  co_await Seconds(kFirstStepDelay);

  if (!MatchOver()) {
    for (FieldSide* side : {Game::GameField->PlayerSide, Game::GameField->EnemySide}) side->Hero->IsInvincible = true;
    co_await MatchLessons(popup);
    if (MatchOver()) popup.Hide();
  }

  // The rest of the match is the player's: the opponent's side is flooded and the player's hero cannot fall.
  if (Game::GameField) EnemySide().Hero->IsInvincible = false;
  Game::UnfreezeTheGame();
  CanUseHeroSpell = false;
  BuffEnemyUnits = true;
  co_await PollUntil([] { return Steps.wonGame; });

  BuffEnemyUnits = false;
  OpenChestManager::Instance->WelcomeGift();
  popup.OpenChest();
}

Routine TutorialController::MenuSteps() {
  co_await PollUntil([] { return Steps.menuOpened; });
  LockAllButtons();
  ScrollingMenu::SetScrollingState(false);
  ScrollingMenu::Instance->OpenCardsMenu();
  IsClickingCardToUpgrade = true;
  popup.OpenCardToUpgrade();

  co_await PollUntil([] { return Steps.openedCardToUpgrade; });
  popup.Hide();
  IsClickingCardToUpgrade = false;
  co_await Seconds(kAfterCardOpened);
  popup.PressUpgrade();

  co_await PollUntil([] { return Steps.upgradedCard; });
  popup.Hide();
  co_await Seconds(kAfterUpgrade);
  popup.PressOk();

  co_await PollUntil([] { return Steps.closedCardUpgrade; });
  popup.Hide();
  ScrollingMenu::SetScrollingState(false);
  co_await Seconds(kAfterMenuStep);

  SwitchButton(theFightBtn, true);
  popup.PressTheFight();
  co_await PollUntil([] { return Steps.pressedTheFight; });
  popup.Hide();
  co_await Seconds(kAfterMenuStep);

  co_await QuestSteps();
  co_await PathToGlorySteps();
  co_await SeasonPassSteps();

  ScrollingMenu::SetScrollingState(false);
  SwitchButton(eventsBtn, true);
  popup.OpenEvents();
  co_await PollUntil([] { return Steps.openedEvents; });
  popup.Hide();
  SwitchButton(eventsBtn, false);
  co_await Seconds(kAfterMenuStep);

  IsInEvents = true;
  SwitchButton(theFightBtn, true);
  popup.CloseEvents();
  co_await PollUntil([] { return Steps.closedEvents; });
  popup.Hide();
  SwitchButton(theFightBtn, false);
  IsInEvents = false;
  co_await Seconds(kAfterMenuStep);

  SwitchButton(friendlyChestBtn, true);
  popup.OpenFriendlyChestWindow();
  co_await PollUntil([] { return Steps.openedFriendlyChestWindow; });
  popup.Hide();
  SwitchButton(friendlyChestBtn, false);
  co_await Seconds(kAfterMenuStep);

  IsInFriendlyChest = true;
  popup.OpenFriendlyChest();
  co_await PollUntil([] { return Steps.openedFriendlyChest; });
  popup.Hide();
  co_await Seconds(kAfterMenuStep);
  popup.OpenChest();
  co_await PollUntil([] { return Steps.closedFriendlyChest; });
  IsInFriendlyChest = false;
  co_await Seconds(kAfterMenuStep);

  ScrollingMenu::SetScrollingState(false);
  SwitchButton(toBattleBtn, true);
  popup.PressToBattle();
  co_await PollUntil([] { return Steps.pressedPveGameModeButton; });
  popup.Hide();
  FinishMainTutorial();
}

Routine TutorialController::QuestSteps() {
  SwitchButton(theFightBtn, false);
  SwitchButton(questsBtn, true);
  SetGiftsInteractable(-1);
  popup.OpenQuests();
  co_await PollUntil([] { return Steps.openedQuests; });
  popup.Hide();
  // The window is built as it first opens, and its gifts wait for their turn.
  SetGiftsInteractable(-1);
  HoldFirstWinQuest();
  co_await Seconds(kAfterMenuStep);

  // The gifts in order; one that the player took already counts as done.
  IsTakingCardQuestReward = true;
  bool cardGiftTaken = false;
  for (int i = 0; i < Quests::Database::DailyRewardsCount; ++i) {
    if (QuestGiftTaken(i)) continue;
    popup.GetDailyReward(i);
    // The window sets its gifts' buttons anew whenever it refreshes (a new day, a cloud load): the gift that the hand
    // points at is held open, and the others shut, for as long as the step waits.
    co_await PollUntil([i] {
      SetGiftsInteractable(i);
      HoldFirstWinQuest();
      return QuestGiftTaken(i);
    });
    popup.Hide();
    cardGiftTaken |= QuestGiftIsCard(i);
  }
  SetGiftsInteractable(-1);
  // The card's chest screen reports when it closes.
  if (cardGiftTaken) {
    co_await PollUntil([] {
      HoldFirstWinQuest();
      return Steps.gotQuestRewardCard;
    });
  }
  IsTakingCardQuestReward = false;
  co_await Seconds(kAfterMenuStep);

  if (QuestPanel* panel = FirstWinQuestToCollect()) {
    panel->CollectBtn().SetInteractable(true);
    popup.GetQuestReward();
    // A new day deals the quests anew under the hand, and the first win's goes with the old list: the hand would
    // then rest on a quest that cannot be collected, with the window's close locked.
    co_await PollUntil([] { return Steps.gotQuestReward || !FirstWinQuestToCollect(); });
    popup.Hide();
    co_await Seconds(kAfterMenuStep);
  }

  SwitchButton(questsBtn, false);
  SwitchButton(closeQuestsWindowBtn, true);
  popup.CloseQuests();
  co_await PollUntil([] { return Steps.closedQuests; });
  popup.Hide();
  co_await Seconds(kAfterMenuStep);
}

Routine TutorialController::PathToGlorySteps() {
  if (!CanTakeFirstGloryReward()) co_return;
  ScrollingMenu::SetScrollingState(false);
  SwitchButton(vipPassBtn, true);
  popup.OpenPathToGlory();
  co_await PollUntil([] { return Steps.openedPathToGlory; });
  popup.Hide();
  co_await Seconds(kAfterMenuStep);

  IsTakingPathToGloryReward = true;
  popup.GetPathToGloryReward();
  co_await PollUntil([] { return Steps.clickedPathToGloryReward; });
  popup.Hide();
  co_await Seconds(kAfterMenuStep);

  popup.OpenChest();
  co_await PollUntil([] { return Steps.gotPathToGloryReward; });
  co_await Seconds(kAfterMenuStep);

  IsTakingPathToGloryReward = false;
  SwitchButton(closeVipPassBtn, true);
  popup.ClosePathToGlory();
  co_await PollUntil([] { return Steps.closedPathToGlory; });
  popup.Hide();
  SwitchButton(vipPassBtn, false);
  co_await Seconds(kAfterMenuStep);
}

Routine TutorialController::SeasonPassSteps() {
  const SeasonPass::Content::LevelData* level = FirstSeasonLevelToTake();
  if (!level) co_return;
  // The season may be replaced while the player walks; what matters is the reward as it was offered.
  const bool rewardIsChest = level->FreeReward.IsChest();

  // A season that ends under the hand (the clock moved on, say) starts its progress over: the first reward is no
  // longer reached, and a hand on it would wait for good with the screen's close locked. The walk then goes on
  // without it: to the close when the screen is open, past the season pass when it is not.
  SwitchButton(seasonPassBtn, true);
  popup.OpenSeasonPass();
  co_await PollUntil([] { return Steps.openedSeasonPass || !FirstSeasonLevelToTake(); });
  popup.Hide();
  if (!Steps.openedSeasonPass) {
    SwitchButton(seasonPassBtn, false);
    co_return;
  }
  co_await Seconds(kAfterMenuStep);

  IsTakingSeasonPassReward = true;
  popup.GetSeasonPassReward();
  co_await PollUntil([] { return Steps.clickedSeasonPassReward || !FirstSeasonLevelToTake(); });
  popup.Hide();
  if (Steps.clickedSeasonPassReward) {
    if (rewardIsChest) {
      co_await Seconds(kAfterMenuStep);
      popup.OpenChest();
    }
    co_await PollUntil([] { return Steps.gotSeasonPassReward; });
  }
  co_await Seconds(kAfterMenuStep);

  IsTakingSeasonPassReward = false;
  SwitchButton(closeSeasonPassBtn, true);
  popup.CloseSeasonPass();
  co_await PollUntil([] { return Steps.closedSeasonPass; });
  popup.Hide();
  SwitchButton(seasonPassBtn, false);
  co_await Seconds(kAfterMenuStep);
}
