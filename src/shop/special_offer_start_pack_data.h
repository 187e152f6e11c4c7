#pragma once

struct OfferBoughtData;

// The starter pack among the shop's special offers, which can be bought once.
class SpecialOfferStartPackData {
 public:
  // Without a record it reads its local file.
  static void LoadData(const OfferBoughtData* saved);
  static OfferBoughtData GetSaveSnapshot();
};
