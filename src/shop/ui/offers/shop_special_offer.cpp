/*
 * Builds the special offer cards and turns a click on one into a purchase. The shared base lays
 * out the widgets, calls the virtual SetData when a card is enabled and the virtual Purchase when
 * its button is clicked. A dollar price is written first from game data, then replaced by the
 * store's text, either at once or when OnStoreInit fires. The drawn offers note their slot in the
 * static SpecialOffers::BuyingAdditionalPack before they call the seller. Cards that preview
 * legendaries also hold a roll, which goes to the pack's data before that call. No card marks
 * itself bought: that comes from outside through SetPurchased.
 */
#include "shop/ui/offers/shop_special_offer.h"

#include <fmt/format.h>

#include <cmath>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/localized_text.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_manager.h"
#include "shop/special_offer_data.h"
#include "shop/special_offers.h"
#include "shop/ui/promotions/new_legendary_cards_promo_window.h"

namespace {

constexpr float kItemSize = 72;
constexpr float kPreviewSize = 112;

// Dereferences the singleton, so the manager must exist before a product id is read or a purchase
// starts.
PurchasesManager& Seller() { return *PurchasesManager::Instance; }
const IAPProductsData& Ids() { return Seller().IAPData; }
// An amount of 3 becomes "x3".
std::string Times(int amount) { return fmt::format("x{0}", amount); }

// An icon and a translated text on a dark capsule.
void AddCapsule(Image& capsule, Picture icon, std::string_view key) {
  auto& row = capsule.Add<Row>(At::Fill({18, 6, 22, 8}), 8);
  row.Add<Image>(At::Size(40, 40), icon);
  row.Add<LocalizedText>(At::Size(), key, Theme::kHeading.Sized(28));
}

}  // namespace

// The members are initialized in the order of the header, not of this list. The price label is a
// child of purchaseBtn, so purchaseBtn must stay declared before price.
ShopSpecialOffer::ShopSpecialOffer(std::string kindName, Picture art)
    : Image("offers/card"),
      items(Add<Image>(At::Top(kAuto, kPreviewSize + 64).Offset(0, 96), "offers/well")
                .Add<Row>(At::Fill({20, 8, 20, 8}), 20)),
      purchaseBtn(
          Add<CustomUIButton>(At::Bottom(320, Theme::kButtonHeight).Offset(0, -30).Named("buy"), Theme::kBuyButton)),
      purchasedPanel(Add<Image>(At::Bottom(320, Theme::kButtonHeight).Offset(0, -30).Named("bought"), "ui/pill",
                                Theme::kInk.WithAlpha(0.75f))),
      packName(Add<LocalizedText>(At::Top(kFill, 60).Margin({40, 26, 150, 0}).Named("name"), "", Theme::kTitle)),
      price(purchaseBtn.Add<Label>(At::Fill({16, 8, 16, 18}).Named("price"), "", Theme::kAction)) {
  name = std::move(kindName);
  blocksPointer = true;
  // Packs that preview their cards pass an empty picture and get neither the glow nor the corner
  // art.
  if (art) {
    auto& glow = Add<Image>(At::TopRight(190, 190).Offset(20, -24), "offers/glow");
    glow.paint.additive = true;
    Add<Image>(At::TopRight(128, 128).Offset(-14, 6), art);
  }
  AddCapsule(purchasedPanel, "icons/check", "Offer_Bought_Key");
  // The lambda makes the virtual call at click time, when the derived card is fully built, so the
  // card's own Purchase runs.
  purchaseBtn.OnClick.Connect(*this, [this] { Purchase(); });
  purchasedPanel.SetActive(false);
}

// The bought panel and the buy button share one place at the bottom of the card, so exactly one of
// them is active. IsBought is also what makes each Purchase return early.
void ShopSpecialOffer::SetPurchased(bool isPurchased) {
  IsBought = isPurchased;
  purchasedPanel.SetActive(isPurchased);
  purchaseBtn.SetActive(!isPurchased);
  purchaseBtn.SetInteractable(!isPurchased);
}

// An empty answer leaves the text alone, so the fallback price stays until the store has one.
// ProductId is virtual, which lets this one method serve the different packs.
void ShopSpecialOffer::SetPriceFromStore() {
  const std::string fromStore = PurchasesManager::GetItemPrice(ProductId());
  if (!fromStore.empty()) price.SetText(fromStore);
}

