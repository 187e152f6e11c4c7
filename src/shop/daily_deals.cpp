/*
 * Keeps the shop's daily set: restores it from the save, draws a new one when its day is over or
 * the player resets it, and saves it after each change. `lastUpdateDate_` decides whether a set
 * still holds, and `resetsCount` whether a reset is left and what it costs. Slots are numbered
 * from 1 for callers and in the save, where place 0 belongs to the free chest. Whatever replaces
 * or marks an offer ends by raising `OnChanged`.
 */
#include "shop/daily_deals.h"

#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "core/random.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "shell/popup_manager.h"
#include "shop/ads_manager.h"
#include "shop/shop_save_data.h"

namespace {

constexpr std::string_view kOwner = "ShopMenu";
// The countdown ends a little after midnight, so that the new set is surely due.
constexpr std::int64_t kCountdownMarginSeconds = 5;

// Needs a deal that is not empty: without a hero the card is read unchecked.
std::string KindName(const DailyDeals::Deal& deal) {
  return std::string(deal.hero ? EnumName(deal.hero->Hero.Type()) : EnumName(deal.card->CardInfo.Type()));
}

}  // namespace

int DailyDeals::CostOf(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::EPIC: return 2000;
    case CardRarity::RARE: return 500;
    default: return 200;
  }
}

int DailyDeals::PointsOf(CardRarity rarity) {
  switch (rarity) {
    case CardRarity::EPIC: return 2;
    case CardRarity::RARE: return 5;
    default: return 20;
  }
}

void DailyDeals::OnStart() { Load(nullptr); }

void DailyDeals::Load(const ShopSaveData* saved) {
  resetsCount = maxResetsCount;
  try {
    const ShopSaveData data = Persistence::Load(kOwner, saved, LocalSaveManager::ShopPath);
    Restore(data);
  } catch (const std::exception& failure) {
    Log::Error("[ShopMenu] {}", failure.what());
    // A save that cannot be read or names an unknown kind costs the player the old set, not the
    // shop. The new draw overwrites every slot that `Restore` had already filled, and is not sent
    // to the cloud.
    GeneratePromo(false, false);
  }
}

void DailyDeals::Restore(const ShopSaveData& data) {
  const std::optional<DateTime> date =
      Persistence::ReadLocalDay({data.GenerationDate.value_or(""), data.GenerationOffset});
  if (!date) return GeneratePromo(false, false);
  // Set before the check below, which reads it.
  lastUpdateDate_ = *date;
  // An expired set has just been replaced, saved and announced, so the old slots must not be laid
  // over it.
  if (CheckTimeExpiration(false)) return;

  // A negative count stands for a full allowance, and one above the maximum is cut down to it.
  resetsCount = data.ResetsCount < 0 ? maxResetsCount : std::min(data.ResetsCount, maxResetsCount);
  if (!data.PromoItems.empty()) freeChestTaken_ = data.PromoItems.front().IsBought;
  // Slot 1 of the save goes to `deals_[0]`. A shorter list leaves the remaining deals as they are,
  // and a longer one is cut off.
  for (int slot = 1; slot <= kDealsCount && slot < std::ssize(data.PromoItems); ++slot) {
    const ShopSaveData::PromoItem& item = data.PromoItems[slot];
    Deal deal{.points = item.Points, .cost = item.Cost, .isBought = item.IsBought};
    if (!item.ItemType) {
      // The draw found nothing for this slot: it stays taken.
      deal.isBought = true;
    } else if (item.IsHero) {
      const std::optional<HeroType> kind = ParseEnum<HeroType>(*item.ItemType);
      if (!kind) throw std::runtime_error("no hero kind " + *item.ItemType);
      // The kind's number is the key in the list; one that is not there throws, which `Load`
      // catches.
      deal.hero = PlayerData::AllHeroes.at(static_cast<int>(*kind));
    } else {
      const std::optional<CardType> kind = ParseEnum<CardType>(*item.ItemType);
      if (!kind) throw std::runtime_error("no card kind " + *item.ItemType);
      deal.card = PlayerData::AllCards.at(static_cast<int>(*kind));
    }
    deals_.at(slot - 1) = std::move(deal);
  }
  Changed();
}

ShopSaveData DailyDeals::GetSaveSnapshot() const {
  ShopSaveData data{.ResetsCount = resetsCount};
  if (lastUpdateDate_) {
    Persistence::LocalDay day = Persistence::WriteLocalDay(*lastUpdateDate_);
    data.GenerationDate = std::move(day.date);
    data.GenerationOffset = day.offset;
  }
  // The free chest has to come first, since `Restore` tells it from the deals by its place alone.
  data.PromoItems.push_back({.IsBought = freeChestTaken_});
  for (const Deal& deal : deals_) {
    // An empty deal is written without a type, which `Restore` reads back as a taken slot.
    data.PromoItems.push_back({.ItemType = deal.IsEmpty() ? std::nullopt : std::optional(KindName(deal)),
                               .Cost = deal.cost,
                               .Points = deal.points,
                               .IsHero = deal.hero != nullptr,
                               .IsBought = deal.isBought});
  }
  return data;
}

void DailyDeals::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::ShopPath, saveToCloud);
}

