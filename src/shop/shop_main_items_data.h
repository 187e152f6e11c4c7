/*
 * Holds the shop's pack sizes as plain numbers, and its one piece of logic, `Validate`, rejects
 * figures that are zero, negative or not strictly rising.
 */
#pragma once

#include "core/record.h"

// The crystals in each of the shop's six packs and the coins in its three, smallest first
// (assets/data/shop_main_items.json).
struct ShopMainItemsData {
  int SmallCrystalsAmount = 0;
  int CrystalsBagAmount = 0;
  int CrystalsChestAmount = 0;
  int Crystals4Amount = 0;
  int Crystals5Amount = 0;
  int Crystals6Amount = 0;
  int SmallCoinsAmount = 0;
  int MiddleCoinsAmount = 0;
  int BigCoinsAmount = 0;

  // Each chain starts above zero and compares neighbours strictly, so equal packs fail too:
  // crystals of 80, 500 and 500 are refused at the third pack. Crystals and coins are checked
  // apart and never against each other.
  void Validate() const {
    Require(0 < SmallCrystalsAmount && SmallCrystalsAmount < CrystalsBagAmount &&
                CrystalsBagAmount < CrystalsChestAmount && CrystalsChestAmount < Crystals4Amount &&
                Crystals4Amount < Crystals5Amount && Crystals5Amount < Crystals6Amount,
            "each pack holds more crystals than the one before it");
    Require(0 < SmallCoinsAmount && SmallCoinsAmount < MiddleCoinsAmount && MiddleCoinsAmount < BigCoinsAmount,
            "each coin pack holds more coins than the one before it");
  }

  RECORD(ShopMainItemsData, SmallCrystalsAmount, CrystalsBagAmount, CrystalsChestAmount, Crystals4Amount,
         Crystals5Amount, Crystals6Amount, SmallCoinsAmount, MiddleCoinsAmount, BigCoinsAmount)
};
