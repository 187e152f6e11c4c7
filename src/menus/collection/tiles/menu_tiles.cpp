/*
 * Fills the card and hero tiles from their records and opens their windows on a click. SetData
 * stores the record and calls UpdateUI, which shows the portrait, lets ShowState set the shared
 * look, and then adjusts the bar for a locked record. Without a record, UpdateUI and Click do
 * nothing.
 */
#include <algorithm>
#include <cctype>

#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "menus/collection/collection_texts.h"
#include "menus/collection/tiles/copies_bar.h"
#include "menus/collection/tiles/menu_card.h"
#include "menus/collection/tiles/menu_hero.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/popup_manager.h"
#include "shell/theme.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace {

constexpr float kNameHeight = 32;

template <class Kind>
std::string ScriptNameOf(Kind kind) {
  std::string name(EnumName(kind));
  // Read as unsigned because std::tolower is undefined for negative values other than EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name;
}

}  // namespace

void MenuCard::SetData(std::shared_ptr<::CardData> card) {
  CardData = std::move(card);
  UpdateUI();
}

void MenuCard::UpdateUI() {
  if (!CardData) return;
  const Card& card = CardData->CardInfo;
  portrait.Show(card).SetLevel(CardData->IsUnlocked ? CardData->PublicLevel() : 0);
  ShowState(*CardData, ScriptNameOf(card.Type()));
  // ShowState skips the bar of a locked card, so without this it would keep what it showed before.
  if (!CardData->IsUnlocked) upgradeFiller.ShowCaption(card.RarityText());
}

void MenuCard::Click() {
  if (!CardData || TutorialController::SkillsTutorialActive) return;
  // While a tutorial is active, a click passes only if the tutorial waits for a card to upgrade
  // and this one can be upgraded.
  const bool isAskedFor = TutorialController::IsClickingCardToUpgrade && CardData->CanUpgrade();
  if (TutorialController::IsActive && !isAskedFor) return;
  PopupManager::Instance->ShowMenuCardWindow(CardData, ShowInUse);
  TutorialController::OpenedCardToUpgrade();
}

MenuHero::MenuHero(float size)
    : CollectionTile(size),
      heroName(column_.Add<Label>(At::Size(kFill, kNameHeight).Named("name"), "", Theme::kHeading.Sized(26))) {}

void MenuHero::SetData(std::shared_ptr<::HeroData> hero) {
  HeroData = std::move(hero);
  UpdateUI();
}

void MenuHero::UpdateUI() {
  if (!HeroData) return;
  const Hero& hero = HeroData->Hero;
  const bool isUnlocked = HeroData->IsUnlocked;
  portrait.Show(hero).SetLevelText(isUnlocked ? CollectionTexts::HeroLevel(HeroData->PublicLevel()) : "");
  ShowState(*HeroData, ScriptNameOf(hero.Type()));
  // Unlike a locked card, which carries its rarity on the bar, a locked hero shows neither bar nor
  // name.
  upgradeFiller.SetActive(isUnlocked);
  heroName.SetActive(isUnlocked && ShowName);
  heroName.SetText(hero.Name());
}

void MenuHero::Click() {
  if (HeroData) PopupManager::Instance->ShowMenuHeroWindow(HeroData, showInUse);
}
