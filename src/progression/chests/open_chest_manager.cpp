/*
 * Grants the contents of chests and single rewards, then leads the opening screen through them. A
 * request becomes a Batch, ApplyItems gives its items to the player and notes on each whether it
 * was new and how many copies are held, and Present makes the batch current_ and raises the stage
 * signals. The screen then drives the flow: ShowFinalScreen ends one chest, OpenAgain starts the
 * next, and CloseScreen takes the next batch from allOpenContent or leaves. stage_ makes a call
 * that comes at the wrong moment do nothing.
 */
#include "progression/chests/open_chest_manager.h"

#include <algorithm>

#include "core/json.h"
#include "core/log.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_controller.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/chests_manager.h"
#include "progression/quests/player_quests.h"
#include "services/analytics_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"

namespace {

constexpr float kRewardNewCardChance = 0.1f;
// The amount only limits how many icons fly.
constexpr int kFullFlight = 100;

ChestContent CardItem(CardType type, int amount) { return {PlayerData::CardOf(type), amount}; }
ChestContent HeroItem(HeroType type, int amount) { return {PlayerData::HeroOf(type), amount}; }

struct Allowed {
  bool newItems = true;
  bool heroes = true;
  bool cards = true;
};

// Clears the buffers first, so that earlier rewards do not narrow this pick. Nothing is granted
// yet; the result still has to go through GiveItems.
ChestContent PickReward(CardRarity rarity, int amount, Allowed allowed) {
  OpenChestManager::ClearBuffers();
  return OpenChestManager::GetRandomDrop({rarity, amount, kRewardNewCardChance}, allowed.newItems, allowed.heroes,
                                         allowed.cards, /*forceDropNew=*/false);
}

// IsNew is read before the points are added, while the record still shows what the player had.
// PointsHeld is read afterwards, and ChestItem subtracts Amount from it to find where its bar
// starts.
void GrantCopies(ChestContent& item) {
  item.IsNew = !item.IsUnlocked();
  if (item.IsCard()) {
    item.Card()->AddCardPoints(item.Amount, true);
  } else {
    item.Hero()->AddHeroPoints(item.Amount, true);
  }
  item.PointsHeld = item.Record()->Points;
}

void GrantCoins(int amount) { PlayerData::PlusCoins(amount, std::nullopt, /*canBeBuffed=*/true); }

// Everything that the chests gave, each kind of item once with all its copies, in the order of first arrival. An item
// is new when it was new in any chest, and holds the copies that the player had after the last.
ChestContents Together(const std::vector<ChestContents>& contents) {
  // A new card that came as 3 copies with 3 held, then as 4 with 7 held, becomes one new item of 7
  // copies with 7 held. PointsHeld minus Amount thus still gives the count before the first chest,
  // here 0.
  ChestContents gathered;
  for (const ChestContents& items : contents) {
    for (const ChestContent& item : items) {
      const auto same =
          std::ranges::find_if(gathered, [&](const ChestContent& seen) { return seen.IsSameKindAs(item); });
      if (same == gathered.end()) {
        gathered.push_back(item);
        continue;
      }
      same->Amount = AddToAmount(same->Amount, item.Amount);
      same->IsNew = same->IsNew || item.IsNew;
      same->PointsHeld = item.PointsHeld;
    }
  }
  return gathered;
}

}  // namespace

OpenChestManager::OpenChestManager() { AdditionalData = LoadAsset<ChestsAdditionalData>("chests_additional_data"); }

void OpenChestManager::OpenChest(const Chest& chest, int amount, bool isVipPass, bool isSeasonPass) {
  OpenChest(ChestData(chest, amount), amount, isVipPass, isSeasonPass);
}

void OpenChestManager::OpenChest(const ChestData& data, int amount, bool isVipPass, bool isSeasonPass) {
  if (auto batch = GrantChests(data, amount, isVipPass)) Present(std::move(*batch), isVipPass, isSeasonPass);
}

// Every entry is granted before the first is shown. Entries that grant nothing stay out of the
// queue, so that closing one batch does not lead to an empty screen.
void OpenChestManager::OpenChests(const std::vector<ChestData>& chests) {
  std::deque<Batch> granted;
  for (const ChestData& data : chests) {
    if (auto batch = GrantChests(data, data.Amount(), false)) granted.push_back(std::move(*batch));
  }
  if (granted.empty()) return;
  allOpenContent = std::move(granted);
  PresentNextInQueue();
}

