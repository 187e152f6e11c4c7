/*
 * Takes real-money purchases from a button press to a saved reward. Buy methods hand a product id
 * to the platform store, which answers later through signals; ProcessPurchase then matches the id
 * against the Kinds table, runs the reward method, saves the player and lets the purchase go once
 * that is written. Members such as _savedPosition and _isOffer carry the context from the press to
 * the reward, so a Buy method must set them before BuyProduct. Purchases left pending are asked
 * for again when the menu first shows and when an awaited season appears.
 */
#include "shop/purchases_manager.h"

#include "core/json.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "platform/platform.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "services/analytics_controller.h"
#include "services/backend_controller.h"
#include "services/network_controller.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/sounds_manager.h"
#include "shop/promotion_packs_data.h"
#include "shop/special_offers.h"

namespace {

const ResetEachRun reset(PurchasesManager::CachedPrices);

constexpr float kInitializeRetrySeconds = 5;

}  // namespace

// One product kind: its id, its reward, and whether the donate offer follows it at once.
struct PurchasesManager::Kind {
  std::string IAPProductsData::*id;
  Reward reward;
  bool isDonateOfferInstant;
};

// In the order in which a purchase is matched to its kind.
const std::vector<PurchasesManager::Kind>& PurchasesManager::Kinds() {
  using P = PurchasesManager;
  using D = IAPProductsData;
  // A product needs a row here as well as an id in AllIds: Grant ignores an id without a row, and
  // ProcessPurchase would then confirm the purchase without a reward. Validate demands distinct
  // ids, under which one row at most can match.
  static const std::vector<Kind> kinds{
      {&D::SmallCrystalsId, &P::OnSmallCrystalsBought, true},
      {&D::CrystalsBagId, &P::OnCrystalsBagBought, true},
      {&D::CrystalsChestId, &P::OnCrystalsChestBought, true},
      {&D::Crystals4Id, &P::OnCrystals4Bought, true},
      {&D::Crystals5Id, &P::OnCrystals5Bought, true},
      {&D::Crystals6Id, &P::OnCrystals6Bought, true},
      {&D::AdditionalDailyRewardsId, &P::OnDailyRewardsBonusBought, true},
      {&D::VipPassId, &P::OnPathToGloryBought, true},
      {&D::VipCoopId, &P::OnVipCoopBought, true},
      {&D::VipSoloId, &P::OnVipSoloBought, false},
      {&D::DoubleCrystalPromoId, &P::OnDoubleCrystalsBought, true},
      {&D::ThreeDayPromoId, &P::OnDoubleLegendaryBought, false},
      {&D::RevengePackPromoId, &P::OnNeedForRevengeBought, false},
      {&D::ProgressPackPromoId, &P::OnProgressPackBought, false},
      {&D::StarterPackPromoId, &P::OnStartPackBought, false},
      {&D::DonateOfferPromoId, &P::OnDonateOfferBought, false},
      {&D::StartPackOfferId, &P::OnStartOfferBought, false},
      {&D::RoyalPackOfferId, &P::OnRoyalPackOfferBought, false},
      {&D::CrystalManiaOfferId, &P::OnCrystalmaniaOfferBought, true},
      {&D::LegendaryPackOfferId, &P::OnLegendaryPackOfferBought, false},
      {&D::New4LegendaryCardsOfferId, &P::OnNew4LegendaryCardsOfferBought, false},
      {&D::New3LegendaryCardsOfferId, &P::OnNew3LegendaryCardsOfferBought, false},
      {&D::New2LegendaryCardsOfferId, &P::OnNew2LegendaryCardsOfferBought, false},
      {&D::New1LegendaryCardOfferId, &P::OnNew1LegendaryCardOfferBought, false},
      {&D::PathToSuccessOfferId, &P::OnPathToSuccessOfferBought, false},
      {&D::NoAdsId, &P::OnNoAdsBought, true},
      {&D::NoAdsOfferId, &P::OnNoAdsBought, true},
      {&D::MoreQuestsId, &P::OnMoreQuestsBought, true},
      {&D::X2GoldId, &P::OnX2GoldBought, true},
      {&D::X4CraftId, &P::OnX4CraftBought, true},
      {&D::SkillPointsId, &P::OnSkillPointsBought, true},
      {&D::SeasonPassId, &P::OnSeasonPassBought, true},
      {&D::SeasonPass10LevelsId, &P::OnSeasonPassAnd10LevelsBought, true},
  };
  return kinds;
}

