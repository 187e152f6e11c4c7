/*
 * Builds the deck views in three layers and fills them from the player's current deck. The base
 * makes the header, the hero side and the footer, DeckSelection adds card tiles to the same row,
 * and DeckPanel shows one or the other by the page's tab. UpdatePanel runs down the same chain,
 * each override calling its base. A click on a deck button first changes the current deck and then
 * has the views updated, since they read the deck from PlayerData and not from the button.
 */
#include "menus/collection/deck/deck_views.h"

#include "gamedata/deck.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/collection_texts.h"
#include "menus/collection/deck/tile_subjects.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/tiles/menu_hero.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons_group.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/tabs/sub_menu_panel.h"

namespace {

constexpr Insets kPadding{20, 20, 20, 22};
constexpr float kHeaderHeight = 62;
constexpr float kDeckButtonWidth = 74;
constexpr float kWellHeight = 176;
// Five slots with four gaps take 5 x 112 + 4 x 15 = 620 of the row.
constexpr float kSlotSize = 112;
constexpr float kSlotGap = 15;
constexpr float kSpellLogoSize = 84;
constexpr float kCriticalIconSize = 30;

}  // namespace

HeroDeckSelection::HeroDeckSelection() : Image("ui/panel"), buttonsGroup(Attach<ButtonsGroup>()) {
  SetPadding(kPadding);
  blocksPointer = true;
  auto& column = Add<Column>(At::Fill(), 6);
  BuildHeader(column);
  auto& well = column.Add<Image>(At::Size(kFill, kWellHeight), "ui/well");
  slots_ = &well.Add<Row>(At::Fill({14, 0}), kSlotGap);
  BuildHeroSide();

  // Gets what is left of the height: 324 less 42 of padding, 62 of header, 176 of well and two
  // gaps of 6 is 32, just enough for the icon of 30.
  auto& footer = column.Add<Row>(At::Fill(), 8);
  footer.Add<Image>(At::Size(kCriticalIconSize, kCriticalIconSize), "icons/burst");
  criticalDamage = &footer.Add<Label>(At::Size().Named("critical_damage"), "", Theme::kLabel.Sized(24));
}

void HeroDeckSelection::BuildHeader(Widget& parent) {
  auto& header = parent.Add<Row>(At::Size(kFill, kHeaderHeight).Margin({10, 0, 6, 0}), 6);
  header.Add<LocalizedText>(At::Fill(), "Battle_Deck_Key", Theme::kHeading.Sized(34).Left());
  for (int id = 0; id < PlayerData::DecksCount; ++id) {
    auto& button = header.Add<CustomGroupButton>(At::Size(kDeckButtonWidth, kFill).Named(fmt::format("deck_{}", id)));
    button.paint.cornerScale = 0.75f;
    // Deck ids count from 0 and captions from 1, so deck 0 is shown as 1.
    button.Add<Label>(At::Fill({0, 0, 0, 8}), fmt::to_string(id + 1), Theme::kHeading);
    buttonsGroup.AddButton(button);
  }
  buttonsGroup.clickEvent.Connect(*this, &HeroDeckSelection::UpdateSelection);
}

void HeroDeckSelection::BuildHeroSide() {
  heroSide_ = &slots_->Add<Row>(At::Fill(), 20);
  hero = &heroSide_->Add<MenuHero>(At::Size(kSlotSize).Named("hero_slot"), kSlotSize);
  // The name stands in a label beside the tile, and a hero in the deck's own slot need not be
  // marked as in use.
  hero->ShowName = hero->showInUse = false;
  auto& about = heroSide_->Add<Column>(At::Fill({0, 12}), 4);
  heroName_ = &about.Add<Label>(At::Size(kFill, kAuto), "", Theme::kValue.Left());
  auto& spell = about.Add<Row>(At::Fill(), Theme::kGap);
  spellLogo_ = &spell.Add<Image>(At::Size(kSpellLogoSize, kSpellLogoSize));
  spell_ = &spell.Add<Label>(At::Fill(), "", Theme::kBody.Left());
}

void HeroDeckSelection::UpdatePanel(int selectionId) {
  const Deck& deck = PlayerData::CurrentDeck();
  // A deck may have no hero, and the lines below read through the pointer.
  if (deck.Hero) {
    hero->SetData(deck.Hero);
    heroName_->SetText(deck.Hero->Hero.Name());
    spellLogo_->SetPicture(deck.Hero->Hero.AbilityLogo());
    spell_->SetText(deck.Hero->Hero.AbilityDescription());
  }
  // kCurrentDeck is a marker and not a button, so it is turned into the current deck's id before a
  // button is lit.
  buttonsGroup.SetSelection(selectionId == UIController::kCurrentDeck ? PlayerData::CurrentDeckId() : selectionId);
  // Rounded to a whole number: 12.6 is shown as 13.
  criticalDamage->SetText(CollectionTexts::CriticalDamage(fmt::to_string(std::lround(deck.GetTotalCriticalDamage()))));
}

void HeroDeckSelection::UpdateSelection() {
  // Must come before the update, because UpdatePanel reads the current deck.
  PlayerData::SetDeckId(buttonsGroup.SelectedId);
  UIController::Instance->UpdateDeckSelectionPanels(buttonsGroup.SelectedId);
}

// The base constructor has already made slots_ and put the hero side in it, so the cards follow it
// in the row.
DeckSelection::DeckSelection() {
  for (int slot = 0; slot < PlayerData::CardsInDeck; ++slot) {
    cards.push_back(&slots_->Add<MenuCard>(At::Size(kSlotSize).Named(fmt::format("slot_{}", slot)), kSlotSize));
    cards.back()->ShowInUse = false;
  }
}

void DeckSelection::UpdatePanel(int selectionId) {
  const Deck::CardList& deck = PlayerData::CurrentDeck().Cards;
  // The deck may hold no more cards than CardsInDeck, the number of tiles made, or at() throws.
  for (std::size_t slot = 0; slot < deck.size(); ++slot) cards.at(slot)->SetData(deck[slot]);
  HeroDeckSelection::UpdatePanel(selectionId);
}

// Keeps references to the menu and the caption, so both must outlive the panel. The slots get
// their swapping subjects here, which the plainer views do without.
DeckPanel::DeckPanel(SubMenuPanel& menu, Label& collectedStatus) : _menu(menu), _collectedStatus(collectedStatus) {
  hero->Attach<MenuHeroSwappingSubject>(*hero);
  for (MenuCard* card : cards) card->Attach<MenuCardSwappingSubject>(*card);
  // The new state is ignored, as UpdatePanel asks the menu for it.
  menu.OnStateChanged.Connect(*this, [this](int) { UpdatePanel(UIController::kCurrentDeck); });
}

// Each tab but the cards one counts as the hero view. The tiles of the hidden side are filled as
// well, so a tab change finds them current.
void DeckPanel::UpdatePanel(int selectionId) {
  const bool showsCards = _menu.State() == CardsMenu::kCards;
  heroSide_->SetActive(!showsCards);
  for (MenuCard* card : cards) card->SetActive(showsCards);
  DeckSelection::UpdatePanel(selectionId);
  _collectedStatus.SetText(showsCards ? CollectionTexts::CardsCollected() : CollectionTexts::HeroesCollected());
}

// Sets the hero and the cards alike, whichever side is showing, so the tab does not matter.
void DeckPanel::SetEditing(bool isEditing) {
  hero->SetAwaitingSwap(isEditing);
  for (MenuCard* card : cards) card->SetAwaitingSwap(isEditing);
}
