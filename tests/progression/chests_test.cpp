/*
 * Exercises chest contents and the screen that opens them inside a running game. The fixture waits
 * for the menu and sets the copies on the records to zero, so later totals show what was granted.
 * Some tests call Roll and judge the generated items alone; others hand chests or rewards to the
 * manager and tap through what follows. They share the card and hero records, the currencies, the
 * drop cooldowns and the chests' open counters, which tests set directly before acting. The
 * closing tests reuse the fixture for card levels and the stats of the upgrade sheet.
 */
#include <set>
#include <sstream>

#include "core/files.h"
#include "core/random.h"
#include "core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_timing.h"
#include "harness/inspection.h"
#include "liveops/events/event_current.h"
#include "platform/database/database_value.h"
#include "platform/platform.h"
#include "platform/reporting.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_kinds.h"
#include "progression/quests/quest_progress.h"
#include "progression/upgrade/card_upgrade_manager.h"
#include "progression/upgrade/upgrade_sheet.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "support/player_test.h"

namespace {

using Currency = ChestPriceData::CurrencyType;
using Language = LocalizationManager::LanguageType;
using Screen = ScreenManager::Screen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The pointers are borrowed; the smart pointers in PlayerData keep the ownership. Cards come
// before heroes, and UnlockEveryOther depends on that order when it alternates.
std::vector<CollectibleData*> Collection() {
  std::vector<CollectibleData*> records;
  for (const auto& card : PlayerData::AllCards) records.push_back(card.get());
  for (const auto& hero : PlayerData::AllHeroes) records.push_back(hero.get());
  return records;
}

int TotalCopies() {
  int total = 0;
  for (const CollectibleData* record : Collection()) total += record->Points;
  return total;
}

// Clearing the buffers first keeps what an earlier roll left in them out of this one. DropCooldown
// sits on the records and is not reset here, so a test that wants independent rolls has to set it
// to 0 itself.
ChestContents Roll(const Chest& chest, bool isVipPass = false) {
  OpenChestManager::ClearBuffers();
  return OpenChestManager::GenerateContent(chest, isVipPass);
}

// Goes by the lock and not by the IsNew flag of the item. Currency is ruled out before the lock is
// asked about.
int CountNew(const ChestContents& items) {
  return std::ranges::count_if(items,
                               [](const ChestContent& item) { return !item.IsCurrency() && !item.IsUnlocked(); });
}

std::vector<std::string> Texts(std::string_view path) { return TextsOf(*RequireVisible(path).node); }

class Chests : public GameTest {
 protected:
  Chests() : GameTest("veteran") {
    AwaitScreen(Screen::menu);
    // Points start at 0 for cards and heroes alike, which lets a test read TotalCopies as the
    // number of copies granted since.
    for (CollectibleData* record : Collection()) record->Points = 0;
  }

  // Looked up on each call and not kept, so a call after Restart gets the instance of that moment.
  static OpenChestManager& Manager() { return *OpenChestManager::Instance; }

  // The first loop only adds unlocks: records 0, 2, 4 and so on become unlocked, while 1, 3, 5
  // stay as they were. The second loop then overwrites the heroes, so that the druid is the one
  // hero left locked.
  static void UnlockEveryOther() {
    for (int i = 0; CollectibleData * record : Collection()) record->IsUnlocked |= i++ % 2 == 0;
    for (const auto& hero : PlayerData::AllHeroes) hero->IsUnlocked = hero->Hero.Type() != HeroType::DRUID;
  }

  // The fatal assertion ends this helper and not its caller: after a timeout the test goes on with
  // the failure recorded.
  void AwaitScreen(Screen screen) {
    ASSERT_TRUE(WaitUntil([screen] { return ScreenManager::Instance->IsCurrent(screen); }, 20));
  }

  void TapWhenReady(std::string_view path) {
    // Being visible is not enough for a tap, since the node must also have a point that can be
    // reached. The node is looked up anew on each poll because it may not exist yet at the first
    // one.
    const auto isReady = [path] {
      const auto found = FindVisible(path);
      return found && PointReaching(*found);
    };
    // A timeout returns here, before the tap, and the message names the path that was not ready.
    ASSERT_TRUE(WaitUntil(isReady, 10)) << path;
    Tap(path);
  }

