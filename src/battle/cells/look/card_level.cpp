/*
 * Builds one hidden group of diamonds per field level in the constructor, and SetLevel then
 * switches on the one group whose index plus one equals the level, so changing the level creates
 * nothing.
 */
#include "battle/cells/look/card_level.h"

#include "battle/cells/look/card_diamond.h"
#include "engine/render/sprite.h"
#include "shell/theme.h"

namespace {

// Indexed by level minus one, so it needs an entry for each level up to Cell::MaxFieldLevel. Level
// 5 reads 3 here, which leaves 5 - 3 = 2 for the top row.
constexpr std::array kDiamondsAtTheBottom{1, 2, 3, 2, 3, 3};
constexpr float kRowOffset = 0.34f;
constexpr float kPitch = 0.2f;
constexpr Vec2 kPillMargin{0.08f, 0.18f};

void AddRow(CardLevel::LevelSprites& mark, int count, float y) {
  if (count == 0) return;
  const float width = kPitch * static_cast<float>(count);
  mark.Parent->Add<Sprite>("ui/pill", Vec2(width, 0) + kPillMargin, Vec2(0, y)).color = Theme::kInk;
  for (int i = 0; i < count; ++i) {
    // Centres the row on zero: three diamonds give a width of 0.6 and x of -0.2, 0 and 0.2.
    const float x = kPitch * (static_cast<float>(i) + 0.5f) - width / 2;
    mark.Diamonds.push_back(&mark.Parent->Add<CardDiamond>(Vec2(x, y)));
  }
}

}  // namespace

CardLevel::CardLevel() {
  for (int level = 1; level <= Cell::MaxFieldLevel; ++level) {
    LevelSprites& mark = levelSprites_[level - 1];
    mark.Parent = &Add();
    mark.Parent->SetActive(false);
    AddRow(mark, kDiamondsAtTheBottom[level - 1], kRowOffset);
    AddRow(mark, level - kDiamondsAtTheBottom[level - 1], -kRowOffset);
  }
}

void CardLevel::SetLevel(int level) {
  for (int i = 0; i < Cell::MaxFieldLevel; ++i) levelSprites_[i].Parent->SetActive(level == i + 1);
}
