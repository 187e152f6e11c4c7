#pragma once

#include "engine/scene/node.h"

class CustomButton;
class Image;
class Label;
class Sprite;
class Widget;

// The strip at the bottom of the battlefield: the player's mana and the cast button. The hand, the spell button and
// the emote button are added to it.
class CardsBar final : public Node {
 public:
  CardsBar();

  void ShowMana(int energy, int castCost);

  CustomButton& CastButton() const { return *castButton_; }
  // The drop beside the amount.
  Widget& ManaIcon() const { return *manaIcon_; }

 private:
  void AddManaCounter();
  void AddCastButton();

  CustomButton* castButton_ = nullptr;
  Widget* manaIcon_ = nullptr;
  Image* castFace_ = nullptr;
  Label* totalEnergy_ = nullptr;
  Label* cardCastCost_ = nullptr;
};