  // From the closed chest to its summary.
  void OpenAndReveal() {
    TapWhenReady("open_chest/open");
    // The button that reveals all comes up some time after the chest is opened, so this second
    // wait also covers the cards coming up.
    TapWhenReady("open_chest/skip");
    Wait(1);
  }
};

// Walks through the items with one iterator, in the order coins, crystals, card entries. A chest
// with 50 coins, no crystals, 3 commons and a legendary that has a chance must give 50 coins, then
// 3 commons, then either the legendary or nothing more.
TEST_F(Chests, EveryRollKeepsItsChestsCountsAndOrderAndHasOneNewItemAtMost) {
  UnlockEveryOther();
  // The kinds are taken from the enumeration itself, so a kind added there is tested without a
  // change here.
  for (const Enumerator& kind : EnumeratorsOf(ChestsManager::Kind())) {
    SCOPED_TRACE(kind.name);
    const Chest& chest = ChestsManager::ChestOf(static_cast<ChestsManager::Kind>(kind.value));
    for (int seed = 0; seed < 40; ++seed) {
      // A fixed seed makes a failing roll repeatable.
      Random::SeedAll(seed);
      // The roll before left its drops with a cooldown. From 0, the value 2 checked below can only
      // come from this roll.
      for (CollectibleData* record : Collection()) record->DropCooldown = 0;
      const ChestContents items = Roll(chest);
      auto item = items.begin();
      for (const int money : {chest.Coins(), chest.Crystals()}) {
        // An amount of zero produces no item, so the iterator must not move for it.
        if (money == 0) continue;
        ASSERT_TRUE(item != items.end() && item->IsCurrency());
        EXPECT_EQ(item++->Amount, money);
      }
      for (const Chest::CardsAmount& entry : chest.Cards()) {
        // An entry with a chance may be missing. That shows when the items have run out or the
        // next one has another rarity; the iterator then stays where it is for the following
        // entry.
        if (entry.HasChance() && (item == items.end() || item->Rarity != entry.Rarity())) continue;
        ASSERT_TRUE(item != items.end());
        EXPECT_EQ(item->Rarity, entry.Rarity());
        EXPECT_EQ(item->Record()->DropCooldown, 2);
        EXPECT_EQ(item++->Amount, entry.Amount());
      }
      // Nothing may be left over once the entries have been matched.
      EXPECT_TRUE(item == items.end());
      EXPECT_LE(CountNew(items), 1);
      // The limit of one hero is not asked of chests that force a new card.
      if (!chest.ForceDropOfNewCard()) {
        EXPECT_LE(std::ranges::count_if(items, &ChestContent::IsHero), 1);
      }
    }
  }
}

// Collects 200 card drops and slides a window of three over them. The drops A, B, C, A pass, as
// both windows hold three different cards; A, B, A fails with a set of two. The cooldowns are
// deliberately left alone between rolls, since they are what is tested.
TEST_F(Chests, ACardRestsUntilTwoOthersOfItsRarityHaveDropped) {
  for (CollectibleData* record : Collection()) record->IsUnlocked = true;
  std::vector<CardData*> drops;
  while (drops.size() < 200) {
    // Money comes first in a roll, so index 1 lies past the coins. The entry may also give a hero,
    // which is left out of the sequence.
    const ChestContent common = Roll(ChestsManager::UsualChest()).at(1);
    if (common.IsCard()) drops.push_back(common.Card());
  }
  for (std::size_t i = 2; i < drops.size(); ++i) {
    EXPECT_EQ(std::set(drops.begin() + i - 2, drops.begin() + i + 1).size(), 3u);
  }
}

// The chance is 0.25 at the first roll and grows by 0.125 with each one skipped: 0.25, 0.375, 0.5,
// 0.625, 0.75, 0.875, 1. Below the minimum of 0.5 nothing drops, so the third roll is the earliest
// and the seventh is certain. The gaps stay within 3 and 7 over 60 drops only if the count starts
// again after each drop.
TEST_F(Chests, ASkippedEntryGrowsLikelierAndWaitsForItsMinimum) {
  const auto chest = FromJson<Chest>(R"({"_cards": [{"_amount": 1, "_chance": 0.25, "_escalatingChancePerOpen": 0.125,
      "_minChanceNeeded": 0.5, "_escalatingItemOpenCountKey": "skipped"}]})");
  std::set<int> gaps;
  for (int drop = 0; drop < 60; ++drop) {
    // Starts at 1 so that the roll that succeeds is counted too. The limit of 20 ends the loop
    // even if the entry does not drop.
    int rolls = 1;
    while (rolls < 20 && Roll(chest).empty()) ++rolls;
    gaps.insert(rolls);
  }
  EXPECT_EQ(*gaps.begin(), 3);
  EXPECT_LE(*gaps.rbegin(), 7);
}

