#pragma once

#include <optional>
#include <utility>

#include "progression/chests/chest_content.h"

class Chest;

// So many chests of one kind to open. With preset contents each of them holds those in place of a roll.
class ChestData {
 public:
  ChestData(const Chest& chest, int amount) : _chest(&chest), _amount(amount) {}

  const Chest& GetChest() const { return *_chest; }
  int Amount() const { return _amount; }
  bool HasContents() const { return Contents.has_value(); }
  void SetContents(ChestContents contents) { Contents = std::move(contents); }

  std::optional<ChestContents> Contents;

 private:
  const Chest* _chest;
  int _amount;
};
