/*
 * Holds the common promotion window and the concrete windows built on it, each selling one
 * product. The base constructor lays out showcase, items, pitch and buy button; a subclass adds
 * its item tiles once and fills in amounts and price on each Show, after calling the base. A press
 * goes through Buy, which checks that the window is still open, to the subclass's Purchase, which
 * asks the shared PurchasesManager. Some windows then hide themselves at once, while the others
 * leave closing to someone else. Amounts and fallback prices mostly come from
 * PlayerData::PromotionPacks, product ids from the manager's IAPData.
 */
#include "shop/ui/promotions/promo_window.h"

#include <fmt/format.h>

#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "modifiers/skills/skills_database.h"
#include "modifiers/skills/skills_settings.h"
#include "progression/chests/chests_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/localization_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/highlights/text_animation_highlight.h"
#include "shell/widgets/highlights/text_particle_highlight.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_manager.h"

namespace {

constexpr float kWindowWidth = 660;
constexpr float kShowcaseHeight = 250;
constexpr float kShowcaseSize = 220;
constexpr float kItemHeight = 150;
constexpr float kBuyButtonHeight = 112;
constexpr float kBuyButtonWidth = 380;
// A season's countdown ends a second after the season, and the special promotion's a little later than it.
constexpr int kSeasonGrace = 1;
constexpr int kSpecialPromoGrace = 5;

const PromotionPacksData& Packs() { return *PlayerData::PromotionPacks; }
const IAPProductsData& Ids() { return PurchasesManager::Instance->IAPData; }
PurchasesManager& Shop() { return *PurchasesManager::Instance; }

using CurrencyExtensions::ToGroupedFormat;

// Drops the fraction, so 59.9 seconds become 59; the grace seconds added by the callers more than
// make up for it.
std::int64_t WholeSeconds(TimeSpan span) { return static_cast<std::int64_t>(span.TotalSeconds()); }

// Replaces in place and goes on searching behind the inserted text, so a replacement that contains
// the search string is not expanded again. The search string must not be empty: it would match at
// every position and the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// The child widgets are created in the order the header declares the members, not in the order of
// this list. Moving a member in the header therefore changes the layout that the sibling indices
// below start from.
PromoWindow::PromoWindow(std::string id, const Look& look)
    : PopupWindow({.captionKey = look.captionKey, .width = kWindowWidth}),
      Id(std::move(id)),
      showcase(Body().Add(At::Size(kFill, kShowcaseHeight).Named("showcase"))),
      pitch(Body().Add<LocalizedText>(At::Size(kFill, kAuto).Named("pitch"), look.pitchKey, Theme::kMessage.Sized(26))),
      purchaseBtn(Body().Add<TextButton>(At::Size(kBuyButtonWidth, kBuyButtonHeight).Named("buy"), Theme::kBuyButton,
                                         "Promo_Buy_Key", 40)),
      items_(Body().Add<Row>(At::Size(kFill, kItemHeight).Named("items"), Theme::kGap, Align::Center)) {
  // The row is created last, after the button; index 1 brings it up directly under the showcase.
  items_.SetSiblingIndex(1);
  auto& rays = showcase.Add<Image>(At::Center(kShowcaseHeight + 160, kShowcaseHeight + 160), "icons/burst",
                                   look.glow.WithAlpha(0.55f));
  // Rays first, picture second: the picture lies over the rays, and whatever a subclass adds to
  // the showcase comes after both.
  rays.SetSiblingIndex(0);
  // A full turn ends where it began, so with linear easing and a restart the loop shows no jump.
  Tween::Rotate(rays, 360, 24).With(Ease::Linear).Looped(-1, Tween::Looping::Restart);
  auto& hero = showcase.Add<Image>(At::Center(kShowcaseSize, kShowcaseSize).Named("hero"), look.showcase);
  Tween::Scale(hero, 1.06f, 0.9f).With(Ease::InOutQuad).Looped(-1);
  hero.SetSiblingIndex(1);
  if (!look.ribbonKey.empty()) {
    auto& ribbon = showcase.Add<Image>(At::TopLeft(220, 56).Offset(-10, 6).Named("ribbon"), Theme::kCloseButton);
    ribbon.Add<LocalizedText>(At::Fill({12, 4}), look.ribbonKey, Theme::kSmall.Sized(22));
    ribbon.SetLocalRotation(-8);
  }
  // A window without a pitch key hides the label instead of leaving an empty one in the column;
  // the season pass does so and brings its own description.
  pitch.SetActive(!look.pitchKey.empty());
  // Connected to Buy and not to Purchase, so the check for an open window stands before every
  // subclass's purchase.
  purchaseBtn.OnClick.Connect(*this, &PromoWindow::Buy);
  // Some windows lock it only as they close: it must not flash grey while the window shrinks away.
  purchaseBtn.greyWhenIdle = false;
  Tween::Scale(purchaseBtn, 1.04f, 0.7f).With(Ease::InOutQuad).Looped(-1);
}

void PromoWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  SoundsManager::PlayPromoWindowAppearance();
}

