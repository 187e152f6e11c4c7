#pragma once

#include "core/single.h"
#include "engine/ui/image.h"

class CurrencyAnimation;
class ProfileStrip;
class Column;
class Row;

// The bar above the main menu's pages: the player's profile, coins and crystals, and the way to the settings.
class TopMenu final : public Image, public Single<TopMenu> {
 public:
  TopMenu();

  // At once, without counting.
  void UpdateUI();

  // Each opens the shop at that section.
  static void PlusCoinsClick();
  static void PlusCrystalsClick();
  static void PlusRunesClick();

 private:
  void OnStart() override;

  Row& row_;

 public:
  ProfileStrip& profile;

 private:
  Column& counters_;

 public:
  CurrencyAnimation& _coins;
  CurrencyAnimation& _crystals;
};
