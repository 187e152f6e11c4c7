#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/date_time.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/rarity.h"

class CardData;
class HeroData;
struct ShopSaveData;

// The shop's daily deals: a free chest and five cards or heroes sold for coins, drawn anew each local day. Each set
// comes with four early redraws, the first two for a video and the next two for coins. Taking a deal or the free
// chest is kept in the local file "data/s53" and in the cloud snapshot.
class DailyDeals final : public Component, public Single<DailyDeals> {
 public:
  // One of the five deals. It holds a card or a hero, or nothing when the draw found nothing of its rarity: such a
  // slot shows as taken.
  struct Deal {
    std::shared_ptr<CardData> card;
    std::shared_ptr<HeroData> hero;
    int points = 0;
    int cost = 0;  // In coins.
    bool isBought = false;

    bool IsEmpty() const { return !card && !hero; }
  };

  static constexpr int kDealsCount = 5;
  static constexpr int maxResetsCount = 4;
  // Redraws past these counts cost coins instead of a video.
  static constexpr int kFirstPaidReset = 2;
  static constexpr int kResetCoins[] = {10000, 5000};  // With one and with two redraws left.
  static constexpr int kEpicChancePercent = 10;

  // The price and the points of a deal of this rarity.
  static int CostOf(CardRarity rarity);
  static int PointsOf(CardRarity rarity);

  void OnStart() override;

  // Without a record it reads its local file.
  void Load(const ShopSaveData* saved);
  ShopSaveData GetSaveSnapshot() const;
  void Save(bool saveToCloud) const;

  void GeneratePromo(bool isManual, bool doCloudSave);
  // Draws a new set once the local day of the last one is over; true when it did.
  bool CheckTimeExpiration(bool doCloudSave);
  // The redraw button: a video while more than two redraws are left, then 5000 and 10000 coins.
  void ResetClick();
  // A redraw already paid for.
  void ResetPromo();

  // The player took the free chest, or a deal (1..5), which he has paid for.
  void FreeChestTaken();
  void DealTaken(int slot);

  // Seconds until the next daily set may be drawn, 5 seconds after local midnight.
  std::int64_t SecondsToNextSet() const;

  const Deal& DealAt(int slot) const { return deals_.at(slot - 1); }
  bool FreeChestIsTaken() const { return freeChestTaken_; }
  int ResetsCount() const { return resetsCount; }
  std::optional<DateTime> LastUpdateDate() const { return lastUpdateDate_; }

  // Raised whenever the deals, the free chest or the redraws change.
  Signal<> OnChanged;

 private:
  void Restore(const ShopSaveData& data);
  void DrawDeal(Deal& deal, CardRarity rarity, std::vector<const void*>& placed);
  void Changed();

  std::optional<DateTime> lastUpdateDate_;
  int resetsCount = maxResetsCount;
  bool freeChestTaken_ = false;
  std::array<Deal, kDealsCount> deals_;
};