// Writes only the fallback: a price of 5 gives "5 $". Callers run SetPriceFromStore after it,
// since the reverse order would overwrite the store's price.
void ShopSpecialOffer::ShowNameAndPrice(const SpecialOfferData& data) {
  packName.Localize(data.Name);
  price.SetText(fmt::format("{0} $", data.Price));
}

// Returns the amount label still empty; the derived card keeps the reference and fills it in
// SetData. Items line up in the order of the calls, which for the derived cards is the order in
// which their label members are declared. The picture is 72 + 24 = 96 units a side.
Label& ShopSpecialOffer::AddItem(Picture picture) {
  auto& item = items.Add<Column>(At::Size(kAuto, kFill), 4);
  item.Add<Image>(At::Size(kItemSize + 24, kItemSize + 24), picture);
  return item.Add<Label>(At::Size(kAuto, 44), "", Theme::kValue.Sized(32));
}

const std::string& ShopSpecialOffer::PriceText() const { return price.Text(); }

Vec2 ShopSpecialOffer::Position() const { return CanvasRect().Center(); }

// Fills the card first, with whatever price is known now, then listens for a store that becomes
// ready while the card is visible.
void ShopSpecialOffer::OnEnable() {
  SetData();
  PurchasesManager::OnStoreInit.Connect(*this, &ShopSpecialOffer::SetPriceFromStore);
}

// A hidden card needs no price updates, because the next OnEnable asks the store again.
void ShopSpecialOffer::OnDisable() { PurchasesManager::OnStoreInit.Disconnect(*this); }

// The base is built before the members, so AddItem can already use the items row here. The extra
// capsule is attached to the card itself, outside that row.
StarterPackOffer::StarterPackOffer(SpecialOfferStartPackData& data)
    : ShopSpecialOffer("starter_pack", "chests/legendary"),
      data(data),
      coinsAmount(AddItem("icons/coin")),
      chestsAmount(AddItem("chests/legendary")) {
  AddCapsule(Add<Image>(At::TopLeft(kAuto, 52).Offset(-10, -18).Named("once"), "ui/pill", Color::Hex(0xee2f52)),
             "icons/star", "Offer_Once_Key");
}

std::string StarterPackOffer::ProductId() const { return Ids().StartPackOfferId; }

void StarterPackOffer::SetData() {
  ShowNameAndPrice(data);
  coinsAmount.SetText(CurrencyExtensions::ToGroupedFormat(data.CoinsAmount));
  chestsAmount.SetText(Times(data.ChestsAmount));
  SetPriceFromStore();
}

// Unlike the drawn offers, this pack leaves BuyingAdditionalPack as it is.
void StarterPackOffer::Purchase() {
  if (IsBought) return;
  Seller().BuyOfferStartPack(Position());
}

// Item order on the card is chests, crystals, coins, following the member declarations. Reordering
// those members in the header would reorder the card.
RoyalPackOffer::RoyalPackOffer(SpecialOfferRoyalPackData& data)
    : ShopSpecialOffer("royal_pack", "icons/crown"),
      data(data),
      chestsAmount(AddItem("chests/legendary")),
      crystalsAmount(AddItem("icons/crystal")),
      coinsAmount(AddItem("icons/coin")) {}

std::string RoyalPackOffer::ProductId() const { return Ids().RoyalPackOfferId; }

void RoyalPackOffer::SetData() {
  ShowNameAndPrice(data);
  chestsAmount.SetText(Times(data.ChestsAmount));
  coinsAmount.SetText(CurrencyExtensions::ToGroupedFormat(data.CoinsAmount));
  crystalsAmount.SetText(CurrencyExtensions::ToGroupedFormat(data.CrystalsAmount));
  SetPriceFromStore();
}

void RoyalPackOffer::Purchase() {
  if (IsBought) return;
  // The flag is static and shared by the offers, so it is written on each purchase, with false for
  // the main slot too; otherwise the value from an earlier purchase would remain. It has to be set
  // before the seller is called.
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  Seller().BuyOfferRoyalPack(Position());
}

CrystalManiaOffer::CrystalManiaOffer(SpecialOfferCrystalmaniaData& data)
    : ShopSpecialOffer("crystal_mania", "icons/crystal"),
      data(data),
      crystals1Amount(AddItem("icons/crystal")),
      crystals2Amount(AddItem("icons/crystal")) {}

