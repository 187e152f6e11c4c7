/*
 * Builds the special offers section and decides which cards stand in its slots: a main one, and a
 * second that opens once the starter pack is bought. A load without a current day, the day's end
 * and a paid redraw all lead to `GenerateCurrentPack`, which draws ids, has `SetCurrentPack` turn
 * them into visible cards, and saves. The ids and bought flags are statics shared with the store's
 * grants, while the history of shown ids lives in the preferences and steers later draws. That
 * history has to be read before anything is drawn, which `LoadOnce` sees to.
 */
#include "shop/ui/offers/offers_menu.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/log.h"
#include "core/preferences.h"
#include "core/random.h"
#include "engine/engine.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "gamedata/utils/list_extensions.h"
#include "progression/daily/daily_rewards_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/panels/timer_panel.h"
#include "shop/offers_save_data.h"
#include "shop/purchases_manager.h"
#include "shop/special_offer_data.h"
#include "shop/ui/offers/shop_special_offer.h"

namespace {

// One key for each position in the history, not for each offer: the value stored under it is the
// offer's id.
std::string HistoryKey(int i) { return OffersMenu::ShownOffersHistoryKey + std::to_string(i); }

constexpr float kCardHeight = 420;

DateTime Today() { return DateTime::Now().Date(); }

}  // namespace

OffersMenu::OffersMenu() : Column(Theme::kGap) {
  // The cards below are built from the manager's own `IAPData`, so it has to exist first.
  if (!PurchasesManager::Instance) throw std::logic_error("The special offers are built before the store");
  IAPProductsData& data = PurchasesManager::Instance->IAPData;
  auto& header = Add<Row>(At::Size(kFill, 96).Named("offers_header"), Theme::kGap);
  header.Add<LocalizedText>(At::Size(kFill, kFill), "Special_Offers_Key", Theme::kTitle);
  newOfferTimer = &header.Add<TimerPanel>(At::Size().Named("offers_timer"), TimerPanelSetup{._hideOnAwake = false});
  newOfferTimer->OnTimerEnd.Connect(*this, &OffersMenu::OnTimerEnd);
  _resetBtn = &header.Add<CustomUIButton>(At::Size(200, 88).Named("offers_redraw"), Theme::kSpecialButton);
  auto& available = _resetBtn->Add<Row>(At::Fill({12, 8, 12, 16}), 6);
  available.Add<Image>(At::Size(40, 40), "icons/reroll");
  available.Add<Image>(At::Size(36, 36), "icons/crystal");
  _resetPrice = &available.Add<Label>(At::Size().Named("price"), std::to_string(ResetPrice), Theme::kHeading);
  // Panel 0, the price, shows while redraws are left; panel 1, the lock, shows once they are used
  // up.
  _resetButtonPanels[0] = &available;
  _resetButtonPanels[1] = &_resetBtn->Add<Image>(At::Fill(14), "icons/lock");
  _resetTimer =
      &header.Add<TimerPanel>(At::Size().Named("offers_redraw_timer"), TimerPanelSetup{.deactivateOnHide = true});
  _resetTimer->OnTimerEnd.Connect(*this, &OffersMenu::OnTimerEnd);
  _resetBtn->OnClick.Connect(*this, &OffersMenu::ResetClick);

  _mainPackTargetSibling = &header;
  starterPack = &Add<StarterPackOffer>(At::Size(kFill, kCardHeight), data.SOStartPack);
  // A marker without height: the second slot's card is placed right behind it, as the main card is
  // behind the header.
  _additionalPackTargetSibling = &Add(At::Size(kFill, 0).Named("second_slot"));
  // The order is the offers' ids; the first is never the daily rewards offer, which stands in for one unavailable.
  allOffers = {
      &Add<RoyalPackOffer>(At::Size(kFill, kCardHeight), data.SORoyalPack),
      &Add<LegendaryPackOffer>(At::Size(kFill, kCardHeight), data.SOLegendaryPack),
      &Add<New3LegendaryCardsOffer>(At::Size(kFill, kCardHeight), data.SONew3LegendaryCards),
      &Add<CrystalManiaOffer>(At::Size(kFill, kCardHeight), data.SOCrystalmania),
      &Add<PathToSuccessOffer>(At::Size(kFill, kCardHeight), data.SOPathToSuccess),
      &Add<New1LegendaryCardOffer>(At::Size(kFill, kCardHeight), data.SONew1LegendaryCard),
      &Add<LegendaryChestOffer>(At::Size(kFill, kCardHeight), data.SOLegendaryChest),
      &Add<New2LegendaryCardsOffer>(At::Size(kFill, kCardHeight), data.SONew2LegendaryCards),
      &Add<DailyRewardsOffer>(At::Size(kFill, kCardHeight)),
      &Add<New4LegendaryCardsOffer>(At::Size(kFill, kCardHeight), data.SONew4LegendaryCards),
  };
  // All cards stay built for the life of the page; `SetCurrentPack` shows the one or two that were
  // drawn.
  for (ShopSpecialOffer* offer : allOffers) offer->Hide();
}