void DailyDeals::GeneratePromo(bool isManual, bool doCloudSave) {
  lastUpdateDate_ = DateTime::Now().Date();
  // A reset by the player uses up one of those left; a new day gives them all back.
  resetsCount = isManual ? resetsCount - 1 : maxResetsCount;
  freeChestTaken_ = false;

  // Looks at cards only: an unlocked hero of a rarity does not bring that rarity into the set.
  const auto owns = [](CardRarity rarity) {
    return std::ranges::any_of(PlayerData::AllCards, [rarity](const std::shared_ptr<CardData>& card) {
      return card->IsUnlocked && card->CardInfo.Rarity() == rarity;
    });
  };
  const bool rareOwned = owns(CardRarity::RARE);
  const bool epicOwned = owns(CardRarity::EPIC);
  const CardRarity betterOrCommon = rareOwned ? CardRarity::RARE : CardRarity::COMMON;
  CardRarity last = betterOrCommon;
  // The chance is rolled only if an epic card is owned. `Range` leaves out its upper bound, as the
  // pick in `DrawDeal` also relies on, so the roll is 0 to 99.
  if (epicOwned && Random::Rules().Range(0, 100) < kEpicChancePercent) last = CardRarity::EPIC;
  const std::array<CardRarity, kDealsCount> rarities{CardRarity::COMMON, CardRarity::COMMON, CardRarity::COMMON,
                                                     betterOrCommon, last};

  // Shared by all draws of this set, so that a later slot knows what the earlier ones sell.
  std::vector<const void*> placed;
  for (int i = 0; i < kDealsCount; ++i) DrawDeal(deals_[i], rarities[i], placed);
  Changed();
  Save(doCloudSave);
}

// Cards and heroes of the rarity weigh alike; what this set already sells is left out while anything else is left.
void DailyDeals::DrawDeal(Deal& deal, CardRarity rarity, std::vector<const void*>& placed) {
  std::vector<std::shared_ptr<CardData>> cards;
  std::vector<std::shared_ptr<HeroData>> heroes;
  for (const auto& card : PlayerData::AllCards)
    if (card->IsUnlocked && card->CardInfo.Rarity() == rarity) cards.push_back(card);
  for (const auto& hero : PlayerData::AllHeroes)
    if (hero->IsUnlocked && hero->Hero.CardRarity() == rarity) heroes.push_back(hero);

  // Compares addresses, which lets cards and heroes share one list.
  const auto isPlaced = [&placed](const auto& item) { return std::ranges::count(placed, item.get()) > 0; };
  auto freshCards = cards;
  auto freshHeroes = heroes;
  std::erase_if(freshCards, isPlaced);
  std::erase_if(freshHeroes, isPlaced);
  // If everything is placed already, the full lists stay and the item repeats: with a single
  // common card and no common hero unlocked, all common slots sell that card.
  if (!freshCards.empty() || !freshHeroes.empty()) {
    cards = std::move(freshCards);
    heroes = std::move(freshHeroes);
  }

  deal = Deal{.points = PointsOf(rarity), .cost = CostOf(rarity)};
  const int total = static_cast<int>(cards.size() + heroes.size());
  if (total == 0) {
    deal.isBought = true;  // Nothing to sell: the slot shows as taken.
    return;
  }
  // With 3 cards and 2 heroes, picks 0 to 2 are cards and pick 4 is `heroes[1]`.
  const int pick = Random::Rules().Range(0, total);
  if (pick < std::ssize(cards)) {
    deal.card = cards[pick];
    placed.push_back(deal.card.get());
  } else {
    deal.hero = heroes[pick - cards.size()];
    placed.push_back(deal.hero.get());
  }
}

bool DailyDeals::CheckTimeExpiration(bool doCloudSave) {
  // A set without a date counts as expired. The end of its local day is compared in UTC.
  if (lastUpdateDate_ && DateTime::UtcNow() < Persistence::LocalDaysEnd(*lastUpdateDate_, 1)) return false;
  GeneratePromo(false, doCloudSave);
  return true;
}

std::int64_t DailyDeals::SecondsToNextSet() const {
  const DateTime end = Persistence::LocalDaysEnd(lastUpdateDate_.value_or(DateTime::Now()), 1);
  // Falls to zero and below if the set has been due for longer than the margin and nothing has
  // replaced it yet.
  return static_cast<std::int64_t>((end - DateTime::UtcNow()).TotalSeconds()) + kCountdownMarginSeconds;
}

void DailyDeals::ResetClick() {
  if (resetsCount <= 0) return;
  // The first resets of a day are paid with a video, whose reward calls `ResetPromo` later; the
  // rest cost coins at once.
  if (resetsCount > kFirstPaidReset) return AdsManager::ResetPromoItems();
  // The price table is read from its end as the count falls: the last reset left costs entry 0.
  const int price = kResetCoins[resetsCount - 1];
  if (PlayerData::Coins < price) {
    PopupManager::Instance->ShowNotEnoughCoinsWindow();
    return;
  }
  PlayerData::SpendCoins(price);
  ResetPromo();
}

void DailyDeals::ResetPromo() {
  // Checked again because the reward of a video arrives some time after the click.
  if (resetsCount > 0) GeneratePromo(true, true);
}

void DailyDeals::FreeChestTaken() {
  freeChestTaken_ = true;
  Save(true);
  Changed();
}

void DailyDeals::DealTaken(int slot) {
  // Slot 1 is `deals_[0]`; slot 0, the free chest's, throws here and has `FreeChestTaken` instead.
  deals_.at(slot - 1).isBought = true;
  Save(true);
  Changed();
}

void DailyDeals::Changed() { OnChanged.Raise(); }
