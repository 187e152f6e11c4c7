#pragma once

#include <vector>

#include "engine/ui/image.h"

class ButtonsGroup;
class Label;
class MenuCard;
class MenuHero;
class Row;
namespace UI::CustomElements {
class SubMenuPanel;
}

// A view of the current deck's hero and critical damage, with the buttons that choose among the decks.
class HeroDeckSelection : public Image {
 public:
  static constexpr float kHeight = 324;

  HeroDeckSelection();

  // `selectionId` is the deck button to light, or `UIController::kCurrentDeck`.
  virtual void UpdatePanel(int selectionId);
  // Makes the deck of the lit button the current one, in every view.
  void UpdateSelection();

 protected:
  Row* slots_;
  // The hero's tile, with the spell beside it.
  Row* heroSide_;
  MenuHero* hero;

 private:
  void BuildHeader(Widget& parent);
  void BuildHeroSide();

  ButtonsGroup& buttonsGroup;
  Label* heroName_;
  Image* spellLogo_;
  Label* spell_;
  Label* criticalDamage;
};

// The same with the deck's five cards.
class DeckSelection : public HeroDeckSelection {
 public:
  DeckSelection();

  void UpdatePanel(int selectionId) override;

 protected:
  std::vector<MenuCard*> cards;
};

// The collection page's view of the deck. It shows the cards or the hero, as the page's tab says, in slots that take
// others.
class DeckPanel final : public DeckSelection {
 public:
  // `collectedStatus` is told how much of that tab's collection has been found.
  DeckPanel(UI::CustomElements::SubMenuPanel& menu, Label& collectedStatus);

  void UpdatePanel(int selectionId) override;
  // While the slots wait for a card or a hero they wobble, and open no windows.
  void SetEditing(bool isEditing);

 private:
  UI::CustomElements::SubMenuPanel& _menu;
  Label& _collectedStatus;
};