void OffersMenu::OnStart() {
  Engine::Instance->OnBackgroundChanged.Connect(*this, &OffersMenu::OnBackgroundChanged);
  LoadOnce();
}

// The crystals may change anywhere: in the store, in a chest, on the other tab.
void OffersMenu::OnUpdate() {
  _resetPrice->color = PlayerData::Crystals >= ResetPrice ? Color::White() : Theme::kTooDear;
}

// The countdowns stood still meanwhile; a new local day may have begun.
void OffersMenu::OnBackgroundChanged(bool isInBackground) {
  // When the day has ended, the redraw has already refreshed the timer and the button, so the
  // calls below are needed only within the same day.
  if (isInBackground || !isLoaded_ || CheckTimeExpiration(true)) return;
  UpdateTimer();
  UpdateResetButton();
}

// The shop page builds this section when it first opens, and opens it in the same frame, before it has started. The
// starter pack's flag was read as the game started, and perhaps replaced by a cloud load since.
void OffersMenu::LoadOnce() {
  if (std::exchange(isLoaded_, true)) return;
  // The history comes before the record, because `Load` may draw at once, and a draw both consults
  // the history and rewrites it.
  LoadShownOffers();
  Load(nullptr);
}

void OffersMenu::Load(const OffersSaveData* data) {
  try {
    _resetsCount = MaxResetsCount;
    Log::Info("[OffersMenu] Is Cloud Load: {0}", data ? "True" : "False");
    starterPack->SetActive(!SpecialOfferStartPackData::IsBought);
    const OffersSaveData record =
        data ? *data
             : LocalSaveManager::LoadObject<OffersSaveData>(LocalSaveManager::OffersPath).value_or(OffersSaveData());
    CurrentPackId = record.CurrentOfferId;
    CurrentPack2Id = record.CurrentOffer2Id;
    RandomOfferBought = record.OfferBought;
    RandomOffer2Bought = record.Offer2Bought;
    Pack2Generated = record.Offer2Generated;
    // The starter pack is bought but the record has no second offer yet, so one is drawn here.
    // With a single offer the loop could never find a different id, hence the test for more than
    // one.
    if (SpecialOfferStartPackData::IsBought && !Pack2Generated && Count() > 1) {
      do {
        CurrentPack2Id = Random::Rules().Range(0, Count());
      } while (CurrentPack2Id == CurrentPackId);
    }
    const std::optional<DateTime> date = Persistence::ReadLocalDay({record.GenerationDate, record.GenerationOffset});
    // A record without a readable day cannot be current. This draw, like the one for an ended day
    // below, is not sent to the cloud.
    if (!date) return GenerateCurrentPack(false, false);
    LastUpdateDate = *date;
    if (CheckTimeExpiration(false)) return;
    _resetsCount = MaxResetsCount;
    SetCurrentPack();
    UpdateResetButton();
    UpdateTimer();
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    // The fields may be half filled by now, but ids out of range are corrected there, so the page
    // still shows a card.
    SetCurrentPack();
  }
}

void OffersMenu::GenerateCurrentPack(bool isManual, bool doCloudSave) {
  LastUpdateDate = Today();
  // A manual redraw uses up one of the day's redraws, from 3 left to 2 for instance; a new day
  // gives them all back.
  _resetsCount = isManual ? _resetsCount - 1 : MaxResetsCount;
  CurrentPackId = GetAvailableOfferId();
  // The second call already finds the first id in the history, which normally keeps the two slots
  // apart; `SetCurrentPack` settles the cases where it does not.
  CurrentPack2Id = SpecialOfferStartPackData::IsBought ? GetAvailableOfferId() : -1;
  RandomOfferBought = false;
  RandomOffer2Bought = false;
  Pack2Generated = true;
  SetCurrentPack();
  UpdateResetButton();
  UpdateTimer();
  // Saving comes last, since `SetCurrentPack` may still have changed the ids.
  Save(doCloudSave);
}

bool OffersMenu::OfferIsAvailable(int id) const {
  // An id outside the list passes as available; `SetCurrentPack` tests the range on its own before
  // it asks.
  if (id < 0 || id >= Count()) return true;
  return !allOffers[id]->IsDailyRewardsOffer() || !DailyRewards::DailyRewardsManager::BonusActivated;
}