TEST_F(Chests, AForcingChestFindsTheLastMissingItemUnlessItIsWithheldOrComesFromTheVipTrack) {
  const auto chest = FromJson<Chest>(R"({"_forceDropOfNewCard": true, "_cards": [{"_amount": 1}]})");
  // With one card locked there is a single right answer, so the result does not depend on chance.
  for (CollectibleData* record : Collection()) record->IsUnlocked = true;
  CardData& missing = PlayerData::CardOf(CardType::OGRE_AXE);
  missing.IsUnlocked = false;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Roll(chest).at(0).Card(), &missing);
    // The drop has just put the card to rest; without the reset the rolls after the first would
    // start from another state.
    missing.DropCooldown = 0;
  }
  // Runs before the card is put on the withheld list, so that the VIP argument alone explains why
  // the card does not come.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CountNew(Roll(chest, true)), 0);
  OpenChestManager::AdditionalData._nonDroppableCardsUntilOwned = {CardType::OGRE_AXE};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CountNew(Roll(chest)), 0);
}

// The items keep the order in which the chest lists its entries, though the legendary entry is
// rolled first. That is why the common item is found at index 0 and yet has to give way to the
// legendary one.
TEST_F(Chests, AfterAHeroOrALegendaryTheEntriesRolledLaterYieldCards) {
  for (CollectibleData* record : Collection()) record->IsUnlocked = true;
  const auto common = FromJson<Chest>(R"({"_cards": [{"_rarity": "COMMON", "_amount": 1, "_chance": 1}]})");
  const auto withLegendary = FromJson<Chest>(R"({"_cards": [{"_rarity": "COMMON", "_amount": 1, "_chance": 1},
      {"_rarity": "LEGENDARY", "_amount": 1, "_chance": 1}]})");
  int heroes = 0;
  for (int i = 0; i < 60; ++i) {
    // This is the control: a common entry must be able to give a hero when alone, or the check for
    // a card below would prove nothing.
    heroes += Roll(common).at(0).IsHero() ? 1 : 0;
    const ChestContents items = Roll(withLegendary);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Rarity, CardRarity::LEGENDARY);
    EXPECT_TRUE(items[0].IsCard()) << "the common entry is rolled after the legendary one";
  }
  EXPECT_GT(heroes, 0) << "a common entry on its own may give a hero";
}

TEST_F(Chests, APreviewPrefersDistinctNewKindsAndIsGrantedToTheRecordsOfTheDay) {
  // Asking for 0 still gives one item.
  EXPECT_EQ(OpenChestManager::GetNewRandomCards(CardRarity::RARE, 0).size(), 1u);
  UnlockEveryOther();
  const ChestContents preview = OpenChestManager::GetNewRandomCards(CardRarity::EPIC, 4);
  EXPECT_EQ(CountNew(preview), 4);

  Restart();
  // Counted after the restart, so that only the grant lies between the two totals. The preview was
  // made before it, and its copies must still reach the records that PlayerData holds now.
  const int copies = TotalCopies();
  Manager().ApplyContent(preview);
  EXPECT_EQ(TotalCopies(), copies + 4);
  std::set<CollectibleData*> kinds;
  for (const ChestContent& item : preview) kinds.insert(item.Record());
  EXPECT_EQ(kinds.size(), 4u);
}

