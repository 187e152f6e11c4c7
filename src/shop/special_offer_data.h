#pragma once

#include <optional>
#include <string>

#include "core/record.h"
#include "progression/chests/chest_content.h"
#include "progression/chests/chests_manager.h"

struct OfferBoughtData;

// What every offer card shows besides its contents: the pack's name (a text key) and the price that stands until the
// store has answered with its own, in US dollars (for the legendary chest offer, in crystals).
struct SpecialOfferData {
  std::string Name;
  float Price = 0;

  RECORD(SpecialOfferData, Name, Price)
};

// The packs that the special offers sell, as their purchases grant them. Amounts are whole coins, crystals, chests
// and card copies; a new-card chance runs from 0 to 1.

// The starter pack can be bought once: whether it was is kept with the player's saves.
struct SpecialOfferStartPackData : SpecialOfferData {
  int ChestsAmount = 0;  // Legendary chests.
  int CoinsAmount = 0;

  static inline bool IsBought = false;
  // Without a record it reads its local file.
  static void LoadData(const OfferBoughtData* saved);
  static void PackBought();
  static OfferBoughtData GetSaveSnapshot();

  DERIVED_RECORD(SpecialOfferStartPackData, SpecialOfferData, ChestsAmount, CoinsAmount)
};

struct SpecialOfferRoyalPackData : SpecialOfferData {
  int ChestsAmount = 0;  // Legendary chests.
  int CrystalsAmount = 0;
  int CoinsAmount = 0;

  DERIVED_RECORD(SpecialOfferRoyalPackData, SpecialOfferData, ChestsAmount, CrystalsAmount, CoinsAmount)
};

// Two bags of crystals, which arrive as one amount.
struct SpecialOfferCrystalmaniaData : SpecialOfferData {
  int CrystalsIn1BagAmount = 0;
  int CrystalsIn2BagAmount = 0;

  DERIVED_RECORD(SpecialOfferCrystalmaniaData, SpecialOfferData, CrystalsIn1BagAmount, CrystalsIn2BagAmount)
};

// Coins and copies of two random legendary cards or heroes.
struct SpecialOfferLegendaryPackData : SpecialOfferData {
  int CoinsAmount = 0;
  int Card1PointsAmount = 0;
  float Card1NewDropChance = 0;
  int Card2PointsAmount = 0;
  float Card2NewDropChance = 0;

  DERIVED_RECORD(SpecialOfferLegendaryPackData, SpecialOfferData, CoinsAmount, Card1PointsAmount, Card1NewDropChance,
                 Card2PointsAmount, Card2NewDropChance)
};

// Coins and copies of one random legendary card or hero.
struct SpecialOfferPathToSuccessData : SpecialOfferData {
  int CoinsAmount = 0;
  int CardPointsAmount = 0;
  float CardNewDropChance = 0;

  DERIVED_RECORD(SpecialOfferPathToSuccessData, SpecialOfferData, CoinsAmount, CardPointsAmount, CardNewDropChance)
};

// Paid in crystals, not through the store.
struct SpecialOfferLegendaryChestData : SpecialOfferData {
  int ChestsAmount = 0;

  DERIVED_RECORD(SpecialOfferLegendaryChestData, SpecialOfferData, ChestsAmount)
};

// A pack of legendary cards or heroes that the offer shows before it is bought, so that the purchase gives those.
class NewLegendaryCardsData : public SpecialOfferData {
 public:
  // A fresh roll of `CardsCount` legendary cards or heroes, the player's missing ones first. Grants and keeps nothing:
  // the promotion window and the offers page both roll through it.
  ChestContents RollNewCards() const;
  // A fresh roll, which becomes what the purchase gives.
  void SetTempCardsPool();
  // What an offer showed becomes what its purchase gives.
  void SetNewCardsPool(ChestContents content) { content_ = std::move(content); }
  // What was shown, or a fresh roll when nothing was.
  const ChestContents& GetContent();
  bool HasContent() const { return content_ && !content_->empty(); }
  // The next purchase rolls anew.
  void ClearContent() { content_.reset(); }

  int CardsCount = 0;

  DERIVED_RECORD(NewLegendaryCardsData, SpecialOfferData, CardsCount)

 private:
  // Not saved: after a restart the next purchase rolls anew.
  std::optional<ChestContents> content_;
};

struct SpecialOfferNew4LegendaryCardsData : NewLegendaryCardsData {
  DERIVED_RECORD(SpecialOfferNew4LegendaryCardsData, NewLegendaryCardsData)
};

struct SpecialOfferNew3LegendaryCardsData : NewLegendaryCardsData {
  int CrystalsAmount = 0;

  DERIVED_RECORD(SpecialOfferNew3LegendaryCardsData, NewLegendaryCardsData, CrystalsAmount)
};

// The cards come with chests of one kind.
struct SpecialOfferNew2LegendaryCardsData : NewLegendaryCardsData {
  ChestsManager::Kind Chest = ChestsManager::Kind::EPIC;
  int ChestsAmount = 0;

  DERIVED_RECORD(SpecialOfferNew2LegendaryCardsData, NewLegendaryCardsData, Chest, ChestsAmount)
};

struct SpecialOfferNew1LegendaryCardData : SpecialOfferNew2LegendaryCardsData {
  DERIVED_RECORD(SpecialOfferNew1LegendaryCardData, SpecialOfferNew2LegendaryCardsData)
};