std::string CrystalManiaOffer::ProductId() const { return Ids().CrystalManiaOfferId; }

// The two bags are separate amounts with the same icon, and are shown side by side rather than
// summed.
void CrystalManiaOffer::SetData() {
  ShowNameAndPrice(data);
  crystals1Amount.SetText(CurrencyExtensions::ToGroupedFormat(data.CrystalsIn1BagAmount));
  crystals2Amount.SetText(CurrencyExtensions::ToGroupedFormat(data.CrystalsIn2BagAmount));
  SetPriceFromStore();
}

void CrystalManiaOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  Seller().BuyOfferCrystalMania(Position());
}

LegendaryPackOffer::LegendaryPackOffer(SpecialOfferLegendaryPackData& data)
    : ShopSpecialOffer("legendary_pack", "icons/star"),
      data(data),
      coinsAmount(AddItem("icons/coin")),
      card1Points(AddItem("icons/cards")),
      card2Points(AddItem("icons/cards")) {}

std::string LegendaryPackOffer::ProductId() const { return Ids().LegendaryPackOfferId; }

// Coins are an amount with digit grouping, while card points are multiples such as "x20".
void LegendaryPackOffer::SetData() {
  ShowNameAndPrice(data);
  coinsAmount.SetText(CurrencyExtensions::ToGroupedFormat(data.CoinsAmount));
  card1Points.SetText(Times(data.Card1PointsAmount));
  card2Points.SetText(Times(data.Card2PointsAmount));
  SetPriceFromStore();
}

void LegendaryPackOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  Seller().BuyOfferLegendaryPack(Position());
}

PathToSuccessOffer::PathToSuccessOffer(SpecialOfferPathToSuccessData& data)
    : ShopSpecialOffer("path_to_success", "icons/trophy"),
      data(data),
      coinsAmount(AddItem("icons/coin")),
      cardPoints(AddItem("icons/cards")) {}

std::string PathToSuccessOffer::ProductId() const { return Ids().PathToSuccessOfferId; }

void PathToSuccessOffer::SetData() {
  ShowNameAndPrice(data);
  coinsAmount.SetText(CurrencyExtensions::ToGroupedFormat(data.CoinsAmount));
  cardPoints.SetText(Times(data.CardPointsAmount));
  SetPriceFromStore();
}

void PathToSuccessOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  Seller().BuyOfferPathToSuccess(Position());
}

LegendaryChestOffer::LegendaryChestOffer(SpecialOfferLegendaryChestData& data)
    : ShopSpecialOffer("legendary_chest", "chests/legendary"), data(data), chestsAmount(AddItem("chests/legendary")) {
  // Marks the price on the button as crystals; the label itself holds only the number.
  purchaseBtn.Add<Image>(At::Left(48, 48).Offset(16, -4), "icons/crystal");
}

// Drops any fraction: a price of 250.9 costs 250. The shown price, its colour and the amount spent
// all come from here, so they cannot disagree.
int LegendaryChestOffer::Cost() const { return static_cast<int>(std::trunc(data.Price)); }

// Sets the name and price by hand because ShowNameAndPrice would add a dollar sign to an amount of
// crystals.
void LegendaryChestOffer::SetData() {
  packName.Localize(data.Name);
  price.SetText(CurrencyExtensions::ToGroupedFormat(Cost()));
  chestsAmount.SetText(Times(data.ChestsAmount));
}

// Compared again on every update, so the colour follows the balance while the card is open. A
// balance equal to the cost counts as enough, as it does in Purchase.
void LegendaryChestOffer::OnUpdate() {
  price.color = PlayerData::Crystals >= Cost() ? Color::White() : Theme::kTooDear;
}

void LegendaryChestOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  const int cost = Cost();
  // With a cost of 500, a balance of 499 opens the window and spends nothing, while 500 goes
  // through and leaves 0. The check must come before the spending.
  if (PlayerData::Crystals < cost) return PopupManager::Instance->ShowNotEnoughCrystalsWindow();
  PlayerData::SpendCrystals(cost);
  Seller().BuyOfferLegendaryChest(Position());
}

// The name and text are fixed keys, not pack data, so they are set once here and SetData refreshes
// only the price.
DailyRewardsOffer::DailyRewardsOffer() : ShopSpecialOffer("daily_rewards", "icons/gift") {
  packName.Localize("Offer_DailyRewards_Key");
  items.Add<LocalizedText>(At::Size(kFill, kFill), "Offer_DailyRewards_Text_Key", Theme::kMessage);
}