// The items are fixed and go straight to ApplyItems, past GrantChests, so no opened chest is
// counted or reported here.
void OpenChestManager::WelcomeGift() {
  // The tutorial goes on to upgrade one of these two cards.
  Batch gift{&ChestsManager::UsualChest(),
             {{CardItem(CardType::ARROW, 2), CardItem(CardType::OGRE_AXE, 2), HeroItem(HeroType::QUEEN, 1)}}};
  ApplyItems(gift.contents);
  PlayerData::GotWelcomeGift();
  Present(std::move(gift), false, false);
}

void OpenChestManager::ApplyEventReward(EventCurrent& event, const EventReward& reward) {
  EventsController::TakePlaceReward(event);
  if (const Chest* chest = ChestsManager::GetRewardChest(reward)) OpenChest(*chest, reward.Amount);
}

// Heroes stay allowed beside cards, so either may come.
void OpenChestManager::CardReward(CardRarity rarity, int amount, bool onlyUnlocked) {
  GiveItems({PickReward(rarity, amount, {.newItems = !onlyUnlocked})}, false, false);
}

void OpenChestManager::RandomCardReward(CardRarity rarity, int amount, bool isVipPass) {
  GiveItems({PickReward(rarity, amount, {.heroes = false})}, isVipPass, false);
}

void OpenChestManager::RandomHeroReward(CardRarity rarity, int amount, bool isVipPass) {
  GiveItems({PickReward(rarity, amount, {.cards = false})}, isVipPass, false);
}

// The buffers are cleared once for the whole list, not for each entry as PickReward would, so that
// the picks of one reward avoid each other.
void OpenChestManager::RandomCardsOrHeroesReward(const std::vector<Chest::CardsAmount>& entries) {
  ClearBuffers();
  ChestContents items;
  for (const Chest::CardsAmount& entry : entries) {
    items.push_back(GetRandomDrop(entry, /*canDropNew=*/true, /*canDropHero=*/true, /*canDropCard=*/true,
                                  /*forceDropNew=*/false));
  }
  GiveItems(std::move(items), false, false);
}

void OpenChestManager::SpecialCardReward(CardType type, int amount, bool isVipPass, bool isSeasonPass) {
  GiveItems({CardItem(type, amount)}, isVipPass, isSeasonPass);
}

void OpenChestManager::SpecialHeroReward(HeroType type, int amount, bool isVipPass, bool isSeasonPass) {
  GiveItems({HeroItem(type, amount)}, isVipPass, isSeasonPass);
}

// Hands on the return flags as they stand, because Present overwrites both.
void OpenChestManager::CardOrHeroReward(const CollectibleData& record, int amount) {
  GiveItems({ChestContent(record, amount)}, returnToVipPass, returnToSeasonPass);
}

void OpenChestManager::ApplyContent(const std::optional<ChestContents>& content, bool isVipPass, bool isSeasonPass) {
  if (!content) throw std::invalid_argument("Chest content is Null!");
  GiveItems(*content, isVipPass, isSeasonPass);
}

std::optional<OpenChestManager::Batch> OpenChestManager::GrantChests(const ChestData& data, int amount,
                                                                     bool isVipPass) {
  // HasContents() is what checks Contents here, which the optional's check cannot see.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
  if (amount < 1 || (data.HasContents() && data.Contents->empty())) return std::nullopt;
  const Chest& chest = data.GetChest();
  // Chests are told apart by address, so a copy would not be recognised. A batch without a chest
  // skips the counting below and, on the screen, the closed chest.
  Batch batch{&chest == &ChestsManager::InvisibleChest() ? nullptr : &chest};
  ClearBuffers();
  for (int i = 0; i < amount; ++i) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    batch.contents.push_back(data.HasContents() ? *data.Contents : GenerateContent(chest, isVipPass));
  }
  ApplyItems(batch.contents);
  if (batch.chest) ReportOpened(chest, amount);
  // Merging waits until ApplyItems has filled IsNew and PointsHeld. Six chests end as one list
  // with `together` at 6, so ChestsLeft() starts at 1 and a single opening finishes them; five
  // stay five lists.
  if (amount > kMostChestsOneByOne) batch = {batch.chest, {Together(batch.contents)}, amount};
  return batch;
}

