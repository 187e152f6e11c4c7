/*
 * Keeps the player's daily and weekly quests: draws them from the database pools, restores and
 * saves them, renews them when their days run out, and counts the rewards that wait. Game events
 * enter through the On... handlers, most of which pass them by Tell to the quests of both lists. A
 * quest that completes raises an event, which OnQuestCompleted hands on to the others. Quests have
 * to be connected through Listened when they enter a list and released by StopListening before the
 * list is replaced. While a load runs, renewals hold back their save until both lists are
 * restored.
 */
#include "progression/quests/player_quests.h"

#include <algorithm>
#include <numeric>

#include "battle/game.h"
#include "core/log.h"
#include "core/random.h"
#include "gamedata/player/amounts.h"
#include "gamedata/save/persistence.h"
#include "progression/quests/quest_template.h"
#include "progression/quests/quests_data.h"
#include "progression/quests/quests_database.h"
#include "services/analytics_controller.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"

namespace {

using Quests::Database;
using Quests::Progress;
using Quests::ProgressList;
using Quests::TemplateList;

static_assert(QuestsData::Quest::kFirstWinQuestId == Database::FIRST_WIN_ID, "the saved range must hold the first win");

bool InEqualityMode() { return Game::GameMode == GameModeType::EQUALITY; }

DateTime Today() { return DateTime::Now().Date(); }

// A text that is no date counts as the earliest one, which is always due.
DateTime DateIn(const std::string& text, std::optional<int> offset) {
  return Persistence::ReadLocalDay({text, offset}).value_or(DateTime::Min());
}

// Compares addresses, not contents, so only a template that came from this very pool is found;
// otherwise the result is -1. The position is what a save stores as the quest's ID, which makes
// the order of a pool part of the save format.
int IndexIn(const TemplateList& pool, const Quests::Template& task) {
  const auto found = std::ranges::find(pool, &task, &std::shared_ptr<const Quests::Template>::get);
  return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

QuestsData::Quest SavedForm(const Progress& quest, int id) {
  return {.ID = id,
          .IsComplete = quest.IsComplete(),
          .RewardTaken = quest.IsRewardTaken(),
          .CurrentAmount = quest.CurrentValue()};
}

// Restoring raises nothing: the quest has no listener yet.
std::shared_ptr<Progress> Restored(std::shared_ptr<const Quests::Template> task, const QuestsData::Quest& saved) {
  auto quest = std::make_shared<Progress>(std::move(task));
  quest->SetProgress(saved.CurrentAmount);
  if (saved.IsComplete) quest->QuestCompleted();
  if (saved.RewardTaken) quest->RewardTaken();
  return quest;
}

// The template that a saved daily or weekly quest names, or null for one that is in no pool.
std::shared_ptr<const Quests::Template> TemplateOf(int id, bool isDaily) {
  // This quest has a reserved ID instead of a position in the pool, so it is looked up before the
  // range check, and for the daily list alone.
  if (isDaily && id == Database::FIRST_WIN_ID) return Database::FirstWinQuest;
  const TemplateList& pool = isDaily ? Database::AllQuests : Database::WeeklyQuests;
  if (id >= 0 && id < std::ssize(pool)) return pool[id];
  Log::Error("[PlayerQuests] The saved {} quest {} is in no pool, and is left out", isDaily ? "daily" : "weekly", id);
  return nullptr;
}

int ReadyCount(const ProgressList& quests) {
  return static_cast<int>(std::ranges::count_if(quests, &Progress::CanTakeReward));
}

}  // namespace

PlayerQuests::PlayerQuests(const QuestsData* saved)
    : AvailableResetsCount(Database::DefaultResetsCount),
      MaxQuestsCount(Database::DefaultQuestsCount),
      MaxWeeklyQuestsCount(Database::WeeklyQuestsCount),
      DailyRewardsTaken(Database::DailyRewardsCount, false),
      AdsRequiredForChest(Database::AdsRequiredForChest) {
  try {
    Load(saved);
  } catch (const std::exception& error) {
    // Cleared first, because an exception skips the line in Load that does it, and
    // SaveUnlessLoading would then go on skipping saves, starting with the one for the list drawn
    // below. A daily list restored before the failure is kept.
    isLoading_ = false;
    Log::Error("PlayerQuests loading: {}", error.what());
    if (CurrentQuests.empty()) ResetDailyQuestsAndRewards(false, false, false);
  }
}

void PlayerQuests::Load(const QuestsData* saved) {
  StopListening(CurrentQuests);
  StopListening(WeeklyQuests);
  const QuestsData data = Persistence::Load("PlayerQuests", saved, LocalSaveManager::QuestsPath);
  // Restored ahead of the lists, since a weekly renewal during the load draws around these IDs.
  _usedWeeklyQuestIds = data.UsedWeeklyQuestIds;
  MoreQuests = data.MoreQuests;
  // Has to be settled before LoadDaily, which uses it both as the cap on restored quests and as
  // the number to draw in a renewal.
  MaxQuestsCount = MoreQuests ? Database::QuestsCountWithBonus : Database::DefaultQuestsCount;
  MaxWeeklyQuestsCount = Database::WeeklyQuestsCount;
  AdsRequiredForChest = Database::AdsRequiredForChest;
  AdsWatched = data.AdsWatched;

  // A renewal saves, and a save that came before the weekly list was restored would lose it.
  bool renewed = false;
  isLoading_ = true;
  LoadDaily(data, renewed);
  LoadWeekly(data, renewed);
  isLoading_ = false;
  if (renewed) Save(false);
}

void PlayerQuests::LoadDaily(const QuestsData& data, bool& renewed) {
  const DateTime lastUpdate = DateIn(data.LastUpdateDate, data.LastUpdateOffset);
  if (lastUpdate == DateTime::Min()) {
    // With no usable date the player is treated as new, so the first place goes to the first-win
    // quest. A renewal by expiry, below, draws all places from the pool.
    ResetDailyQuestsAndRewards(false, false, true);
    renewed = true;
    return;
  }
  // The expiry check counts its deadline from this field, so the assignment cannot move below it.
  LastUpdateDate = lastUpdate;
  if (CheckDailyQuestsExpiration(false)) {
    renewed = true;
    return;
  }
  // A negative saved count stands for no value and gives the default.
  AvailableResetsCount = data.AvailableResetsCount < 0 ? Database::DefaultResetsCount : data.AvailableResetsCount;
  for (int i = 0; i < std::ssize(DailyRewardsTaken); ++i) {
    // The list keeps the length that the database gives: gifts missing from a shorter save count
    // as not taken, and surplus entries are ignored.
    DailyRewardsTaken[i] = i < std::ssize(data.DailyRewardsTaken) && data.DailyRewardsTaken[i];
  }
  CurrentQuests.clear();
  for (const QuestsData::Quest& saved : data.Quests) {
    // Counts restored quests, not saved entries, so an entry whose template is not found takes up
    // no place.
    if (std::ssize(CurrentQuests) >= MaxQuestsCount) break;
    if (auto task = TemplateOf(saved.ID, true)) CurrentQuests.push_back(Listened(Restored(std::move(task), saved)));
  }
  UpdateAvailableRewardsCount();
}

void PlayerQuests::LoadWeekly(const QuestsData& data, bool& renewed) {
  const DateTime lastUpdate = DateIn(data.LastWeeklyUpdateDate, data.LastWeeklyUpdateOffset);
  if (lastUpdate == DateTime::Min()) {
    ResetWeeklyQuests(false);
    renewed = true;
    return;
  }
  // As with the daily date, the deadline is counted from this field, so it is set before the
  // check.
  LastWeeklyUpdateDate = lastUpdate;
  if (CheckWeeklyQuestsExpiration(false)) {
    renewed = true;
    return;
  }
  WeeklyQuests.clear();
  for (const QuestsData::Quest& saved : data.WeeklyQuests) {
    if (std::ssize(WeeklyQuests) >= MaxWeeklyQuestsCount) break;
    if (auto task = TemplateOf(saved.ID, false)) WeeklyQuests.push_back(Listened(Restored(std::move(task), saved)));
  }
  UpdateAvailableRewardsCount();
}

void PlayerQuests::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::QuestsPath, saveToCloud);
}

