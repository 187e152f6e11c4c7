#include "menus/tutorial/tutorial_controller.h"

#include <algorithm>
#include <array>

#include "battle/game.h"
#include "battle/player.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "shell/screen_manager.h"

namespace {

constexpr std::array runeIdValues = {0, 2, 3};

using Tutorial = TutorialController;
const ResetEachRun reset(Tutorial::IsActive, Tutorial::SkillsTutorialActive, Tutorial::AdditionalTutorialQueued,
                         Tutorial::DailyRewardsTutorialQueued, Tutorial::WasActive, Tutorial::CanCastCard,
                         Tutorial::CanMergeCards, Tutorial::CanSwapCards, Tutorial::CanDestroyCards,
                         Tutorial::CanPowerUpCard, Tutorial::CanUseHeroSpell, Tutorial::BuffEnemyUnits,
                         Tutorial::IsClickingCardToUpgrade, Tutorial::IsTakingCardQuestReward,
                         Tutorial::IsTakingPathToGloryReward, Tutorial::IsTakingSeasonPassReward, Tutorial::IsInEvents,
                         Tutorial::IsInFriendlyChest, Tutorial::TakingCraftResult, Tutorial::ChoosingRuneForCraft,
                         Tutorial::CurrentRuneNumber, Tutorial::RuneForDestroyAmount, Tutorial::Steps);

}  // namespace

void TutorialController::StartTutorial() {
  // TODO(unbuilt): the tutorial, whose start draws the first daily quests anew with
  // PlayerData::Quests->OnTutorialStarted(). Until it exists a new player goes on to the main menu, every start, so
  // drawing them here would hand out the daily gifts again at each start; the first load has drawn them already.
  ScreenManager::Instance->ShowScrollMenu();
}

void TutorialController::StartAdditionalTutorial() {
  // TODO(unbuilt)
}

void TutorialController::StartDailyRewardsTutorial() {
  // TODO(unbuilt)
}

void TutorialController::StartSkillsTutorial() {
  // TODO(unbuilt)
}

void TutorialController::CancelledOrFinishedPVEGame() {
  if (AdditionalTutorialQueued) StartAdditionalTutorial();
}

void TutorialController::CancelledOrFinishedSoloGame() {
  if (DailyRewardsTutorialQueued) StartDailyRewardsTutorial();
}

GameCardData* TutorialController::GetCardToCast() {
  std::vector<GameCardData>& cards = Game::Player->Cards;
  const auto card = std::ranges::find(cards, KindToCast(), &GameCardData::Type);
  return card == cards.end() ? nullptr : &*card;
}

CardType TutorialController::KindToCast() {
  constexpr std::array cardsToCast = {CardType::WIND, CardType::POISON, CardType::LIGHTNING, CardType::WIND};
  return cardsToCast[Steps.cardsCasted % cardsToCast.size()];
}

int TutorialController::CurrentRuneId() {
  return runeIdValues[std::clamp<int>(CurrentRuneNumber, 0, runeIdValues.size() - 1)];
}

void TutorialController::OnChestClicked() {
  // TODO(unbuilt): TutorialPopup::OnChestClicked
}

void TutorialController::OnChestItemsAppeared() {
  // TODO(unbuilt): TutorialPopup::OnChestItemsAppeared
}

void TutorialController::OnChestMenuClosed() {
  // TODO(unbuilt): hide TutorialPopup's hint, not instantly
}
