/*
 * Builds the popup that sells a pack of one to four legendary cards and refills it from the pack's
 * data each time it opens. The constructor lays out one tile per card, fits the extras row to the
 * count and leaves the cards hidden. Show rolls the pack's content unless rolling is blocked,
 * paints the tiles and sets the price; Hide and OnHideAnimationEnded undo this in two steps. The
 * count fixed at construction picks the caption, pack, price and purchase call, so the switches on
 * it must stay in step.
 */
#include "shop/ui/promotions/new_legendary_cards_promo_window.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chests_manager.h"
#include "shop/purchases_manager.h"

namespace {

constexpr float kCardWidth = 128;
constexpr float kCardHeight = 170;
// One or two cards have the room to be shown larger.
constexpr float kFewCardsScale = 1.25f;
// A row of four cards reaches the corner ribbon, so it sits lower.
constexpr float kFullRowDrop = 24;

// Runs while the base's arguments are built, so a count outside 1 to 4 throws before any widget
// exists. The later switches rely on this and let their default stand for four.
const char* CaptionOf(int cardsCount) {
  switch (cardsCount) {
    case 1: return "Promo_New_1_Legendary_Key";
    case 2: return "Promo_New_2_Legendary_Key";
    case 3: return "Promo_New_3_Legendary_Key";
    case 4: return "Promo_New_4_Legendary_Key";
  }
  throw std::invalid_argument(fmt::format("No pack of {} new legendary cards", cardsCount));
}

IAPProductsData& Ids() { return PurchasesManager::Instance->IAPData; }

}  // namespace

NewLegendaryCardsPromoWindow::NewLegendaryCardsPromoWindow(std::string id, int cardsCount)
    : PromoWindow(std::move(id), {.captionKey = CaptionOf(cardsCount),
                                  .showcase = {},
                                  .glow = Theme::kValueColor,
                                  .pitchKey = "Promo_New_Legendary_Pitch_Key",
                                  .ribbonKey = "Promo_Limited_Key"}),
      cardsCount_(cardsCount),
      _content(showcase.Add<Row>(At::Center(kFill, kCardHeight * kFewCardsScale + 8)
                                     .Offset(0, cardsCount > 3 ? kFullRowDrop : 0)
                                     .Named("cards"),
                                 Theme::kGap, Align::Center)) {
  // One or two cards come out at 160 by 212.5; the row is 220.5 high for every count, so it holds
  // either size.
  const float scale = cardsCount <= 2 ? kFewCardsScale : 1;
  for (int i = 0; i < cardsCount; ++i) {
    auto& back = _content.Add<Image>(At::Size(kCardWidth * scale, kCardHeight * scale), "ui/back_legendary");
    cards.push_back(&back.Add<Image>(At::Fill({10, 10, 10, 26})));
    // Wider than the card, within the gap to the next, so that its word stands as large as the body text.
    auto& isNew = back.Add<Image>(At::Bottom(132, 38).Offset(0, 10), Theme::kCloseButton);
    isNew.paint.cornerScale = 0.75f;
    isNew.Add<LocalizedText>(At::Fill({6, 2, 6, 5}), "Promo_New_Key", Theme::kCaption);
    cardsNewLogos.push_back(&isNew);
  }
  // Three cards come with crystals, one or two with chests, four with nothing. For four,
  // extraAmount_ stays null, and Show's default case must not touch it.
  if (cardsCount == 3) {
    extraAmount_ = &AddItem("icons/crystal");
  } else if (cardsCount < 3) {
    const ChestsManager::Kind chest =
        cardsCount == 1 ? Ids().SONew1LegendaryCard.Chest : Ids().SONew2LegendaryCards.Chest;
    extraAmount_ = &AddItem(ChestsManager::ChestOf(chest).Logo());
  } else {
    Items().SetActive(false);
  }
  _content.SetActive(false);
}