// The signal hands over the items during the call itself, so they can be checked without waiting.
// Each round grants 3 + 3 + 3 copies, and 20 rounds make the 180 expected at the end.
TEST_F(Chests, DirectRewardsGiveWhatTheyName) {
  ChestContents shown;
  Manager().OnItemsStage.Connect(Manager(), [&](const ChestContents& items) { shown = items; });
  UnlockEveryOther();
  for (int i = 0; i < 20; ++i) {
    Manager().RandomCardReward(CardRarity::RARE, 3);
    EXPECT_TRUE(shown.at(0).IsCard());
    Manager().RandomHeroReward(CardRarity::EPIC, 3);
    EXPECT_TRUE(shown.at(0).IsHero());
    // With true as the last argument the item is not marked as new.
    Manager().CardReward(CardRarity::LEGENDARY, 3, true);
    EXPECT_FALSE(shown.at(0).IsNew);
  }
  EXPECT_EQ(TotalCopies(), 180);
  // Direct rewards do not put a record to rest, unlike items rolled from a chest.
  for (const CollectibleData* record : Collection()) EXPECT_EQ(record->DropCooldown, 0);
}

TEST_F(Chests, AnItemIsNewOnceAndATopLevelCardIsPaidFor) {
  ChestContents shown;
  Manager().OnItemsStage.Connect(Manager(), [&](const ChestContents& items) { shown = items; });
  CardData& maxed = PlayerData::CardOf(CardType::FIRE);
  // Level counts from 0, so the top level is one less than MaxLevel.
  maxed.Level = CardData::MaxLevel - 1;
  PlayerData::Timings->X2GoldActive = true;
  PlayerData::Coins = 0;
  const ChestContent genie(PlayerData::HeroOf(HeroType::GENIE), 1);

  // The genie comes twice in one grant: the first unlocks him, so the second is no longer new. The
  // 7 copies of the maxed card are kept and also paid for, once and not per copy. Doubling covers
  // both sums: if the payment were 50, the coins would end at 2 * (10 + 50) = 120.
  Manager().ApplyContent(ChestContents{genie, genie, {maxed, 7}, {ChestContent::Type::COINS, 10}});
  EXPECT_TRUE(shown.at(0).IsNew);
  EXPECT_FALSE(shown.at(1).IsNew);
  EXPECT_EQ(maxed.Points, 7);
  EXPECT_EQ(PlayerData::Coins, 2 * (10 + OpenChestManager::AdditionalData._coinsForMaxLevelCard));
}

TEST_F(Chests, NothingToGiveShowsNothing) {
  EventCurrent event("event", 0, 0, false, nullptr);
  // The reward is marked as received on this object, even when the reward is of the kind NOTHING.
  event.PlayerData = std::make_shared<EventPlayer>();
  Manager().OpenChest(ChestsManager::UsualChest(), 0);
  Manager().OpenChests({});
  Manager().SpecialCardReward(CardType::DRAGON, 0);
  Manager().RandomCardsOrHeroesReward({});
  Manager().ApplyEventReward(event, {0, EventReward::RewardType::NOTHING, 1});
  EXPECT_THROW(Manager().ApplyContent(std::nullopt), std::invalid_argument);
  // Gives a screen that was wrongly requested the time to appear before the menu is checked.
  Wait(1);
  EXPECT_TRUE(ScreenManager::Instance->IsCurrent(Screen::menu));
  EXPECT_FALSE(PlayerData::CardOf(CardType::DRAGON).IsUnlocked);
  EXPECT_TRUE(event.PlayerData->GotReward);
}

// Only the first chest is opened before the restart, yet the whole queue must be credited: three
// usual chests and the 5 preset copies. If a usual chest held 10 cards, the total would be 3 * 10
// + 5 = 35. The chest that merely carries preset contents does not count as opened.
TEST_F(Chests, ARestartInTheMiddleOfAQueueLosesNothing) {
  ChestData preset(ChestsManager::InvisibleChest(), 1);
  preset.SetContents({{PlayerData::CardOf(CardType::DRAGON), 5}});
  const int coins = PlayerData::Coins;
  Manager().OpenChests({{ChestsManager::UsualChest(), 2}, preset, {ChestsManager::UsualChest(), 1}});
  OpenAndReveal();
  Restart();

  // Looked up after the restart and not carried across it.
  const Chest& usual = ChestsManager::UsualChest();
  EXPECT_EQ(TotalCopies(), 3 * usual.TotalCards() + 5);
  EXPECT_EQ(PlayerData::Coins, coins + 3 * usual.Coins());
  EXPECT_EQ(usual.TotalOpenedCount(), 3);
  EXPECT_EQ(ChestsManager::InvisibleChest().TotalOpenedCount(), 0);
}

