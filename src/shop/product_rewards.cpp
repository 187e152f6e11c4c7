// What each of the store's products grants. Every chest of a product is granted at once, before the opening screen
// presents the first; the currencies fly in from where the purchase was started.

#include <fmt/format.h>

#include <stdexcept>

#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "shell/ui_controller.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/purchases_manager.h"
#include "shop/special_offers.h"

namespace {

const PromotionPacksData& Packs() { return *PlayerData::PromotionPacks; }

void OpenChests(const Chest& chest, int amount) { OpenChestManager::Instance->OpenChest(chest, amount); }

// The special-offers page marks the slot that sold it as bought.
void RandomOfferClosed() { SpecialOffers::RandomOfferGranted(); }

// A pass is granted for the season that is current; without one the purchase waits.
void RequireSeason(std::string_view reward) {
  // The season is refreshed first, so the check does not rest on a stale value. The throw must
  // come before anything is granted: ProcessPurchase catches it, leaves the purchase pending and
  // has it delivered again once a season exists.
  SeasonPass::Controller::UpdateCurrentSeason();
  if (!SeasonPass::Controller::CurrentSeason) {
    throw std::runtime_error(fmt::format("CurrentSeason == null. {} is aborted", reward));
  }
}

}  // namespace

// The position was stored by the Buy method, because the store's answer arrives later and without
// it.
void PurchasesManager::PlusCoins(int amount) const { PlayerData::PlusCoins(amount, _savedPosition, true); }

void PurchasesManager::PlusCrystals(int amount) const { PlayerData::PlusCrystals(amount, _savedPosition); }

void PurchasesManager::OnSmallCrystalsBought() { PlusCrystals(MainItemsData.SmallCrystalsAmount); }
void PurchasesManager::OnCrystalsBagBought() { PlusCrystals(MainItemsData.CrystalsBagAmount); }
void PurchasesManager::OnCrystalsChestBought() { PlusCrystals(MainItemsData.CrystalsChestAmount); }
void PurchasesManager::OnCrystals4Bought() { PlusCrystals(MainItemsData.Crystals4Amount); }
void PurchasesManager::OnCrystals5Bought() { PlusCrystals(MainItemsData.Crystals5Amount); }
void PurchasesManager::OnCrystals6Bought() { PlusCrystals(MainItemsData.Crystals6Amount); }

// The flag is set and saved before the reward, which closes BuyStartPack for this pack. The coins
// come from the data, while the one legendary chest is fixed here.
void PurchasesManager::OnStartPackBought() {
  PromotionPacksData::OnStartPackBounght();
  PlusCoins(Packs().StartPackCoinsAmount);
  OpenChests(ChestsManager::LegendaryChest(), 1);
}

// Passing the product's id counts the purchase and moves the promotion rotation on if it already
// runs and stands at this product. The two chests are fixed here, not read from the data.
void PurchasesManager::OnDoubleLegendaryBought() {
  PlayerData::Purchases->OnPurchaseDone(IAPData.ThreeDayPromoId);
  PlayerData::Timings->OnSpecialPromoBought();
  OpenChests(ChestsManager::LegendaryChest(), 2);
}

void PurchasesManager::OnPathToGloryBought() { PlayerData::VIPPass->PathToGloryBought(); }

void PurchasesManager::OnProgressPackBought() {
  PlusCoins(Packs().ProgressPackCoinsAmount);
  OpenChests(ChestsManager::EpicChest(), Packs().ProgressPackChestsAmount);
}

void PurchasesManager::OnNeedForRevengeBought() {
  PlusCoins(Packs().RevengeCoinsAmount);
  OpenChests(ChestsManager::LegendaryChest(), Packs().RevengeChestsAmount);
}

// The data holds the amount of one bag and two are paid out: 500 in a bag gives 1000.
void PurchasesManager::OnDoubleCrystalsBought() { PlusCrystals(Packs().DoubleCrystalsTotalAmount()); }

void PurchasesManager::OnDonateOfferBought() {
  PromotionPacksData::OnDonateOfferBounght();
  PlayerData::Purchases->OnPurchaseDone(IAPData.DonateOfferPromoId);
  PlusCoins(Packs().DonateCoins);
  // Both kinds go in one call, as one sequence of chests, instead of two separate openings.
  OpenChestManager::Instance->OpenChests({{ChestsManager::LegendaryChest(), Packs().DonateLegendaryChests},
                                          {ChestsManager::EpicChest(), Packs().DonateEpicChests}});
  if (UIController::Instance) UIController::Instance->UpdatePromoButtons(true);
}

void PurchasesManager::OnStartOfferBought() {
  PlusCoins(IAPData.SOStartPack.CoinsAmount);
  OpenChests(ChestsManager::LegendaryChest(), IAPData.SOStartPack.ChestsAmount);
  SpecialOffers::StarterPackGranted();
}

void PurchasesManager::OnRoyalPackOfferBought() {
  const SpecialOfferRoyalPackData& pack = IAPData.SORoyalPack;
  PlusCoins(pack.CoinsAmount);
  PlusCrystals(pack.CrystalsAmount);
  OpenChests(ChestsManager::LegendaryChest(), pack.ChestsAmount);
  RandomOfferClosed();
}

void PurchasesManager::OnCrystalmaniaOfferBought() {
  const SpecialOfferCrystalmaniaData& pack = IAPData.SOCrystalmania;
  PlusCrystals(pack.CrystalsIn1BagAmount + pack.CrystalsIn2BagAmount);
  RandomOfferClosed();
}

