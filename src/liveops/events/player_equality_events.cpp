/*
 * Keeps one entry per equality event, matched by event id, and feeds match happenings to the
 * quests of joined entries. Loading first rebuilds the entries with their quests' progress, and
 * only then listens for completions. A quest that completes comes back through OnQuestCompleted,
 * which tells its siblings, recounts the waiting rewards and saves. UpdateEventData has to run
 * before the player can join, since TakeParticipance does not make a missing entry.
 */
#include "liveops/events/player_equality_events.h"

#include <algorithm>
#include <limits>

#include "battle/game.h"
#include "core/date_time.h"
#include "core/log.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_controller.h"
#include "progression/quests/quest_template.h"
#include "progression/quests/quests_database.h"

namespace {

using Quests::Progress;
using Quests::ProgressList;

constexpr std::string_view kOwner = "PlayerEqualityEvents";

// Compares addresses, so an equal template held in another object gives -1.
int IndexInEqualityList(const Quests::Template& task) {
  const auto& pool = Quests::Database::EqualityQuests;
  const auto found = std::ranges::find(pool, &task, &std::shared_ptr<const Quests::Template>::get);
  return found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
}

// The template that a saved quest names, or null for one that the equality list no longer has.
std::shared_ptr<const Quests::Template> TemplateOf(const EqualityData::EventData::Quest& saved) {
  const auto& pool = Quests::Database::EqualityQuests;
  if (saved.StringId.empty()) {
    // The index counts only for a save without a string id. In a list of 5, index 4 gives the last
    // quest, while 5 and -1 end in the error below.
    if (saved.ID >= 0 && saved.ID < std::ssize(pool)) return pool[saved.ID];
  } else {
    const auto found = std::ranges::find_if(pool, [&](const auto& task) { return task->Id == saved.StringId; });
    if (found != pool.end()) return *found;
  }
  Log::Error("[PlayerEqualityEvents] The saved quest \"{}\" ({}) is in no equality list, and is left out",
             saved.StringId, saved.ID);
  return nullptr;
}

// Restoring raises nothing: the quest has no listener yet.
std::shared_ptr<Progress> Restored(std::shared_ptr<const Quests::Template> task,
                                   const EqualityData::EventData::Quest& saved) {
  auto quest = std::make_shared<Progress>(std::move(task));
  quest->SetProgress(saved.CurrentAmount);
  if (saved.IsComplete) quest->QuestCompleted();
  if (saved.RewardTaken) quest->RewardTaken();
  return quest;
}

bool InEqualityMode() { return Game::IsEqualityMode(); }

}  // namespace

// A screen left open past the end must not take crystals for nothing.
bool PlayerEqualityEvents::IsOpenForPlay(const EqualityEventCurrent& event) {
  if (event.Template == nullptr || event.Template->SpecialDeck == nullptr) return false;
  if (event.Template->SpecialDeck->Cards.empty()) return false;
  // The flag may be older than the moment of the call, so the clock is asked too. At exactly
  // EndDate the event is already closed.
  return event.Ongoing && DateTime::UtcNow() < event.EndDate;
}

PlayerEqualityEvents::EventData::EventData(std::string id, int gamesCount)
    : Id(std::move(id)), GamesCount(std::max(gamesCount, 0)) {}

PlayerEqualityEvents::EventData::EventData(const EqualityData::EventData& saved)
    : Id(saved.Id),
      Participating(saved.Participating),
      GamesCount(saved.GamesCount),
      GamesGotFromAdsCount(saved.GamesGotFromAdsCount),
      GamesGotFromCrystalsCount(saved.GamesGotFromCrystalsCount),
      PlayerResult(saved.PlayerResult) {
  // A save without a quest list leaves the entry empty, and UpdateEventData then fills it with the
  // whole equality list.
  if (!saved.Quests) return;
  for (const EqualityData::EventData::Quest& quest : *saved.Quests) {
    if (auto task = TemplateOf(quest)) CurrentQuests.push_back(Restored(std::move(task), quest));
  }
  UpdateAvailableRewardsCount();
}