TEST_F(Chests, EachChestOfAQueueIsShownOnceHoweverFastItsCardsAreTurned) {
  Manager().OpenChests({{ChestsManager::UsualChest(), 3}, {ChestsManager::HelpChest(), 1}});
  // The contents are already granted here, so the equal total at the end shows that turning cards
  // and closing the screen grant nothing more.
  const int copies = TotalCopies();
  Wait(1.5f);
  // The number covers the chests of the current kind: the help chest queued behind them is not in
  // it.
  EXPECT_THAT(Texts("chests_left"), ElementsAre("X3"));
  Tap("open_chest/open");
  Wait(3);
  // Turning a card and revealing all directly afterwards must use up one chest, not two, so X2 is
  // left.
  Tap("open_chest/item#1");
  Tap("open_chest/skip");
  Wait(3);
  EXPECT_THAT(Texts("open_again/count"), ElementsAre("X2"));
  EXPECT_FALSE(FindVisible("open_chest/ok"));

  for (int left = 2; left > 0; --left) {
    Tap("open_again");
    OpenAndReveal();
  }
  EXPECT_FALSE(FindVisible("open_again"));
  Tap("open_chest/ok");
  // OK leads on to the next kind in the queue, and to the menu only after the last one.
  EXPECT_THAT(Texts("open_chest/title"), ElementsAre("Bonus Chest"));
  OpenAndReveal();
  Tap("open_chest/ok");
  AwaitScreen(Screen::menu);
  EXPECT_EQ(TotalCopies(), copies);
}

// Past the tap, the opening takes no longer than the first card's turn: the prompt and the button that reveals all come
// 2 s after the last card, as they must, and not a moment later; and a card turned as soon as it has come up brings
// them at once.
TEST_F(Chests, TheRevealIsReadyAsSoonAsItsCardsHaveComeUp) {
  constexpr float kTurn = 0.25f, kPrompt = 2, kFrame = 0.05f;
  const auto since = [](double start) { return static_cast<float>(Time::Now() - start); };
  const auto ready = [] { return FindVisible("open_chest/skip") && FindVisible("open_chest/status"); };
  const auto prompt = [] { return Texts("open_chest/status"); };

  Manager().OpenChests({{ChestsManager::UsualChest(), 2}});
  TapWhenReady("open_chest/open");
  double tapped = Time::Now();
  ASSERT_TRUE(WaitUntil(ready, 10));
  int cards = 0;
  while (FindVisible(fmt::format("open_chest/item#{}", cards + 1))) ++cards;
  ASSERT_GT(cards, 1);
  // With 4 cards the prompt may come no earlier than 4 * 0.25 + 2 = 3 s after the tap, and no
  // later than 5 * 0.25 + 2 + 0.05 = 3.3 s.
  EXPECT_GE(since(tapped), static_cast<float>(cards) * kTurn + kPrompt);
  EXPECT_LE(since(tapped), static_cast<float>(cards + 1) * kTurn + kPrompt + kFrame);
  EXPECT_THAT(prompt(), ElementsAre("Tap a card to flip it over"));
  Tap("open_chest/skip");
  TapWhenReady("open_again");

  TapWhenReady("open_chest/open");
  tapped = Time::Now();
  constexpr float kCardUp = 0.4f;
  // Waits until 0.25 + 0.4 + 0.05 = 0.7 s after the tap, less the time already gone. The first
  // card has then come up while the prompt is still due, so its appearance right after the tap on
  // the card is caused by that tap.
  Wait(kTurn + kCardUp + kFrame - since(tapped));
  EXPECT_FALSE(ready());
  Tap("open_chest/item#1");
  EXPECT_TRUE(ready());
  EXPECT_THAT(prompt(), ElementsAre("Tap a card to flip it over"));
}

