#pragma once

#include <optional>

#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "progression/chests/chest_content.h"

// Levels a card or a hero up on the upgrade screen. The level is bought at once; the screen shows the record as it was
// and catches up in the course of its show.
class CardUpgradeManager final : public Component, public Single<CardUpgradeManager> {
 public:
  // Each opens the screen, and buys one level if the copies and the coins are there.
  void UpgradeCard(const CardData& card);
  void UpgradeHero(const HeroData& hero);

  // The screen's two buttons.
  void UpgradeClick();
  void OkClick();

  // The card or hero before its upgrade, and after it if there was one.
  Signal<const ChestContent&> OnShown;
  Signal<> OnUpgraded;

 private:
  void Upgrade(ChestContent subject);

  std::optional<ChestContent> subject_;
};
