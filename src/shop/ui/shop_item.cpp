/*
 * Builds and updates the tiles of the shop page: picture, caption, price, amount and bought mark.
 * The constructor lays out the widgets from the layout data, and OnStart fills in what depends on
 * player data and the store. The first content line decides which product, pack amount or chest a
 * tile stands for. Ordinary tiles take their bought state from player data through the virtual
 * UpdatePurchasedState, while daily deals and the free chest are told theirs and keep it in
 * IsPurchased. Subclasses with a countdown must create it before they call the base OnStart.
 */
#include "shop/ui/shop_item.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chests_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_content.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shell/widgets/rewards/rarity_look.h"
#include "shell/widgets/rewards/reward_tile.h"
#include "shell/widgets/ribbon.h"
#include "shop/ads_manager.h"
#include "shop/purchases_manager.h"
#include "shop/ui/shop_menu.h"

namespace {

using CurrencyExtensions::ToGroupedFormat;

using ItemType = ShopItemData::ItemType;
using ResourceType = ShopItemData::ResourceType;

constexpr float kPictureSize = 120;
constexpr float kButtonHeight = 76;
constexpr float kButtonMargin = 10;
// The pack amount sits between the picture and the buy button, touching neither.
constexpr float kAmountHeight = 40;
constexpr float kAmountTop = ShopItem::kHeight - kButtonMargin - kButtonHeight - kAmountHeight;
constexpr float kDeadlineHeight = 40;
constexpr float kLabelSize = 22;
// An item's name takes up to two lines at the body text's size, between the ribbon's lower edge and the picture;
// the ribbon ends above the name's first line.
constexpr TextStyle kCaptionStyle = Theme::kSmall.Sized(kLabelSize).Wrapped().Top();
constexpr float kCaptionTop = 16;
constexpr float kCaptionHeight = 56;
constexpr float kPictureTop = kCaptionTop + kCaptionHeight + 2;
// A deal of card copies: its name on one line, its rarity below it, a smaller card, and the number of copies below
// that, each on a line of its own.
constexpr float kCardNameHeight = 28;
constexpr float kRarityTop = kCaptionTop + kCardNameHeight;
constexpr float kRarityHeight = 28;
constexpr float kDealCardSize = 116;
// Comes to 16 + 28 + 28 + 2 = 74. A card of 116 then ends at 190, just above the line of copies at
// 192.
constexpr float kDealCardTop = kRarityTop + kRarityHeight + 2;

Place CaptionPlace(float height) {
  return At::Top(kFill, height).Offset(0, kCaptionTop).Margin({8, 0, 8, 0}).Named("caption");
}

// A running countdown takes the place of the buy button, which a bought item hides.
Place DeadlinePlace() {
  // Centres the countdown on the button's band: 10 + (76 - 40) / 2 = 28 from the bottom edge.
  const float below = kButtonMargin + (kButtonHeight - kDeadlineHeight) / 2;
  return At::Bottom(kAuto, kDeadlineHeight).Margin({0, 0, 0, below}).Named("deadline");
}
constexpr Color kTakenShade = Color::Hex(0x1f1650);
// The rich-text colour of the highlighted words in the double-gold caption.
constexpr std::string_view kCaptionHighlight = "<color=#FFC301>";

// The store product whose price an item shows, or none.
const std::string* ProductOf(ItemType type) {
  // The returned pointers lead into the purchases manager's own data, so they must not be kept
  // beyond its lifetime.
  const IAPProductsData& ids = PurchasesManager::Instance->IAPData;
  switch (type) {
    case ItemType::Small_Crystals: return &ids.SmallCrystalsId;
    case ItemType::Crystals_Bag: return &ids.CrystalsBagId;
    case ItemType::Crystals_Chest: return &ids.CrystalsChestId;
    case ItemType::Crystals_4: return &ids.Crystals4Id;
    case ItemType::Crystals_5: return &ids.Crystals5Id;
    case ItemType::Crystals_6: return &ids.Crystals6Id;
    case ItemType::Vip_Coop: return &ids.VipCoopId;
    case ItemType::Path_To_Glory: return &ids.VipPassId;
    case ItemType::Vip_Solo: return &ids.VipSoloId;
    case ItemType::No_Ads: return &ids.NoAdsId;
    case ItemType::More_Quests: return &ids.MoreQuestsId;
    case ItemType::X2_Gold: return &ids.X2GoldId;
    case ItemType::Season_Pass: return &ids.SeasonPassId;
    default: return nullptr;
  }
}

// The amount of a pack, from the shop's pack table; none for other items.
std::optional<int> PackAmountOf(ItemType type) {
  // An empty result means "not a pack" and hides the amount line; an amount of 0 in the table
  // would still be shown.
  const ShopMainItemsData& packs = ShopMenu::MainItemsData();
  switch (type) {
    case ItemType::Small_Crystals: return packs.SmallCrystalsAmount;
    case ItemType::Crystals_Bag: return packs.CrystalsBagAmount;
    case ItemType::Crystals_Chest: return packs.CrystalsChestAmount;
    case ItemType::Crystals_4: return packs.Crystals4Amount;
    case ItemType::Crystals_5: return packs.Crystals5Amount;
    case ItemType::Crystals_6: return packs.Crystals6Amount;
    case ItemType::Small_Coins: return packs.SmallCoinsAmount;
    case ItemType::Middle_Coins: return packs.MiddleCoinsAmount;
    case ItemType::Big_Coins: return packs.BigCoinsAmount;
    default: return std::nullopt;
  }
}

// Null means that the content is not a chest, which OpenChestPanel takes as nothing to open.
const Chest* ChestOf(ResourceType type) {
  switch (type) {
    case ResourceType::CHEST_COMMON: return &ChestsManager::UsualChest();
    case ResourceType::CHEST_RARE: return &ChestsManager::RareChest();
    case ResourceType::CHEST_EPIC: return &ChestsManager::EpicChest();
    case ResourceType::CHEST_LEGENDARY: return &ChestsManager::LegendaryChest();
    case ResourceType::FREE_CHEST: return &ChestsManager::FreeShopChest();
    default: return nullptr;
  }
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched word
  // is not replaced again. `from` must not be empty: an empty string is found at every position
  // and the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::int64_t WholeSecondsUntil(DateTime end, DateTime now) {
  // The cast drops the fraction and the added second makes up for it: 59.3 seconds left gives 60.
  // The countdown therefore does not run out before the end itself, and the state read at that
  // moment is already the new one. Both times must come from the same clock.
  return static_cast<std::int64_t>((end - now).TotalSeconds()) + 1;
}

}  // namespace

