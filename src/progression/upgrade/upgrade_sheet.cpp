/*
 * Turns the record of a card or a hero into an UpgradeSheet, a snapshot of ready texts and numbers
 * that does not follow later changes of the record. Both overloads of Of start from SheetOf for
 * the shared part, then set their own pointer and fill the stats.
 */
#include "progression/upgrade/upgrade_sheet.h"

#include <algorithm>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/utils/number_extensions.h"
#include "shell/localization_manager.h"

namespace {

using NumberExtensions::ToRoundedString;

constexpr const char* kCooldownLogo = "icons/hourglass";
constexpr const char* kHeroAttributeLogo = "icons/burst";

// Leaves card, hero and stats at their defaults; the caller sets one pointer and adds the stats.
UpgradeSheet SheetOf(const CollectibleData& record, std::string name, CardRarity rarity) {
  return {.name = std::move(name),
          .rarity = rarity,
          .publicLevel = record.PublicLevel(),
          .points = record.Points,
          .pointsToUpgrade = record.PointsToUpgrade(),
          .cost = record.GetLevelUpCost(),
          .isMaxLevel = record.IsMaxLevel(),
          .canUpgrade = record.CanUpgradeAndHaveMoney()};
}

UpgradeSheet::Stat StatOf(const CardData& card, const Card::Attribute& attribute) {
  UpgradeSheet::Stat stat{
      attribute.Logo, attribute.Name(),
      fmt::format("{}{}", ToRoundedString(card.GetAttributeValue(attribute)), attribute.Appendix())};
  if (attribute.IsGlobalUpgradable()) {
    const float growth = attribute.GlobalUpgradePerLevel;
    // A negative growth brings its own minus, so only a number above zero gets a sign here.
    stat.growth = fmt::format("{}{}{}", growth > 0 ? "+" : "", ToRoundedString(growth), attribute.Appendix());
  }
  return stat;
}

}  // namespace

UpgradeSheet UpgradeSheet::Of(const CardData& card) {
  UpgradeSheet sheet = SheetOf(card, card.CardInfo.Name(), card.CardInfo.Rarity());
  sheet.card = &card.CardInfo;

  // The numbers that grow, if there are enough of them to fill the screen.
  const auto& attributes = card.CardInfo.Attributes;
  // With two or more growing attributes the fixed ones are skipped. With fewer, the first two of
  // the list are taken as they come: fixed, growing, fixed shows the first fixed one and the
  // growing one.
  const bool onlyGrowing = std::ranges::count_if(attributes, &Card::Attribute::IsGlobalUpgradable) > 1;
  for (const Card::Attribute& attribute : attributes) {
    if (sheet.stats.size() == kStatCount) break;
    if (!onlyGrowing || attribute.IsGlobalUpgradable()) sheet.stats.push_back(StatOf(card, attribute));
  }
  return sheet;
}

UpgradeSheet UpgradeSheet::Of(const HeroData& hero) {
  UpgradeSheet sheet = SheetOf(hero, hero.Hero.Name(), hero.Hero.CardRarity());
  sheet.hero = &hero.Hero;

  // A hero without attributes shows the cooldown alone.
  if (!hero.Hero.Attributes.empty()) {
    const Hero::Attribute& first = hero.Hero.Attributes.front();
    sheet.stats.push_back({kHeroAttributeLogo, first.Name(),
                           fmt::format("{}{}", ToRoundedString(hero.GetAttributeValue(first)), first.Appendix()),
                           fmt::format("+{:.1f}{}", first.UpgradePerLevel(), first.Appendix())});
  }
  // The minus is part of the format, so the reduction is expected as a positive number: 0.5 reads
  // "-0.5s".
  sheet.stats.push_back({kCooldownLogo, LocalizationManager::GetTranslate("Cooldown"),
                         fmt::format("{}s", ToRoundedString(hero.GetCooldown())),
                         fmt::format("-{:.1f}s", hero.Hero.CooldownReducePerLevel())});
  return sheet;
}
