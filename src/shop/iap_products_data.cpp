/*
 * Lists the ids of the store's products, looks up the price text reported for one, and checks the
 * loaded record. AllIds is the single list the other two methods rely on, so a new product has to
 * be added there as well as in the record, or its price lookup fails and Validate finds one price
 * too many.
 */
#include "shop/iap_products_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

std::vector<std::string> IAPProductsData::AllIds() const {
  return {SmallCrystalsId,
          CrystalsBagId,
          CrystalsChestId,
          Crystals4Id,
          Crystals5Id,
          Crystals6Id,
          StarterPackPromoId,
          ThreeDayPromoId,
          VipPassId,
          ProgressPackPromoId,
          RevengePackPromoId,
          DoubleCrystalPromoId,
          DonateOfferPromoId,
          StartPackOfferId,
          RoyalPackOfferId,
          CrystalManiaOfferId,
          LegendaryPackOfferId,
          PathToSuccessOfferId,
          New4LegendaryCardsOfferId,
          New3LegendaryCardsOfferId,
          New2LegendaryCardsOfferId,
          New1LegendaryCardOfferId,
          SeasonPassId,
          SeasonPass10LevelsId,
          VipCoopId,
          VipSoloId,
          NoAdsId,
          NoAdsOfferId,
          MoreQuestsId,
          X2GoldId,
          X4CraftId,
          SkillPointsId,
          AdditionalDailyRewardsId};
}

const std::string& IAPProductsData::GetNonLocalPrice(const std::string& productId) const {
  const std::vector<std::string> ids = AllIds();
  const auto price = NonLocalPrices.find(productId);
  // A price alone is not enough: an id outside the list is refused even when the map holds a price
  // for it.
  if (std::ranges::find(ids, productId) == ids.end() || price == NonLocalPrices.end()) {
    throw std::invalid_argument("Can't get non-local price for item: " + productId);
  }
  return price->second;
}

void IAPProductsData::Validate() const {
  const std::vector<std::string> ids = AllIds();
  std::set<std::string> distinct;
  for (const std::string& id : ids) {
    Require(!id.empty(), "every product needs an id");
    Require(distinct.insert(id).second, fmt::format("the id {} is given to two products", id));
    Require(NonLocalPrices.contains(id), fmt::format("{} needs a price", id));
  }
  // The loop has shown that the ids are distinct and priced, so equal sizes rule out extra prices:
  // 34 prices for 33 ids fail here.
  Require(NonLocalPrices.size() == ids.size(), "a price is given for a product that is not sold");
}