// The child widgets are created in the order in which the header declares the members, not in the
// order of this list. That order also decides what lies over what, which is why two of them are
// moved by hand below.
ShopItem::ShopItem(const ShopLayoutData::Item& setup, bool promo)
    : buyBtn(Add<TextButton>(
          At::Bottom(kFill, kButtonHeight).Margin({kButtonMargin, 0, kButtonMargin, kButtonMargin}).Named("buy"),
          Theme::kBuyButton, "", 30)),
      purchasedPanel(Add(At::Fill().Named("bought"))),
      amountText(Add<Label>(At::Top(kFill, kAmountHeight).Offset(0, kAmountTop).Named("pack_amount"), "",
                            Theme::kValue.Sized(32))),
      caption(Add<LocalizedText>(CaptionPlace(kCaptionHeight), setup.CaptionKey, kCaptionStyle)),
      picture(Add<RewardTile>(At::Top(kPictureSize, kPictureSize).Offset(0, kPictureTop).Named("picture"), kPictureSize,
                              RewardTile::Plate::No)),
      content(setup.Content),
      _price(setup.Price),
      isConsumable(setup.IsConsumable),
      isPromo(promo),
      offlinePrice(setup.OfflinePrice),
      promoCardRarity(Add<LocalizedText>(At::Top(kFill, kRarityHeight).Offset(0, kRarityTop).Named("rarity"), "",
                                         Theme::kSmall.Sized(kLabelSize))) {
  SetMinSize({kWidth, kHeight});
  auto& back = Add<Image>(At::Fill(), "ui/tile");
  // Added after the other widgets, the background would cover them; index 0 puts it beneath.
  back.SetSiblingIndex(0);
  picture.ShowItem(setup.Image, 0);
  promoCardRarity.SetActive(false);
  if (!setup.RibbonKey.empty()) {
    // Sticks out over the top right corner: it starts 26 above the tile and is 40 high, so it ends
    // at 14, above the caption's top at 16.
    auto& ribbon = Add<Image>(At::TopRight(156, 40).Offset(10, -26), "ui/pill", Color::Hex(0xee2f52));
    ribbon.Add<LocalizedText>(At::Fill({10, 2, 10, 4}).Named("ribbon"), setup.RibbonKey,
                              Theme::kSmall.Sized(kLabelSize));
  }
  // While this pointer is set the button shows a price; ShowAsFree clears it to stop UpdateCost
  // for good.
  costTxt = &buyBtn.content.caption;
  dealCopies_ =
      &Add<Label>(At::Top(kFill, kAmountHeight).Offset(0, kAmountTop).Named("copies"), "", Theme::kValue.Sized(30));
  dealCopies_->SetActive(false);
  purchasedPanel.Add<Image>(At::Fill(), "ui/rounded", kTakenShade.WithAlpha(0.62f));
  purchasedPanel.Add<Image>(At::Center(96, 96), "icons/check");
  purchasedPanel.SetActive(false);
  // The panel takes the pointer, so a bought tile does not react through its shade.
  purchasedPanel.blocksPointer = true;
  // The taken mark lies over everything the tile shows.
  purchasedPanel.SetSiblingIndex(static_cast<int>(Children().size()) - 1);
}