// For the renewals, which run both during a load and in play. Load makes up for the skipped save
// with a single one at its end.
void PlayerQuests::SaveUnlessLoading(bool saveToCloud) const {
  if (!isLoading_) Save(saveToCloud);
}

QuestsData PlayerQuests::GetSaveSnapshot() const {
  const Persistence::LocalDay daily = Persistence::WriteLocalDay(LastUpdateDate);
  const Persistence::LocalDay weekly = Persistence::WriteLocalDay(LastWeeklyUpdateDate);
  QuestsData data{.MoreQuests = MoreQuests,
                  .LastUpdateDate = daily.date,
                  .LastWeeklyUpdateDate = weekly.date,
                  .LastUpdateOffset = daily.offset,
                  .LastWeeklyUpdateOffset = weekly.offset,
                  .AvailableResetsCount = AvailableResetsCount,
                  .DailyRewardsTaken = DailyRewardsTaken,
                  .UsedWeeklyQuestIds = _usedWeeklyQuestIds,
                  .AdsWatched = AdsWatched};
  for (const auto& quest : CurrentQuests) {
    const bool isFirstWin = quest->SharedTask() == Database::FirstWinQuest;
    const int id = isFirstWin ? Database::FIRST_WIN_ID : IndexIn(Database::AllQuests, quest->Task());
    // A quest whose template is not in the pool has no ID to be saved under, so it is left out
    // rather than stored as -1.
    if (isFirstWin || id >= 0) data.Quests.push_back(SavedForm(*quest, id));
  }
  for (const auto& quest : WeeklyQuests) {
    const int id = IndexIn(Database::WeeklyQuests, quest->Task());
    if (id >= 0) data.WeeklyQuests.push_back(SavedForm(*quest, id));
  }
  return data;
}

