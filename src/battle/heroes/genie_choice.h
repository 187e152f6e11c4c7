#pragma once

#include <array>

#include "battle/field/button_tray.h"
#include "battle/heroes/game_hero.h"

class Label;

// The genie's three wishes, offered above the spell button.
class GenieChoice final : public ButtonTray {
 public:
  GenieChoice();

  // Shows what the wishes are worth at that genie's level.
  void Describe(const HeroData& genie);

  // With the wish's index.
  Signal<int> OnChosen;

 private:
  struct Offer {
    Image* logo = nullptr;
    Label* value = nullptr;
    Label* caption = nullptr;
  };

  std::array<Offer, GameHero::kWishCount> offers_;
};
