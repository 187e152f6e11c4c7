#pragma once

#include <vector>

#include "gamedata/rarity.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

class CollectibleData;
class Grid;
class MenuCardAbility;
class ScrollView;

// What the windows of a card and of a hero share: a large tile beside its rarity and description, a list of numbers,
// and the buttons that upgrade it and put it into the deck.
class CollectibleWindow : public PopupWindow {
 public:
  virtual void Upgrade() = 0;
  virtual void InUse() = 0;

 protected:
  static constexpr float kTileSize = 216;

  // The body begins with the header. A subclass adds what is its own, and then these two.
  CollectibleWindow();
  void AddAbilities();
  void AddButtons();

  void ShowHeader(std::string_view title, CardRarity rarityType, std::string_view rarityText, std::string_view text);
  // Shows that many rows, scrolled to the top, for `abilities` to fill.
  void SetAbilityCount(std::size_t count);
  void ShowButtons(const CollectibleData& record, bool showInUse);
  // Whether the upgrade may go ahead. It tells the player when only the coins are missing.
  bool CheckUpgrade(const CollectibleData& record) const;
  // Made by `AddButtons`.
  CustomUIButton& UpgradeButton() const;

  // Where the tile stands, and the strip under the description.
  Widget* tilePlace_;
  Row* strip_;
  std::vector<MenuCardAbility*> abilities;
  Row* buttonsPanel;

 private:
  void AddBackdrop(Widget& header);

  Image* rays_;
  Image* rarityFace_;
  Label* rarity;
  Label* description;
  ScrollView* abilitiesScroll;
  Grid* abilitiesGrid_;
  TextButton* inUseBtn;
  TextButton* upgradeBtn;
};