// Sends one event to the daily quests, then to the weekly ones, and recounts once at the end, as
// any of them may have become ready. It does not save: handlers such as OnManaSpent leave that
// out, and OnMatchEnded stores what the battle has gathered.
template <class Hook>
void PlayerQuests::Tell(Hook hook) {
  // A quest that completes may make the others hear of it, so the lists are walked by copy.
  for (const ProgressList quests = CurrentQuests; const auto& quest : quests) hook(*quest);
  for (const ProgressList quests = WeeklyQuests; const auto& quest : quests) hook(*quest);
  UpdateAvailableRewardsCount();
}

void PlayerQuests::OnCardsCasted() {
  if (!InEqualityMode()) Tell([](Progress& quest) { quest.OnCardsCasted(); });
}

void PlayerQuests::OnCardsMerged() {
  if (!InEqualityMode()) Tell([](Progress& quest) { quest.OnCardsMerged(); });
}

void PlayerQuests::OnCardFieldLevelMaxed() {
  if (!InEqualityMode()) Tell([](Progress& quest) { quest.OnCardFieldLevelMaxed(); });
}

void PlayerQuests::OnManaSpent(int spent) {
  if (!InEqualityMode()) Tell([spent](Progress& quest) { quest.OnManaSpent(spent); });
}

void PlayerQuests::OnMonsterKilled(const Monster& monster) {
  if (!InEqualityMode()) Tell([&monster](Progress& quest) { quest.OnMonsterKilled(monster); });
}

void PlayerQuests::OnBossKilled() {
  if (!InEqualityMode()) Tell([](Progress& quest) { quest.OnBossKilled(); });
}

