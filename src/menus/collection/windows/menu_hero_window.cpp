/*
 * Fills one popup with a hero's header, tile, row of hearts, spell and rows of numbers.
 * PopupManager takes the window in Slot::hero, hands it the hero and then shows it. SetData stores
 * the hero first, since ShowAbilities, Upgrade and InUse all read it from the member. Each row
 * gets its plain value before its growth, the order that MenuCardAbility needs.
 */
#include "menus/collection/windows/menu_hero_window.h"

#include "gamedata/hero_data.h"
#include "gamedata/utils/number_extensions.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/tiles/menu_hero.h"
#include "menus/collection/windows/menu_card_ability.h"
#include "progression/upgrade/card_upgrade_manager.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"

namespace {

using NumberExtensions::ToRoundedString;

constexpr const char* _cooldownLogo = "icons/hourglass";
constexpr float kHeartSize = 34;
constexpr float kSpellHeight = 190;
constexpr float kSpellLogoSize = 120;

void ShowAttribute(MenuCardAbility& row, const HeroData& hero, const Hero::Attribute& attribute) {
  row.SetData(attribute.Logo, attribute.Name(),
              fmt::format("{}{}", ToRoundedString(hero.GetAttributeValue(attribute)), attribute.Appendix()));
  if (attribute.IsUpgradeable()) {
    // The plus is part of the format and one decimal is always shown, so a growth of 5 reads +5.0,
    // followed by the attribute's appendix.
    row.SetUpgradeData(fmt::format("+{:.1f}{}", attribute.UpgradePerLevel(), attribute.Appendix()));
  }
}

void ShowCooldown(MenuCardAbility& row, const HeroData& hero) {
  row.SetData(_cooldownLogo, LocalizationManager::GetTranslate("Cooldown"),
              fmt::format("{0}s", ToRoundedString(hero.GetCooldown())));
  // The minus is written out here, so the reduction is expected as a positive amount: 0.5 seconds
  // less per level reads -0.5s.
  row.SetUpgradeData(fmt::format("-{:.1f}s", hero.Hero.CooldownReducePerLevel()));
}

}  // namespace

void PopupManager::ShowMenuHeroWindow(std::shared_ptr<HeroData> hero, bool showInUse) {
  auto& window = WindowIn<MenuHeroWindow>(Slot::hero);
  window.SetData(std::move(hero), showInUse);
  ShowWindow(window);
}

MenuHeroWindow::MenuHeroWindow() {
  hero = &tilePlace_->Add<MenuHero>(At::Center(kTileSize).Named("tile"), kTileSize);
  // The window's header already shows the name.
  hero->ShowName = false;
  strip_->Add<LocalizedText>(At::Fill(), "Hero_Health_Key", Theme::kLabel.Left());
  // All the hearts a hero can have are made once, and SetData merely switches them on or off. Its
  // loop runs to the same kMaxHealth, so the index stays within the list.
  while (healthbar.size() < Hero::kMaxHealth) {
    healthbar.push_back(&strip_->Add<Image>(At::Size(kHeartSize, kHeartSize).Named("heart"), "icons/heart"));
  }

  auto& spell = Body().Add<Image>(At::Size(kFill, kSpellHeight), "ui/well").Add<Row>(At::Fill({18, 12}), 18);
  abilityLogo = &spell.Add<Image>(At::Size(kSpellLogoSize, kSpellLogoSize));
  auto& about = spell.Add<Column>(At::Fill());
  abilityName = &about.Add<Label>(At::Size(kFill, kAuto).Named("spell"), "", Theme::kValue.Left());
  abilityDescription = &about.Add<Label>(At::Fill(), "", Theme::kBody.Left());

  AddAbilities();
  AddButtons();
}

void MenuHeroWindow::SetData(std::shared_ptr<HeroData> data, bool showInUse) {
  SoundsManager::PlayHeroMenuAppearSound();
  _heroData = std::move(data);
  const Hero& info = _heroData->Hero;
  hero->SetData(_heroData);
  ShowHeader(info.Name(), info.CardRarity(), info.RarityText(), info.Description());
  // With a health of 3 the hearts 0, 1 and 2 are lit and the rest are hidden. This also clears
  // hearts left on by a healthier hero shown earlier.
  for (int i = 0; i < Hero::kMaxHealth; ++i) healthbar[i]->SetActive(i < info.Health());
  abilityLogo->SetPicture(info.AbilityLogo());
  abilityName->SetText(info.AbilityName());
  abilityDescription->SetText(info.AbilityDescription());
  ShowAbilities();
  ShowButtons(*_heroData, showInUse);
}

// The cooldown follows the first attribute, where there is one.
void MenuHeroWindow::ShowAbilities() {
  const auto& attributes = _heroData->Hero.Attributes;
  // One row more than there are attributes, for the cooldown. The rows have to exist before they
  // are indexed below.
  SetAbilityCount(attributes.size() + 1);
  // Row 1 belongs to the cooldown, unless there are no attributes and row 0 is the only one.
  ShowCooldown(*abilities[attributes.empty() ? 0 : 1], *_heroData);
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    // The attributes after the first move down by one to leave row 1 free. Three attributes land
    // in rows 0, 2 and 3.
    ShowAttribute(*abilities[i == 0 ? 0 : i + 1], *_heroData, attributes[i]);
  }
}

void MenuHeroWindow::Upgrade() {
  // When the check fails, the hero stays as it is and the window stays open.
  if (!CheckUpgrade(*_heroData)) return;
  CardUpgradeManager::Instance->UpgradeHero(*_heroData);
  Hide();
}

void MenuHeroWindow::InUse() {
  if (!IsOpened()) return;
  CardsMenu::Instance->OpenInUsePanel(_heroData);
  Click();
}