std::string DailyRewardsOffer::ProductId() const { return Ids().AdditionalDailyRewardsId; }

void DailyRewardsOffer::SetData() {
  // The same price in dollars as the daily rewards' promotion window shows.
  price.SetText(fmt::format("{0} $", PlayerData::PromotionPacks->AdditionalDailyRewardsPrice));
  SetPriceFromStore();
}

void DailyRewardsOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  Seller().BuyDailyRewardsOffer();
}

// Builds at least one card slot, even for a CardsCount of 0. The three vectors grow together, so
// one index finds the picture, crystal badge and burst badge of the same slot; UpdateVisual relies
// on that.
NewLegendaryCardsOffer::NewLegendaryCardsOffer(std::string kindName, NewLegendaryCardsData& data, bool isOffer)
    : ShopSpecialOffer(std::move(kindName), {}), _isOffer(isOffer), cardsData(data) {
  for (int i = 0; i < std::max(data.CardsCount, 1); ++i) {
    auto& card =
        items.Add<Image>(At::Size(kPreviewSize, kPreviewSize).Named(fmt::format("card_{}", i)), "ui/back_legendary");
    card.Add<Image>(At::Fill(), "ui/frame_legendary");
    cards.push_back(&card.Add<Image>(At::Fill(10)));
    cardsDiamonds.push_back(&card.Add<Image>(At::BottomRight(36, 36), "icons/crystal"));
    cardsNewLogos.push_back(&card.Add<Image>(At::TopLeft(40, 40).Offset(-6, -6), "icons/burst"));
  }
}

// Without the service the previous content is kept, and callers stop before they change the card.
bool NewLegendaryCardsOffer::Roll() {
  if (!OpenChestManager::Instance) return false;
  packContent = cardsData.RollNewCards();
  return true;
}

// Must run before the seller is called, so that the pack's data holds the cards the player was
// shown and not another roll.
void NewLegendaryCardsOffer::HandOver() { cardsData.SetNewCardsPool(packContent); }

// Redraws from packContent without rolling, so it can be repeated without changing the cards. With
// no content it leaves the card, including its name, untouched.
void NewLegendaryCardsOffer::UpdateVisual() {
  if (packContent.empty()) return;
  packName.Localize(cardsData.Name);
  // Stops at the shorter list: 3 entries on a card with 2 slots fill 2.
  for (std::size_t i = 0; i < packContent.size() && i < cards.size(); ++i) {
    const ChestContent& entry = packContent[i];
    if (entry.IsCard()) cards[i]->SetPicture(entry.Card()->CardInfo.Sprite());
    if (entry.IsHero()) cards[i]->SetPicture(entry.Hero()->Hero.Sprite());
    // An unlocked card gets the crystal badge; a card or hero not yet unlocked gets the burst. An
    // unlocked hero gets neither.
    cardsDiamonds[i]->SetActive(entry.IsCard() && entry.IsUnlocked());
    cardsNewLogos[i]->SetActive((entry.IsCard() || entry.IsHero()) && !entry.IsUnlocked());
  }
}

// The data of the one-card pack is passed on as that of the two-card pack, which lets both kinds
// share one constructor, layout and SetData.
New1LegendaryCardOffer::New1LegendaryCardOffer(SpecialOfferNew1LegendaryCardData& data, bool isOffer)
    : New1LegendaryCardOffer("new_1_legendary", data, isOffer) {}

// The amount label goes into the column that was created for the logo, found through the logo's
// parent. So _chestLogo must stay declared before _chestsAmount. The logo has no picture until
// SetData knows which chest the pack gives.
New1LegendaryCardOffer::New1LegendaryCardOffer(std::string kindName, SpecialOfferNew2LegendaryCardsData& data,
                                               bool isOffer)
    : NewLegendaryCardsOffer(std::move(kindName), data, isOffer),
      data(data),
      _chestLogo(items.Add<Column>(At::Size(kAuto, kFill), 4).Add<Image>(At::Size(kItemSize, kItemSize))),
      _chestsAmount(static_cast<Widget*>(_chestLogo.Parent())->Add<Label>(At::Size(kAuto, 40), "", Theme::kValue)) {}

std::string New1LegendaryCardOffer::ProductId() const { return Ids().New1LegendaryCardOfferId; }