void PlayerQuests::OnMatchEnded(bool isWin, bool pvpBonusActive, bool pveBonusActive) {
  if (InEqualityMode()) return;
  // Each bonus counts only in its own mode: an active PvP bonus changes nothing for a match played
  // in PvE.
  const bool hasBonus = (pvpBonusActive && Game::GameMode == GameModeType::PVP) ||
                        (pveBonusActive && Game::GameMode == GameModeType::PVE);
  Tell([isWin, hasBonus](Progress& quest) { quest.OnMatchEnded(isWin, hasBonus); });
  Save(true);
}

void PlayerQuests::OnGoldEarned(int amount) {
  if (InEqualityMode()) return;
  Tell([amount](Progress& quest) { quest.OnGoldEarned(amount); });
  Save(true);
}

void PlayerQuests::OnChestOpened(int count) {
  // The hook takes no number, so three chests are sent as three events. A count of 0 sends none
  // but still saves.
  for (int i = 0; i < count; ++i) Tell([](Progress& quest) { quest.OnChestOpened(); });
  Save(true);
}

void PlayerQuests::OnAdWatched() {
  AdsWatched = AddToAmount(AdsWatched, 1);
  Tell([](Progress& quest) { quest.OnAdWatched(); });
  Save(true);
}

void PlayerQuests::OnCardCrafted() {
  Tell([](Progress& quest) { quest.OnCardCrafted(); });
  Save(true);
}

void PlayerQuests::OnRunesBroken(int count) {
  Tell([count](Progress& quest) { quest.OnRunesBroken(count); });
  Save(true);
}

void PlayerQuests::OnStarsCollected(int collected) {
  Tell([collected](Progress& quest) { quest.OnStarsCollected(collected); });
  Save(true);
}

void PlayerQuests::OnCardLevelUp(const CardData& card) {
  Tell([&card](Progress& quest) { quest.OnCardLevelUp(card); });
  Save(true);
}

void PlayerQuests::OnHeroLevelUp(const HeroData& hero) {
  // Heroes share the hook name with cards, and the argument's type picks the overload.
  Tell([&hero](Progress& quest) { quest.OnCardLevelUp(hero); });
  Save(true);
}

// Runs inside the hook of the quest that completed, usually in the middle of Tell's walk. The
// copies keep the quests alive and the loops valid, and the finished quest is skipped so that it
// does not count itself. The rewards are not recounted here, since Tell does so after its hooks.
void PlayerQuests::OnQuestCompleted(Progress& completedQuest) {
  // The weekly quests too judge the daily list.
  const ProgressList daily = CurrentQuests;
  const ProgressList weekly = WeeklyQuests;
  for (const ProgressList* list : {&daily, &weekly}) {
    for (const auto& quest : *list) {
      if (quest.get() != &completedQuest) quest->OnQuestCompleted(daily);
    }
  }
}

void PlayerQuests::OnQuestTaken(const Progress& quest) {
  const auto isThis = [&quest](const std::shared_ptr<Progress>& entry) { return entry.get() == &quest; };
  // A quest that a renewal has replaced is in neither list any more, so taking it changes no count
  // and causes no save.
  if (std::ranges::none_of(CurrentQuests, isThis) && std::ranges::none_of(WeeklyQuests, isThis)) return;
  UpdateAvailableRewardsCount();
  Save(true);
}

void PlayerQuests::OnRewardTaken(int index) {
  if (index < 0 || index >= std::ssize(DailyRewardsTaken)) {
    Log::Error("[PlayerQuests] There is no daily gift {}", index);
    return;
  }
  DailyRewardsTaken[index] = true;
  UpdateAvailableRewardsCount();
  Save(true);
}

void PlayerQuests::OnAdChestOpened() {
  // The price is widened before the minus sign, so the negation cannot overflow an int.
  AdsWatched = AddToAmount(AdsWatched, -std::int64_t{AdsRequiredForChest});
  UpdateAvailableRewardsCount();
  Save(true);
}

void PlayerQuests::OnResetUsed() {
  // The renewal subtracts one without checking, so this guard is what keeps the count from falling
  // below zero.
  if (AvailableResetsCount > 0) ResetDailyQuestsAndRewards(true, true, false);
}

