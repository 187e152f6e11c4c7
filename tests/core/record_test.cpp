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

  DERIVED_RECORD(Purse, Bag, weight, serial, coins, pockets, lucky, note, prices, dye, size)
};

TEST(Record, SurvivesTheTripThroughJsonWithItsFieldsInOrder) {
  std::string text = R"({"owner":"Zoë","weight":0.1,"serial":9007199254740993,"coins":[{"metal":1,"worth":5}],)"
                     R"("pockets":[true,false],"lucky":{"metal":0,"worth":1},"note":null,"prices":{"GOLD":7},)"
                     R"("dye":"#ffe95c80","size":[1.5,2]})";
  std::string written = ToJson(FromJson<Purse>(text));
  std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
  EXPECT_EQ(written, text);
}

TEST(Record, ASaveKeepsDefaultsIgnoresStrangersAndClampsHugeNumbers) {
  const auto purse = FromJson<Purse>(R"({"owner":null,"strap":3,"coins":[{},{"worth":99999999999}]})");
  ASSERT_EQ(purse.coins.size(), 2u);
  EXPECT_EQ(purse.coins[0].worth, 1);
  EXPECT_EQ(purse.coins[1].worth, std::numeric_limits<int>::max());
}

TEST(Record, ABadAssetNamesTheFieldAndWhatIsWrong) {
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

TEST(Record, TextNestedPastTheLimitIsRefusedLikeMalformedText) {
  const auto nested = [](int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"a\":[", "]}"}}) {
    const int levelsEach = std::string_view(open).size() > 1 ? 2 : 1;
    EXPECT_NO_THROW(ParseJson(nested(kDeepestJson / levelsEach, open, close)));
    EXPECT_THAT([&] { ParseJson(nested(kDeepestJson / levelsEach + 1, open, close)); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("more than 64 levels deep")));
  }
  EXPECT_THAT([] { ParseJson("[1,"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("parse error")));
}

}  // namespace