// The quests, the chest's own counter and the analytics hear of every chest opened, once, and never of contents
// that came without a chest.
TEST_F(Chests, EveryOpenedChestIsReportedOnceAndPresetContentsNever) {
  const Chest& usual = ChestsManager::UsualChest();
  auto kind = std::make_shared<Quests::OpenChests>();
  // Far above the three chests opened, so the quest keeps counting and does not complete during
  // the test.
  kind->_amount = 100;
  const auto quest = std::make_shared<Quests::Progress>(kind);
  PlayerData::Quests->CurrentQuests.push_back(quest);
  const auto openings = [this] {
    std::vector<std::string> counts;
    // Events still held back must be written out before the file is read. The file may not exist
    // yet, which counts as no events.
    Platform::Instance->analytics.Flush();
    const std::filesystem::path file = DataPath() / "analytics.jsonl";
    std::istringstream lines(std::filesystem::exists(file) ? ReadFile(file) : "");
    for (std::string line; std::getline(lines, line);) {
      const DatabaseValue event = DatabaseValue::FromJson(line);
      // The event name means "Chest opened" and the parameter "Total opened", so the result is the
      // running total as it stood at each opening.
      if (event.Text("event") == "Сундук открыт") counts.push_back(event["parameters"]["Всего открыто"].Text());
    }
    return counts;
  };
  // Openings logged earlier stay in the file, so the comparison below starts behind them.
  const std::size_t before = openings().size();

  ChestData preset(ChestsManager::InvisibleChest(), 1);
  preset.SetContents({{PlayerData::CardOf(CardType::DRAGON), 5}});
  Manager().OpenChests({{usual, 3}, preset});
  TapThroughChestScreen();
  AwaitScreen(Screen::menu);

  EXPECT_EQ(quest->CurrentValue(), 3);
  EXPECT_EQ(usual.TotalOpenedCount(), 3);
  EXPECT_EQ(ChestsManager::InvisibleChest().TotalOpenedCount(), 0);
  const std::vector<std::string> counts = openings();
  EXPECT_THAT(std::vector(counts.begin() + static_cast<std::ptrdiff_t>(before), counts.end()),
              ElementsAre("1", "2", "3"));
}

