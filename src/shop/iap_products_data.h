#pragma once

#include <string>

// The store's id of each product.
// TODO(unbuilt): the other products, and loading them from the assets
struct IAPProductsData {
  std::string ThreeDayPromoId = "three_day_promo";
  std::string DonateOfferPromoId = "donate_offer_promo";
  std::string NoAdsOfferId = "no_ads_offer";
  std::string _additionalDailyRewardsId = "additional_daily_rewards";
};