void PromoWindow::Buy() {
  // Several purchases end in Hide, so this check also swallows a second press while the window is
  // closing.
  if (IsOpened()) Purchase();
}

// An empty string from the store means that it has no price yet. A fallback of 4.99 then reads
// "4.99 $".
std::string PromoWindow::PriceText(const std::string& productId, float fallbackUsd) {
  std::string price = PurchasesManager::GetItemPrice(productId);
  return price.empty() ? fmt::format("{0} $", fallbackUsd) : price;
}

// The label starts empty and is filled by the caller, usually in Show. In a tile 150 high the
// default picture spans 10 to 94 and the label 98 to 142, so a picture larger than 88 would run
// into the value. DoubleCrystalsPromotionWindow relies on the label being a direct child of the
// tile.
Label& PromoWindow::AddItem(Picture picture, float pictureSize, float width) {
  auto& tile = items_.Add<Image>(At::Size(width, kItemHeight), "ui/well");
  tile.Add<Image>(At::Top(pictureSize, pictureSize).Offset(0, 10), picture);
  return tile.Add<Label>(At::Bottom(kFill, 44).Offset(0, -8), "", Theme::kValue.Sized(32));
}

Vec2 PromoWindow::Origin() const { return CanvasRect().Center(); }

// The VIP pass.

VIPPassPromotionWindow::VIPPassPromotionWindow()
    : PromoWindow("vip_pass", {.captionKey = "Promo_Vip_Pass_Key",
                               .showcase = "icons/crown",
                               .glow = Theme::kValueColor,
                               .pitchKey = "Promo_Vip_Pass_Pitch_Key"}) {
  // The pass has no amounts to list, so the empty row is hidden and takes no height in the column.
  Items().SetActive(false);
}

void VIPPassPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // Set on each opening, so a store price that has arrived since the last one takes the place of
  // the fallback. A window that is already open is not refreshed from here.
  purchaseBtn.content.SetPrice({}, PriceText(Ids().VipPassId, Packs().VipPassPrice));
}

void VIPPassPromotionWindow::Purchase() { Shop().BuyPathToGlory(); }

// The starter pack.

StartPackPromotionWindow::StartPackPromotionWindow()
    : PromoWindow("start_pack", {.captionKey = "Promo_Start_Pack_Key",
                                 .showcase = "chests/legendary",
                                 .glow = Theme::kValueColor,
                                 .pitchKey = "Promo_Start_Pack_Pitch_Key",
                                 .ribbonKey = "Promo_Once_Key"}),
      coins(AddItem("icons/coin")) {
  // The chest count is fixed, so its label needs no member. The coins tile comes first because it
  // is added in the initializer list.
  AddItem("chests/legendary").SetText("x1");
}

void StartPackPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // Read on each Show rather than in the constructor, so the tile follows the pack data as it is
  // when the window opens.
  coins.SetText(ToGroupedFormat(Packs().StartPackCoinsAmount));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().StarterPackPromoId, Packs().StartPackPrice));
}

void StartPackPromotionWindow::Purchase() { Shop().BuyStartPack(Origin()); }

// The progress pack.

ProgressPackPromotionWindow::ProgressPackPromotionWindow()
    : PromoWindow("progress_pack", {.captionKey = "Promo_Progress_Pack_Key",
                                    .showcase = "chests/epic",
                                    .glow = Color::Hex(0xe08cff),
                                    .pitchKey = "Promo_Progress_Pack_Pitch_Key"}),
      chestsAmount(AddItem("chests/epic")),
      coinsAmount(AddItem("icons/coin")) {}

// The tiles stand in the order of the label members in the class, chests before coins, because
// each is added as its member is initialized.
void ProgressPackPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  chestsAmount.SetText(fmt::format("X{0}", Packs().ProgressPackChestsAmount));
  coinsAmount.SetText(ToGroupedFormat(Packs().ProgressPackCoinsAmount));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().ProgressPackPromoId, Packs().ProgressPackPrice));
}

void ProgressPackPromotionWindow::Purchase() { Shop().BuyProgressPack(Origin()); }

// The pack for a player who has just lost.

NeedForRevengePromotionWindow::NeedForRevengePromotionWindow()
    : PromoWindow("revenge_pack", {.captionKey = "Promo_Revenge_Key",
                                   .showcase = "icons/swords",
                                   .glow = Color::Hex(0xff8a78),
                                   .pitchKey = "Promo_Revenge_Pitch_Key"}),
      chestsAmount(AddItem("chests/legendary")),
      coinsAmount(AddItem("icons/coin")) {}

// Amounts and fallback price come from the same pack data, so a change there reaches the window at
// its next opening without touching the layout.
void NeedForRevengePromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  chestsAmount.SetText(fmt::format("X{0}", Packs().RevengeChestsAmount));
  coinsAmount.SetText(ToGroupedFormat(Packs().RevengeCoinsAmount));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().RevengePackPromoId, Packs().RevengePrice));
}

void NeedForRevengePromotionWindow::Purchase() { Shop().BuyNeedForRevenge(Origin()); }

// The donate offer.

DonateOfferPromotionWindow::DonateOfferPromotionWindow()
    : PromoWindow("donate_offer", {.captionKey = "Promo_Donate_Key",
                                   .showcase = "chests/mythical",
                                   .glow = Color::Hex(0xff8a9e),
                                   .pitchKey = "Promo_Donate_Pitch_Key"}),
      _legendaryChestsAmount(AddItem("chests/legendary")),
      _epicChestsAmount(AddItem("chests/epic")),
      _coins(AddItem("icons/coin")) {}

// Three tiles of the default width take 528 of the window's 660 before the gaps, so a fourth, at
// 704, would not fit without narrower ones.
void DonateOfferPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  _legendaryChestsAmount.SetText(fmt::format("x{0}", Packs().DonateLegendaryChests));
  _epicChestsAmount.SetText(fmt::format("x{0}", Packs().DonateEpicChests));
  _coins.SetText(ToGroupedFormat(Packs().DonateCoins));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().DonateOfferPromoId, Packs().DonatePrice));
}

void DonateOfferPromotionWindow::Purchase() { Shop().BuyDonateOffer(Origin()); }

// Twice the crystals of a bag.

