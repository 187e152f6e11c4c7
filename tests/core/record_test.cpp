/*
 * Sends small records through JSON and back to pin down how declared fields are read, written,
 * checked and limited. The records declare their fields, and some their ranges, with macros;
 * reading goes by these declarations, leniently for saves and strictly for assets. Bringing
 * numbers into their ranges is a separate step, run on a record after it was read. The last tests
 * cover wrong declarations and text nested too deeply.
 */
#include <gmock/gmock.h>

#include "core/color.h"
#include "core/json.h"
#include "core/json_document.h"
#include "core/math.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Metal, TIN, GOLD)

struct Coin {
  Metal metal = Metal::TIN;
  int worth = 1;

  // Runs on reading an asset; its message is reported behind the path of the coin, as in the
  // "lucky" case below.
  void Validate() const { Require(worth > 0, "a coin must be worth something"); }
  RECORD(Coin, metal, worth)
};

struct Bag {
  std::string owner;
  RECORD(Bag, owner)
};

struct Purse : Bag {
  float weight = 0;
  std::int64_t serial = 0;
  std::vector<Coin> coins;
  std::deque<bool> pockets;
  std::shared_ptr<Coin> lucky;
  std::optional<std::string> note;
  std::map<Metal, int> prices;
  Color dye;
  Vec2 size;

  // The fields of the base come first in the text, so "owner" leads the expected JSON.
  DERIVED_RECORD(Purse, Bag, weight, serial, coins, pockets, lucky, note, prices, dye, size)
};

// Ranged numbers at every depth that a save has: plain, in a list, an optional and a map, and in a record in a list.
struct Ledger {
  struct Line {
    int amount = 0;
    int note = 0;  // Not ranged: left as it is.
    RECORD(Line, amount, note)
    RANGES(Line, {"amount", {0, 100}})
  };
  // The default lies within the range, whose lower end is -1 and not 0.
  int balance = -1;
  std::int64_t serial = 0;
  double rate = 0;
  float tax = 0;
  std::vector<int> places;
  std::optional<int> spare;
  std::map<std::string, int> limits;
  std::vector<Line> lines;
  RECORD(Ledger, balance, serial, rate, tax, places, spare, limits, lines)
  RANGES(Ledger, {"balance", {-1, 1000}}, {"serial", {0, 1LL << 40}}, {"rate", {0, 1}}, {"tax", {0, 1}},
         {"places", {0, 4}}, {"spare", {0, 9}}, {"limits", {1, 5}})
};

struct NoSuchField {
  int worth = 0;
  // The range below names a field that is not declared here, which must be reported and not
  // ignored.
  RECORD(NoSuchField, worth)
  RANGES(NoSuchField, {"wroth", {0, 1}})
};

struct RangeOfAText {
  std::string name;
  RECORD(RangeOfAText, name)
  RANGES(RangeOfAText, {"name", {0, 1}})
};

struct RangeUpsideDown {
  int worth = 0;
  RECORD(RangeUpsideDown, worth)
  RANGES(RangeUpsideDown, {"worth", {1, 0}})
};

TEST(Record, SurvivesTheTripThroughJsonWithItsFieldsInOrder) {
  // The serial is 2^53 + 1, which a double cannot hold, so it survives only if whole numbers are
  // never read as doubles. Enum values are written as numbers, but as names where they are map
  // keys.
  std::string text = R"({"owner":"Zoë","weight":0.1,"serial":9007199254740993,"coins":[{"metal":1,"worth":5}],)"
                     R"("pockets":[true,false],"lucky":{"metal":0,"worth":1},"note":null,"prices":{"GOLD":7},)"
                     R"("dye":"#ffe95c80","size":[1.5,2]})";
  std::string written = ToJson(FromJson<Purse>(text));
  // Only the layout may differ. No string in the text holds a space, so stripping loses nothing
  // that matters.
  std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_EQ(written, text);
}

TEST(Record, ASaveKeepsDefaultsIgnoresStrangersAndClampsHugeNumbers) {
  // A null owner and an empty coin leave the defaults, "strap" is skipped, and a worth too big for
  // an int becomes the largest int.
  const auto purse = FromJson<Purse>(R"({"owner":null,"strap":3,"coins":[{},{"worth":99999999999}]})");
  ASSERT_EQ(purse.coins.size(), 2u);
  EXPECT_EQ(purse.coins[0].worth, 1);
  EXPECT_EQ(purse.coins[1].worth, std::numeric_limits<int>::max());
}

