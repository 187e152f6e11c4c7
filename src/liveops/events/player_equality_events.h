#pragma once

class EventCurrent;
struct EqualityData;
namespace Quests {
class Progress;
}

// The player's entries in equality events: games left, results, and each event's own quests.
class PlayerEqualityEvents {
 public:
  // One event's entry.
  class EventData;

  // Without a record it reads its local file.
  explicit PlayerEqualityEvents(const EqualityData* saved = nullptr);

  void Save(bool saveToCloud) const;
  EqualityData GetSaveSnapshot() const;

  // Null when the player has no entry in that event.
  EventData* GetEventData(const EventCurrent& event);
  // Drops the entries of events that no longer run.
  void CheckOutdatedEvents();
  // The player's best time in the event, after an equality match.
  void PlayerSetsResult(const EventCurrent& event, int score);

  // From a match; only the equality mode counts for these.
  void OnCardsCasted();
  void OnCardsMerged();
  void OnBossKilled();
  void OnMatchEnded(bool isWin);

  // After any quest's reward was collected; only a quest of a joined event matters.
  void OnQuestTaken(const Quests::Progress& quest);
};
