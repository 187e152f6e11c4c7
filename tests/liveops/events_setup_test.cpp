/*
 * Drives the tool that edits event templates, first through the template model on its own, then
 * through the running tool with its manager, editor rows and leaderboard paging. Model tests parse
 * a JSON node, change the object and inspect the key-to-value changes it would store. Fixture
 * tests lay out templates in the backend, wait for the manager to read them, act by taps and keys
 * or by direct manager calls, and then compare the stored nodes, the list and the logged outcome.
 * Reads and writes answer over later frames, so a test has to let frames pass between an action
 * and its check. The manager is reached through one shared instance, and one test temporarily
 * redirects its static database reference.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/log.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "harness/headless_run.h"
#include "harness/scene_search.h"
#include "liveops/setup/events_setup_manager.h"
#include "liveops/setup/player_result.h"
#include "liveops/setup/template.h"
#include "liveops/setup/ui/setup_rows.h"
#include "platform/database/database_reference.h"
#include "platform/platform.h"
#include "support/tool_test.h"

namespace {

using EventsSetup::EventsSetupManager;
using EventsSetup::LeaderboardPaging;
using EventsSetup::Template;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using EventType = Template::EventType;
using RewardType = Template::Reward::RewardType;

// ResultLines looks for both texts among the captured errors, so a successful push also has to be
// logged at that level to be counted.
constexpr const char* kSuccessLine = "Данные отправлены успешно!";
constexpr const char* kFailureStart = "Данные не были отправлены на сервер!";

// A complete equality node whose pool and current deck the backend has already dealt from.
constexpr const char* kEqualityNode = R"({
  "Name": "N", "Description": "D", "UpcomingDescription": "U", "Type": "EQUALITY", "Order": "2", "IsActive": 1,
  "AppVersion": 3, "DurationInDays": 3, "EventPostDuration": 1, "RecreationEnabled": "true", "RecreationInterval": 4,
  "ActivationDate": 86400000, "LastEventId": "ev_7", "ParticipanceCost": 50, "BaseCrystalsFund": 500,
  "StartGamesCount": 5, "PlusGamesForAdsCount": 2, "PlusGamesForCrystalsCount": 3, "PlusGamesForCrystalsCost": 20,
  "CurrentDeckId": 2,
  "SpecialDeck": {"Crit": 80, "Hero": {"Type": "KING", "Level": 9},
                  "Cards": {"0": {"Type": "DRAGON", "Level": 9}, "1": {"Type": "NO_SUCH_CARD", "Level": 2},
                            "2": {"Type": "ICE", "Level": 3}, "3": {"Type": "NET", "Level": 4},
                            "4": {"Type": "WIND", "Level": 5}}},
  "DecksPool": {"1": {"Crit": 1, "Hero": {"Type": "DRUID", "Level": 1},
                      "Cards": {"0": {"Type": "FIRE", "Level": 1}, "1": {"Type": "FIRE", "Level": 1},
                                "2": {"Type": "FIRE", "Level": 1}, "3": {"Type": "FIRE", "Level": 1},
                                "4": {"Type": "FIRE", "Level": 1}}},
                "0": {"Crit": 0, "Hero": {"Type": "WHO", "Level": 1},
                      "Cards": {"0": {"Type": "ICE", "Level": 1}, "1": {"Type": "ICE", "Level": 1},
                                "2": {"Type": "ICE", "Level": 1}, "3": {"Type": "ICE", "Level": 1},
                                "4": {"Type": "ICE", "Level": 1}}}},
  "Rewards": {"4": {"ChestType": "CHEST_RARE", "Amount": 1}, "1": {"ChestType": "GOLD", "Amount": 9}}
})";

// Parses the node anew on each call, so a test may change the result without touching what another
// test reads.
std::shared_ptr<Template> ReadEquality() { return Template::Read("eq", DatabaseValue::FromJson(kEqualityNode)); }

// Keeps three outcomes apart: a key that is not among the changes, a key listed with a value that
// does not exist, which stands for a removal, and a key with a value to write.
std::string TextAt(const DatabaseChanges& changes, const std::string& key) {
  const auto found = changes.find(key);
  return found == changes.end() ? "<absent>" : found->second.Exists() ? found->second.Text() : "<removed>";
}

// Keeps the iteration order of the changes. The ElementsAre checks rely on it, for instance on
// "Cards/0/Level" coming before "Cards/0/Type".
std::vector<std::string> KeysStartingWith(const DatabaseChanges& changes, std::string_view prefix) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : changes) {
    if (key.starts_with(prefix)) keys.push_back(key + "=" + (value.Exists() ? value.Text() : "<removed>"));
  }
  return keys;
}

TEST(EventsSetupTemplate, ReadsANodeAsTheToolNeedsItAndWritesBackWhatTheBackendOwnsOnlyForNewTemplates) {
  const auto read = ReadEquality();
  // The node holds Order and RecreationEnabled as the texts "2" and "true"; reading turns them
  // into a number and a flag.
  EXPECT_EQ(read->Order, 2);
  EXPECT_TRUE(read->RecreationEnabled);
  EXPECT_EQ(read->ActivationDate, DateTime::FromUnixMilliseconds(86400000));
  EXPECT_EQ(read->CurrentDeckId, 2);
  // The pool is ordered by its entries' keys; a kind that names nothing is the first kind.
  ASSERT_EQ(read->DecksPool->size(), 2u);
  // The node lists entry "1" before entry "0", yet index 0 holds the ICE deck of key "0".
  EXPECT_EQ((*read->DecksPool)[0]->Cards[0].Type, CardType::ICE);
  // "WHO" names no hero, so the first hero kind stands in for it and the rest of the template
  // still loads.
  EXPECT_EQ((*read->DecksPool)[0]->Hero.Type, HeroType::QUEEN);
  EXPECT_EQ(read->SpecialDeck->Cards[0].Type, CardType::DRAGON);
  EXPECT_EQ(read->SpecialDeck->Cards[1].Type, CardType::FIRE);
  ASSERT_EQ(read->Rewards.size(), 2u);
  // The key of a band is its place, and the bands come sorted by it: "1" precedes "4" although the
  // node has them the other way round. GOLD is no known type and becomes NOTHING, while its amount
  // of 9 stays.
  EXPECT_EQ(read->Rewards[0]->ToString(), "Place: 1. Type: NOTHING. Amount: 9");

  // With false the changes are those for a template the backend already has. CurrentDeckId and
  // LastEventId are left out, because writing the values read earlier could undo what the backend
  // has set since.
  const DatabaseChanges stored = read->GetSaveData(false);
  EXPECT_EQ(TextAt(stored, "CurrentDeckId"), "<absent>");
  EXPECT_EQ(TextAt(stored, "LastEventId"), "<absent>");
  EXPECT_EQ(TextAt(stored, "SpecialDeck/Cards/0/Type"), "DRAGON");
  EXPECT_EQ(TextAt(stored, "DecksPool/1/Hero/Type"), "DRUID");
  EXPECT_EQ(read->GetSaveData(true).at("LastEventId").Text(), "ev_7");
}

// The game refuses a template that gives more than a band's type may; the tool reads it as the most, to be mended.
TEST(EventsSetupTemplate, ABandAboveWhatItsTypeMayGiveReadsAsTheMost) {
  std::string node = kEqualityNode;
  const std::string bandsRead = R"("Rewards": {"4": {"ChestType": "CHEST_RARE", "Amount": 1}, )"
                                R"("1": {"ChestType": "GOLD", "Amount": 9}})";
  // Without this check a changed fixture would make find return npos, and replace would then throw
  // std::out_of_range instead of failing with a clear cause.
  ASSERT_NE(node.find(bandsRead), std::string::npos);
  node.replace(node.find(bandsRead), bandsRead.size(), R"("Rewards": {"1": {"ChestType": "CHEST_EPIC", "Amount": 10000},
      "2": {"ChestType": "CRYSTALS_PRIZE_FUND_PERCENT", "Amount": 500},
      "3": {"ChestType": "CRYSTALS_CONST_AMOUNT", "Amount": 2147483647},
      "4": {"ChestType": "NOTHING", "Amount": 77777}})");
  // Each type has its own cap: 10000 epic chests and 500 percent both become 100, and 2147483647
  // crystals become 100000. NOTHING has no cap, so 77777 survives.
  const auto read = Template::Read("eq", DatabaseValue::FromJson(node));
  std::vector<std::string> bands;
  for (const auto& band : read->Rewards) bands.push_back(band->ToString());
  EXPECT_THAT(
      bands,
      ElementsAre("Place: 1. Type: CHEST_EPIC. Amount: 100", "Place: 2. Type: CRYSTALS_PRIZE_FUND_PERCENT. Amount: 100",
                  "Place: 3. Type: CRYSTALS_CONST_AMOUNT. Amount: 100000", "Place: 4. Type: NOTHING. Amount: 77777"));
}

TEST(EventsSetupTemplate, ATemplateThatCannotBeReadWholeNamesTheMissingKey) {
  DatabaseValue node = DatabaseValue::FromJson(R"({"Name": "N", "Description": "D"})");
  EXPECT_THROW(Template::Read("x", node), std::invalid_argument);
  // Cuts out exactly the 19 characters of the key, its value and the trailing comma, so the rest
  // is still valid JSON and the absent key is the only thing wrong.
  node = DatabaseValue::FromJson(
      std::string(kEqualityNode).replace(std::string(kEqualityNode).find("\"CurrentDeckId\": 2,"), 19, ""));
  try {
    // A try block takes the place of EXPECT_THROW because the message has to be inspected too.
    // FAIL is reached only when nothing was thrown.
    Template::Read("x", node);
    FAIL() << "An equality template without its current deck was read";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), HasSubstr("CurrentDeckId"));
  }
}

// Switching to EQUALITY is what creates the deck; the test never calls CreateNewDeck. The same
// cards, levels, hero and crit must then appear under both the pool entry and the fixed deck.
TEST(EventsSetupTemplate, AnEqualityKindGetsOneNewDeckThatIsAlsoTheFixedDeck) {
  Template made;
  made.CurrentDeckId = -1;
  made.SetType(EventType::EQUALITY);
  // True asks for the changes of a new template, which include CurrentDeckId, so the -1 set above
  // is written out.
  const DatabaseChanges stored = made.GetSaveData(true);
  EXPECT_EQ(TextAt(stored, "CurrentDeckId"), "-1");
  for (const std::string deck : {"DecksPool/0", "SpecialDeck"}) {
    EXPECT_THAT(KeysStartingWith(stored, deck + "/Cards/"),
                ElementsAre(deck + "/Cards/0/Level=7", deck + "/Cards/0/Type=FIRE", deck + "/Cards/1/Level=7",
                            deck + "/Cards/1/Type=LIGHTNING", deck + "/Cards/2/Level=7", deck + "/Cards/2/Type=ICE",
                            deck + "/Cards/3/Level=7", deck + "/Cards/3/Type=POISON", deck + "/Cards/4/Level=7",
                            deck + "/Cards/4/Type=WIND"));
    EXPECT_EQ(TextAt(stored, deck + "/Hero/Type"), "QUEEN");
    EXPECT_EQ(TextAt(stored, deck + "/Crit"), "100");
  }
  // Away from equality the pool stays in memory but is not written.
  made.SetType(EventType::PVE_WAVES_COMPLETED);
  // Changing the type must not leave pool keys among the changes, even though the deck made for
  // EQUALITY still exists in the object.
  EXPECT_THAT(KeysStartingWith(made.GetSaveData(true), "DecksPool"), IsEmpty());
}

TEST(EventsSetupTemplate, ARemovedPoolDeckClosesTheGapAndRemovesTheLastEntry) {
  Template made;
  // This already puts one deck at index 0, so the two calls below add indexes 1 and 2. With the
  // crit values set here the pool reads 1, 2, 3.
  made.SetType(EventType::EQUALITY);
  made.CreateNewDeck()->Crit = 2;
  made.CreateNewDeck()->Crit = 3;
  (*made.DecksPool)[0]->Crit = 1;
  // Dropping the middle deck leaves 1 and 3. They are written at indexes 0 and 1, so the backend's
  // old entry 2 has to be removed or it would remain as a third deck.
  made.RemoveDeck((*made.DecksPool)[1]);
  const DatabaseChanges stored = made.GetSaveData(false);
  EXPECT_EQ(TextAt(stored, "DecksPool/0/Crit"), "1");
  EXPECT_EQ(TextAt(stored, "DecksPool/1/Crit"), "3");
  EXPECT_EQ(TextAt(stored, "DecksPool/2"), "<removed>");
  // The removal of entry 2 comes without writes below it; a child key there would contradict the
  // removal in the same set of changes.
  EXPECT_THAT(KeysStartingWith(stored, "DecksPool/2/"), IsEmpty());
}

// The place is part of a band's key, so moving a band means writing it under a new key and
// removing the old one.
TEST(EventsSetupTemplate, AMovedBandRemovesItsOldPlaceUnlessABandHoldsItAgain) {
  Template made;
  for (const int place : {1, 3}) made.AddReward(std::make_shared<Template::Reward>(place, RewardType::CHEST_EPIC, 2));
  const auto band = made.Rewards[1];
  // The band goes from place 3 to 5: "Rewards/3" is removed and the band's type and amount are
  // written under "Rewards/5".
  made.ChangeRewardPlace(band, 5);
  DatabaseChanges stored = made.GetSaveData(false);
  EXPECT_EQ(TextAt(stored, "Rewards/3"), "<removed>");
  EXPECT_EQ(TextAt(stored, "Rewards/5/ChestType"), "CHEST_EPIC");
  EXPECT_EQ(TextAt(stored, "Rewards/5/Amount"), "2");

  // Back at 3, the removal noted by the first move has to be dropped, or it would clash with the
  // band written there. Now 5 is the place to clear.
  made.ChangeRewardPlace(band, 3);
  stored = made.GetSaveData(false);
  EXPECT_EQ(TextAt(stored, "Rewards/5"), "<removed>");
  // Absent here means that no removal is listed for the band's own key; its fields are still
  // written below it, as the next check shows.
  EXPECT_EQ(TextAt(stored, "Rewards/3"), "<absent>");
  EXPECT_EQ(TextAt(stored, "Rewards/3/ChestType"), "CHEST_EPIC");

  made.RemoveReward(made.Rewards[0]);
  EXPECT_EQ(TextAt(made.GetSaveData(false), "Rewards/1"), "<removed>");
}

// A template without bands starts at place 1. Otherwise the next place is one more than that of
// the last band in the list, which need not be the highest place.
TEST(EventsSetupTemplate, TheNextBandFollowsTheLastInListOrder) {
  Template made;
  EXPECT_EQ(made.GetPlaceForNextReward(), 1);
  // Added as 5, 1, 2, the bands are kept sorted as 1, 2, 5, so the last one gives 6. In the order
  // of adding, the last would be 2 and the answer 3.
  for (const int place : {5, 1, 2}) made.AddReward(std::make_shared<Template::Reward>(place, "CHEST_FREE", 1));
  EXPECT_EQ(made.GetPlaceForNextReward(), 6);
  made.ChangeRewardPlace(made.Rewards[2], 3);  // 1, 2, 3: not sorted again.
  EXPECT_EQ(made.GetPlaceForNextReward(), 4);
}

TEST(EventsSetupTemplate, AnActivationDateIsStoredInExactMillisecondsAndNeverBeforeTheEpoch) {
  Template made;
  made.SetActivationDate(*DateTime::From({.year = 2027, .month = 2, .day = 28, .hour = 15}));
  // The date is counted in UTC: 20877 whole days since the epoch plus 15 hours, in milliseconds.
  // The number does not fit in 32 bits.
  EXPECT_EQ(made.ActivationDateUnix, 1803826800000);
  made.SetActivationDate(*DateTime::From({.year = 1969, .month = 12, .day = 31, .hour = 15}));
  // This moment lies nine hours before the epoch, which would be -32400000. Only the stored number
  // is raised to 0; the date held in memory stays in 1969.
  EXPECT_EQ(made.ActivationDateUnix, 0);
  EXPECT_EQ(made.ActivationDate.ToFields().year, 1969);
}

// A duplicate is a new template to the backend, so it must not carry over the event or the current
// deck of its source.
TEST(EventsSetupTemplate, ADuplicateHasNoEventYetAndDecksOfItsOwn) {
  const auto source = ReadEquality();
  const auto copy = source->GetClone("copy");
  EXPECT_EQ(copy->Id, "copy");
  EXPECT_EQ(copy->LastEventId, "-");
  EXPECT_EQ(copy->CurrentDeckId, -1);
  // Matches the two decks that the copy takes over from the pool of its source.
  EXPECT_EQ(copy->maxDeckPoolSize, 2);
  ASSERT_TRUE(copy->SpecialDeck);
  // The copy is changed and the source then checked, which would fail if the two shared a deck
  // object instead of holding separate ones.
  copy->SpecialDeck->Cards[0].Level = 15;
  (*copy->DecksPool)[0]->Crit = 99;
  EXPECT_EQ(source->SpecialDeck->Cards[0].Level, 9);
  EXPECT_EQ((*source->DecksPool)[0]->Crit, 0);
  EXPECT_EQ(source->LastEventId, "ev_7");
  EXPECT_EQ(TextAt(copy->GetSaveData(true), "CurrentDeckId"), "-1");
}

// The id becomes part of a database path, so a slash or a control character rules it out. A lone
// "-" means no event yet, but a leading dash is allowed, as "-Nq81" shows.
TEST(EventsSetupTemplate, OnlyAPlainKeyNamesALastEvent) {
  Template made;
  for (const auto& [id, names] : {std::pair{"-", false}, std::pair{"", false}, std::pair{"../events_templates", false},
                                  std::pair{"a/b", false}, std::pair{"ev\t7", false}, std::pair{"-Nq81", true}}) {
    made.LastEventId = id;
    EXPECT_EQ(made.HasLastEvent(), names) << id;
  }
}

// The tool in place of the game, on a backend whose templates each test lays out.
class EventsSetupTest : public ToolTest {
 protected:
  EventsSetupTest() : ToolTest("events") {}

  void SetUp() override {
    // The tool's own first read has to end before the templates are replaced, so that the Reload
    // below is the read each test starts from.
    ASSERT_TRUE(WaitUntil([] { return EventsSetupManager::Instance && EventsSetupManager::Instance->IsLoaded(); }, 5));
    // Of these three nodes "a_broken" cannot be read, so the first row of the list, "template#1",
    // is eq and "template#2" is pvp. The list follows the keys here, not Order, which is 2 for eq
    // and 1 for pvp.
    Put("events_templates", std::string(R"({"a_broken": {"Name": "only a name"}, "eq": )") + kEqualityNode +
                                R"(, "pvp": {"Name": "P", "Description": "D", "UpcomingDescription": "U",
      "Type": "PVP_RATING_CHANGE", "Order": "1", "IsActive": 1, "AppVersion": 1, "DurationInDays": 7,
      "EventPostDuration": 7, "RecreationEnabled": "False", "RecreationInterval": 0, "ActivationDate": 0,
      "LastEventId": "ev_1", "LastEventEndDate": 5}})");
    Reload();
  }
  static EventsSetupManager& Manager() { return *EventsSetupManager::Instance; }
  // The manager works on its own copy of the templates, so a node changed by Put is seen only
  // after this new read.
  void Reload() {
    Manager().LoadEventsData();
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  }
  // Moves the cursor to the end and deletes backwards, which clears a text of up to twelve
  // characters. Enter is left to the caller, since some fields take their value while it is typed.
  void Retype(std::string_view path, std::string_view text) {
    Tap(path);
    Press(Key::End);
    for (int i = 0; i < 12; ++i) Press(Key::Backspace);
    Type(text);
  }
  // PushChanges returns before the database has answered; the six frames give the answers time to
  // arrive. Whether the push succeeded is for the caller to check.
  void PushAndWait() {
    Manager().PushChanges();
    Frames(6);
  }
  // Looks in the list as it was last read and gives null for an id that is not in it, such as
  // "a_broken".
  std::shared_ptr<Template> Find(std::string_view id) {
    for (const auto& read : Manager().Templates) {
      if (read->Id == id) return read;
    }
    return nullptr;
  }
  // Reduces the captured errors to the outcomes of pushes, in the order they were logged.
  // Comparing the whole list therefore checks both the outcome and that it was reported only once.
  std::vector<std::string> ResultLines() const {
    std::vector<std::string> found;
    for (const std::string& line : log.errors) {
      if (line.find(kSuccessLine) != std::string::npos || line.find(kFailureStart) != std::string::npos) {
        found.push_back(line.find(kSuccessLine) != std::string::npos ? "success" : "failure");
      }
    }
    return found;
  }

  // The templates of the shown rows, in the order in which the list lays them out.
  static std::vector<std::string> ListedIds() {
    std::vector<std::string> ids;
    // The type is spelled out as std::function because the lambda calls itself, which one declared
    // with auto could not do by capturing its own name.
    const std::function<void(Node&)> collect = [&](Node& node) {
      // An inactive node hides its whole subtree, so rows waiting to be reused are not counted as
      // listed.
      if (!node.IsActive()) return;
      if (auto* const row = dynamic_cast<EventsSetup::Rows::Template*>(&node)) {
        // A row without a template adds nothing. Either way the search does not go down into the
        // row itself.
        if (row->Data) ids.push_back(row->Data->Id);
        return;
      }
      for (Node* child : node.Children()) collect(*child);
    };
    collect(*FindUnclipped("templates"));
    return ids;
  }

  // Starts capturing before SetUp runs, so the error about "a_broken" from the first Reload is
  // already in it when the test body begins.
  LogCapture log;
};

TEST_F(EventsSetupTest, ANodeItCannotReadIsLoggedByItsKeyAndLeftOutWhileTheRestLoads) {
  std::vector<std::string> ids;
  for (const auto& read : Manager().Templates) ids.push_back(read->Id);
  EXPECT_THAT(ids, ElementsAre("eq", "pvp"));
  EXPECT_THAT(fmt::format("{}", fmt::join(log.errors, "\n")), HasSubstr("a_broken"));
  // A push with no edits must also leave the unreadable node alone, so its whole JSON is compared
  // afterwards.
  PushAndWait();
  EXPECT_EQ(Read("events_templates/a_broken").ToJson(), R"({"Name":"only a name"})");
}

TEST_F(EventsSetupTest, ANewTemplateShownByTheEditorIsWrittenWithItsDefaults) {
  Tap("new_template");
  Frames(2);
  const std::string id = Manager().NewTemplates.at(0)->Id;
  // The backend makes an event of an active template at once, and notes it as the template's last.
  EXPECT_EQ(TextAt(Manager().NewTemplates.at(0)->GetSaveData(true), "LastEventId"), "-");
  PushAndWait();
  const DatabaseValue stored = Read("events_templates/" + id);
  // LastEventId is not listed, since the backend may have replaced it by the time the node is
  // read.
  const std::vector<std::pair<const char*, const char*>> expected{{"Name", "Name"},
                                                                  {"Description", "Description"},
                                                                  {"UpcomingDescription", ""},
                                                                  {"Type", "PVP_RATING_CHANGE"},
                                                                  {"Order", "0"},
                                                                  {"IsActive", "1"},
                                                                  {"DurationInDays", "7"},
                                                                  {"EventPostDuration", "7"},
                                                                  {"RecreationEnabled", "False"},
                                                                  {"ActivationDate", "0"},
                                                                  {"StartGamesCount", "0"},
                                                                  {"BaseCrystalsFund", "0"},
                                                                  {"ParticipanceCost", "0"},
                                                                  {"PlusGamesForCrystalsCost", "0"}};
  // Compares the values as text, whatever their stored kind; the checks of the scalar types below
  // tell a text "0" from a number 0.
  for (const auto& [key, value] : expected) EXPECT_EQ(stored.TryText(key), value) << key;
  // Although it is written as new, a template of a type other than EQUALITY gets no deck key.
  EXPECT_FALSE(stored.Has("CurrentDeckId"));
  // Order and the recreation flag are texts, the counts numbers.
  EXPECT_TRUE(std::holds_alternative<std::string>(stored["Order"].AsScalar()));
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(stored["DurationInDays"].AsScalar()));
  // The push is followed by a new read, so the template must now be among those that came from the
  // backend.
  EXPECT_NE(Find(id), nullptr);
  EXPECT_THAT(ResultLines(), ElementsAre("success"));
}

// Three cases share one push: pvp is edited, eq is deleted, and a third template is made, edited
// and deleted before it was ever stored. The last one must leave no trace.
TEST_F(EventsSetupTest, APushWritesEditsAndRemovalsButNeverATemplateMadeAndDeletedOrTheBackendsOwnKeys) {
  const auto pvp = Find("pvp");
  pvp->NameKey = "Renamed";
  Manager().OnTemplateModified(pvp);
  const auto eq = Find("eq");
  Manager().DeleteTemplate(eq);
  const auto gone = Manager().CreateNewTemplate();
  Manager().OnTemplateModified(gone);
  Manager().DeleteTemplate(gone);
  // Meanwhile the backend makes the next event of the template.
  Put("events_templates/pvp/LastEventId", R"("ev_2")");
  PushAndWait();
  EXPECT_EQ(Read("events_templates/pvp/Name").Text(), "Renamed");
  // The tool still holds "ev_1" from its read, so writing LastEventId back would lose the event
  // made in the meantime.
  EXPECT_EQ(Read("events_templates/pvp/LastEventId").Text(), "ev_2");
  // The edit is written key by key; replacing the whole node would have wiped this key, which the
  // tool does not write.
  EXPECT_EQ(Read("events_templates/pvp/LastEventEndDate").Text(), "5");
  EXPECT_FALSE(Read("events_templates/eq").Exists());
  EXPECT_FALSE(Read("events_templates/" + gone->Id).Exists());
  EXPECT_THAT(ResultLines(), ElementsAre("success"));
}

TEST_F(EventsSetupTest, AFailedPushIsReportedOnceAsAFailureAndNothingIsPushedWhileReading) {
  // Two templates are marked as modified, so that several refused writes have to be merged into
  // one failure line.
  Manager().OnTemplateModified(Find("pvp"));
  Manager().OnTemplateModified(Find("eq"));
  FailService("database");
  Manager().PushChanges();
  Manager().PushChanges();  // The read that the first push started is still running.
  Frames(6);
  EXPECT_THAT(ResultLines(), ElementsAre("failure"));
  EXPECT_FALSE(Manager().IsLoaded());
  RestoreService("database");
  // The service answers again, but the last read failed and the manager is not loaded. This push
  // must therefore write nothing and log no second outcome.
  Manager().PushChanges();
  Manager().DiscardChanges();
  Frames(6);
  EXPECT_THAT(ResultLines(), ElementsAre("failure"));
  EXPECT_TRUE(Manager().Templates.empty());
}

// The backend as the tool sees it, except that it refuses the writes below one node, and answers that refusal only
// when told to, after every other write has answered.
class RefusingDatabase final : public Database {
 public:
  RefusingDatabase(Database& real, std::string refusedPath) : real_(real), refused_(std::move(refusedPath)) {}

  void Read(const DatabasePath& path, const std::optional<DatabaseOrder>& order,
            Answer<Result<DatabaseValue>> answer) override {
    real_.Read(path, order, std::move(answer));
  }
  // One write below the refused path holds back the whole batch: nothing of it reaches the real
  // database, and its answer is kept for Refuse. Other batches pass straight through.
  void Apply(std::vector<Write> writes, Answer<Result<>> answer) override {
    const bool refused = std::ranges::any_of(
        writes, [&](const Write& write) { return write.path.Text().starts_with(DatabasePath(refused_).Text()); });
    if (!refused) return real_.Apply(std::move(writes), std::move(answer));
    held_.push_back(std::move(answer));
  }
  std::string NewKey() override { return real_.NewKey(); }

  int Held() const { return static_cast<int>(held_.size()); }
  // Answers each held batch with an error and then empties the list, so no batch is answered
  // twice.
  void Refuse() {
    for (const auto& answer : held_) answer.Send(ServiceError{"refused by the rules"});
    held_.clear();
  }

 private:
  // Only a reference is kept, so the wrapped database has to outlive this object.
  Database& real_;
  std::string refused_;
  std::vector<Answer<Result<>>> held_;
};

TEST_F(EventsSetupTest, OneRefusedWriteAmongSuccessesMakesThePushAFailureReportedOnceAfterAllAnswered) {
  RefusingDatabase database(Platform::Instance->database, "events_templates/pvp");
  // The manager writes through this static reference, so replacing it puts the refusing database
  // between the tool and the backend without restarting the tool.
  EventsSetupManager::TemplatesRef = DatabaseReference(database).Child("events_templates");
  const auto made = Manager().CreateNewTemplate();
  const auto pvp = Find("pvp");
  pvp->NameKey = "Refused";
  Manager().OnTemplateModified(pvp);
  const auto eq = Find("eq");
  eq->NameKey = "Renamed";
  Manager().OnTemplateModified(eq);
  PushAndWait();
  // The other writes have answered, and they succeeded; the refused one has not answered yet.
  ASSERT_EQ(database.Held(), 1);
  EXPECT_EQ(Read("events_templates/eq/Name").Text(), "Renamed");
  EXPECT_TRUE(Read("events_templates/" + made->Id).Exists());
  // Two of the three writes have succeeded by now, yet the outcome has to wait for the last
  // answer; an early success line would show up here.
  EXPECT_THAT(ResultLines(), IsEmpty());
  database.Refuse();
  Frames(3);
  EXPECT_THAT(ResultLines(), ElementsAre("failure"));
  // The refused batch never reached the real database, so the old name is still stored.
  EXPECT_EQ(Read("events_templates/pvp/Name").Text(), "P");
  // The static reference outlives the test, while the database it was pointed at is a local, so it
  // is set back before that local goes away.
  EventsSetupManager::TemplatesRef = Ref("events_templates");
}

// Uses no fixture because the backend has to fail from the start, whereas the fixture's SetUp
// insists on a finished read.
TEST(EventsSetupStart, WithoutTheBackendTheToolSaysSoAndReadsNothing) {
  RunOptions options;
  options.game.tool = "events";
  options.game.platform.failing = {"backend"};
  LogCapture log;
  HeadlessRun tool(options);
  tool.Wait(1);
  EXPECT_FALSE(EventsSetupManager::Instance->IsLoaded());
  EXPECT_THAT(TextsOf(*RequireVisible("status").node), testing::Contains("The templates could not be read"));
  EXPECT_FALSE(FindVisible("template"));
  tool.Close();
}

TEST_F(EventsSetupTest, ReusedRowsStandInTheOrderOfTheTemplatesAcrossReads) {
  // Removes eq, so pvp and the three templates made next give the four rows counted below.
  Tap("template#1/delete");
  for (int i = 0; i < 3; ++i) Tap("new_template");
  PushAndWait();
  ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
  // The second read takes rows from both ends of the queue of idle rows.
  for (int reads = 0; reads < 2; ++reads) {
    Manager().DiscardChanges();
    ASSERT_TRUE(WaitUntil([] { return Manager().IsLoaded(); }, 5));
    Frames(2);
    std::vector<std::string> read;
    for (const auto& template_ : Manager().Templates) read.push_back(template_->Id);
    ASSERT_EQ(read.size(), 4u);
    // Rows are reused, so one that kept its former position among its siblings would make the
    // listed order differ from that of the templates.
    EXPECT_EQ(ListedIds(), read);
  }
}

TEST_F(EventsSetupTest, TheEditorKeepsADateWithinItsMonthAtThreeInTheAfternoon) {
  Tap("template#2/select");
  Frames(2);
  // The order matters: with February 2027 already set, 31 is no valid day and becomes 28. Entered
  // while the month was still January, it would have been accepted.
  for (const auto& [field, text] : {std::pair{"year", "2027"}, std::pair{"month", "2"}, std::pair{"day", "31"}}) {
    Retype(field, text);
    Press(Key::Enter);
  }
  const auto pvp = Find("pvp");
  EXPECT_EQ(pvp->ActivationDateUnix,
            DateTime::From({.year = 2027, .month = 2, .day = 28, .hour = 15})->ToUnixMilliseconds());
  EXPECT_THAT(TextsOf(*RequireVisible("day").node), testing::Contains("28"));
  // A day that is not a number is the first.
  Retype("day", "");
  Press(Key::Enter);
  EXPECT_EQ(pvp->ActivationDate.ToFields().day, 1);
}

// The bands are sorted by place, so "band#1" is place 1 with type NOTHING and amount 9, and
// "band#2" is place 4 with CHEST_RARE.
TEST_F(EventsSetupTest, ABandRowKeepsItsPlaceAndAmountWhenTheyAreNotAboveZeroAndItsAmountWithinItsType) {
  Tap("template#1/select");
  Frames(2);
  const auto eq = Find("eq");
  ScrollTo("band#1/place");
  // Neither an empty place nor an amount of 0 is taken over; the band keeps place 1 and amount 9.
  Retype("band#1/place", "");
  Retype("band#1/amount", "0");
  EXPECT_EQ(eq->Rewards[0]->Place, 1);
  EXPECT_EQ(eq->Rewards[0]->Amount, 9);
  // No Enter follows, so the amount has to reach the band while it is being typed.
  Retype("band#1/amount", "7");
  EXPECT_EQ(eq->Rewards[0]->Amount, 7);
  EXPECT_FALSE(FindVisible("band#1/amount_limit")) << "Nothing is given, however many";

  ASSERT_EQ(eq->Rewards[1]->Type, Template::Reward::RewardType::CHEST_RARE);
  ScrollTo("band#2/amount");
  Retype("band#2/amount", "10000");
  EXPECT_EQ(eq->Rewards[1]->Amount, 100);
  EXPECT_THAT(TextsOf(*RequireVisible("band#2/amount_limit").node), ElementsAre("100 at most"));
}

// What the game would refuse to read, and so keep the template's events from every player, the editor never writes.
TEST_F(EventsSetupTest, TheEditorKeepsTheTemplatesNumbersWithinWhatTheGameReads) {
  Tap("template#1/select");
  Frames(2);
  const auto eq = Find("eq");
  // Each row gives a field, the text typed, the member it changes and the value expected there.
  // The pointers lead into eq, which is held for the whole test. The entry fee exceeds 32 bits and
  // must end at its maximum rather than wrap around; 7 lies within its range and is kept as typed.
  const std::vector<std::tuple<const char*, const char*, const std::int32_t*, int>> cases{
      {"duration", "999", &eq->DurationInDays, 366},
      {"recreation_interval", "-3", &eq->RecreationInterval, 0},
      {"games", "5000", &eq->StartGamesCount, 1000},
      {"entry_fee", "99999999999", &eq->ParticipanceCost, 100000},
      {"base_fund", "20000000", &eq->BaseCrystalsFund, 10000000},
      {"games_cost", "7", &eq->PlusGamesForCrystalsCost, 7},
  };
  for (const auto& [field, typed, value, kept] : cases) {
    SCOPED_TRACE(field);
    ScrollTo(field);
    Retype(field, typed);
    Press(Key::Enter);
    EXPECT_EQ(*value, kept);
  }
  ScrollTo("games_limit");
  EXPECT_THAT(TextsOf(*RequireVisible("games_limit").node), ElementsAre("1000 at most"));
}

TEST_F(EventsSetupTest, TheLeaderboardOfATemplateWithoutAPlainEventIdReadsNothing) {
  Put("events_templates/pvp/Type", R"("ROGUE_LIKE_MAX_TIME")");
  // Put takes JSON, so the text carries its own quotes. The slashes make this id unfit as a single
  // key, and used in a path it could lead to another node.
  Put("events_templates/pvp/LastEventId", R"("eq/../../events_templates")");
  Reload();
  Tap("template#2/select");
  Frames(2);
  ScrollTo("leaderboard");
  Tap("leaderboard");
  Frames(6);
  EXPECT_FALSE(FindVisible("result"));
  EXPECT_TRUE(FindVisible("next"));
  // The button is shown, but no point on the screen reaches it, so the player of the tool cannot
  // page through a board that was never read.
  EXPECT_FALSE(PointReaching(RequireVisible("next")));
}

// Pages through a board of the backend as the leaderboard viewer does, and answers with the names shown.
class LeaderboardPagingTest : public EventsSetupTest {
 protected:
  // Names the rows by their rank from 1 and pads the keys to two digits, so that keys sort like
  // ranks up to 99. NScore is the negated score: 2000 is stored as -2000, and ascending order puts
  // the highest score first.
  void PutBoard(const std::vector<int>& scores) {
    std::string rows;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      rows += fmt::format(R"({}"r{:02}": {{"Name": "{}", "Score": {}, "NScore": {}}})", rows.empty() ? "" : ",", i + 1,
                          i + 1, scores[i], -scores[i]);
    }
    Put("events_players/ev/players", "{" + rows + "}");
  }
  // Runs one request as a real query and hands the answer to paging along with the request's
  // serial. An answer that paging drops gives an empty list, just like a page without rows.
  std::vector<std::string> Show(const LeaderboardPaging::Request& request) {
    DatabaseQuery query = Ref("events_players/ev/players").OrderByChild("NScore");
    if (request.startAt) query = query.StartAt(*request.startAt);
    std::optional<std::vector<EventsSetup::PlayerResult>> shown;
    // The callback writes to locals of this method, so the frames run below have to bring the
    // answer before the method returns.
    query.LimitToFirst(request.limit)
        .Get({*Platform::Instance, [&, serial = request.serial](const Result<DatabaseValue>& answer) {
                shown = paging.OnAnswer(serial, answer);
              }});
    Frames(3);
    std::vector<std::string> names;
    if (shown) {
      for (const auto& row : *shown) names.push_back(row.Name);
    }
    return names;
  }

  // Nine rows a page, of which one repeats the page before, so each further page shows at most
  // eight new rows.
  LeaderboardPaging paging{9};
};

// Both ends are included: Names(9, 17) gives nine names.
std::vector<std::string> Names(int first, int last) {
  std::vector<std::string> names;
  for (int i = first; i <= last; ++i) names.push_back(std::to_string(i));
  return names;
}

TEST_F(LeaderboardPagingTest, EachPageBeginsWithTheLastRowOfThePageBefore) {
  std::vector<int> scores;
  for (int i = 0; i < 20; ++i) scores.push_back(2000 - 10 * i);
  PutBoard(scores);
  EXPECT_EQ(Show(paging.First()), Names(1, 9));
  EXPECT_FALSE(paging.CanGoBack());
  EXPECT_EQ(Show(paging.Next()), Names(9, 17));
  EXPECT_EQ(Show(paging.Next()), Names(17, 20));
  // A page of four rows is shorter than the limit but does not end the paging. Only the next one,
  // holding nothing but the repeated row 20, does.
  EXPECT_TRUE(paging.CanGoForward());
  EXPECT_EQ(Show(paging.Next()), Names(20, 20));
  EXPECT_FALSE(paging.CanGoForward());
  // Back is the page before, not the first.
  EXPECT_EQ(Show(paging.Previous()), Names(17, 20));
  EXPECT_EQ(Show(paging.Previous()), Names(9, 17));
  // Pages count from 0, so rows 9 to 17 are page 1.
  EXPECT_EQ(paging.Page(), 1);
}

TEST_F(LeaderboardPagingTest, MoreEqualScoresThanAPageHoldDoNotStopThePaging) {
  std::vector<int> scores{900, 800};
  // Twelve equal scores fill ranks 3 to 14, more than a page of nine. A page started by score
  // alone would begin again at rank 3 and never get past them.
  scores.insert(scores.end(), 12, 500);
  scores.insert(scores.end(), {300, 200});
  PutBoard(scores);
  std::vector<std::string> seen = Show(paging.First());
  // The bound of ten pages ends the loop even if paging stops advancing, so the test fails on the
  // comparison instead of hanging.
  for (int pages = 0; paging.CanGoForward() && pages < 10; ++pages) {
    const std::vector<std::string> page = Show(paging.Next());
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.front(), seen.back());
    // Skips the first row, which repeats the last one seen. The names collected grow from 9 to 16,
    // and the final page adds none.
    seen.insert(seen.end(), page.begin() + 1, page.end());
  }
  EXPECT_EQ(seen, Names(1, 16));
}

TEST_F(LeaderboardPagingTest, AnAnswerThatALaterRequestOutdatedIsDropped) {
  PutBoard({30, 20, 10});
  // This request is never sent. The second call to First replaces it, so its serial is out of date
  // by the time the answer is delivered below.
  const LeaderboardPaging::Request first = paging.First();
  EXPECT_EQ(Show(paging.First()), Names(1, 3));
  std::optional<std::vector<EventsSetup::PlayerResult>> late = paging.OnAnswer(first.serial, DatabaseValue());
  EXPECT_FALSE(late.has_value());
  // The dropped answer must not change the state either: the newer request has been answered, and
  // nothing is awaited.
  EXPECT_FALSE(paging.IsLoading());
}

TEST_F(LeaderboardPagingTest, AOneRowBoardAndAFailedReadBothEndThePaging) {
  PutBoard({42});
  EXPECT_EQ(Show(paging.First()), Names(1, 1));
  EXPECT_FALSE(paging.CanGoForward());
  FailService("database");
  EXPECT_THAT(Show(paging.First()), IsEmpty());
  // A failed read counts as the end of the board, so paging does not offer to go on from a page it
  // never got.
  EXPECT_TRUE(paging.IsAtEnd());
}

TEST(EventsSetupPlayerResult, ReadsTheDeckOnlyWhenTheRowCarriesOne) {
  // The score is a text here and a number in the next row; both are read. Markup in a name does
  // not keep the row from being read.
  const auto plain = EventsSetup::PlayerResult::Read(DatabaseValue::FromJson(R"({"Name": "<b>A</b>", "Score": "59"})"));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Score, 59);
  EXPECT_FALSE(plain->HasDeckInfo());
  // Only cards 0 and 4 are present. The number in the key decides the slot, so level 2 lands at
  // index 4, and the gaps between do not make the deck unreadable.
  const auto withDeck = EventsSetup::PlayerResult::Read(DatabaseValue::FromJson(
      R"({"Name": "B", "Score": 3661, "Deck": {"Hero": {"Type": "GENIE", "Level": 11},
          "Cards": {"Card_0": {"Type": "DRAGON", "Level": 9}, "Card_4": {"Type": "?", "Level": 2}}}})"));
  ASSERT_TRUE(withDeck && withDeck->HasDeckInfo());
  EXPECT_EQ(withDeck->HeroType, HeroType::GENIE);
  EXPECT_EQ((*withDeck->CardTypes)[0], CardType::DRAGON);
  EXPECT_EQ((*withDeck->CardTypes)[4], CardType::FIRE);
  EXPECT_EQ(withDeck->CardLevels[4], 2);
  // A score that is no number gives no result at all, rather than a row with a score of 0.
  EXPECT_FALSE(EventsSetup::PlayerResult::Read(DatabaseValue::FromJson(R"({"Name": "C", "Score": "lots"})")));
}

}  // namespace