// Entries under 1 are dropped before granting, or they would show a card and, at the top level,
// still earn the compensation in coins.
void OpenChestManager::GiveItems(ChestContents items, bool isVipPass, bool isSeasonPass) {
  std::erase_if(items, [](const ChestContent& item) { return item.Amount < 1; });
  if (items.empty()) return;
  Batch batch{.contents = {std::move(items)}};
  ApplyItems(batch.contents);
  Present(std::move(batch), isVipPass, isSeasonPass);
}

void OpenChestManager::ApplyItems(std::vector<ChestContents>& contents) {
  ClearBuffers();
  int compensation = 0;
  for (ChestContents& items : contents) {
    for (ChestContent& item : items) {
      if (item.RewardType == ChestContent::Type::COINS) {
        openedCoins = true;
        GrantCoins(item.Amount);
      } else if (item.RewardType == ChestContent::Type::CRYSTALS) {
        openedCrystals = true;
        PlayerData::PlusCrystals(item.Amount);
      } else {
        // Paid once for each item, whatever its Amount: two items at the top level with 5 and 3
        // copies add the sum twice, not eight times. Their copies are added all the same.
        if (item.Record()->IsMaxLevel()) compensation = AddToAmount(compensation, AdditionalData._coinsForMaxLevelCard);
        GrantCopies(item);
      }
    }
  }
  if (compensation > 0) {
    openedCoins = true;
    Log::Info("Coins before: {}. CFMLC: {}", PlayerData::Coins, compensation);
    GrantCoins(compensation);
    Log::Info("Coins after: {}", PlayerData::Coins);
  }
  UIController::Instance->UpdateDeckSelectionPanels(UIController::kCurrentDeck);
  UIController::Instance->UpdateCardsMenu();
}

void OpenChestManager::ReportOpened(const Chest& chest, int amount) {
  if (&chest == &ChestsManager::FriendlyChest()) PlayerData::GotFirstFriendlyChest();
  // Counted at once, so that a batch is one write of each record and not one a chest; each chest is still reported
  // with the count that includes it.
  const int before = chest.TotalOpenedCount();
  chest.OnChestOpened(amount);
  PlayerData::Quests->OnChestOpened(amount);
  if (!AnalyticsController::Instance) return;
  // With 4 opened earlier and an amount of 3, the reports carry 5, 6 and 7.
  for (int i = 1; i <= amount; ++i) {
    AnalyticsController::OnChestOpened(chest.TypeForAnalytics(), AddToAmount(before, i));
  }
}

void OpenChestManager::Present(Batch batch, bool isVipPass, bool isSeasonPass) {
  returnToVipPass = isVipPass;
  returnToSeasonPass = isSeasonPass;
  current_ = std::move(batch);
  chestId = 0;
  ScreenManager::Instance->ShowOpenChestScreen();
  ShowCurrentChest();
}

void OpenChestManager::PresentNextInQueue() {
  Batch next = std::move(allOpenContent.front());
  allOpenContent.pop_front();
  Present(std::move(next), false, false);
}

void OpenChestManager::ShowCurrentChest() {
  stage_ = Stage::Opening;
  PopupManager::Instance->HideWindowsPanel(false);
  current_.chest ? ShowFirstScreen() : ShowSecondScreen();
}

// A friendly chest counts itself, already paid for, plus those that the remaining points can buy.
// Otherwise a batch shown one by one counts down, as in 3, 2, 1.
void OpenChestManager::ShowFirstScreen() {
  const int inHand = IsFriendlyChest()       ? AffordableFriendlyChests() + 1
                     : current_.together > 0 ? current_.together
                                             : ChestsLeft();
  OnChestStage.Raise(*current_.chest, current_.contents.at(chestId), inHand);
}

void OpenChestManager::ShowSecondScreen() { OnItemsStage.Raise(current_.contents.at(chestId)); }