NewLegendaryCardsData& NewLegendaryCardsPromoWindow::Pack() const {
  IAPProductsData& ids = Ids();
  switch (cardsCount_) {
    case 1: return ids.SONew1LegendaryCard;
    case 2: return ids.SONew2LegendaryCards;
    case 3: return ids.SONew3LegendaryCards;
    default: return ids.SONew4LegendaryCards;
  }
}

void NewLegendaryCardsPromoWindow::Show(Action showCallback, Action hideCallback) {
  PromoWindow::Show(std::move(showCallback), std::move(hideCallback));
  // Opened from the fight page, the pack keeps the cards that the page's button promised.
  if (!RegenerationBlocked) Pack().SetTempCardsPool();
  // Must follow the roll, since it paints whatever the pack holds at this moment.
  ShowCards();
  _content.SetActive(true);
  // Hide locked the button, so each opening has to unlock it again.
  purchaseBtn.SetInteractable(true);

  // Until the store answers, the same price in dollars as the offers page shows for this pack.
  IAPProductsData& ids = Ids();
  switch (cardsCount_) {
    case 1:
      extraAmount_->SetText(fmt::format("x{0}", ids.SONew1LegendaryCard.ChestsAmount));
      purchaseBtn.content.SetPrice({}, PriceText(ids.New1LegendaryCardOfferId, Pack().Price));
      break;
    case 2:
      extraAmount_->SetText(fmt::format("x{0}", ids.SONew2LegendaryCards.ChestsAmount));
      purchaseBtn.content.SetPrice({}, PriceText(ids.New2LegendaryCardsOfferId, Pack().Price));
      break;
    case 3:
      extraAmount_->SetText(CurrencyExtensions::ToGroupedFormat(ids.SONew3LegendaryCards.CrystalsAmount));
      purchaseBtn.content.SetPrice({}, PriceText(ids.New3LegendaryCardsOfferId, Pack().Price));
      break;
    default: purchaseBtn.content.SetPrice({}, PriceText(ids.New4LegendaryCardsOfferId, Pack().Price));
  }
}

void NewLegendaryCardsPromoWindow::ShowCards() {
  const ChestContents& content = Pack().GetContent();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const bool has = i < content.size();
    // The parent is the card's back, which also holds the "new" badge, so a tile without an item
    // vanishes whole. With three tiles and two items, the third is hidden; items beyond the tiles
    // are not shown.
    cards[i]->Parent()->SetActive(has);
    if (!has) continue;
    const ChestContent& item = content[i];
    if (const CardData* card = item.Card()) cards[i]->SetPicture(card->CardInfo.Sprite());
    if (const HeroData* hero = item.Hero()) cards[i]->SetPicture(hero->Hero.Sprite());
    cardsNewLogos[i]->SetActive(!item.IsUnlocked());
  }
}

// The origin lasts for one opening: SetOrigin has to be called again before the next one from the
// fight.
void NewLegendaryCardsPromoWindow::Hide() {
  PromoWindow::Hide();
  purchaseBtn.SetInteractable(false);
  FromTheFight = false;
}

void NewLegendaryCardsPromoWindow::OnHideAnimationEnded() {
  PromoWindow::OnHideAnimationEnded();
  // Waits for the animation's end so that the cards stay visible while the window closes.
  _content.SetActive(false);
}

void NewLegendaryCardsPromoWindow::Purchase() {
  PurchasesManager& store = *PurchasesManager::Instance;
  switch (cardsCount_) {
    case 1: return store.BuyOfferNew1LegendaryCard(Origin(), false);
    case 2: return store.BuyOfferNew2LegendaryCards(Origin(), false);
    // Only the pack of three passes on whether the window was opened from the fight.
    case 3: return store.BuyOfferNew3LegendaryCards(Origin(), false, FromTheFight);
    default: return store.BuyOfferNew4LegendaryCards(Origin(), false);
  }
}