TEST(Record, ABadAssetNamesTheFieldAndWhatIsWrong) {
  // Pairs a faulty text with the error expected for it. The path leads to the exact spot through
  // list indices and map keys, as in coins[1].metal.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"strap":3})", "strap: there is no such field"},
      {R"({"coins":[{},{"metal":"LEAD"}]})", R"(coins[1].metal: "LEAD" is not one of its values)"},
      {R"({"lucky":{"worth":0}})", "lucky: a coin must be worth something"},
      {R"({"serial":1.5})", "serial: expected a whole number"},
      {R"({"size":[1]})", "size: expected 2 entries"},
      {R"({"dye":"red"})", "dye: \"red\" is not a colour"},
      {R"({"prices":{"LEAD":1}})", "prices.LEAD: there is no such key"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_THAT([text = text] { FromJson<Purse>(text, JsonRules::Asset); },
                ThrowsMessage<std::exception>(HasSubstr(error)));
  }
}

TEST(Record, LoadedNumbersAreBroughtIntoTheRangesOfTheirFieldsAtEveryDepth) {
  // Has numbers below, within and above the ranges. In places, for instance, -3, 2 and 99 become
  // 0, 2 and 4 under the range 0 to 4.
  auto ledger = FromJson<Ledger>(R"({"balance": -2147483648, "serial": 9007199254740993, "rate": -0.5, "tax": 7,
      "places": [-3, 2, 99], "spare": 10, "limits": {"a": 0, "b": 3, "c": 2000000000},
      "lines": [{"amount": -1, "note": -7}, {"amount": 2147483647, "note": 2147483647}]})");
  FitToRanges(ledger);
  EXPECT_EQ(ledger.balance, -1);
  EXPECT_EQ(ledger.serial, 1LL << 40);
  EXPECT_EQ(ledger.rate, 0);
  EXPECT_EQ(ledger.tax, 1);
  EXPECT_EQ(ledger.places, (std::vector{0, 2, 4}));
  EXPECT_EQ(ledger.spare, 9);
  EXPECT_EQ(ledger.limits, (std::map<std::string, int>{{"a", 1}, {"b", 3}, {"c", 5}}));
  ASSERT_EQ(ledger.lines.size(), 2u);
  EXPECT_EQ(std::tuple(ledger.lines[0].amount, ledger.lines[0].note), std::tuple(0, -7));
  // The note has no range, so even the largest int stays while the amount beside it drops to 100.
  EXPECT_EQ(std::tuple(ledger.lines[1].amount, ledger.lines[1].note), std::tuple(100, 2147483647));

  // What no text can say, but another reader may hand over.
  ledger.rate = std::numeric_limits<double>::quiet_NaN();
  ledger.tax = -std::numeric_limits<float>::infinity();
  FitToRanges(ledger);
  // NaN compares with nothing, so plain clamping could let it through; it has to end up at the
  // lower bound.
  EXPECT_EQ(std::tuple(ledger.rate, ledger.tax), std::tuple(0.0, 0.0f));

  // Fitting a second time must change nothing.
  const std::string inRange = ToJson(ledger);
  FitToRanges(ledger);
  EXPECT_EQ(ToJson(ledger), inRange);
}

TEST(Record, ARangeMustBeOfAFieldThatHoldsNumbers) {
  // Asking for the type's description is enough to raise the error; no text has to be read.
  EXPECT_THAT([] { TypeOf<NoSuchField>(); }, ThrowsMessage<std::logic_error>(HasSubstr("NoSuchField.wroth")));
  EXPECT_THAT([] { TypeOf<RangeOfAText>(); }, ThrowsMessage<std::logic_error>(HasSubstr("without numbers")));
  EXPECT_THAT([] { TypeOf<RangeUpsideDown>(); }, ThrowsMessage<std::logic_error>(HasSubstr("wrong way round")));
}

TEST(Record, TextNestedPastTheLimitIsRefusedLikeMalformedText) {
  const auto nested = [](int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"a\":[", "]}"}}) {
    // The second pattern opens an object and a list, two levels at a time. So 32 repeats make the
    // 64 levels that are allowed and 33 make 66, while the single bracket goes from 64 to 65.
    const int levelsEach = std::string_view(open).size() > 1 ? 2 : 1;
    EXPECT_NO_THROW(ParseJson(nested(kDeepestJson / levelsEach, open, close)));
    EXPECT_THAT([&] { ParseJson(nested(kDeepestJson / levelsEach + 1, open, close)); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("more than 64 levels deep")));
  }
  EXPECT_THAT([] { ParseJson("[1,"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("parse error")));
}

}  // namespace