void PurchasesManager::OnLegendaryPackOfferBought() {
  const SpecialOfferLegendaryPackData& pack = IAPData.SOLegendaryPack;
  PlusCoins(pack.CoinsAmount);
  // Two legendary rewards, with their own points and drop chances, go in one call.
  OpenChestManager::Instance->RandomCardsOrHeroesReward(
      {{CardRarity::LEGENDARY, pack.Card1PointsAmount, pack.Card1NewDropChance},
       {CardRarity::LEGENDARY, pack.Card2PointsAmount, pack.Card2NewDropChance}});
  RandomOfferClosed();
}

void PurchasesManager::OnPathToSuccessOfferBought() {
  const SpecialOfferPathToSuccessData& pack = IAPData.SOPathToSuccess;
  PlusCoins(pack.CoinsAmount);
  OpenChestManager::Instance->RandomCardsOrHeroesReward(
      {{CardRarity::LEGENDARY, pack.CardPointsAmount, pack.CardNewDropChance}});
  RandomOfferClosed();
}

// The cards that the offer showed come in a chest that shows only them, then the chests of the pack, if any.
void PurchasesManager::OpenNewLegendaryCards(NewLegendaryCardsData& pack, const Chest* chest, int chestsAmount) {
  // The invisible chest carries exactly the pack's content. It comes first in the sequence, so a
  // pack with two further chests yields two entries: the cards, then that chest with the amount 2.
  // Without a chest the sequence is the cards alone.
  ChestData cards(ChestsManager::InvisibleChest(), 1);
  cards.SetContents(pack.GetContent());
  std::vector<ChestData> sequence{cards};
  if (chest) sequence.emplace_back(*chest, chestsAmount);
  OpenChestManager::Instance->OpenChests(sequence);
}

// No extra chests come with this pack, hence the null. The slot is marked only when the sale was
// made as an offer, which BuyOfferNew4LegendaryCards noted in _isOffer.
void PurchasesManager::OnNew4LegendaryCardsOfferBought() {
  OpenNewLegendaryCards(IAPData.SONew4LegendaryCards, nullptr, 0);
  if (_isOffer) RandomOfferClosed();
}

void PurchasesManager::OnNew3LegendaryCardsOfferBought() {
  SpecialOfferNew3LegendaryCardsData& pack = IAPData.SONew3LegendaryCards;
  // Counted under its product id only for a sale made from the fight and not as an offer. The id
  // is not in the promotion rotation, so the key itself steps nothing, though the elapsed time
  // still may.
  if (!_isOffer && _fromTheFight) PlayerData::Purchases->OnPurchaseDone(IAPData.New3LegendaryCardsOfferId);
  PlusCrystals(pack.CrystalsAmount);
  // Must run before ClearContent, since it reads the cards that the pack holds.
  OpenNewLegendaryCards(pack, nullptr, 0);
  // Not before: a cancelled purchase leaves the offer showing what it will sell.
  pack.ClearContent();
  if (_isOffer) RandomOfferClosed();
}

void PurchasesManager::OnNew2LegendaryCardsOfferBought() {
  SpecialOfferNew2LegendaryCardsData& pack = IAPData.SONew2LegendaryCards;
  OpenNewLegendaryCards(pack, &ChestsManager::ChestOf(pack.Chest), pack.ChestsAmount);
  if (_isOffer) RandomOfferClosed();
}

void PurchasesManager::OnNew1LegendaryCardOfferBought() {
  SpecialOfferNew1LegendaryCardData& pack = IAPData.SONew1LegendaryCard;
  OpenNewLegendaryCards(pack, &ChestsManager::ChestOf(pack.Chest), pack.ChestsAmount);
  if (_isOffer) RandomOfferClosed();
}

void PurchasesManager::OnSeasonPassBought() {
  // Throws without a season, before the pass is touched, so a later delivery can grant it in full.
  RequireSeason("OnSeasonPassBought");
  PlayerData::SeasonPass->OnSeasonPassBought();
}

void PurchasesManager::OnSeasonPassAnd10LevelsBought() {
  RequireSeason("OnSeasonPassAnd10LevelsBought");
  PlayerData::SeasonPass->OnSeasonPassAnd10LevelsBought();
}

void PurchasesManager::OnVipCoopBought() {
  PlayerData::Timings->VipCoopBonusBought();
  // A purchase may be granted with no UI present; the bonus counts all the same and only the
  // refresh is skipped.
  if (UIController::Instance) UIController::Instance->UpdateShopItemsPurchasedState();
}

void PurchasesManager::OnVipSoloBought() {
  PlayerData::Timings->VipSoloBonusBought();
  if (UIController::Instance) UIController::Instance->UpdateShopItemsPurchasedState();
}

// Both no-ads products, the ordinary one and that of the rotation, end here.
void PurchasesManager::OnNoAdsBought() { PlayerData::Timings->NoAdsBought(); }

void PurchasesManager::OnMoreQuestsBought() { PlayerData::Quests->MoreQuestsBought(); }

void PurchasesManager::OnX2GoldBought() { PlayerData::Timings->OnX2GoldPromoBought(); }

void PurchasesManager::OnX4CraftBought() { PlayerData::Crafting->ActivateOffer(); }

void PurchasesManager::OnSkillPointsBought() {
  PlayerData::Skills->ActivateOffer(_savedPosition);
  if (UIController::Instance) UIController::Instance->UpdateSkillsScreen();
}

void PurchasesManager::OnDailyRewardsBonusBought() {
  DailyRewards::DailyRewardsManager::ActivateBonus();
  // One product is sold in two places. BuyDailyRewardsOffer and BuyDailyRewardsBonus set the flag,
  // and only the former has an offer slot to mark.
  if (_buyingDailyRewardsOffer) RandomOfferClosed();
}