void PlayerEqualityEvents::EventData::UpdateAvailableRewardsCount() {
  AvailableRewards = static_cast<int>(std::ranges::count_if(CurrentQuests, &Progress::CanTakeReward));
}

// The games grow by `count`, but a refill counter grows by one per refill: a video worth 3 games
// takes GamesCount from 0 to 3 and the ad counter from 0 to 1. With both flags set, only the ad
// counter moves.
void PlayerEqualityEvents::EventData::AddGames(int count, bool fromAds, bool fromCrystals) {
  GamesCount = AddToAmount(GamesCount, count);
  if (fromAds) {
    GamesGotFromAdsCount = AddToAmount(GamesGotFromAdsCount, 1);
  } else if (fromCrystals) {
    GamesGotFromCrystalsCount = AddToAmount(GamesGotFromCrystalsCount, 1);
  }
}

void PlayerEqualityEvents::EventData::SpendGame() { GamesCount = std::max(GamesCount - 1, 0); }

// Looks for this very progress object, not for its template, because several entries can each hold
// their own progress of the same template.
bool PlayerEqualityEvents::EventData::Holds(const Progress& quest) const {
  return std::ranges::any_of(CurrentQuests, [&quest](const auto& entry) { return entry.get() == &quest; });
}

PlayerEqualityEvents::PlayerEqualityEvents(const EqualityData* saved) {
  Persistence::Guard(kOwner, [&] { Load(saved); });
}

void PlayerEqualityEvents::Load(const EqualityData* saved) {
  const EqualityData data = Persistence::Load(kOwner, saved, LocalSaveManager::EqualityPath);
  for (const EqualityData::EventData& event : data.Events) {
    if (Find(event.Id) != nullptr) {
      Log::Error("[PlayerEqualityEvents] The event {} is saved twice; the first entry is kept", event.Id);
      continue;
    }
    CurrentEvents.emplace_back(event);
  }
  // Comes after all entries are restored. Restoring completes quests again, and with a listener in
  // place each of those would run OnQuestCompleted and save a half-loaded list.
  for (const EventData& entry : CurrentEvents) Listen(entry);
}

void PlayerEqualityEvents::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::EqualityPath, saveToCloud);
}

EqualityData PlayerEqualityEvents::GetSaveSnapshot() const {
  EqualityData data;
  for (const EventData& entry : CurrentEvents) {
    EqualityData::EventData& saved =
        data.Events.emplace_back(EqualityData::EventData{.Id = entry.Id,
                                                         .Participating = entry.Participating,
                                                         .GamesCount = entry.GamesCount,
                                                         .GamesGotFromAdsCount = entry.GamesGotFromAdsCount,
                                                         .GamesGotFromCrystalsCount = entry.GamesGotFromCrystalsCount,
                                                         .PlayerResult = entry.PlayerResult});
    // The list is written even when it is empty. Loading treats an empty list and an absent one
    // alike: no quests and no waiting rewards.
    std::vector<EqualityData::EventData::Quest>& quests = saved.Quests.emplace();
    for (const auto& quest : entry.CurrentQuests) {
      quests.push_back({.StringId = quest->Task().Id,
                        .ID = IndexInEqualityList(quest->Task()),
                        .IsComplete = quest->IsComplete(),
                        .RewardTaken = quest->IsRewardTaken(),
                        .CurrentAmount = quest->CurrentValue()});
    }
  }
  return data;
}

// The outdated entries go first because erasing moves the remaining ones, which would leave
// `entry` pointing at the wrong place. An entry that still has at least one quest is left as it
// is, so quests added to the equality list later do not join it; one whose saved quests were all
// left out gets a full new set.
void PlayerEqualityEvents::UpdateEventData(const EqualityEventCurrent& event) {
  CheckOutdatedEvents();
  EventData& entry = EntryFor(event);
  if (!entry.CurrentQuests.empty()) return;
  ProgressList quests;
  for (const auto& task : Quests::Database::EqualityQuests) quests.push_back(std::make_shared<Progress>(task));
  entry.SetQuests(std::move(quests));
  entry.UpdateAvailableRewardsCount();
  Listen(entry);
  Save(true);
}