DoubleCrystalsPromotionWindow::DoubleCrystalsPromotionWindow()
    : PromoWindow("double_crystals", {.captionKey = "Promo_Double_Crystals_Key",
                                      .showcase = "icons/crystal",
                                      .glow = Color::Hex(0x6fd4ff),
                                      .pitchKey = "Promo_Double_Crystals_Pitch_Key"}) {
  // The row keeps the order of adding: tile, plus sign, tile. Both labels go into amountTexts
  // because Show gives them the same number; a bag of 500 reads as 500 + 500.
  amountTexts.push_back(&AddItem("icons/crystal"));
  Items().Add<Label>(At::Size(60, kAuto), "+", Theme::kTitle.Sized(56));
  amountTexts.push_back(&AddItem("icons/crystal"));
  amountTexts.back()->SetStyle(Theme::kValue.Sized(32).Colored(Theme::kGain));
  // The label's parent is the tile that AddItem made, and the cast is unchecked. If AddItem ever
  // nests the label deeper, the "free" tag would land on the wrong widget.
  auto& bonus = static_cast<Widget&>(*amountTexts.back()->Parent());
  // Hung on the tile rather than on the row, so it sits on the corner of the second amount and
  // does not take a place of its own beside the tiles.
  auto& gift = bonus.Add<Image>(At::TopRight(112, 40).Offset(14, -14), Theme::kBuyButton);
  gift.Add<LocalizedText>(At::Fill({8, 2}), "Promo_Free_Key", Theme::kCaption);
  gift.SetLocalRotation(10);
}

void DoubleCrystalsPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  for (Label* amount : amountTexts) amount->SetText(ToGroupedFormat(Packs().DoubleCrystalsAmountInBag));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().DoubleCrystalPromoId, Packs().DoubleCrystalsPrice));
}

void DoubleCrystalsPromotionWindow::Purchase() { Shop().BuyDoubleCrystals(Origin()); }

// The special promotion: twice the legendary chests for a while.

DoubleLegendaryPromotionWindow::DoubleLegendaryPromotionWindow()
    : PromoWindow("double_legendary", {.captionKey = "Promo_Double_Legendary_Key",
                                       .showcase = "chests/legendary",
                                       .glow = Theme::kValueColor,
                                       .pitchKey = "Promo_Double_Legendary_Pitch_Key",
                                       .ribbonKey = "Promo_Limited_Key"}),
      timer(showcase.Add<TimerPanel>(At::TopRight(kAuto, 44).Offset(-4, 8).Named("timer"))) {
  // Two tiles only, so they are wide enough for the chest's whole name at the size of the other labels.
  for (int i = 0; i < 2; ++i) {
    // Two tiles of 240 take 480 of the 660 units, where the default width would give each name
    // only 176.
    Label& name = AddItem("chests/legendary", 84, 240);
    name.SetStyle(Theme::kSmall.Sized(22).Colored(Theme::kValueColor));
    rarityTexts.push_back(&name);
  }
}

void DoubleLegendaryPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // The labels carry the chest's name instead of an amount: two tiles with the same name stand for
  // two chests. The name is asked for again at each opening.
  for (Label* text : rarityTexts) text->SetText(ChestsManager::LegendaryChest().Name());
  purchaseBtn.content.SetPrice({}, PriceText(Ids().ThreeDayPromoId, Packs().DoubleLegendaryPrice));
  // While the rotation is enabled the offer does not run to the fixed date, so the timer is reset
  // and the countdown skipped. Otherwise it gets the time left plus the grace: 3600 seconds left
  // give 3605.
  if (PlayerPurchases::RotationEnabled) return timer.ResetTimer();
  timer.SetTimer(WholeSeconds(PlayerData::Timings->SpecialPromoDisableDate - DateTime::Now()) + kSpecialPromoGrace);
}

void DoubleLegendaryPromotionWindow::Purchase() { Shop().BuyDoubleLegendary(); }

// The bonus tracks of the daily rewards.

DailyRewardsPromoWindow::DailyRewardsPromoWindow()
    : PromoWindow("daily_rewards", {.captionKey = "Promo_Daily_Rewards_Key",
                                    .showcase = "icons/gift",
                                    .glow = Theme::kGain,
                                    .pitchKey = "Daily_Bonus_Offer_Key"}) {
  Items().SetActive(false);
}

void DailyRewardsPromoWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().AdditionalDailyRewardsId, Packs().AdditionalDailyRewardsPrice));
}

// The window closes as soon as the request has been made and does not look at its result here.
void DailyRewardsPromoWindow::Purchase() {
  Shop().BuyDailyRewardsBonus();
  Hide();
}

// More quests a day.

MoreQuestsPromo::MoreQuestsPromo()
    : PromoWindow("more_quests", {.captionKey = "Promo_More_Quests_Key",
                                  .showcase = "icons/scroll",
                                  .glow = Theme::kValueColor,
                                  .pitchKey = "Promo_More_Quests_Pitch_Key"}) {
  // What this product gives is told by the pitch alone, so the row of tiles is hidden.
  Items().SetActive(false);
}

void MoreQuestsPromo::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  purchaseBtn.content.SetPrice({}, PriceText(Ids().MoreQuestsId, Packs().MoreQuestsPrice));
}

void MoreQuestsPromo::Purchase() {
  Shop().BuyMoreQuests();
  Hide();
}

// No more adverts.

NoAdsPromo::NoAdsPromo()
    : PromoWindow("no_ads", {.captionKey = "Promo_No_Ads_Key",
                             .showcase = "icons/video",
                             .glow = Color::Hex(0x6fd4ff),
                             .pitchKey = "Promo_No_Ads_Pitch_Key"}) {
  Items().SetActive(false);
  // Strikes out the picture: the cross spans 80 to 230 of the showcase's height and is shifted 70
  // to the right, which puts it over the lower right of the picture.
  auto& cross = showcase.Add<Image>(At::Top(150, 150).Offset(70, 80).Named("cross"), "icons/close");
  // Index 2 comes right after the rays and the picture, so the cross is drawn over both.
  cross.SetSiblingIndex(2);
}

void NoAdsPromo::Show(bool fromRotation, Action showCallback, Action hideCallback) {
  // Kept for Purchase, which runs later without arguments. Each opening overwrites it, so an
  // earlier one from the rotation cannot affect a later plain one.
  _fromRotation = fromRotation;
  // The base must be named here: an unqualified call with two arguments would pick this class's
  // own overload, which calls back into this one without end.
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // The two products have their own ids and fallback prices. The same flag goes to the shop in
  // Purchase, so the price shown and the product asked for are chosen alike.
  purchaseBtn.content.SetPrice({}, fromRotation ? PriceText(Ids().NoAdsOfferId, Packs().NoAdsPromoPrice)
                                                : PriceText(Ids().NoAdsId, Packs().NoAdsPrice));
}

// This is the overload that a caller holding only a PromoWindow reaches; the one with the flag
// needs the concrete type.
void NoAdsPromo::Show(Action showCallback, Action hideCallback) {
  Show(false, std::move(showCallback), std::move(hideCallback));
}

void NoAdsPromo::Purchase() {
  Shop().BuyNoAds(_fromRotation);
  Hide();
}

// Faster rune crafting.

RunesCraftingOfferPromotionWindow::RunesCraftingOfferPromotionWindow()
    : PromoWindow("runes_crafting", {.captionKey = "Promo_Runes_Crafting_Key",
                                     .showcase = "icons/hammer",
                                     .glow = Color::Hex(0xdc8cff),
                                     .pitchKey = "Promo_Runes_Crafting_Pitch_Key"}),
      multiplier(AddItem("icons/hourglass")) {}

void RunesCraftingOfferPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // Taken from the crafting database, not from the pack data, so the tile states the factor that
  // is configured for crafting: a multiplier of 4 reads "x4".
  multiplier.SetText(fmt::format("x{0}", Crafting::Controller::Database->CraftDurationOfferMultiplier));
  // Undoes the lock that Hide set; without it the button would stay dead from the second opening
  // on.
  purchaseBtn.SetInteractable(true);
  purchaseBtn.content.SetPrice({}, PriceText(Ids().X4CraftId, Packs().X4CraftPrice));
}