void OpenChestManager::ShowFinalScreen() {
  if (stage_ != Stage::Opening) return;
  stage_ = Stage::Summary;
  // Moves past the chest just opened, so that ChestsLeft() leaves it out. Of 3 chests, the first
  // summary offers 2 more with canClose false, and the last offers 0 with canClose true.
  ++chestId;
  if (IsFriendlyChest()) {
    OnSummaryStage.Raise({.chestsToOpen = AffordableFriendlyChests(), .price = AdditionalData._friendlyChestCost});
  } else {
    OnSummaryStage.Raise({.canClose = ChestsLeft() == 0, .chestsToOpen = ChestsLeft()});
  }
}

// chestId already points at the next chest. The test for 0 keeps contents.at(chestId) from running
// past the end and throwing.
void OpenChestManager::OpenAgain() {
  if (stage_ != Stage::Summary || (IsFriendlyChest() ? AffordableFriendlyChests() : ChestsLeft()) == 0) return;
  if (IsFriendlyChest()) BuyAnotherFriendlyChest();
  ShowCurrentChest();
}

// The new list replaces the old one, so chestId goes back to 0 to match it. OpenAgain has checked
// beforehand that the points cover the price.
void OpenChestManager::BuyAnotherFriendlyChest() {
  PlayerData::Quests->OnChestOpened();
  ClearBuffers();
  chestId = 0;
  current_.contents = {GenerateContent(*current_.chest, false)};
  ApplyItems(current_.contents);
  PlayerData::SpendFriendshipPoints(AdditionalData._friendlyChestCost);
}

void OpenChestManager::CloseScreen() {
  if (stage_ == Stage::Closed) return;
  if (!allOpenContent.empty()) return PresentNextInQueue();
  // Set before anything is raised or opened, because ReturnToCaller may lead straight to another
  // reward, whose Opening stage must not be overwritten.
  stage_ = Stage::Closed;
  OnClosing.Raise();

  UIController& menu = *UIController::Instance;
  // The flags gather over all batches of a queue, so the icons fly once, at the last close.
  // Resetting them here keeps them from flying again after a later opening without currency.
  if (std::exchange(openedCoins, false)) menu.PlayRefillAnimation(kFullFlight, 0, ScreenManager::CenterOfScreen);
  if (std::exchange(openedCrystals, false)) menu.PlayRefillAnimation(0, kFullFlight, ScreenManager::CenterOfScreen);
  PopupManager::Instance->ShowWindowsPanel(false);
  if (TutorialController::IsActive) TutorialController::OnChestMenuClosed();
  ReturnToCaller();
}

void OpenChestManager::ReturnToCaller() {
  using Tutorial = TutorialController;
  // Cleared first, because the screen that opens may at once give the next reward.
  const bool toSeasonPass = std::exchange(returnToSeasonPass, false);
  const bool toVipPass = std::exchange(returnToVipPass, false);
  // The season pass wins if both flags are set. The tutorial hears of a pass reward before that
  // pass's screen opens, but of the others after the menu is shown.
  if (toSeasonPass) {
    if (Tutorial::IsTakingSeasonPassReward) Tutorial::GotSeasonPassReward();
    ScreenManager::Instance->ShowSeasonPassScreen();
  } else if (toVipPass) {
    if (Tutorial::IsTakingPathToGloryReward) Tutorial::GotPathToGloryReward();
    ScreenManager::Instance->ShowPathToGloryScreen();
  } else {
    ScreenManager::Instance->ShowScrollMenu();
    if (Tutorial::IsTakingCardQuestReward) Tutorial::GotQuestRewardCard();
    if (Tutorial::IsInFriendlyChest) Tutorial::ClosedFriendlyChest();
    if (Tutorial::TakingCraftResult) Tutorial::GotCraftResult();
  }
}

bool OpenChestManager::IsFriendlyChest() const { return current_.chest == &ChestsManager::FriendlyChest(); }

// Rounds down: at a price of 100, 250 points buy 2. A price of 0 or less gives 0 and avoids the
// division.
int OpenChestManager::AffordableFriendlyChests() {
  const int cost = AdditionalData._friendlyChestCost;
  return cost > 0 ? PlayerData::FriendshipPoints / cost : 0;
}
