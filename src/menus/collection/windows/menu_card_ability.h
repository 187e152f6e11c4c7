#pragma once

#include "engine/ui/image.h"

class Label;

// One of the numbers in a card's or a hero's window, with what a level or a power-up adds to it.
class MenuCardAbility final : public Image {
 public:
  MenuCardAbility();

  // Also removes the growth.
  void SetData(Picture picture, std::string_view title, std::string_view text);
  void SetUpgradeData(std::string_view growth);
  void SetPowerUpData(std::string_view growth);

 private:
  void Highlight(std::string_view growth, Color glow, Color text);

  Image& highlighter;
  Image* logo;
  Label* caption;
  Label* value;
  Image* growthPill_;
  Label* powerUpValue;
};
