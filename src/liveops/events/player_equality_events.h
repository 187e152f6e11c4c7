#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/owner.h"
#include "core/signal.h"
#include "liveops/events/equality_data.h"
#include "progression/quests/quest_progress.h"

class EventCurrent;
class EqualityEventCurrent;

// The player's entries in equality events: the fee paid once, the games left and their refills, the best time, and
// each event's own quests, which count only what happens in the event's matches. An entry is made when the equality
// screen first shows its event and dropped once the event no longer runs.
class PlayerEqualityEvents : public Owner {
 public:
  // One event's entry.
  class EventData {
   public:
    // A new entry: not joined, no quests, no result.
    EventData(std::string id, int gamesCount);
    // Quests whose template is gone are left out.
    explicit EventData(const EqualityData::EventData& saved);

    void UpdateAvailableRewardsCount();
    void SetQuests(Quests::ProgressList quests) { CurrentQuests = std::move(quests); }
    // No upper bound; a refill counts once, by video or else by crystals.
    void AddGames(int count, bool fromAds, bool fromCrystals);
    // Never below 0.
    void SpendGame();
    void Participate() { Participating = true; }
    void OnQuestTaken(const Quests::Progress&) { UpdateAvailableRewardsCount(); }

    bool PlayerHasResult() const { return PlayerResult > 0; }
    bool Holds(const Quests::Progress& quest) const;

    std::string Id;
    Quests::ProgressList CurrentQuests;
    int AvailableRewards = 0;  // Complete quests whose reward waits; counted, never saved.
    bool Participating = false;
    int GamesCount = 0;
    int GamesGotFromAdsCount = 0;
    int GamesGotFromCrystalsCount = 0;
    int PlayerResult = 0;  // The best time on this device, in seconds.
  };

  // A quest reward of a joined event was taken; the entry's count of waiting rewards is fresh.
  static inline Signal<const EventData&> OnQuestRewardTaken;

  // Without a record it reads its local file.
  explicit PlayerEqualityEvents(const EqualityData* saved = nullptr);

  void Save(bool saveToCloud) const;
  EqualityData GetSaveSnapshot() const;

  // Makes sure the event has an entry with its quests; drops the entries of ended events first.
  void UpdateEventData(const EqualityEventCurrent& event);
  // Drops the entries of events that no longer run. While no running event is known, every entry stays.
  void CheckOutdatedEvents();
  // Null when the player has no entry in that event.
  EventData* GetEventData(const EventCurrent& event);
  const EventData* GetEventData(const EventCurrent& event) const;

  // The event has not ended and has the deck that everyone plays, so it can be entered and games bought.
  static bool IsOpenForPlay(const EqualityEventCurrent& event);

  bool ParticipateIn(const EqualityEventCurrent& event) const;
  // Pays the entry fee; too few crystals, an event that is over or one without a deck change nothing.
  void TakeParticipance(const EqualityEventCurrent& event);
  // One game of the entry is spent.
  void GameStarted(const EqualityEventCurrent& event);
  // The refills, only once no games are left.
  void GetGamesForAd(const EqualityEventCurrent& event);
  void GetGamesForCrystals(const EqualityEventCurrent& event);
  // The player's best time in the event, after an equality match; the caller passes the best.
  void PlayerSetsResult(const EventCurrent& event, int score);

  // From a match; only the equality mode counts for these.
  void OnCardsCasted();
  void OnCardsMerged();
  void OnBossKilled();
  void OnMatchEnded(bool isWin);
  // The refill video was watched; it counts in any mode.
  void OnAdWatched();

  // After any quest's reward was collected; only a quest of a joined event matters.
  void OnQuestTaken(const Quests::Progress& quest);

  // In the order the entries were made; ids are unique.
  std::vector<EventData> CurrentEvents;

 private:
  void Load(const EqualityData* saved);
  EventData* Find(std::string_view id);
  EventData& EntryFor(const EventCurrent& event);
  void Listen(const EventData& entry);
  void OnQuestCompleted(Quests::Progress& quest);
  // Every quest of every joined entry hears it.
  template <class Hook>
  void TellJoined(Hook hook);
};