// Goes through the offers in rounds: an id is not drawn again until every available one has been
// shown, and then the history is cleared and a new round begins. The chosen id is recorded at
// once, so each call moves the round on even if the caller later drops the result.
int OffersMenu::GetAvailableOfferId() {
  const int n = Count();
  if (n == 0) return -1;
  std::vector<int> candidates;
  for (int id = 0; id < n; ++id) {
    if (std::ranges::find(_shownOfferIds, id) == _shownOfferIds.end() && OfferIsAvailable(id)) candidates.push_back(id);
  }
  if (candidates.empty()) {
    _shownOfferIds.clear();
    for (int id = 0; id < n; ++id) {
      if (OfferIsAvailable(id)) candidates.push_back(id);
    }
    if (candidates.empty()) {
      // Availability gives way here, so that there is always something to pick from.
      for (int id = 0; id < n; ++id) candidates.push_back(id);
    }
    const auto drop = [&candidates](int id) {
      // The last candidate is never removed. If only ids 4 and 7 are left and both were shown
      // last, dropping 4 leaves 7, which then stays.
      if (candidates.size() > 1) std::erase(candidates, id);
    };
    drop(_lastShownOfferId);
    drop(_preLastShownOfferId);
  }
  ListExtensions::Shuffle(candidates);
  int id = Random::Rules().Pick(candidates);
  // Needed early in a round: if the last round ended with 7 and the new one began with 5, the
  // history holds just 5, yet 7 was shown the time before last. The limit of 10 ends the loop when
  // nothing else can be picked.
  for (int retry = 0; retry < 10 && (id == _lastShownOfferId || id == _preLastShownOfferId); ++retry) {
    id = Random::Rules().Pick(candidates);
  }
  AddShownOffer(id);
  return id;
}

void OffersMenu::AddShownOffer(int id) {
  _shownOfferIds.push_back(id);
  _preLastShownOfferId = _lastShownOfferId;
  _lastShownOfferId = id;
  // All old keys go first. After a new round the list is shorter, and leftover entries would be
  // read back as shown.
  for (int i = 0; i < Count(); ++i) Preferences::DeleteKey(HistoryKey(i));
  for (int i = 0; i < static_cast<int>(_shownOfferIds.size()); ++i)
    Preferences::SetInt(HistoryKey(i), _shownOfferIds[i]);
  Preferences::SetInt(LastShownOfferKey, _lastShownOfferId);
  Preferences::SetInt(PreLastShownOfferKey, _preLastShownOfferId);
}

void OffersMenu::LoadShownOffers() {
  _shownOfferIds.clear();
  // The positions are stored without gaps, so the first missing key marks the end of the history.
  for (int i = 0; i < Count() && Preferences::HasKey(HistoryKey(i)); ++i) {
    _shownOfferIds.push_back(Preferences::GetInt(HistoryKey(i)));
  }
  if (Preferences::HasKey(LastShownOfferKey)) _lastShownOfferId = Preferences::GetInt(LastShownOfferKey);
  if (Preferences::HasKey(PreLastShownOfferKey)) _preLastShownOfferId = Preferences::GetInt(PreLastShownOfferKey);
}

void OffersMenu::Place(ShopSpecialOffer& offer, const Widget& after) {
  const auto children = Children();
  const auto at = std::ranges::find(children, &after);
  const int afterIndex = static_cast<int>(at - children.begin());
  const int offerIndex = static_cast<int>(std::ranges::find(children, &offer) - children.begin());
  // Taking the offer out from before `after` moves `after` down by one. With the offer at 2 and
  // `after` at 5, index 5 is right behind it; with the offer at 8, it is index 6.
  offer.SetSiblingIndex(offerIndex < afterIndex ? afterIndex : afterIndex + 1);
}