// Raises the limit and fills only the new places, so quests in hand keep their progress. With 3
// quests and a bonus limit of 5, two are drawn.
void PlayerQuests::MoreQuestsBought() {
  MoreQuests = true;
  MaxQuestsCount = Database::QuestsCountWithBonus;
  TemplateList candidates;
  // Templates already in the list are left out, so the added quests repeat none of them.
  std::ranges::copy_if(Database::AllQuests, std::back_inserter(candidates), [this](const auto& task) {
    return std::ranges::none_of(CurrentQuests, [&task](const auto& quest) { return quest->SharedTask() == task; });
  });
  while (std::ssize(CurrentQuests) < MaxQuestsCount && !candidates.empty()) {
    const int drawn = Random::Rules().Range(0, static_cast<int>(candidates.size()));
    CurrentQuests.push_back(Listened(std::make_shared<Progress>(candidates[drawn])));
    candidates.erase(candidates.begin() + drawn);
  }
  UpdateAvailableRewardsCount();
  if (AnalyticsController::Instance) AnalyticsController::OnMoreQuestsBought();
  // The purchase counts even when the interface does not exist, so each of these is asked only if
  // it is there.
  if (UIController::Instance) UIController::Instance->UpdateShopItemsPurchasedState();
  if (PopupManager::Instance) PopupManager::Instance->UpdateQuestsWindow();
  Save(true);
}

// Starts the daily list over as for a new player, with the first-win quest in front.
void PlayerQuests::OnTutorialStarted() { ResetDailyQuestsAndRewards(false, true, true); }

DateTime PlayerQuests::DailyQuestsDeadline() const {
  return Persistence::LocalDaysEnd(LastUpdateDate, DailyQuestsDaysInterval);
}

DateTime PlayerQuests::WeeklyQuestsDeadline() const {
  return Persistence::LocalDaysEnd(LastWeeklyUpdateDate, WeeklyQuestsDaysInterval);
}

bool PlayerQuests::CheckDailyQuestsExpiration(bool doCloudSave) {
  // The moment of the deadline itself already counts as expired. The deadline is compared with UTC
  // time, although the stored date is a local day.
  if (DateTime::UtcNow() < DailyQuestsDeadline()) return false;
  ResetDailyQuestsAndRewards(false, doCloudSave, false);
  return true;
}

bool PlayerQuests::CheckWeeklyQuestsExpiration(bool doCloudSave) {
  if (DateTime::UtcNow() < WeeklyQuestsDeadline()) return false;
  ResetWeeklyQuests(doCloudSave);
  return true;
}

// Draws a new daily list and makes all daily gifts available again, for a manual reset as well as
// for an expired day. A manual reset uses up one of the resets left, while any other renewal
// restores the default number. Both start the interval anew from today.
void PlayerQuests::ResetDailyQuestsAndRewards(bool manualReset, bool doCloudSave, bool firstGeneration) {
  // Copies of the list, such as those in Tell, can keep an old quest alive after the clear, and it
  // would still report its completion here if it stayed connected.
  StopListening(CurrentQuests);
  LastUpdateDate = Today();
  AvailableResetsCount = manualReset ? AvailableResetsCount - 1 : Database::DefaultResetsCount;
  std::ranges::fill(DailyRewardsTaken, false);

  CurrentQuests.clear();
  // A copy, because each drawn template is erased from it so that it cannot come twice.
  TemplateList candidates = Database::AllQuests;
  for (int place = 0; place < MaxQuestsCount; ++place) {
    // Without a first-win template the place is drawn from the pool like the others.
    if (place == 0 && firstGeneration && Database::FirstWinQuest) {
      CurrentQuests.push_back(Listened(std::make_shared<Progress>(Database::FirstWinQuest)));
      continue;
    }
    // A pool smaller than the limit gives a shorter list instead of repeats.
    if (candidates.empty()) break;
    const int drawn = Random::Rules().Range(0, static_cast<int>(candidates.size()));
    CurrentQuests.push_back(Listened(std::make_shared<Progress>(candidates[drawn])));
    candidates.erase(candidates.begin() + drawn);
  }
  UpdateAvailableRewardsCount();
  SaveUnlessLoading(doCloudSave);
}

