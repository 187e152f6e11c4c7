/*
 * Tests the NRBF reader and writer against each other, against streams spelled out by hand, and
 * against malformed graphs, which must end in std::invalid_argument. Results are compared as JSON,
 * because records with shared pointers would otherwise compare by address.
 */
#include "platform/nrbf/nrbf.h"

#include <gmock/gmock.h>

#include "core/json.h"
#include "platform/sample_graphs.h"

namespace {

using Sample::Purse;
using Sample::Stream;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Tray {
  std::vector<Sample::Coin> coins;
  std::vector<int> sums;
  RECORD(Tray, coins, sums)
};

TEST(Nrbf, EveryKindOfFieldSurvivesTheTrip) {
  EXPECT_EQ(ToJson(FromNrbf<Purse>(ToNrbf(Sample::FullPurse(), "Lib"))), ToJson(Sample::FullPurse()));
}

// The root is object 1 and refers to the arrays 3 and 4; the coins 5 and 6 follow, each with its
// text inside. Coin 6 names coin 5 as its model instead of listing the members again.
TEST(Nrbf, WritesTheBytesThatTheFormatPrescribes) {
  Stream s;
  s.Bytes({5}).Ints({1}).Texts({"Tray"}).Ints({2}).Texts({"coins", "sums"}).Bytes({4, 7});
  s.Texts({"Sample.Coin[]"}).Ints({2}).Bytes({8}).Ints({2}).Reference(3).Reference(4);
  s.Bytes({7}).Ints({3}).Bytes({0}).Ints({1, 2}).Bytes({4}).Texts({"Sample.Coin"}).Ints({2}).Reference(5).Reference(6);
  s.Bytes({15}).Ints({4, 1}).Bytes({8}).Ints({-3});
  s.Bytes({5}).Ints({5}).Texts({"Sample.Coin"}).Ints({2}).Texts({"worth", "mint"}).Bytes({0, 1, 8}).Ints({2});
  s.Ints({10}).Bytes({6}).Ints({7}).Texts({"a"});
  s.Bytes({1}).Ints({6, 5}).Ints({20}).Bytes({6}).Ints({8}).Texts({"b"});
  std::string expected = s.End();
  // The stream takes 212 bytes, and the writer fills up to 256 with zeros, as resize does here.
  expected.resize(256);
  EXPECT_EQ(ToNrbf(Tray{{{10, "a"}, {20, "b"}}, {-3}}, "Lib"), expected);
}

TEST(Nrbf, ReadsWhatAnotherWriterMayEmit) {
  Purse expected{.serial = -2, .clasp = Sample::Metal::GOLD, .owner = "north"};
  // All null at first. The stream gives a coin, 2 nulls, a coin, 300 nulls and the first coin
  // again: 305 entries, with coins at 0, 3 and 304.
  expected.coins.resize(305);
  expected.coins[0] = expected.coins[304] = std::make_shared<Sample::Coin>(Sample::Coin{50, "north"});
  expected.coins[3] = std::make_shared<Sample::Coin>(Sample::Coin{20, ""});
  EXPECT_EQ(ToJson(FromNrbf<Purse>(Sample::ForeignPurse() + "trailing")), ToJson(expected));
}

TEST(Nrbf, RefusesEveryGraphThatIsCutShort) {
  const std::string whole = Sample::ForeignPurse();
  // The longest prefix lacks just the end mark, and even that is refused.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(FromNrbf<Purse>(whole.substr(0, length)), std::invalid_argument) << length;
  }
}

TEST(Nrbf, RefusesHostileGraphs) {
  const auto purseWith = [](std::string_view member) { return Stream().ClassOf(1, "Purse", member); };
  Stream deep = purseWith("unknown");
  // Each object is the member of the one before, nearly 100,000 deep. Depth counts even under a
  // member that Purse does not have.
  for (int id = 3; id < 100'000; ++id) deep.Bytes({1}).Ints({id, 1});
  // Thirty purses, each holding the next one twice: a billion in all.
  Stream doubling = purseWith("inner").Reference(10);
  for (int id = 10; id < 70; id += 2) {
    // Both entries of an array refer to one purse, whose own member leads to the next array; the
    // last holds null.
    doubling.Bytes({16}).Ints({id, 2}).Reference(id + 1).Reference(id + 1).Bytes({1}).Ints({id + 1, 1});
    id < 68 ? doubling.Reference(id + 2) : doubling.Bytes({10});
  }

  // Each graph stands with a part of its expected message. The lengths matter: a text claims
  // 2147483647 bytes, and an array claims 1 << 30 nulls in a few bytes, so neither may be believed
  // before it is checked.
  const std::pair<std::string, const char*> cases[] = {
      {Stream().ClassOf(1, "System.Process", "owner").Bytes({10}).End(), "expected the class Sample.Purse"},
      {purseWith("owner").Reference(99).End(), "leads nowhere"},
      {purseWith("owner").Bytes({6}).Ints({1}).Texts({"x"}).End(), "same id"},
      {purseWith("owner").Bytes({6}).Ints({3}).Bytes({255, 255, 255, 255, 7}).End(), "ends too early"},
      {purseWith("serial").Bytes({6}).Ints({3}).Texts({"x"}).End(), "wrong type"},
      {purseWith("size").Bytes({15}).Ints({3, 1}).Bytes({8}).Ints({5}).End(), "wrong length"},
      {purseWith("coins").Bytes({16}).Ints({3, -1}).End(), "negative"},
      {purseWith("coins").Bytes({16}).Ints({3, 2}).Bytes({13, 3}).End(), "does not fit"},
      {purseWith("coins").Bytes({16}).Ints({3, 1 << 30}).Bytes({14}).Ints({1 << 30}).End(), "account for"},
      {purseWith("lucky").Bytes({1}).Ints({3, 3}).End(), "never described"},
      {purseWith("inner").Bytes({16}).Ints({3, 1}).Reference(1).End(), "too deeply"},
      {deep.End(), "too deeply"},
      {doubling.End(), "account for"},
  };
  for (const auto& [bytes, error] : cases) {
    EXPECT_THAT([&bytes = bytes] { FromNrbf<Purse>(bytes); }, ThrowsMessage<std::invalid_argument>(HasSubstr(error)));
  }
}

}  // namespace