// UpdatePurchasedState is virtual, so this runs the subclass's version. UpdateCost runs now with
// the fallback price and once more when the store is ready with its own.
void ShopItem::OnStart() {
  UpdateCost();
  UpdatePurchasedState();
  UpdateItemAmount();
  PurchasesManager::OnStoreInit.Connect(*this, &ShopItem::UpdateCost);
}

void ShopItem::UpdateCost() {
  // A free tile stays subscribed to the store; without this check the store's start would put a
  // price back on its button.
  if (!costTxt) return;
  std::string text = ToGroupedFormat(_price.Amount);
  const bool isRealMoney = _price.Currency == ChestPriceData::CurrencyType::REAL_MONEY;
  // For real money the fallback is the offline price, or the plain amount if that is 0: an offline
  // price of 4.99 shows as "4.99$". A price from the store replaces either, but an empty answer
  // leaves the fallback.
  if (isRealMoney) text = (offlinePrice != 0 ? fmt::format("{}", offlinePrice) : text) + "$";
  if (const std::string* product = ProductOf(First().ExactItemType())) {
    if (std::string storePrice = PurchasesManager::GetItemPrice(*product); !storePrice.empty()) text = storePrice;
  }
  buyBtn.content.caption.SetActive(isRealMoney);
  // The button has two ways to show a price, a plain caption or an icon with a number. Each branch
  // switches the other one off, so that both never appear together.
  if (isRealMoney) {
    buyBtn.content.caption.SetPlainText(text);
    buyBtn.content.SetPrice({}, "");
  } else {
    buyBtn.content.SetPrice(RewardTile::IconOf(_price.Currency), text, PlayerData::CanPayThePrice(_price));
  }
}

void ShopItem::UpdateItemAmount() {
  const std::optional<int> amount = PackAmountOf(First().ExactItemType());
  if (!amount) return amountText.SetActive(false);
  amountText.SetActive(true);
  amountText.SetText(ToGroupedFormat(*amount));
  // The amount is also written into the content line, so whoever reads Content() gets the number
  // shown here, not the one from the layout.
  content.front().amount = *amount;
}

// Hides the button altogether, which leaves room for a countdown. Daily deals go through ShowPromo
// instead, where the button stays visible but disabled.
void ShopItem::ShowBought(bool isBought) {
  purchasedPanel.SetActive(isBought);
  buyBtn.SetActive(!isBought);
  buyBtn.SetInteractable(!isBought);
}

void ShopItem::UpdatePurchasedState() {
  // A consumable can be bought again and again, so it has no bought state.
  if (IsConsumable()) return;
  switch (First().Type()) {
    case ResourceType::PATH_TO_GLORY:
      // Until the player data is there the tile stays as it is; the other cases do the same.
      if (PlayerData::VIPPass) ShowBought(PlayerData::VIPPass->IsActive);
      break;
    case ResourceType::VIP_COOP:
      if (PlayerData::Timings) ShowBought(PlayerData::Timings->HasVIPBonus);
      break;
    case ResourceType::VIP_SOLO:
      if (PlayerData::Timings) ShowBought(PlayerData::Timings->HasVIPSoloBonus);
      break;
    default: break;
  }
}

void ShopItem::ShowPromo(bool isPurchased) {
  IsPurchased = isPurchased;
  purchasedPanel.SetActive(isPurchased);
  buyBtn.SetInteractable(!isPurchased);
  UpdateCost();
}

