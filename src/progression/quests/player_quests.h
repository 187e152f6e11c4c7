#pragma once

class CardData;
class HeroData;
class Monster;
struct QuestsData;

// The player's daily and weekly quests. The game reports here whatever a quest might count.
class PlayerQuests {
 public:
  // Without a record it reads its local file.
  explicit PlayerQuests(const QuestsData* saved = nullptr);

  void Save(bool saveToCloud) const;
  QuestsData GetSaveSnapshot() const;

  // From a match; the equality mode counts for none of these.
  void OnCardsCasted();
  void OnCardsMerged();
  void OnCardFieldLevelMaxed();
  // The change of mana, so a negative number.
  void OnManaSpent(int spent);
  void OnMonsterKilled(const Monster& monster);
  void OnBossKilled();
  void OnMatchEnded(bool isWin, bool pvpBonusActive, bool pveBonusActive);
  void OnGoldEarned(int amount);

  void OnChestOpened();
  // A rewarded video watched to the end.
  void OnAdWatched();
  void OnCardCrafted();
  void OnRunesBroken(int count);
  void OnStarsCollected(int collected);
  void OnCardLevelUp(const CardData& card);
  void OnHeroLevelUp(const HeroData& hero);

  // Finished quests and daily gifts that wait to be collected.
  int TotalAvailableRewardsCount() const;

  bool MoreQuests = false;  // The extra quests are unlocked.
};
