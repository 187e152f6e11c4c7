#pragma once

struct EqualityData;
namespace Quests {
class Progress;
}

// The player's entries in equality events: games left, results, and each event's own quests.
class PlayerEqualityEvents {
 public:
  // Without a record it reads its local file.
  explicit PlayerEqualityEvents(const EqualityData* saved = nullptr);

  void Save(bool saveToCloud) const;
  EqualityData GetSaveSnapshot() const;

  // From a match; only the equality mode counts for these.
  void OnCardsCasted();
  void OnCardsMerged();
  void OnBossKilled();
  void OnMatchEnded(bool isWin);

  // After any quest's reward was collected; only a quest of a joined event matters.
  void OnQuestTaken(const Quests::Progress& quest);
};
