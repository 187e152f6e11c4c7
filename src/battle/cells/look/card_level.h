#pragma once

#include <array>
#include <vector>

#include "battle/cells/cell.h"

class CardDiamond;

// The level mark of a card: as many diamonds as its field level, along its bottom edge and from the fourth on along
// its top edge too.
class CardLevel final : public Node {
 public:
  struct LevelSprites {
    Node* Parent = nullptr;
    std::vector<CardDiamond*> Diamonds;
  };

  CardLevel();

  // Anything but a field level shows none.
  void SetLevel(int level);
  // Whether or not that level is the one shown.
  const std::vector<CardDiamond*>& DiamondsOf(int level) const { return levelSprites_.at(level - 1).Diamonds; }

 private:
  std::array<LevelSprites, Cell::MaxFieldLevel> levelSprites_;
};
