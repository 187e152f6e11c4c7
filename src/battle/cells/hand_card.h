#pragma once

#include <array>

#include "battle/game_card_data.h"
#include "engine/render/picture.h"
#include "engine/tween/tween.h"
#include "shell/widgets/custom_button.h"

class IconText;
class Image;
class Label;
class Particles;
class Player;
class Widget;

// One slot of a participant's hand: a card of the deck and how far it is powered up in this match. Pressing a slot of
// the player's hand buys the next power-up.
class HandCard final : public CustomButton {
 public:
  // The player's slots are buttons of 132 by 122 pixels with a price. The other participant's are cards of 66 pixels
  // that only show their level. `at` is the centre, in world units.
  HandCard(bool isPlayers, Vec2 at);

  void SetCard(GameCardData& card);
  void UpdateUI(bool updateLevels);
  void Click();
  // Does nothing at the top level, while inputs are off, or when the owner lacks the mana.
  void Upgrade(Player& owner);
  void LevelUpAnimation();

  GameCardData* Card = nullptr;

 private:
  void AddPicture(Widget& parent, float size, Vec2 offset);
  void BuildButton();
  void BuildBadge();
  void ShowLevels();
  void ShowPrice();
  void Bounce();

  Node* body_ = nullptr;
  Image* cardSprite_ = nullptr;
  Image* frame_ = nullptr;
  // The other participant's slots have only this.
  IconText* diamond_ = nullptr;
  // The player's have these.
  Image* face_ = nullptr;
  Image* darkImage_ = nullptr;
  IconText* cost_ = nullptr;
  Label* maxLevelText_ = nullptr;
  Particles* upgradeEffect_ = nullptr;
  std::array<Image*, GameCardData::MaxGameLevel + 1> levels_{};
  Picture affordableFace_;
  Picture idleFace_;
  Tween sequence_;
};