PurchasesManager::PurchasesManager()
    : IAPData(LoadAsset<IAPProductsData>("iap_products")),
      MainItemsData(LoadAsset<ShopMainItemsData>("shop_main_items")) {}

void PurchasesManager::OnStart() {
  // The signals are connected before the store is started, so that a purchase it hands over from
  // then on finds its handler.
  Store& store = Platform::Instance->store;
  store.OnPurchased.Connect(*this, &PurchasesManager::ProcessPurchase);
  store.OnPurchaseFailed.Connect(*this, &PurchasesManager::OnPurchaseFailed);
  ScreenManager::Instance->OnTransitionCompleted.Connect(*this,
                                                         [this](PanelGroup*, PanelGroup* to) { OnScreenShown(to); });
  Start(InitializeRepeater());
  InitPurchasing();
}

// What was paid for in an earlier run is granted once the player's state is final, after any cloud load.
void PurchasesManager::OnScreenShown(PanelGroup* to) {
  // Works once per manager: later returns to the menu ask for nothing, and other screens do not
  // use up the one chance.
  if (hasMenuOpened_ || to != &ScreenManager::Instance->GroupOf(ScreenManager::Screen::menu)) return;
  hasMenuOpened_ = true;
  Platform::Instance->store.RedeliverPendingPurchases();
}

void PurchasesManager::OnUpdate() {
  if (!waitsForSeason_ || !SeasonPass::Controller::CurrentSeason) return;
  // Cleared before the call: a purchase delivered inside it that fails again sets the flag anew,
  // and clearing afterwards would lose that.
  waitsForSeason_ = false;
  Platform::Instance->store.RedeliverPendingPurchases();
}

Routine PurchasesManager::InitializeRepeater() {
  while (true) {
    // Waits first, since OnStart makes the first attempt itself. A store that became ready during
    // the wait ends the routine for good.
    co_await Seconds(kInitializeRetrySeconds);
    if (isStoreReady_) co_return;
    InitPurchasing();
  }
}

void PurchasesManager::InitPurchasing() {
  Log::Info("[IAP]: InitPurchasing");
  Platform::Instance->store.Initialize(IAPData.AllIds(), {*this, &PurchasesManager::OnInitialized});
}

void PurchasesManager::OnInitialized(const Result<>& result) {
  if (!result) return OnInitializeFailed(result.Error());
  Log::Info("[IAP]: OnInitialized");
  // Set before the signal, so that listeners asking GetItemPrice at once already get past its
  // check.
  isStoreReady_ = true;
  OnStoreInit.Raise();
}

std::string PurchasesManager::GetItemPrice(std::string_view productId) {
  const std::string id(productId);
  // The cache is static and asked first, so a price known once is still served with no manager or
  // before the store is ready. Otherwise the answer is empty text until the store knows the
  // product.
  if (const auto cached = CachedPrices.find(id); cached != CachedPrices.end()) return cached->second;
  if (!Instance || !Instance->isStoreReady_) return "";
  const Store::Product* product = Platform::Instance->store.FindProduct(id);
  if (!product) return "";
  // An empty price is not cached, so the next call asks the store again.
  if (!product->localizedPriceString.empty()) CachedPrices[id] = product->localizedPriceString;
  return product->localizedPriceString;
}

bool PurchasesManager::IsDonateOfferInstant(const std::string& productId) {
  if (!Instance) return false;
  for (const Kind& kind : Kinds()) {
    if (kind.isDonateOfferInstant && Instance->IAPData.*kind.id == productId) return true;
  }
  return false;
}

void PurchasesManager::BuyProduct(const std::string& productId) {
  Log::Info("[IAP]: BuyProduct. Controller: {}", isStoreReady_ ? "True" : "False");
  if (!isStoreReady_) return;
  if (!NetworkController::IsConnected()) return PopupManager::Instance->ShowNoInternetWindow();
  BackendController::IAPAttempt(productId);
  // This only starts the purchase. The reward comes through ProcessPurchase when the store raises
  // OnPurchased, so the state it reads must be set before.
  Platform::Instance->store.InitiatePurchase(productId);
  Log::Info("[IAP]: BuyProduct Initiated. Id: {}", productId);
}

// The store stays not ready; the retry routine tries again.
void PurchasesManager::OnInitializeFailed(const std::string& reason) {
  Log::Error("[IAP]: OnInitializeFailed: {}", reason);
}

void PurchasesManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  // Rewards are granted only after the store reports a purchase, so there is none to take back
  // here.
  Log::Error("[IAP]: OnPurchaseFailed: {}. Id: {}", reason, productId);
}

// The purchase is let go only once its reward is granted and the disk holds it; a failure leaves it with the store,
// which delivers it again at the next start. The saved reward carries the transaction, so that a stop between the save
// and the store's letting go never grants it twice.
void PurchasesManager::ProcessPurchase(const Store::Purchase& purchase) {
  const std::string& id = purchase.product.id;
  // Granted and saved by a run that stopped before it could let the purchase go.
  if (PlayerData::HasGrantedPurchase(purchase.transactionId)) {
    Log::Info("[IAP]: ProcessPurchase. Id: {}. Transaction: {} was granted before", id, purchase.transactionId);
    // Goes through the writer as well, as the grant may be known in memory while its save is still
    // waiting to reach the disk.
    return LetGoOnceWritten(purchase.transactionId);
  }
  std::string price;
  try {
    // Looked up first because it throws for an unknown product, before a reward has been given.
    // The text is needed again below for the analytics report.
    price = IAPData.GetNonLocalPrice(id);
    Grant(id);
  } catch (const std::exception& error) {
    Log::Error("[IAP]: ProcessPurchase: {}. The purchase stays pending", error.what());
    // The flag is kept if already set, so a failure of another product does not cancel the wait
    // for a season.
    waitsForSeason_ = waitsForSeason_ || id == IAPData.SeasonPassId || id == IAPData.SeasonPass10LevelsId;
    return;
  }
  PlayerData::RememberGrantedPurchase(purchase.transactionId);
  BackendController::SendPurchaseData(id);
  AnalyticsController::OnPurchaseCompleted(purchase.product.isoCurrencyCode, purchase.product.localizedPrice, 1, id,
                                           price);
  PlayerData::OnPurchaseDone();
  if (ScreenManager::Instance) ScreenManager::Instance->ShowDonateOffer(IsDonateOfferInstant(id));
  SoundsManager::FixAfterAdWatched();
  PlayerData::Save();
  LetGoOnceWritten(purchase.transactionId);
  Log::Info("[IAP]: ProcessPurchase. Id: {}. Transaction: {}", id, purchase.transactionId);
}

// A store that was told too early would never deliver again what a failed save lost.
void PurchasesManager::LetGoOnceWritten(const std::string& transactionId) {
  // The id is copied into the callback because the write may end after this call has returned and
  // the caller's string is gone. The platform is checked again for the same reason: it may have
  // been taken down by then.
  LocalSaveManager::OnceWritten([transactionId] {
    if (Platform::Instance) Platform::Instance->store.ConfirmPendingPurchase(transactionId);
  });
}

void PurchasesManager::Grant(const std::string& productId) {
  for (const Kind& kind : Kinds()) {
    // The return ends the search, so one purchase runs one reward method: the id in
    // SmallCrystalsId stops at the first row and runs OnSmallCrystalsBought.
    if (IAPData.*kind.id == productId) return (this->*kind.reward)();
  }
}

void PurchasesManager::BuySmallCrystals(Vec2 position) {
  // Stored before the store is asked, as the reward reads it when the purchase is delivered: the
  // crystals fly in from this button. The Buy methods below that name a position do the same.
  SavePosition(position);
  BuyProduct(IAPData.SmallCrystalsId);
}

void PurchasesManager::BuyCrystalsBag(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.CrystalsBagId);
}

void PurchasesManager::BuyCrystalsChest(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.CrystalsChestId);
}

void PurchasesManager::BuyCrystals4(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.Crystals4Id);
}

void PurchasesManager::BuyCrystals5(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.Crystals5Id);
}

void PurchasesManager::BuyCrystals6(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.Crystals6Id);
}

// The window that sells it may stay open after the purchase: it cannot be paid for twice.
void PurchasesManager::BuyStartPack(Vec2 position) {
  // Set by OnStartPackBought and restored from the save, so the pack stays closed in later runs.
  if (PromotionPacksData::IsStartPackBought) return;
  SavePosition(position);
  BuyProduct(IAPData.StarterPackPromoId);
}

void PurchasesManager::BuyDoubleLegendary() { BuyProduct(IAPData.ThreeDayPromoId); }

void PurchasesManager::BuyPathToGlory() {
  if (PlayerData::VIPPass->IsActive) return;
  BuyProduct(IAPData.VipPassId);
}

