#pragma once

#include <memory>

#include "menus/collection/windows/collectible_window.h"

class CardData;
class Deck;
class MenuCard;
namespace UI::CustomElements {
class SubMenuPanel;
}

// Everything about one card, with what the next level or a power-up in a match would add to its numbers.
class MenuCardWindow final : public CollectibleWindow {
 public:
  MenuCardWindow();

  void SetData(std::shared_ptr<CardData> data, bool showInUse);
  // A card of an event's fixed deck, which can only be looked at.
  void SetEqualityData(std::shared_ptr<CardData> data, const Deck& deck);

  void ShowPowerUp(bool show);
  void Upgrade() override;
  void InUse() override;

 private:
  enum Growth { kNextLevel, kPowerUp };

  void ShowInformation(std::shared_ptr<CardData> data, const Deck& deck);
  void ShowAbilities(bool showPowerup);

  MenuCard* card;
  Label* criticalDamage;
  UI::CustomElements::SubMenuPanel* growthSwitch_;
  Image* equalityPanel;
  std::shared_ptr<CardData> cardData;
};
