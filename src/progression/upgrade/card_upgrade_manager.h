#pragma once

#include <optional>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"

class CardData;
class HeroData;
struct UpgradeSheet;

// Levels a card or a hero up on the upgrade screen. The level is bought at once; the screen shows the record as it was
// and catches up in the course of its show.
class CardUpgradeManager final : public Component, public Single<CardUpgradeManager> {
 public:
  // Each opens the screen, and buys one level of the player's record of that kind if the copies and coins are there.
  void UpgradeCard(const CardData& card);
  void UpgradeHero(const HeroData& hero);

  // The screen's two buttons.
  void UpgradeClick();
  void OkClick();

  // The record before its upgrade, and after it if there was one.
  Signal<const UpgradeSheet&> OnShown;
  Signal<const UpgradeSheet&> OnUpgraded;

 private:
  template <class Record>
  void Upgrade(Record& record);

  // The one on screen. Only its kind is kept, since a cloud load replaces the records.
  std::optional<CardType> card_;
  std::optional<HeroType> hero_;
};
