#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/math.h"
#include "core/routine.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "platform/store.h"
#include "shop/iap_products_data.h"
#include "shop/shop_main_items_data.h"

class Chest;
class PanelGroup;

// Sells the store's 33 products for real money and grants what each holds. A buy operation starts the store's
// purchase; once the store reports it paid, the product's reward is granted, the player's state saved, and only then
// is the purchase let go, so that a purchase paid for just before the game stopped is granted at the next start.
//
// Where the currencies fly in from, and where a pack of new legendary cards was bought, is one slot: each buy
// operation overwrites the parts that it takes, and the next purchase granted reads what it holds.
class PurchasesManager final : public Component, public Single<PurchasesManager> {
 public:
  using StoreInitHandler = Signal<>;

  PurchasesManager();

  // The store's price text of a product in the player's currency; empty while the store has none.
  static std::string GetItemPrice(std::string_view productId);
  // The products after which the donate offer opens at once, rather than at the next opening of the menu.
  static bool IsDonateOfferInstant(const std::string& productId);
  bool IsStoreReady() const { return isStoreReady_; }

  // One for each product; `position` is a point of the canvas.
  void BuySmallCrystals(Vec2 position);
  void BuyCrystalsBag(Vec2 position);
  void BuyCrystalsChest(Vec2 position);
  void BuyCrystals4(Vec2 position);
  void BuyCrystals5(Vec2 position);
  void BuyCrystals6(Vec2 position);
  // Nothing once it was bought.
  void BuyStartPack(Vec2 position);
  void BuyDoubleLegendary();
  // Nothing while the VIP pass is active.
  void BuyPathToGlory();
  void BuyProgressPack(Vec2 position);
  void BuyNeedForRevenge(Vec2 position);
  void BuyDoubleCrystals(Vec2 position);
  void BuyDonateOffer(Vec2 position);
  void BuyOfferStartPack(Vec2 position);
  void BuyOfferRoyalPack(Vec2 position);
  void BuyOfferCrystalMania(Vec2 position);
  void BuyOfferLegendaryPack(Vec2 position);
  void BuyOfferPathToSuccess(Vec2 position);
  // `isOffer`: bought on the special-offers page, rather than in a promotion window.
  void BuyOfferNew4LegendaryCards(Vec2 position, bool isOffer);
  // `fromTheFight`: in the window that the fight page opened.
  void BuyOfferNew3LegendaryCards(Vec2 position, bool isOffer, bool fromTheFight);
  void BuyOfferNew2LegendaryCards(Vec2 position, bool isOffer);
  void BuyOfferNew1LegendaryCard(Vec2 position, bool isOffer);
  // Paid in crystals by the caller: no store is asked, and the chests open at once.
  void BuyOfferLegendaryChest(Vec2 position);
  // These two do nothing while the season pass is active.
  void BuySeasonPass();
  void BuySeasonPassAnd10Levels();
  void BuyVIPCoop();
  void BuyVIPSolo();
  // The rotation of the fight page sells no-ads as a product of its own.
  void BuyNoAds(bool fromRotation = false);
  void BuyMoreQuests();
  void BuyX2Gold();
  void BuyX4Craft();
  void BuySkillPoints(Vec2 origin);
  // The bonus tracks of the daily rewards, from the special offer or from their own window.
  void BuyDailyRewardsOffer();
  void BuyDailyRewardsBonus();

  // By product id; a text once known is kept for the run.
  static inline std::map<std::string, std::string> CachedPrices;
  // Raised each time the store becomes ready.
  static inline StoreInitHandler OnStoreInit;

  IAPProductsData IAPData;
  ShopMainItemsData MainItemsData;

 private:
  using Reward = void (PurchasesManager::*)();
  struct Kind;
  static const std::vector<Kind>& Kinds();

  void OnStart() override;
  void OnUpdate() override;

  Routine InitializeRepeater();
  void InitPurchasing();
  void OnInitialized(const Result<>& result);
  void OnInitializeFailed(const std::string& reason);
  void OnScreenShown(PanelGroup* to);
  void BuyProduct(const std::string& productId);
  void SavePosition(Vec2 position) { _savedPosition = position; }
  void ProcessPurchase(const Store::Purchase& purchase);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);
  void Grant(const std::string& productId);
  static void LetGoOnceWritten(const std::string& transactionId);

  // The rewards, one a product.
  void OnSmallCrystalsBought();
  void OnCrystalsBagBought();
  void OnCrystalsChestBought();
  void OnCrystals4Bought();
  void OnCrystals5Bought();
  void OnCrystals6Bought();
  void OnStartPackBought();
  void OnDoubleLegendaryBought();
  void OnPathToGloryBought();
  void OnProgressPackBought();
  void OnNeedForRevengeBought();
  void OnDoubleCrystalsBought();
  void OnDonateOfferBought();
  void OnStartOfferBought();
  void OnRoyalPackOfferBought();
  void OnCrystalmaniaOfferBought();
  void OnLegendaryPackOfferBought();
  void OnPathToSuccessOfferBought();
  void OnNew4LegendaryCardsOfferBought();
  void OnNew3LegendaryCardsOfferBought();
  void OnNew2LegendaryCardsOfferBought();
  void OnNew1LegendaryCardOfferBought();
  void OnSeasonPassBought();
  void OnSeasonPassAnd10LevelsBought();
  void OnVipCoopBought();
  void OnVipSoloBought();
  void OnNoAdsBought();
  void OnMoreQuestsBought();
  void OnX2GoldBought();
  void OnX4CraftBought();
  void OnSkillPointsBought();
  void OnDailyRewardsBonusBought();

  void PlusCoins(int amount) const;
  void PlusCrystals(int amount) const;
  void OpenNewLegendaryCards(NewLegendaryCardsData& pack, const Chest* chest, int chestsAmount);

  bool isStoreReady_ = false;
  bool hasMenuOpened_ = false;
  // A season pass waits, paid, for a season to be loaded.
  bool waitsForSeason_ = false;

  Vec2 _savedPosition{};
  bool _isOffer = false;
  bool _fromTheFight = false;
  bool _buyingDailyRewardsOffer = false;
};