void PlayerEqualityEvents::CheckOutdatedEvents() {
  const EventsController::EventList& running = EventsController::EventsCurrent;
  const auto runs = [&](const EventData& entry) {
    return std::ranges::any_of(running, [&entry](const auto& event) { return event && event->Id == entry.Id; });
  };
  // An empty list, or one of nulls only, says nothing about which events have ended. One running
  // event of any type is enough to take the list as known, and then the entries missing from it
  // go.
  if (std::ranges::none_of(running, [](const auto& event) { return event != nullptr; })) return;
  std::erase_if(CurrentEvents, [&runs](const EventData& entry) { return !runs(entry); });
  Save(true);
}

PlayerEqualityEvents::EventData* PlayerEqualityEvents::GetEventData(const EventCurrent& event) {
  return Find(event.Id);
}

const PlayerEqualityEvents::EventData* PlayerEqualityEvents::GetEventData(const EventCurrent& event) const {
  // Lets both overloads share Find, which changes nothing; the result is const again on return.
  return const_cast<PlayerEqualityEvents*>(this)->Find(event.Id);
}

// The pointer holds only until CurrentEvents gains or loses an entry, so don't keep it across
// UpdateEventData, CheckOutdatedEvents or EntryFor.
PlayerEqualityEvents::EventData* PlayerEqualityEvents::Find(std::string_view id) {
  const auto found = std::ranges::find(CurrentEvents, id, &EventData::Id);
  return found == CurrentEvents.end() ? nullptr : &*found;
}

bool PlayerEqualityEvents::ParticipateIn(const EqualityEventCurrent& event) const {
  const EventData* entry = GetEventData(event);
  return entry != nullptr && entry->Participating;
}

// Every check comes before the crystals are spent, so a refusal costs nothing. A negative cost
// counts as 0, and a player with exactly the cost can pay: 50 crystals suffice for a fee of 50, 49
// do not.
void PlayerEqualityEvents::TakeParticipance(const EqualityEventCurrent& event) {
  if (!IsOpenForPlay(event)) return;
  const int cost = std::max(event.Template->ParticipanceCost, 0);
  if (PlayerData::Crystals < cost) return;
  EventData* entry = GetEventData(event);
  if (entry == nullptr) {
    Log::Error("[PEE:195] Can't find event with id: {}", event.Id);
    return;
  }
  // Paying twice would be the fee charged again.
  if (entry->Participating) return;
  PlayerData::SpendCrystals(cost);
  entry->Participate();
  Save(true);
}

void PlayerEqualityEvents::GameStarted(const EqualityEventCurrent& event) {
  if (EventData* entry = GetEventData(event)) entry->SpendGame();
  Save(true);
}

// Needs the template only for the number of games and, unlike the crystal refill, does not ask
// whether the event is still open.
void PlayerEqualityEvents::GetGamesForAd(const EqualityEventCurrent& event) {
  EventData* entry = GetEventData(event);
  if (entry == nullptr || entry->GamesCount > 0 || event.Template == nullptr) return;
  entry->AddGames(event.Template->PlusGamesForAdsCount, true, false);
  Save(true);
}

void PlayerEqualityEvents::GetGamesForCrystals(const EqualityEventCurrent& event) {
  EventData* entry = GetEventData(event);
  // IsOpenForPlay also rules out a null template, which the lines below rely on.
  if (entry == nullptr || entry->GamesCount > 0 || !IsOpenForPlay(event)) return;
  const int cost = std::max(event.Template->PlusGamesForCrystalsCost, 0);
  if (PlayerData::Crystals < cost) return;
  PlayerData::SpendCrystals(cost);
  entry->AddGames(event.Template->PlusGamesForCrystalsCount, false, true);
  Save(true);
}

// Overwrites the old result without comparing, and makes an entry, not joined and without quests,
// when there is none. Zero stands for no result. Nothing is saved here; the value goes out with
// the next Save.
void PlayerEqualityEvents::PlayerSetsResult(const EventCurrent& event, int score) {
  EntryFor(event).PlayerResult = std::max(score, 0);
}