// Turns the tile into a card deal. At most one of specificCard and specificHero is set, so the
// other is cleared here, and the first content line changes type to match.
void ShopItem::SetPromoData(std::shared_ptr<CardData> card, int points, ChestPriceData price, bool isPurchased) {
  // Taken before the move, which leaves `card` null. The reference stays good because the move
  // hands over the pointer, not the card, and specificCard keeps the card alive.
  const Card& info = card->CardInfo;
  specificCard = std::move(card);
  specificHero = nullptr;
  specificPoints = points;
  content.front().SetType(ResourceType::SPECIFIC_CARD);
  _price = price;
  caption.Localize(info.NameKey());
  promoCardRarity.SetActive(true);
  promoCardRarity.Localize(info.RarityKey());
  promoCardRarity.SetStyle(Theme::kSmall.Sized(kLabelSize).Colored(RarityLook::Of(info.Rarity()).light));
  picture.Show(info, 0);
  ShowCardDeal(points);
  ShowPromo(isPurchased);
}

void ShopItem::SetPromoData(std::shared_ptr<HeroData> hero, int points, ChestPriceData price, bool isPurchased) {
  const Hero& info = hero->Hero;
  specificHero = std::move(hero);
  specificCard = nullptr;
  specificPoints = points;
  content.front().SetType(ResourceType::SPECIFIC_HERO);
  _price = price;
  caption.Localize(info.NameKey());
  promoCardRarity.SetActive(true);
  promoCardRarity.Localize(info.RarityKey());
  // The colour table goes by card rarity, so the hero's rarity is converted for it, while the text
  // above uses the hero's own key.
  promoCardRarity.SetStyle(Theme::kSmall.Sized(kLabelSize).Colored(RarityLook::Of(info.CardRarity()).light));
  picture.Show(info, 0);
  ShowCardDeal(points);
  ShowPromo(isPurchased);
}

void ShopItem::ShowCardDeal(std::optional<int> copies) {
  const float shrink = copies ? kDealCardSize / kPictureSize : 1;
  // The picture keeps its box of 120 and is scaled about its centre by 116 / 120, which leaves 2
  // free on each side. Placing the box at 74 - 2 = 72 puts the visible card's top at 74.
  const float top = copies ? kDealCardTop - (kPictureSize - kDealCardSize) / 2 : kPictureTop;
  // Place and scale are set in both cases, so a slot that held a deal gets its normal look back
  // when the next draw leaves it empty.
  picture.SetPlace(At::Top(kPictureSize, kPictureSize).Offset(0, top).Named("picture"));
  caption.SetPlace(CaptionPlace(copies ? kCardNameHeight : kCaptionHeight));
  picture.SetLocalScale(Vec2(shrink));
  dealCopies_->SetActive(copies.has_value());
  if (copies) dealCopies_->SetText(fmt::format("x{0}", *copies));
}

void ShopItem::SetEmptyPromo() {
  specificCard = nullptr;
  specificHero = nullptr;
  specificPoints = 0;
  caption.Localize("Shop_Sold_Out_Key");
  promoCardRarity.SetActive(false);
  picture.ShowUnknown(CardRarity::COMMON, 0);
  ShowCardDeal(std::nullopt);
  // An empty slot is shown as purchased, which covers it with the taken mark and disables its
  // button.
  ShowPromo(true);
}

void ShopItem::ShowAsFree() {
  costTxt = nullptr;
  buyBtn.SetPicture(Theme::kMainButton);
  buyBtn.content.caption.SetActive(true);
  buyBtn.content.caption.Localize("Shop_Free_Key");
  buyBtn.content.SetPrice({}, "");
}

// Does what ShowPromo does, except for the price, since the free chest has none to refresh.
void ShopItem::SetPromoFreeChestData(bool isPurchased) {
  IsPurchased = isPurchased;
  purchasedPanel.SetActive(isPurchased);
  buyBtn.SetInteractable(!isPurchased);
}

void ShopItem::ItemPurchased() {
  // Other tiles learn of a purchase from player data in UpdatePurchasedState.
  if (!isPromo) return;
  IsPurchased = true;
  purchasedPanel.SetActive(true);
  buyBtn.SetInteractable(false);
}