// Each showing draws new cards. If the roll fails, everything on the card stays as it was. The
// name is set in UpdateVisual, not here.
void New1LegendaryCardOffer::SetData() {
  if (!Roll()) return;
  _chestLogo.SetPicture(ChestsManager::ChestOf(data.Chest).Logo());
  _chestsAmount.SetText(Times(data.ChestsAmount));
  price.SetText(fmt::format("{0} $", data.Price));
  UpdateVisual();
  SetPriceFromStore();
}

void New1LegendaryCardOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  HandOver();
  // _isOffer tells the seller whether this card stands in an offer slot or in a promotion window.
  Seller().BuyOfferNew1LegendaryCard(Position(), _isOffer);
}

// Inherits the chest column and SetData; only the product id and the seller's method differ. The
// number of card slots comes from the data.
New2LegendaryCardsOffer::New2LegendaryCardsOffer(SpecialOfferNew2LegendaryCardsData& data, bool isOffer)
    : New1LegendaryCardOffer("new_2_legendary", data, isOffer) {}

std::string New2LegendaryCardsOffer::ProductId() const { return Ids().New2LegendaryCardsOfferId; }

void New2LegendaryCardsOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  HandOver();
  Seller().BuyOfferNew2LegendaryCards(Position(), _isOffer);
}

// The pointer is only stored here and read at purchase time, so the flag may change after
// construction but must outlive the card.
New3LegendaryCardsOffer::New3LegendaryCardsOffer(SpecialOfferNew3LegendaryCardsData& data, bool isOffer,
                                                 bool* fromTheFight)
    : NewLegendaryCardsOffer("new_3_legendary", data, isOffer),
      data(data),
      _fromTheFight(fromTheFight),
      _crystalsAmount(AddItem("icons/crystal")) {}

std::string New3LegendaryCardsOffer::ProductId() const { return Ids().New3LegendaryCardsOfferId; }

void New3LegendaryCardsOffer::SetData() {
  // The grant drops the roll that it gave, and then the next showing rolls anew; a cancelled purchase keeps it.
  if (handedOver_ && !data.HasContent()) packContent.clear();
  // Cleared on every showing, so one purchase is checked against the data only once.
  handedOver_ = false;
  // The fight page blocks the rolls while it opens the promotion window of this pack.
  if (NewLegendaryCardsPromoWindow::RegenerationBlocked && !packContent.empty()) return UpdateVisual();
  // Reached when rolls are allowed, or when they are blocked but there is nothing to keep, so a
  // first showing still gets cards.
  if (!Roll()) return;
  _crystalsAmount.SetText(CurrencyExtensions::ToGroupedFormat(data.CrystalsAmount));
  price.SetText(fmt::format("{0} $", data.Price));
  UpdateVisual();
  SetPriceFromStore();
}

void New3LegendaryCardsOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  // Content may be missing if no showing has rolled yet, so one more roll is tried before the
  // handover. Existing content is never rerolled here, since the player has already seen it.
  if (packContent.empty()) Roll();
  HandOver();
  // Lets the next SetData tell a finished grant from a cancelled purchase: if the data no longer
  // has content, the roll was used up.
  handedOver_ = true;
  // A null pointer, the default outside a promotion window, counts as false.
  Seller().BuyOfferNew3LegendaryCards(Position(), _isOffer, _fromTheFight && *_fromTheFight);
}

// The same object is kept twice: the base sees it as general card data for rolling, and this class
// keeps its own type to read the price.
New4LegendaryCardsOffer::New4LegendaryCardsOffer(SpecialOfferNew4LegendaryCardsData& data, bool isOffer)
    : NewLegendaryCardsOffer("new_4_legendary", data, isOffer), data(data) {}

std::string New4LegendaryCardsOffer::ProductId() const { return Ids().New4LegendaryCardsOfferId; }

// The pack holds nothing but its previewed cards, so there is no amount to fill in. The roll comes
// first because UpdateVisual draws its result.
void New4LegendaryCardsOffer::SetData() {
  if (!Roll()) return;
  price.SetText(fmt::format("{0} $", data.Price));
  UpdateVisual();
  SetPriceFromStore();
}

void New4LegendaryCardsOffer::Purchase() {
  if (IsBought) return;
  SpecialOffers::BuyingAdditionalPack = IsAdditional;
  HandOver();
  Seller().BuyOfferNew4LegendaryCards(Position(), _isOffer);
}
