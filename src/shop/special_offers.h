#pragma once

#include <optional>

#include "core/date_time.h"
#include "core/single.h"

struct OffersSaveData;

// The special offers of the shop as the saves and the store's grants see them: the day's draw, which slot was bought,
// and the page that shows them (`OffersMenu`), which registers itself here. The page is built when the shop first comes
// into view; until then the record waits in its local file, where a cloud load and a grant leave their changes.
class SpecialOffers : public Single<SpecialOffers> {
 public:
  // Without a record it reads its local file.
  virtual void Load(const OffersSaveData* data) = 0;
  // The record of a cloud snapshot, or none to read the local file.
  static void LoadFromCloud(const OffersSaveData* data);
  static OffersSaveData GetSaveSnapshot();
  // What the cloud snapshot carries: the page's state, or before the page is built its local file, if any.
  static std::optional<OffersSaveData> CloudSnapshot();
  static void Save(bool saveToCloud);

  // The grant of an offer marks the slot that sold it.
  static void RandomOfferGranted();
  // The grant of the starter pack: it is bought, and the second slot opens.
  static void StarterPackGranted();

  static inline DateTime LastUpdateDate;  // Local, at midnight.
  static inline int CurrentPackId = -1;
  static inline int CurrentPack2Id = -1;  // -1 while the starter pack is not bought.
  static inline bool RandomOfferBought = false;
  static inline bool RandomOffer2Bought = false;
  static inline bool Pack2Generated = false;
  // The purchase under way is of the second slot.
  static inline bool BuyingAdditionalPack = false;

 protected:
  SpecialOffers() = default;
  ~SpecialOffers() = default;

  virtual void RandomOfferPurchased() = 0;
  virtual void StarterPackPurchased() = 0;
};
