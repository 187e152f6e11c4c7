#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/math.h"
#include "progression/passes/season_pass_content.h"

struct SeasonPassData;

namespace SeasonPass {

// The player's stars, level and rewards in the current season, and the moneybox that match stars come out of.
//
// Stars raise the level; each level reached unlocks a free reward and one of the paid pass, which the player takes on
// the season pass screen. Past the last level the stars buy the season's final reward, as often as they suffice. When
// another season becomes current the progress starts over, but a pass once bought stays bought for its season.
//
// The moneybox refills by `MoneyBoxStarsIncome` every `MoneyBoxStarsIncomeInterval` seconds of local time, up to its
// capacity, and a match pays no more stars than it holds.
class Progress {
 public:
  using Reward = Content::LevelData::Reward;

  // The flags of one level.
  struct RewardData {
    int Level = 0;
    bool FreeUnlocked = false;
    bool FreeGot = false;
    bool VipUnlocked = false;
    bool VipGot = false;

    bool CanTakeFree() const { return FreeUnlocked && !FreeGot; }
    bool CanTakeVip() const { return VipUnlocked && !VipGot; }
    void Unlock() { FreeUnlocked = VipUnlocked = true; }
    void GotFreeReward() { FreeGot = true; }
    void GotVipReward() { VipGot = true; }
  };

  // Without a record it reads its local file.
  explicit Progress(const SeasonPassData* saved = nullptr);

  void Save(bool saveToCloud) const;
  SeasonPassData GetSaveSnapshot() const;

  // The season controller has chosen again: a season of another id starts the progress over.
  void OnSeasonPassUpdate() { CheckSeasonPassStatus(true); }

  // The number of levels of the current season, or 100 without one.
  int MaxLevel() const;
  bool IsMaxLevel() const { return CurrentLevel >= MaxLevel(); }
  // What the next level costs, or past the last one the final reward; -1 without a current season, or when the season
  // lacks the next level's number.
  int GetNextLevelStars() const;
  // The flags of that level; null when the progress has none.
  const RewardData* RewardsOf(int level) const;

  // From a match, out of the moneybox when asked, or from a quest. With a `source`, icons fly from that point of the
  // canvas.
  void PlusStars(int amount, bool fromMoneybox, std::optional<Vec2> source = std::nullopt);
  // Levels without stars, up to the last; with `checkRewards` they unlock their rewards and save.
  void IncreaseLevels(int amount, bool checkRewards);

  // Each needs what the screen's button shows: the level reached, the reward not taken yet, the pass for the paid side;
  // the final reward needs the last level and its stars. Each grants and saves, and says whether it did.
  bool TakeReward(int level, bool isVip, Vec2 origin);
  bool TakeFinalReward(Vec2 origin);
  // Buys the next level for crystals, below the last level only.
  bool BuyLevel();
  // Grants it, whatever its level; false when there was nothing to grant.
  bool ApplyReward(const Reward& reward, Vec2 origin);

  // Rewards that can be taken now, the paid ones only with the pass, and the final rewards that the stars pay for.
  int GetAvailableItemsNumber() const;
  int GetFinalRewardAvailableNumber() const;

  // The two store products of the pass; the shop calls them once the purchase is confirmed.
  void OnSeasonPassBought();
  void OnSeasonPassAnd10LevelsBought();

  bool MoneyBoxFull() const;
  int GetAvailableStarsInMoneybox() const { return MoneyBox; }
  int GetSecondsToNextMoneyBoxIncome() const;
  void UseMoneyBoxStars(int amount, bool doSave);
  // Adds the stars that have come in since, and refreshes the fight page's moneybox.
  void CheckMoneyBoxStatus(bool doSave);
  // For the skill that raises the capacity: both keep the moneybox within it, save, and refresh the fight page.
  void FillMoneyBox(int stars);
  void UpdateMoneyBox();

  int Stars = 0;                  // Collected and not yet spent on a level or a final reward.
  bool SeasonPassActive = false;  // The player owns the current season's paid pass.
  int CurrentLevel = 0;
  std::vector<RewardData> Rewards;  // By level, for the season of `passId`.
  int MoneyBox = 0;
  // Local time: the start of the running refill interval, while the moneybox is not full.
  std::optional<DateTime> MoneyBoxSpendDate;

 private:
  void Load(const SeasonPassData* saved);
  void CheckSeasonPassStatus(bool doSave);
  void OnPassExpired(bool doSave);
  void SetRewards();
  void AddMissingRewards();
  void CheckLevelUp();
  void CheckRewards();
  bool ActivateSeasonPass(const char* aborted);
  void RefreshScreen(bool updateScroll) const;

  std::vector<std::string> boughtPasses;
  std::string passId;
};

}  // namespace SeasonPass