// Locks the button for the whole time the window is closing or closed. The constructor has turned
// off its grey look, so the lock is not seen.
void RunesCraftingOfferPromotionWindow::Hide() {
  PromoWindow::Hide();
  purchaseBtn.SetInteractable(false);
}

void RunesCraftingOfferPromotionWindow::Purchase() {
  Shop().BuyX4Craft();
  Hide();
}

// Skill points.

SkillPointsOfferPromotionWindow::SkillPointsOfferPromotionWindow()
    : PromoWindow("skill_points", {.captionKey = "Promo_Skill_Points_Key",
                                   .showcase = "icons/skill_point",
                                   .glow = Color::Hex(0x6fd4ff),
                                   .pitchKey = "Promo_Skill_Points_Pitch_Key",
                                   .ribbonKey = "Promo_Once_Key"}),
      points(AddItem("icons/skill_point")) {}

void SkillPointsOfferPromotionWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // Shows the points from the skill settings as a gain, so 5 points read "+5".
  points.SetText(fmt::format("+{0}", SkillSystem::SkillsDatabase::Settings().offerPoints));
  purchaseBtn.SetInteractable(true);
  purchaseBtn.content.SetPrice({}, PriceText(Ids().SkillPointsId, Packs().SkillPointsPrice));
}

void SkillPointsOfferPromotionWindow::Hide() {
  PromoWindow::Hide();
  purchaseBtn.SetInteractable(false);
}

void SkillPointsOfferPromotionWindow::Purchase() {
  // The effect's starting point is the button's centre, not the window's as Origin would give. It
  // is read before Hide, while the button still stands in its open place.
  Shop().BuySkillPoints(purchaseBtn.CanvasRect().Center());
  Hide();
}

// The season pass.

SeasonPassPromo::SeasonPassPromo()
    : PromoWindow(
          "season_pass",
          {.captionKey = "Season_Pass_Key", .showcase = "icons/star", .glow = Theme::kValueColor, .pitchKey = ""}),
      _description(
          Body().Add<LocalizedText>(At::Size(kFill, kAuto).Named("description"), "", Theme::kMessage.Sized(24))),
      with10LevelsBtn(Body().Add<TextButton>(At::Size(kBuyButtonWidth, kBuyButtonHeight).Named("buy_with_levels"),
                                             Theme::kMainButton, "Promo_Season_Pass_Levels_Key", 30)),
      nickname(Body().Add<Label>(At::Size(kFill, 56).Named("nickname"), "", Theme::kTitle)),
      _miniDescription(
          Body().Add<LocalizedText>(At::Size(kFill, kAuto).Named("mini_description"), "", Theme::kBody.Sized(22))),
      _botPanel(Body().Add<Row>(At::Size(kAuto, 52).Named("deadline"), Theme::kGap, Align::Center)),
      _deadline(_botPanel.Add<TimerPanel>(At::Size(kAuto, 48))) {
  // Neither the row of tiles nor the base's pitch, whose key is empty, is used here. Both stay
  // hidden in the column, and the widgets above do their work.
  Items().SetActive(false);
  // Both highlights act on the name label; the list lets Show and OnHideAnimationEnded switch them
  // together.
  nicknameHighlighters = {&nickname.Attach<TextAnimationHighlight>(nickname),
                          &nickname.Attach<TextParticleHighlight>(nickname)};
  // The timer was already added in the initializer list, so the caption is moved to the front to
  // read before it.
  _botPanel.Add<LocalizedText>(At::Size(kAuto, kAuto), "Promo_Season_Ends_Key", Theme::kLabel).SetSiblingIndex(0);
  // Each move shifts the widgets behind it, so the order of these calls matters. They end with
  // deadline, description, buy button, small description and levels button at 1 to 5; the
  // nickname, moved to 1 last, pushes them to 2 to 6. The hidden items and pitch are left at the
  // end.
  _botPanel.SetSiblingIndex(1);
  _description.SetSiblingIndex(2);
  // The buy button of the pass alone, then the pass with ten levels, and what the levels give.
  purchaseBtn.SetSiblingIndex(3);
  _miniDescription.SetSiblingIndex(4);
  with10LevelsBtn.SetSiblingIndex(5);
  // Under the star, not over it.
  nickname.SetSiblingIndex(1);
  // Replaces the base's general buy caption, since two buttons stand here and each must say what
  // it sells.
  purchaseBtn.content.caption.Localize("Promo_Season_Pass_Buy_Key");
  // The base connects only its own button, so this one gets a handler that repeats the check for
  // an open window.
  with10LevelsBtn.OnClick.Connect(*this, &SeasonPassPromo::BuyWith10Levels);
}

