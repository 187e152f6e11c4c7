/*
 * Fills one popup with a card's header, tile, critical damage and rows of numbers. Both
 * PopupManager functions take the window in Slot::card, fill it and then show it; one sets up the
 * buttons, the other puts a note in their place. Either way leads through ShowInformation, which
 * stores the card that the tabs, the upgrade and the in-use button work on later.
 */
#include "menus/collection/windows/menu_card_window.h"

#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/number_extensions.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/collection_texts.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/windows/menu_card_ability.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/upgrade/card_upgrade_manager.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/tabs/sub_menu_panel.h"

namespace {

using NumberExtensions::ToRoundedString;

// The type and the target come before the card's own attributes.
constexpr std::array abilityLogos{"icons/cards", "icons/target"};

// Only the plus has to be added, since a negative number brings its own minus. Zero gets no sign.
std::string GrowthText(float growth, const Card::Attribute& attribute) {
  return fmt::format("{}{}{}", growth > 0 ? "+" : "", ToRoundedString(growth), attribute.Appendix());
}

}  // namespace

void PopupManager::ShowMenuCardWindow(std::shared_ptr<CardData> card, bool showInUse) {
  auto& window = WindowIn<MenuCardWindow>(Slot::card);
  window.SetData(std::move(card), showInUse);
  ShowWindow(window);
}

void PopupManager::ShowEqualityCardWindow(std::shared_ptr<CardData> card, const Deck& deck) {
  auto& window = WindowIn<MenuCardWindow>(Slot::card);
  window.SetEqualityData(std::move(card), deck);
  ShowWindow(window);
}

MenuCardWindow::MenuCardWindow() {
  card = &tilePlace_->Add<MenuCard>(At::Center(kTileSize).Named("tile"), kTileSize);
  strip_->Add<Image>(At::Size(32, 32), "icons/burst");
  criticalDamage = &strip_->Add<Label>(At::Fill().Named("critical_damage"), "", Theme::kLabel.Left().Wrapped());

  auto& well = Body().Add<Image>(At::Size(kFill, 76), "ui/well");
  growthSwitch_ = &well.Add<SubMenuPanel>(At::Fill({6, 5, 6, 7}));
  // The tabs stand in the order of the Growth enum, next level as 0 and power-up as 1, because the
  // handler below compares the state with kPowerUp. The first pair spells out its type so that the
  // second can be written in bare braces.
  for (const auto& [key, tabName] : {std::pair("Next_Level_Key", "next_level"), {"Power_Up_Key", "power_up"}}) {
    TextButton& tab = growthSwitch_->AddTab({}, key, Theme::kSelectButton);
    tab.name = tabName;
    tab.paint.cornerScale = 0.75f;
    tab.content.caption.SetStyle(Theme::kHeading.Sized(26));
  }
  growthSwitch_->OnStateChanged.Connect(*this, [this](int state) { ShowPowerUp(state == kPowerUp); });

  AddAbilities();
  AddButtons();
  TutorialController::Mark(TutorialElement::cardUpgradeBtn, UpgradeButton());
  TutorialController::Mark(TutorialElement::closeCardWindowBtn, *LockableCloseButton());
  equalityPanel = &Body().Add<Image>(At::Size(kFill, 96).Named("equality"), "ui/well");
  equalityPanel->Add<LocalizedText>(At::Fill({20, 10}), "Equality_Card_Note_Key",
                                    Theme::kBody.Colored(Theme::kValueColor));
}

void MenuCardWindow::SetData(std::shared_ptr<CardData> data, bool showInUse) {
  ShowInformation(std::move(data), PlayerData::CurrentDeck());
  // The parameter has been moved from by now, so the card is read from the member.
  ShowButtons(*cardData, showInUse);
  equalityPanel->SetActive(false);
}

void MenuCardWindow::SetEqualityData(std::shared_ptr<CardData> data, const Deck& deck) {
  ShowInformation(std::move(data), deck);
  // The same window serves ordinary cards too, so the note switched on here is switched off again
  // by SetData.
  buttonsPanel->SetActive(false);
  equalityPanel->SetActive(true);
}

// The card is stored before anything is drawn, as ShowAbilities reads it from the member. The deck
// matters just for the total critical damage: the player's current deck for an ordinary card, the
// given one for an equality card.
void MenuCardWindow::ShowInformation(std::shared_ptr<CardData> data, const Deck& deck) {
  SoundsManager::PlayCardMenuAppearSound();
  cardData = std::move(data);
  const Card& info = cardData->CardInfo;
  card->SetData(cardData);
  ShowHeader(info.Name(), info.Rarity(), info.RarityText(), info.Description());
  criticalDamage->SetText(CollectionTexts::CriticalDamage(fmt::to_string(deck.GetTotalCriticalDamage())));
  // A card with three attributes gets 2 + 3 = 5 rows. ShowAbilities indexes the rows without
  // checking, so their number has to be set first.
  SetAbilityCount(abilityLogos.size() + info.Attributes.size());
  growthSwitch_->SetState(kNextLevel);
  ShowAbilities(false);
}

void MenuCardWindow::ShowPowerUp(bool show) {
  // A change of the switch while the window is closed is dropped here. ShowInformation resets the
  // switch and then draws the rows itself, so it does not depend on this handler.
  if (IsOpened()) ShowAbilities(show);
}

void MenuCardWindow::ShowAbilities(bool showPowerup) {
  const Card& info = cardData->CardInfo;
  abilities[0]->SetData(abilityLogos[0], LocalizationManager::GetTranslate("Type"), info.BehaviourText());
  abilities[1]->SetData(abilityLogos[1], LocalizationManager::GetTranslate("Target"), info.TargetText());
  std::size_t next = abilityLogos.size();
  // Each attribute takes the next row, starting at index 2, whether or not it grows. One that
  // cannot grow in the chosen way keeps its plain value, because SetData has just removed any
  // growth left from the other tab.
  for (const Card::Attribute& attribute : info.Attributes) {
    MenuCardAbility& row = *abilities[next++];
    row.SetData(attribute.Logo, attribute.Name(),
                fmt::format("{0}{1}", ToRoundedString(cardData->GetAttributeValue(attribute)), attribute.Appendix()));
    if (showPowerup && attribute.IsGameUpgradable()) {
      row.SetPowerUpData(GrowthText(attribute.GameUpgradePerLevel, attribute));
    } else if (!showPowerup && attribute.IsGlobalUpgradable()) {
      row.SetUpgradeData(GrowthText(attribute.GlobalUpgradePerLevel, attribute));
    }
  }
}

void MenuCardWindow::Upgrade() {
  // A refused upgrade leaves the window open and the tutorial uninformed.
  if (!CheckUpgrade(*cardData)) return;
  TutorialController::UpgradedCard();
  CardUpgradeManager::Instance->UpgradeCard(*cardData);
  Hide();
}

void MenuCardWindow::InUse() {
  // The button does nothing during the tutorial, nor once the window is closed.
  if (!IsOpened() || TutorialController::IsActive) return;
  CardsMenu::Instance->OpenInUsePanel(cardData);
  Click();
}
