#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "progression/chests/chest.h"
#include "progression/chests/chest_data.h"
#include "progression/chests/chests_additional_data.h"

class EventCurrent;
struct EventReward;

// The one way in which chests, cards and heroes are given to the player. Each operation grants everything at once and
// only then has the opening screen present it, so nothing is lost by leaving. Whoever sells a chest takes the price
// first. An amount under 1 or an empty list grants and shows nothing.
//
// `isVipPass` and `isSeasonPass` name the screen to return to in place of the menu.
//
// A few chests of one kind are shown one after another. More of them are shown as one: the chest with their number,
// one opening, and everything that they gave at once, each card once with all its copies.
class OpenChestManager final : public Component, public Single<OpenChestManager> {
 public:
  static constexpr int kMostChestsOneByOne = 5;

  // A record that an entry may give, and how many it was picked from.
  template <class Record>
  struct Candidate {
    Record* record = nullptr;
    int weight = 0;
  };

  // What the player can do once a chest's items are all face up.
  struct Summary {
    bool canClose = true;
    // The rest of the batch, or the friendly chests that the player can pay for.
    int chestsToOpen = 0;
    // Of the next one, in friendship points.
    int price = 0;
  };

  static inline ChestsAdditionalData AdditionalData;

  OpenChestManager();

  // Chests.
  void OpenChest(const Chest& chest, int amount = 1, bool isVipPass = false, bool isSeasonPass = false);
  void OpenChest(const ChestData& data, int amount, bool isVipPass = false, bool isSeasonPass = false);
  // Each entry is presented when the one before it is closed.
  void OpenChests(const std::vector<ChestData>& chests);
  void WelcomeGift();
  // Also marks the player's place reward as taken.
  void ApplyEventReward(EventCurrent& event, const EventReward& reward);

  // Cards and heroes without a chest. They leave the chests' counters and the drop cooldowns alone.
  void CardReward(CardRarity rarity, int amount, bool onlyUnlocked);
  void RandomCardReward(CardRarity rarity, int amount, bool isVipPass = false);
  void RandomHeroReward(CardRarity rarity, int amount, bool isVipPass = false);
  void RandomCardsOrHeroesReward(const std::vector<Chest::CardsAmount>& entries);
  void SpecialCardReward(CardType type, int amount, bool isVipPass = false, bool isSeasonPass = false);
  void SpecialHeroReward(HeroType type, int amount, bool isVipPass = false, bool isSeasonPass = false);
  void CardOrHeroReward(const CollectibleData& record, int amount);
  // Throws without a list.
  void ApplyContent(const std::optional<ChestContents>& content, bool isVipPass = false, bool isSeasonPass = false);

  // The roll (chest_roll.cpp), which grants nothing. Picks avoid each other until the buffers are cleared.
  static ChestContents GenerateContent(const Chest& chest, bool isVipPass);
  static ChestContent GetRandomDrop(const Chest::CardsAmount& entry, bool canDropNew, bool canDropHero,
                                    bool canDropCard, bool forceDropNew);
  static Candidate<CardData> GetRandomCard(const Chest::CardsAmount& entry, bool canDropNew, bool forceDrop);
  static Candidate<HeroData> GetRandomHero(const Chest::CardsAmount& entry, bool canDropNew, bool forceDrop);
  static void UpdateCooldowns(const ChestContent& item);
  // For an offer to show now and grant later: at least one item, of kinds that the player lacks where possible.
  static ChestContents GetNewRandomCards(CardRarity rarity, int count);
  static void ClearBuffers();

  // For the opening screen.
  void ShowFinalScreen();
  void OpenAgain();
  void CloseScreen();

  // The closed chest, its items, and how many chests the player has in hand with this one.
  Signal<const Chest&, const ChestContents&, int> OnChestStage;
  // Items that come without a chest.
  Signal<const ChestContents&> OnItemsStage;
  Signal<Summary> OnSummaryStage;
  Signal<> OnClosing;

 private:
  // Chests of one kind that are granted and wait to be presented.
  struct Batch {
    // Null for items that come without a chest.
    const Chest* chest = nullptr;
    std::vector<ChestContents> contents;
    // The chests that the one list of `contents` gathers, when they are shown as one; otherwise 0.
    int together = 0;
  };
  enum class Stage { Closed, Opening, Summary };

  std::optional<Batch> GrantChests(const ChestData& data, int amount, bool isVipPass);
  void GiveItems(ChestContents items, bool isVipPass, bool isSeasonPass);
  void ApplyItems(std::vector<ChestContents>& contents);
  static void ReportOpened(const Chest& chest, int amount);

  void Present(Batch batch, bool isVipPass, bool isSeasonPass);
  void PresentNextInQueue();
  void ShowCurrentChest();
  void ShowFirstScreen();
  void ShowSecondScreen();
  void BuyAnotherFriendlyChest();
  void ReturnToCaller();

  bool IsFriendlyChest() const;
  int ChestsLeft() const { return static_cast<int>(current_.contents.size()) - chestId; }
  static int AffordableFriendlyChests();

  Batch current_;
  int chestId = 0;
  std::deque<Batch> allOpenContent;
  Stage stage_ = Stage::Closed;
  bool returnToVipPass = false;
  bool returnToSeasonPass = false;
  // What flies into the menu's counters when the screen closes.
  bool openedCoins = false;
  bool openedCrystals = false;
};
