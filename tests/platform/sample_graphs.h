#pragma once

#include <string>

#include "core/record.h"

// Records with every kind of field, and graphs of them, for the graph's tests and for its fuzzer.
namespace Sample {

BOOST_DEFINE_ENUM_CLASS(Metal, TIN, GOLD)

struct Coin {
  int worth = 1;
  std::string mint;
  RECORD(Coin, worth, mint)
};

struct Purse {
  bool isOpen = false;
  std::int64_t serial = 0;
  float weight = 0;
  double value = 0;
  Metal clasp = Metal::TIN;
  std::string owner;
  std::optional<int> limit;
  std::array<int, 2> size{};
  std::deque<bool> pockets;
  std::vector<std::string> notes;
  std::vector<std::vector<int>> counts;
  std::vector<std::shared_ptr<Coin>> coins;
  std::vector<std::vector<Coin>> rolls;
  std::map<Metal, int> prices;
  std::map<std::string, Coin> named;
  std::vector<Purse> inner;
  RECORD(Purse, isOpen, serial, weight, value, clasp, owner, limit, size, pockets, notes, counts, coins, rolls, prices,
         named, inner)
};

inline Purse FullPurse() {
  return {.isOpen = true,
          .serial = 9007199254740993,
          .weight = 0.1f,
          .value = -2.5e100,
          .clasp = Metal::GOLD,
          .owner = "Zoë" + std::string(200, '!'),
          .limit = -7,
          .size = {3, 4},
          .pockets = {true, false, true},
          .notes = {"", "milk"},
          .counts = {{1, 2}, {}},
          .coins = {std::make_shared<Coin>(Coin{5, "north"}), nullptr},
          .rolls = {{{2, "east"}, {3, "west"}}},
          .prices = {{Metal::GOLD, 9}},
          .named = {{"lucky", {7, "south"}}},
          .inner = {Purse()}};
}

// Spells out a stream by hand, with none of the writer's code. It begins with a header (root 1) and library 2.
class Stream {
 public:
  Stream() { Bytes({0}).Ints({1, -1, 1, 0}).Bytes({12}).Ints({2}).Texts({"Lib"}); }

  Stream& Bytes(std::initializer_list<int> values) {
    for (const int value : values) bytes_ += static_cast<char>(value);
    return *this;
  }
  Stream& Ints(std::initializer_list<int> values) {
    for (const int value : values) Bytes({value, value >> 8, value >> 16, value >> 24});
    return *this;
  }
  Stream& Texts(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) Bytes({static_cast<int>(text.size())}).bytes_ += text;
    return *this;
  }
  // The start of a class whose one member may hold any object; that object comes next.
  Stream& ClassOf(int id, std::string_view name, std::string_view member) {
    return Bytes({5}).Ints({id}).Texts({name}).Ints({1}).Texts({member}).Bytes({2}).Ints({2});
  }
  Stream& Reference(int id) { return Bytes({9}).Ints({id}); }
  std::string End() { return Bytes({11}).bytes_; }

 private:
  std::string bytes_;
};

// What our writer never emits: members out of order, unknown ones, a boxed enum, shared objects and runs of nulls.
inline std::string ForeignPurse() {
  Stream s;
  s.Bytes({5}).Ints({1}).Texts({"Other.Purse"}).Ints({6}).Texts({"coins", "made", "mark", "owner", "clasp", "serial"});
  s.Bytes({2, 0, 0, 1, 4, 0}).Bytes({13, 3}).Texts({"Other.Metal"}).Ints({2}).Bytes({7}).Ints({2});
  s.Reference(3).Ints({0, 0}).Bytes({0xc3, 0xab}).Reference(6);
  s.Bytes({5}).Ints({-4}).Texts({"Other.Metal"}).Ints({1}).Texts({"value__"}).Bytes({0, 8}).Ints({2, 1});
  s.Bytes({0xfe, 0xff});
  s.Bytes({7}).Ints({3}).Bytes({3}).Ints({1, 305, 1}).Bytes({4}).Texts({"Other.Purse+Coin"}).Ints({2});
  s.Reference(5).Bytes({13, 2}).Reference(7).Bytes({14}).Ints({300}).Reference(5);
  s.Bytes({12}).Ints({9}).Texts({"Second"});
  s.Bytes({5}).Ints({5}).Texts({"Other.Purse+Coin"}).Ints({2}).Texts({"mint", "worth"}).Bytes({1, 0, 8}).Ints({9});
  s.Bytes({6}).Ints({6}).Texts({"north"}).Ints({50});
  return s.Bytes({1}).Ints({7, 5}).Bytes({10}).Ints({20}).End();
}

}  // namespace Sample