// Draws the week's quests from templates not used in the current cycle, which spans weeks through
// the saved IDs. With a pool of 5, IDs 0 to 3 used and 3 places, ID 4 comes first. Then the cycle
// restarts and the other two places are drawn from 0 to 3.
void PlayerQuests::ResetWeeklyQuests(bool doCloudSave) {
  StopListening(WeeklyQuests);
  LastWeeklyUpdateDate = Today();
  WeeklyQuests.clear();

  const TemplateList& pool = Database::WeeklyQuests;
  std::vector<int> everyIndex(pool.size());
  std::iota(everyIndex.begin(), everyIndex.end(), 0);
  std::vector<int> candidates;
  std::ranges::copy_if(everyIndex, std::back_inserter(candidates), [this](int index) {
    return std::ranges::find(_usedWeeklyQuestIds, index) == _usedWeeklyQuestIds.end();
  });
  // With an empty pool the refill below could offer nothing and the draw would have no index to
  // take, so the loop does not start.
  for (int place = 0; place < MaxWeeklyQuestsCount && !pool.empty(); ++place) {
    if (candidates.empty()) {
      // A new cycle, which repeats nothing of this week unless the pool is smaller than the list.
      _usedWeeklyQuestIds.clear();
      std::ranges::copy_if(everyIndex, std::back_inserter(candidates), [&](int index) {
        return std::ranges::none_of(WeeklyQuests,
                                    [&](const auto& quest) { return quest->SharedTask() == pool[index]; });
      });
      // Reached when the week already holds the whole pool: with 2 templates and 3 places, the
      // third repeats one of them.
      if (candidates.empty()) candidates = everyIndex;
    }
    const int drawn = Random::Rules().Range(0, static_cast<int>(candidates.size()));
    const int index = candidates[drawn];
    candidates.erase(candidates.begin() + drawn);
    // Recorded after a possible clear above, so the new cycle starts with this draw.
    _usedWeeklyQuestIds.push_back(index);
    WeeklyQuests.push_back(Listened(std::make_shared<Progress>(pool[index])));
  }
  UpdateAvailableRewardsCount();
  SaveUnlessLoading(doCloudSave);
}

// Has to run after each change to the quests, gifts or ads, since the totals are stored and not
// worked out on reading. With 2 gifts left, 1 daily and 1 weekly quest ready, and ads for 2
// chests, the total is 6.
void PlayerQuests::UpdateAvailableRewardsCount() {
  const int giftsLeft = static_cast<int>(std::ranges::count(DailyRewardsTaken, false));
  AvailableDailyRewardsCount = giftsLeft + ReadyCount(CurrentQuests);
  AvailableWeeklyRewardsCount = ReadyCount(WeeklyQuests);
  totalAvailableRewardsCount_ =
      AddToAmount(AvailableDailyRewardsCount + AvailableWeeklyRewardsCount, GetAdChestsAvailable());
  if (UIController::Instance) UIController::Instance->UpdateQuestsButton();
}

int PlayerQuests::GetAdChestsAvailable() const {
  // Only full sets count: 12 ads at 5 a chest give 2. A price of 0 gives no chests and avoids
  // dividing by zero.
  return AdsRequiredForChest > 0 ? AdsWatched / AdsRequiredForChest : 0;
}

// Every quest placed in either list passes through here, and restored ones only after their saved
// state is set. It returns the same quest, so the call fits inside push_back.
std::shared_ptr<Progress> PlayerQuests::Listened(std::shared_ptr<Progress> quest) {
  quest->QuestCompletedEvent.Connect(*this, &PlayerQuests::OnQuestCompleted);
  return quest;
}

void PlayerQuests::StopListening(const ProgressList& quests) {
  for (const auto& quest : quests) quest->QuestCompletedEvent.Disconnect(*this);
}