template <class Hook>
void PlayerEqualityEvents::TellJoined(Hook hook) {
  // The entries themselves are walked in place, and `entry` is used again after its hooks.
  // Whatever a hook sets off must therefore not add or drop entries; OnQuestCompleted only looks
  // them up and saves.
  for (EventData& entry : CurrentEvents) {
    if (!entry.Participating) continue;
    // A quest that completes may make the others hear of it, so the list is walked by copy.
    for (const ProgressList quests = entry.CurrentQuests; const auto& quest : quests) hook(*quest);
    entry.UpdateAvailableRewardsCount();
  }
}

// This hook and the others that don't save leave plain progress in memory until the next Save,
// such as the one in OnMatchEnded. A quest that completes is saved at once by OnQuestCompleted.
void PlayerEqualityEvents::OnCardsCasted() {
  if (InEqualityMode()) TellJoined([](Progress& quest) { quest.OnCardsCasted(); });
}

void PlayerEqualityEvents::OnCardsMerged() {
  if (InEqualityMode()) TellJoined([](Progress& quest) { quest.OnCardsMerged(); });
}

void PlayerEqualityEvents::OnBossKilled() {
  if (InEqualityMode()) TellJoined([](Progress& quest) { quest.OnBossKilled(); });
}

void PlayerEqualityEvents::OnAdWatched() {
  TellJoined([](Progress& quest) { quest.OnAdWatched(); });
}

void PlayerEqualityEvents::OnMatchEnded(bool isWin) {
  if (!InEqualityMode()) return;
  TellJoined([isWin](Progress& quest) { quest.OnMatchEnded(isWin, false); });
  Save(true);
}

// A quest that no joined entry holds raises no signal, yet the save still happens.
void PlayerEqualityEvents::OnQuestTaken(const Progress& quest) {
  const auto found = std::ranges::find_if(
      CurrentEvents, [&quest](const EventData& entry) { return entry.Participating && entry.Holds(quest); });
  if (found != CurrentEvents.end()) {
    found->OnQuestTaken(quest);
    OnQuestRewardTaken.Raise(*found);
  }
  Save(true);
}

// With quests A, B and C in a joined entry, completing A tells B and C but not A itself. If B
// completes from that, this method runs again inside the loop and tells A and C. In an entry that
// is not joined the siblings hear nothing, and the completion is only saved.
void PlayerEqualityEvents::OnQuestCompleted(Progress& quest) {
  const auto found =
      std::ranges::find_if(CurrentEvents, [&quest](const EventData& entry) { return entry.Holds(quest); });
  if (found == CurrentEvents.end()) return;
  if (found->Participating) {
    const std::string id = found->Id;
    for (const ProgressList quests = found->CurrentQuests; const auto& other : quests) {
      if (other.get() != &quest) other->OnQuestCompleted(quests);
    }
    // A completion may have set off others, which save in turn; the entry is looked up again.
    if (EventData* entry = Find(id)) entry->UpdateAvailableRewardsCount();
  }
  Save(true);
}

// A new entry may move the others in memory, so references taken before this call must not be used
// after it. Without a template the entry starts with 0 games.
PlayerEqualityEvents::EventData& PlayerEqualityEvents::EntryFor(const EventCurrent& event) {
  if (EventData* entry = GetEventData(event)) return *entry;
  const int games = event.Template != nullptr ? event.Template->StartGamesCount : 0;
  return CurrentEvents.emplace_back(event.Id, games);
}

// Binds each quest to this object rather than to the entry, so the connection survives entries
// being moved. Call it once per set of quests: Load does so for restored ones, and UpdateEventData
// only for a set it has just made.
void PlayerEqualityEvents::Listen(const EventData& entry) {
  for (const auto& quest : entry.CurrentQuests) {
    quest->QuestCompletedEvent.Connect(*this, &PlayerEqualityEvents::OnQuestCompleted);
  }
}