void SeasonPassPromo::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // No dollar fallback here: as long as the store has no price, the button keeps the content it
  // had. The second button is treated the same way, independently of the first.
  if (const std::string price = PurchasesManager::GetItemPrice(Ids().SeasonPassId); !price.empty()) {
    purchaseBtn.content.SetPrice({}, price);
  }
  if (const std::string price = PurchasesManager::GetItemPrice(Ids().SeasonPass10LevelsId); !price.empty()) {
    with10LevelsBtn.content.SetPrice({}, price);
  }
  std::string mini = LocalizationManager::GetTranslate("Season_Pass_Plus_Levels_Description_Key");
  // The translation marks its coloured part with placeholders, which become rich text tags.
  // "{COLOR}" does not match inside "{COLOR_END}" because of its closing brace, so the two calls
  // could stand in either order.
  ReplaceAll(mini, "{COLOR}", "<color=#FFD500>");
  ReplaceAll(mini, "{COLOR_END}", "</color>");
  // The text is already translated and altered, so it is set as it is; Localize, used for the
  // season's description, takes a key.
  _miniDescription.SetPlainText(mini);
  nickname.SetText(PlayerData::Name);
  for (Highlight* highlighter : nicknameHighlighters) highlighter->SetHighlight(true);

  const auto& season = SeasonPass::Controller::CurrentSeason;
  // Without a current season the description keeps its former text.
  if (season) _description.Localize(season->DescriptionKey);
  const DateTime now = DateTime::UtcNow();
  // The season is tested first, so End is not called on an absent one. A true result also
  // guarantees a season for the countdown below. At the very second of the end the season no
  // longer counts as running.
  const bool running = season && now < season->End();
  _botPanel.SetActive(running);
  if (running) {
    // With 90.7 seconds left, the whole seconds are 90 and the timer gets 91, so it does not run
    // out before the season does.
    _deadline.SetTimer(WholeSeconds(season->End() - now) + kSeasonGrace);
  } else {
    // Keeps a countdown from an earlier opening from living on in the hidden panel.
    _deadline.ResetTimer();
  }
}

// The highlights stay on while the window closes and are switched off only when it is gone; Show
// turns them on again.
void SeasonPassPromo::OnHideAnimationEnded() {
  PromoWindow::OnHideAnimationEnded();
  for (Highlight* highlighter : nicknameHighlighters) highlighter->SetHighlight(false);
}

void SeasonPassPromo::Purchase() { BuyPass(false); }

// The levels button does not pass through Buy, so it needs its own check against presses while the
// window closes.
void SeasonPassPromo::BuyWith10Levels() {
  if (IsOpened()) BuyPass(true);
}

// Both buttons end here. Nothing is requested without a current season or when the pass is already
// active, but the window closes in each case. The season is tested first, so the player's pass
// progress is read only while there is one.
void SeasonPassPromo::BuyPass(bool withLevels) {
  if (SeasonPass::Controller::CurrentSeason && !PlayerData::SeasonPass->SeasonPassActive) {
    withLevels ? Shop().BuySeasonPassAnd10Levels() : Shop().BuySeasonPass();
  }
  Hide();
}