void OffersMenu::SetCurrentPack() {
  const int n = Count();
  if (n == 0) return;
  if (CurrentPackId < 0 || CurrentPackId >= n) CurrentPackId = 0;
  // A bought offer keeps its slot even when it is no longer available, so that the player still
  // sees it as purchased.
  if (!OfferIsAvailable(CurrentPackId) && !RandomOfferBought) CurrentPackId = 0;
  for (ShopSpecialOffer* offer : allOffers) offer->Hide();
  _currentOffer = allOffers[CurrentPackId];
  _currentOffer->SetPurchased(RandomOfferBought);
  _currentOffer->SetAdditional(false);
  Place(*_currentOffer, *_mainPackTargetSibling);
  _currentOffer->Show();
  _additionalOffer = nullptr;
  if (SpecialOfferStartPackData::IsBought) {
    // This also opens the slot right after the starter pack is bought, when the id is still -1.
    if (CurrentPack2Id < 0 || CurrentPack2Id >= n) CurrentPack2Id = GetAvailableOfferId();
    if (!OfferIsAvailable(CurrentPack2Id) && !RandomOffer2Bought) CurrentPack2Id = GetAvailableOfferId();
    // One offer cannot stand in both slots: a slot that is not bought is picked again until they differ.
    for (int tries = 0; CurrentPack2Id == CurrentPackId && n > 1 && tries < 4 * n; ++tries) {
      // The second slot is the first to give way, and the main one does so only if the second is
      // bought. With both bought neither may change, so the loop stops.
      if (!RandomOffer2Bought) {
        CurrentPack2Id = GetAvailableOfferId();
      } else if (!RandomOfferBought) {
        CurrentPackId = GetAvailableOfferId();
      } else {
        break;
      }
    }
    // If the ids are still equal, only the main card is shown and the second slot stays empty.
    if (CurrentPack2Id != CurrentPackId) {
      // The loop may have changed the main id, so the card shown above is hidden and looked up
      // again.
      _currentOffer->Hide();
      _currentOffer = allOffers[CurrentPackId];
      _currentOffer->SetPurchased(RandomOfferBought);
      _currentOffer->SetAdditional(false);
      Place(*_currentOffer, *_mainPackTargetSibling);
      _currentOffer->Show();
      _additionalOffer = allOffers[CurrentPack2Id];
      _additionalOffer->SetPurchased(RandomOffer2Bought);
      _additionalOffer->SetAdditional(true);
      Place(*_additionalOffer, *_additionalPackTargetSibling);
      _additionalOffer->Show();
    }
  } else {
    CurrentPack2Id = -1;
  }
}

// Returns true when it has drawn a new day, which tells the caller that cards, timer and button
// are already up to date.
bool OffersMenu::CheckTimeExpiration(bool doCloudSave) {
  if (DateTime::UtcNow() < Persistence::LocalDaysEnd(LastUpdateDate, 1)) return false;
  GenerateCurrentPack(false, doCloudSave);
  return true;
}

std::int64_t OffersMenu::SecondsToNextDraw() const {
  const double seconds = (Persistence::LocalDaysEnd(LastUpdateDate, 1) - DateTime::UtcNow()).TotalSeconds();
  // The extra seconds let the countdown end after the day does, so that `OnTimerEnd` finds the day
  // over: 10.9 seconds left become 15.
  return static_cast<std::int64_t>(std::trunc(seconds)) + 5;
}

void OffersMenu::UpdateTimer() { newOfferTimer->SetTimer(SecondsToNextDraw()); }

void OffersMenu::UpdateResetButton() {
  const bool left = _resetsCount > 0;
  _resetBtn->SetPicture(left ? Theme::kSpecialButton : Theme::kIdleButton);
  _resetButtonPanels[0]->SetActive(left);
  _resetButtonPanels[1]->SetActive(!left);
  _resetBtn->SetInteractable(left);
  if (_resetsCount != 0) {
    _resetTimer->ResetTimer();
  } else {
    // With no redraws left, the button's countdown runs to the next daily draw, which refills
    // them.
    _resetTimer->SetTimer(SecondsToNextDraw());
  }
}

void OffersMenu::ResetClick() {
  // Tested before the price, so that crystals are not spent on a redraw that `ResetOffer` would
  // refuse.
  if (_resetsCount <= 0) return;
  if (PlayerData::Crystals < ResetPrice) return PopupManager::Instance->ShowNotEnoughCrystalsWindow();
  PlayerData::SpendCrystals(ResetPrice);
  ResetOffer();
}

void OffersMenu::ResetOffer() {
  if (_resetsCount > 0) GenerateCurrentPack(true, true);
}

void OffersMenu::OnTimerEnd() { CheckTimeExpiration(true); }

void OffersMenu::OnScreenOpen() {
  LoadOnce();
  // The choice is checked again at each opening, since the daily rewards bonus may have been
  // activated meanwhile and made a shown offer unavailable.
  SetCurrentPack();
  if (_currentOffer) _currentOffer->UpdateVisual();
  if (_additionalOffer) _additionalOffer->UpdateVisual();
}

void OffersMenu::RandomOfferPurchased() {
  ShopSpecialOffer* offer = nullptr;
  // The flag tells which slot the purchase came from; the same flag picks the slot when a grant
  // arrives before the page is built.
  if (BuyingAdditionalPack) {
    RandomOffer2Bought = true;
    offer = _additionalOffer;
  } else {
    RandomOfferBought = true;
    offer = _currentOffer;
  }
  if (offer) offer->SetPurchased(true);
  Save(true);
}

void OffersMenu::StarterPackPurchased() {
  // This has to come first: `SetCurrentPack` fills the second slot only once the starter pack
  // counts as bought.
  SpecialOfferStartPackData::PackBought();
  starterPack->Hide();
  SetCurrentPack();
  // Kept as drawn: a second slot drawn anew at the next start would mark another offer bought than the one sold.
  Pack2Generated = true;
  Save(true);
}