void ShopItem::OpenChestPanel() {
  const Chest* chest = ChestOf(First().Type());
  if (!chest) return;
  const bool isFree = First().Type() == ResourceType::FREE_CHEST;
  Action onOpened;
  if (isPromo)
    onOpened = [self = Handle<ShopItem>(*this)] {
      if (self) self->FreePromoChestOpened();
    };
  PopupManager::Instance->ShowChestWindow(*chest, _price, First().Amount(), std::move(onOpened), isFree, false);
}

void ShopItem::OpenFreeChest() { FreePromoChestOpened(); }

// Both ways of opening end here, directly from OpenFreeChest or through the chest window's
// callback. The tile is marked first, so the menu already finds it purchased when it is told.
void ShopItem::FreePromoChestOpened() {
  IsPurchased = true;
  AdsManager::GetFreeShopChest();
  ShopMenu::Instance->PromoItemPurchased(*this);
}

void SeasonPassShopItem::OnStart() {
  // Must come before the base OnStart, which calls UpdatePurchasedState: without the panel that
  // call would mark the pass as bought but start no countdown.
  _deadline = &Add<TimerPanel>(DeadlinePlace());
  _deadline->OnTimerEnd.Connect(*this, &SeasonPassShopItem::OnTimerEnd);
  ShopItem::OnStart();
}

void SeasonPassShopItem::UpdatePurchasedState() {
  if (First().Type() != ResourceType::SEASON_PASS || !PlayerData::SeasonPass) return;
  const bool isActive = PlayerData::SeasonPass->SeasonPassActive;
  ShowBought(isActive);
  if (!_deadline) return;
  const auto& season = SeasonPass::Controller::CurrentSeason;
  // The countdown needs both an active pass and a season still running. When it ends, OnTimerEnd
  // comes back here and the panel is reset.
  if (isActive && season && !season->Ended()) {
    _deadline->SetTimer(WholeSecondsUntil(season->End(), DateTime::UtcNow()));
  } else {
    _deadline->ResetTimer();
  }
}

void AdditionalShopItem::UpdatePurchasedState() {
  if (IsConsumable() || !PlayerData::Timings) return;
  switch (First().Type()) {
    case ResourceType::MORE_QUESTS:
      if (PlayerData::Quests) ShowBought(PlayerData::Quests->MoreQuests);
      break;
    case ResourceType::NO_ADS: ShowBought(PlayerData::Timings->NoAdsActive); break;
    default: break;
  }
}

void X2GoldShopItem::OnStart() {
  _deadline = &Add<TimerPanel>(DeadlinePlace());
  _deadline->OnTimerEnd.Connect(*this, &X2GoldShopItem::OnTimerEnd);
  ShopItem::OnStart();
  // Has to follow the base OnStart, whose UpdateItemAmount hides amountText because double gold
  // has no pack amount.
  UpdateCaption();
  LocalizationManager::OnLanguageChange.Connect(*this, &X2GoldShopItem::UpdateCaption);
}

void X2GoldShopItem::UpdateCaption() {
  std::string text = LocalizationManager::GetTranslate("X2_Gold_Caption_Key");
  // The translation marks the highlighted words with placeholders, which become rich-text colour
  // tags, so translators can place the highlight without knowing the colour.
  text = Replaced(Replaced(std::move(text), "{COLOR_START}", kCaptionHighlight), "{COLOR_END}", "</color>");
  amountText.SetActive(true);
  amountText.SetStyle(Theme::kHeading.Sized(30));
  amountText.SetText(text);
}

void X2GoldShopItem::UpdatePurchasedState() {
  if (First().Type() != ResourceType::X2_GOLD || !PlayerData::Timings) return;
  const PlayerTiming& timings = *PlayerData::Timings;
  ShowBought(timings.X2GoldActive);
  if (!_deadline) return;
  // The deadline is optional, so active double gold without one shows as bought with no countdown.
  if (timings.X2GoldActive && timings.X2GoldDeadline) {
    _deadline->SetTimer(WholeSecondsUntil(*timings.X2GoldDeadline, DateTime::Now()));
  } else {
    _deadline->ResetTimer();
  }
}

void X2GoldShopItem::BuyClick() { PurchasesManager::Instance->BuyX2Gold(); }

void X2GoldShopItem::OnTimerEnd() {
  // The check comes first so that the tile then reads the state it leaves behind; the other way
  // round it would show the state from before the check.
  PlayerData::Timings->CheckX2GoldState(true);
  UpdatePurchasedState();
}