// Every node of that name below the node, shown or scrolled away.
void CollectNamed(Node& node, std::string_view name, std::vector<Node*>& found) {
  // Adds a node before its descendants and goes on searching below a match, so the result is in
  // tree order. The list is not cleared, which lets a caller gather several names in one list.
  for (Node* child : node.Children()) {
    if (child->name == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

// What each item of the opening screen shows as its amount, and whether it is a card or a hero: of those every kind
// comes once.
struct ShownItem {
  std::string name;
  int amount = 0;
  bool isCollectible = false;
};
std::vector<ShownItem> ShownItems() {
  std::vector<Node*> items;
  // Searches without clipping, so that items scrolled out of view are counted as well.
  CollectNamed(*FindUnclipped("open_chest"), "item", items);
  std::vector<ShownItem> shown;
  for (Node* item : items) {
    std::vector<Node*> parts;
    CollectNamed(*item, "face", parts);
    // Appends to the same list: index 0 stays the face, and its amount follows at index 1. The
    // argument is the node itself, not the list element, so the list may grow meanwhile.
    CollectNamed(*parts.at(0), "amount", parts);
    const std::string& amount = dynamic_cast<Label&>(*parts.at(1)).Text();
    std::vector<Node*> captions;
    CollectNamed(*item, "name", captions);
    CollectNamed(*item, "copies", captions);
    // The first character of the amount is dropped, so X12 gives 12. A second caption means that
    // the item has a copies label, which marks it as a card or hero.
    shown.push_back({dynamic_cast<Label&>(*captions.at(0)).Text(), std::stoi(amount.substr(1)), captions.size() > 1});
  }
  return shown;
}

// A hundred chests are rolled and granted in one go, before anything shows, and shown as one: one chest with their
// number, one opening, each card that they gave once with all its copies, and then only OK.
TEST_F(Chests, ManyChestsOfAKindAreGrantedAtOnceAndShownAsOne) {
  const Chest& chest = ChestsManager::LegendaryChest();
  const int opened = chest.TotalOpenedCount();
  const int copies = TotalCopies();
  Manager().OpenChest(chest, 100);
  const int granted = TotalCopies() - copies;
  // A loose lower bound, since entries with a chance may be left out. The division is whole: 21
  // cards would give 100 * 10 = 1000.
  EXPECT_GE(granted, 100 * (chest.TotalCards() / 2)) << "granted before the screen shows";
  EXPECT_EQ(chest.TotalOpenedCount(), opened + 100);

  Wait(1.5f);
  EXPECT_THAT(Texts("chests_left"), ElementsAre("X100"));
  OpenAndReveal();
  EXPECT_TRUE(FindVisible("open_chest/ok"));
  EXPECT_FALSE(FindVisible("open_again"));
  std::set<std::string> names;
  int shownCopies = 0;
  for (const ShownItem& item : ShownItems()) {
    // insert reports false for a name already present, so two items of one kind fail here.
    EXPECT_TRUE(names.insert(item.name).second) << item.name << " comes once";
    shownCopies += item.isCollectible ? item.amount : 0;
  }
  EXPECT_EQ(shownCopies, granted);
  Tap("open_chest/ok");
  AwaitScreen(Screen::menu);
  EXPECT_EQ(TotalCopies() - copies, granted);
}

TEST_F(Chests, TheFriendlyChestIsBoughtInItsWindowAndAgainWhilePointsLast) {
  const Chest& chest = ChestsManager::FriendlyChest();
  const int cost = OpenChestManager::AdditionalData._friendlyChestCost;
  const int coins = PlayerData::Coins;
  int purchases = 0;
  // Sets the points before the window is shown, and waits first for the window and then for what
  // the tap brings.
  const auto tryToBuy = [&](int points) {
    PlayerData::FriendshipPoints = points;
    PopupManager::Instance->ShowChestWindow(chest, ChestPriceData{Currency::FRIENDSHIP_POINTS, cost}, 1,
                                            [&] { ++purchases; });
    Wait(0.6f);
    Tap("chest/open");
    Wait(1.5f);
  };

  tryToBuy(cost - 1);
  EXPECT_EQ(purchases, 0);
  Tap("message/ok");
  // Enough for two chests and one point over: with a cost of 10, 21 points fall to 11 and then to
  // 1. The number shown includes the chest that can still be bought. The callback runs for the
  // purchase in the window and not for the one made by opening again.
  tryToBuy(2 * cost + 1);
  EXPECT_EQ(purchases, 1);
  EXPECT_THAT(Texts("chests_left"), ElementsAre("X2"));
  OpenAndReveal();
  Tap("open_again");
  OpenAndReveal();
  EXPECT_FALSE(FindVisible("open_again"));
  // With one point left this must change nothing, as the totals below confirm.
  Manager().OpenAgain();
  EXPECT_EQ(PlayerData::FriendshipPoints, 1);
  EXPECT_EQ(PlayerData::Coins, coins + 2 * chest.Coins());
  EXPECT_TRUE(PlayerData::HasGotFirstFriendlyChest);
}

TEST_F(Chests, ClosingReturnsToTheScreenThatGaveTheReward) {
  // These rewards come without a closed chest, so the first tap is already the one that reveals.
  // The VIP flag decides where closing leads; the second reward returns to the menu although it is
  // given while path_to_glory is showing.
  Manager().SpecialHeroReward(HeroType::KING, 1, /*isVipPass=*/true);
  TapWhenReady("open_chest/skip");
  TapWhenReady("open_chest/ok");
  AwaitScreen(Screen::path_to_glory);
  Manager().CardOrHeroReward(PlayerData::CardOf(CardType::ICE), 1);
  AwaitScreen(Screen::open_chest);
  TapWhenReady("open_chest/skip");
  TapWhenReady("open_chest/ok");
  AwaitScreen(Screen::menu);
}

TEST_F(Chests, TheWindowOffersOnlyWhatCanBeDoneAndFitsEveryChest) {
  PopupManager& popups = *PopupManager::Instance;
  popups.ShowChestWindow(ChestsManager::MythicalChest(), ChestPriceData{Currency::EVENT_REWARD});
  Wait(0.6f);
  EXPECT_TRUE(FindVisible("chest/unavailable") && !FindVisible("chest/open"));
  popups.ShowChestWindow(ChestsManager::RareChest(), std::nullopt, 1, {}, false, /*openInfo=*/true);
  EXPECT_TRUE(FindVisible("chest/ok") && !FindVisible("chest/open") && !FindVisible("chest/unavailable"));
  // A certain entry shows its amount as X and a number; one that may be left out shows a range
  // that starts at 0.
  EXPECT_THAT(Texts("entry#1"), Contains(testing::StartsWith("X")));
  EXPECT_THAT(Texts("entry#3"), Contains(testing::StartsWith("0~")));

  for (int language = 0; language < LocalizationManager::kLanguageCount; ++language) {
    LocalizationManager::SetLanguage(static_cast<Language>(language));
    for (const Enumerator& kind : EnumeratorsOf(ChestsManager::Kind())) {
      popups.ShowChestWindow(ChestsManager::ChestOf(static_cast<ChestsManager::Kind>(kind.value)),
                             ChestPriceData{Currency::COINS, 12500});
      // The window needs to be laid out in the new language before its texts are inspected.
      Frames();
      EXPECT_THAT(TextFaults(), IsEmpty());
    }
  }
}

TEST_F(Chests, TheWelcomeGiftIsRememberedAndPaysForAnUpgrade) {
  PlayerData::HasGotWelcomeGift = false;
  Manager().WelcomeGift();
  Frames();
  // The restart comes right after the gift, so what is checked next must have been saved. The
  // fixture had set the copies to 0, so those that allow the upgrade come from the gift.
  Restart();
  EXPECT_TRUE(PlayerData::HasGotWelcomeGift);
  EXPECT_TRUE(PlayerData::CardOf(CardType::ARROW).CanUpgradeAndHaveMoney());
  EXPECT_TRUE(PlayerData::HeroOf(HeroType::QUEEN).IsUnlocked);
}

using Upgrades = Chests;

TEST_F(Upgrades, TheLevelIsBoughtAtOnceShownLaterAndBoughtAgainWhileCopiesLast) {
  CardData& card = PlayerData::CardOf(CardType::ARROW);
  card.IsUnlocked = true;
  // 2 copies pay for level 2 and 4 for level 3, which leaves 3.
  card.Points = 2 + 4 + 3;
  PlayerData::Coins = 100;
  CardUpgradeManager::Instance->UpgradeCard(card);
  EXPECT_EQ(card.PublicLevel(), 2);
  AwaitScreen(Screen::card_upgrade);
  // The record has already moved on, but the screen starts from the old level with its requirement
  // met. After the animation it shows the 9 - 2 = 7 copies left against the 4 needed next.
  EXPECT_THAT(Texts("card_upgrade/points"), ElementsAre("2/2"));
  EXPECT_THAT(Texts("card_upgrade/level"), ElementsAre(testing::EndsWith("1")));
  Wait(2.5f);
  EXPECT_THAT(Texts("card_upgrade/points"), ElementsAre("7/4"));
  EXPECT_THAT(Texts("card_upgrade/level"), ElementsAre(testing::EndsWith("2")));

  Tap("card_upgrade/upgrade");
  // Two taps in a row end at level 3 and not beyond: 4 of the 7 copies are spent, and the coins
  // fall from 100 by 5 and 20 to 75.
  Tap("card_upgrade/upgrade");
  EXPECT_EQ(card.PublicLevel(), 3);
  EXPECT_EQ(PlayerData::Coins, 100 - 5 - 20);
  Tap("card_upgrade/ok");
  AwaitScreen(Screen::menu);
}

// At level index 2 the rising stat is 1 + 2 * 0.25 = 1.5 and the falling one 3 - 2 * 0.1 = 2.8.
// Two lines are shown in either case: the first two growing stats, or the first two of the list
// when just one grows. A hero without attributes still shows the cooldown.
TEST_F(Upgrades, StatsAreTheGrowingOnesUnlessThereIsOnlyOne) {
  const auto statsOf = [](std::vector<Card::Attribute> attributes) {
    Card card;
    card.Attributes = std::move(attributes);
    std::vector<std::string> lines;
    for (const auto& stat : UpgradeSheet::Of(CardData(card, 2, true)).stats) lines.push_back(stat.value + stat.growth);
    return lines;
  };
  const Card::Attribute fixed{.Value = 7};
  const Card::Attribute rising{.Measure = AttributeMeasurement::PERCENT, .Value = 1, .GlobalUpgradePerLevel = 0.25f};
  const Card::Attribute falling{.Measure = AttributeMeasurement::TIME, .Value = 3, .GlobalUpgradePerLevel = -0.1f};
  EXPECT_THAT(statsOf({fixed, fixed, rising}), ElementsAre("7", "7"));
  EXPECT_THAT(statsOf({fixed, rising, falling, rising}), ElementsAre("1.5%+0.25%", "2.8s-0.1s"));

  const Hero plain;
  EXPECT_THAT(UpgradeSheet::Of(HeroData(plain, true)).stats,
              ElementsAre(testing::Field(&UpgradeSheet::Stat::name, "Cooldown")));
}

}  // namespace