void PurchasesManager::BuyProgressPack(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.ProgressPackPromoId);
}

void PurchasesManager::BuyNeedForRevenge(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.RevengePackPromoId);
}

void PurchasesManager::BuyDoubleCrystals(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.DoubleCrystalPromoId);
}

void PurchasesManager::BuyDonateOffer(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.DonateOfferPromoId);
}

void PurchasesManager::BuyOfferStartPack(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.StartPackOfferId);
}

void PurchasesManager::BuyOfferRoyalPack(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.RoyalPackOfferId);
}

void PurchasesManager::BuyOfferCrystalMania(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.CrystalManiaOfferId);
}

void PurchasesManager::BuyOfferLegendaryPack(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.LegendaryPackOfferId);
}

void PurchasesManager::BuyOfferPathToSuccess(Vec2 position) {
  SavePosition(position);
  BuyProduct(IAPData.PathToSuccessOfferId);
}

void PurchasesManager::BuyOfferNew4LegendaryCards(Vec2 position, bool isOffer) {
  SavePosition(position);
  // The reward method reads this to decide whether an offer slot is marked as bought. It must be
  // set on each call, since the member keeps the value of the sale before.
  _isOffer = isOffer;
  BuyProduct(IAPData.New4LegendaryCardsOfferId);
}

void PurchasesManager::BuyOfferNew3LegendaryCards(Vec2 position, bool isOffer, bool fromTheFight) {
  SavePosition(position);
  _isOffer = isOffer;
  // Read back by the reward: with isOffer false and this true, the purchase is also counted in
  // PlayerPurchases.
  _fromTheFight = fromTheFight;
  BuyProduct(IAPData.New3LegendaryCardsOfferId);
}

void PurchasesManager::BuyOfferNew2LegendaryCards(Vec2 position, bool isOffer) {
  SavePosition(position);
  _isOffer = isOffer;
  BuyProduct(IAPData.New2LegendaryCardsOfferId);
}

void PurchasesManager::BuyOfferNew1LegendaryCard(Vec2 position, bool isOffer) {
  SavePosition(position);
  _isOffer = isOffer;
  BuyProduct(IAPData.New1LegendaryCardOfferId);
}

void PurchasesManager::BuyOfferLegendaryChest(Vec2) {
  // This offer has no store product: the chests are opened here directly and the slot is marked as
  // bought, without ProcessPurchase.
  OpenChestManager::Instance->OpenChest(ChestsManager::LegendaryChest(), IAPData.SOLegendaryChest.ChestsAmount);
  SpecialOffers::RandomOfferGranted();
}

void PurchasesManager::BuySeasonPass() {
  if (PlayerData::SeasonPass->SeasonPassActive) return;
  BuyProduct(IAPData.SeasonPassId);
}

void PurchasesManager::BuySeasonPassAnd10Levels() {
  // Both season products stop at an active pass, so the ten levels cannot be bought on top of it.
  if (PlayerData::SeasonPass->SeasonPassActive) return;
  BuyProduct(IAPData.SeasonPass10LevelsId);
}

void PurchasesManager::BuyVIPCoop() { BuyProduct(IAPData.VipCoopId); }

void PurchasesManager::BuyVIPSolo() { BuyProduct(IAPData.VipSoloId); }

void PurchasesManager::BuyNoAds(bool fromRotation) {
  // Both ids grant the same reward. The rotation lists NoAdsOfferId, so a sale from there goes
  // under that id.
  BuyProduct(fromRotation ? IAPData.NoAdsOfferId : IAPData.NoAdsId);
}

void PurchasesManager::BuyMoreQuests() { BuyProduct(IAPData.MoreQuestsId); }

void PurchasesManager::BuyX2Gold() { BuyProduct(IAPData.X2GoldId); }

void PurchasesManager::BuyX4Craft() { BuyProduct(IAPData.X4CraftId); }

void PurchasesManager::BuySkillPoints(Vec2 origin) {
  SavePosition(origin);
  BuyProduct(IAPData.SkillPointsId);
}

void PurchasesManager::BuyDailyRewardsOffer() {
  // Both daily rewards methods sell one product, so the flag alone tells the reward whether to
  // mark an offer slot.
  _buyingDailyRewardsOffer = true;
  BuyProduct(IAPData.AdditionalDailyRewardsId);
}

void PurchasesManager::BuyDailyRewardsBonus() {
  _buyingDailyRewardsOffer = false;
  BuyProduct(IAPData.AdditionalDailyRewardsId);
}
