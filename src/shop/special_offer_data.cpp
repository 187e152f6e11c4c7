/*
 * Keeps two things for the special offers: whether the starter pack was bought, and the cards that
 * a new-card pack has promised. A purchase sets the flag before the snapshot is taken, so the
 * saved record already carries it.
 */
#include "shop/special_offer_data.h"

#include "core/reset_each_run.h"
#include "gamedata/save/persistence.h"
#include "progression/chests/open_chest_manager.h"
#include "shop/offer_bought_data.h"

namespace {

const ResetEachRun reset(SpecialOfferStartPackData::IsBought);

}  // namespace

void SpecialOfferStartPackData::LoadData(const OfferBoughtData* saved) {
  Persistence::Guard("SpecialOffersStartPackData", [&] {
    IsBought = Persistence::Load("OfferBoughtData_Offer", saved, LocalSaveManager::OfferStartPackPath).IsBought;
  });
}

void SpecialOfferStartPackData::PackBought() {
  IsBought = true;
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::OfferStartPackPath, true);
}

OfferBoughtData SpecialOfferStartPackData::GetSaveSnapshot() { return {.IsBought = IsBought}; }

ChestContents NewLegendaryCardsData::RollNewCards() const {
  return OpenChestManager::GetNewRandomCards(CardRarity::LEGENDARY, CardsCount);
}

void NewLegendaryCardsData::SetTempCardsPool() { content_ = RollNewCards(); }

const ChestContents& NewLegendaryCardsData::GetContent() {
  // An empty roll counts as none and is rolled again. Otherwise the kept roll is returned, so
  // repeated calls give the same cards.
  if (!content_ || content_->empty()) content_ = RollNewCards();
  return *content_;
}
