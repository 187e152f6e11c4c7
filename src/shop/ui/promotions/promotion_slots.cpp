// The popup layer's promotion slots: their show operations and the promotion chosen at random after matches.

#include <fmt/format.h>

#include <algorithm>

#include "core/preferences.h"
#include "core/random.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "shell/popup_manager.h"
#include "shop/promotion_packs_data.h"
#include "shop/ui/promotions/new_legendary_cards_promo_window.h"
#include "shop/ui/promotions/promo_window.h"

namespace {

// The slots that have a show operation of their own.
constexpr std::size_t kVipPassSlot = 0;
constexpr std::size_t kDoubleLegendarySlot = 2;
constexpr std::size_t kDonateOfferSlot = 6;
constexpr std::size_t kNew4LegendarySlot = 7;
constexpr std::size_t kNew3LegendarySlot = 8;
constexpr std::size_t kNew2LegendarySlot = 9;
constexpr std::size_t kNew1LegendarySlot = 10;
constexpr std::size_t kNoAdsSlot = 11;
constexpr std::size_t kMoreQuestsSlot = 12;
constexpr std::size_t kSeasonPassSlot = 13;
constexpr std::size_t kRunesCraftingSlot = 15;
constexpr std::size_t kSkillPointsSlot = 16;

// However unlucky the draws, the one after these is taken.
constexpr int kRedraws = 10;

template <class Window>
bool Is(const PromoWindow* window) {
  // A pointer dynamic_cast yields null on a mismatch, and for a null window too, so both count as
  // "not this kind"; a class derived from Window would match.
  return dynamic_cast<const Window*>(window) != nullptr;
}

// Whether the window sells something that the player has already, or cannot use now.
bool DoesNotApply(const PromoWindow* window) {
  // Each && tests the window's class first, so the player data behind it is read only for the
  // window it concerns and must exist by then. The donate offer has no condition: it is dropped
  // from the draw every time and opens only through ShowDonateOfferPromoWindow.
  return (Is<VIPPassPromotionWindow>(window) && PlayerData::VIPPass->IsActive) ||
         (Is<DoubleLegendaryPromotionWindow>(window) && !PlayerData::Timings->IsSpecialPromoEnabled) ||
         (Is<StartPackPromotionWindow>(window) && PromotionPacksData::IsStartPackBought) ||
         (Is<NoAdsPromo>(window) && PlayerData::Timings->NoAdsActive) ||
         (Is<MoreQuestsPromo>(window) && PlayerData::Quests->MoreQuests) ||
         (Is<SeasonPassPromo>(window) && PlayerData::SeasonPass->SeasonPassActive) ||
         (Is<DailyRewardsPromoWindow>(window) && DailyRewards::DailyRewardsManager::BonusActivated) ||
         (Is<RunesCraftingOfferPromotionWindow>(window) && PlayerData::Crafting->OfferActivated) ||
         (Is<SkillPointsOfferPromotionWindow>(window) && PlayerData::Skills->OfferBought) ||
         Is<DonateOfferPromotionWindow>(window);
}

}  // namespace

// The slot number is the index into promotionPacks_, the case that picks the window class, and the
// suffix of the name: slot 7 is named promotion_7. Slots 1, 3, 4, 5 and 14 have no constant
// because here only the random draw reaches them.
PromoWindow& PopupManager::PromotionIn(std::size_t slot) {
  // at() throws for a slot past the array, before the switch can send it to the default case. The
  // variable is a reference to the array's own pointer, so whatever is assigned through it stays
  // in the slot.
  PopupWindow*& window = promotionPacks_.at(slot);
  const std::string name = fmt::format("promotion_{}", slot);
  switch (slot) {
    case kVipPassSlot: return Ensure<VIPPassPromotionWindow>(window, name);
    case 1: return Ensure<DoubleCrystalsPromotionWindow>(window, name);
    case kDoubleLegendarySlot: return Ensure<DoubleLegendaryPromotionWindow>(window, name);
    case 3: return Ensure<NeedForRevengePromotionWindow>(window, name);
    case 4: return Ensure<ProgressPackPromotionWindow>(window, name);
    case 5: return Ensure<StartPackPromotionWindow>(window, name);
    case kDonateOfferSlot: return Ensure<DonateOfferPromotionWindow>(window, name);
    // In these four slots the card count falls as the slot number rises: slot 7 offers 4 cards,
    // slot 10 offers 1.
    case kNew4LegendarySlot: return Ensure<NewLegendaryCardsPromoWindow>(window, name, "new_4_legendary", 4);
    case kNew3LegendarySlot: return Ensure<NewLegendaryCardsPromoWindow>(window, name, "new_3_legendary", 3);
    case kNew2LegendarySlot: return Ensure<NewLegendaryCardsPromoWindow>(window, name, "new_2_legendary", 2);
    case kNew1LegendarySlot: return Ensure<NewLegendaryCardsPromoWindow>(window, name, "new_1_legendary", 1);
    case kNoAdsSlot: return Ensure<NoAdsPromo>(window, name);
    case kMoreQuestsSlot: return Ensure<MoreQuestsPromo>(window, name);
    case kSeasonPassSlot: return Ensure<SeasonPassPromo>(window, name);
    case 14: return Ensure<DailyRewardsPromoWindow>(window, name);
    case kRunesCraftingSlot: return Ensure<RunesCraftingOfferPromotionWindow>(window, name);
    // kSkillPointsSlot, 16, has no case and lands here, as would a newly added slot until it gets
    // a case of its own.
    default: return Ensure<SkillPointsOfferPromotionWindow>(window, name);
  }
}

const PromotionPacksData& PopupManager::PromotionPacksData() { return *PlayerData::PromotionPacks; }

void PopupManager::ShowPathToGloryPromo() {
  if (PlayerData::VIPPass->IsActive) return;
  ShowWindow(PromotionIn(kVipPassSlot));
}

void PopupManager::ShowSeasonPassPromo() {
  if (PlayerData::SeasonPass->SeasonPassActive) return;
  // The order matters: an owner of the pass sees nothing at all, and the error appears only to a
  // player without the pass when there is no current season.
  if (!SeasonPass::Controller::CurrentSeason) return ShowSeasonPassError();
  ShowWindow(PromotionIn(kSeasonPassSlot));
}

// The one-line operations from here on look at no player state, unlike the random draw with its
// DoesNotApply filter, so the caller decides whether the offer fits.
void PopupManager::ShowSpecialPromoWindow() { ShowWindow(PromotionIn(kDoubleLegendarySlot)); }
void PopupManager::ShowDonateOfferPromoWindow() { ShowWindow(PromotionIn(kDonateOfferSlot)); }
void PopupManager::ShowNew4LegendaryCardsPromo() { ShowWindow(PromotionIn(kNew4LegendarySlot)); }
void PopupManager::ShowNew2LegendaryCardsPromo() { ShowWindow(PromotionIn(kNew2LegendarySlot)); }
void PopupManager::ShowNew1LegendaryCardPromo() { ShowWindow(PromotionIn(kNew1LegendarySlot)); }
void PopupManager::ShowMoreQuestsPromo() { ShowWindow(PromotionIn(kMoreQuestsSlot)); }
void PopupManager::ShowRunesCraftingOffer() { ShowWindow(PromotionIn(kRunesCraftingSlot)); }
void PopupManager::ShowSkillPointsOffer() { ShowWindow(PromotionIn(kSkillPointsSlot)); }

void PopupManager::ShowNew3LegendaryCardsPromo(bool fromTheFight) {
  // The cast is unchecked and holds only while PromotionIn builds a NewLegendaryCardsPromoWindow
  // for this slot.
  auto& window = static_cast<NewLegendaryCardsPromoWindow&>(PromotionIn(kNew3LegendarySlot));
  ShowWindow(window);
  window.SetOrigin(fromTheFight);
}

void PopupManager::ShowNoAdsPromo() {
  const Action updateActivity = [this] { UpdateActivity(); };
  // This window is opened by its own Show, not by ShowWindow, so it is handed UpdateActivity for
  // both of its callbacks. They capture this manager, which must still exist when they run.
  static_cast<NoAdsPromo&>(PromotionIn(kNoAdsSlot)).Show(false, updateActivity, updateActivity);
  // Done after Show, so that an existing ban window ends up above the promotion.
  if (PopupWindow* ban = Existing(Slot::ban)) ban->BringToFront();
}

void PopupManager::ShowNoAdsRotationOffer() {
  const Action updateActivity = [this] { UpdateActivity(); };
  // The same slot and window as in ShowNoAdsPromo; only the first argument tells the rotation
  // offer from the plain one.
  static_cast<NoAdsPromo&>(PromotionIn(kNoAdsSlot)).Show(true, updateActivity, updateActivity);
  if (PopupWindow* ban = Existing(Slot::ban)) ban->BringToFront();
}

// Appends to the list without emptying it, so a second call would enter the stored ids twice.
void PopupManager::LoadPromotionHistory() {
  if (!Preferences::Instance) return;
  for (std::size_t i = 0; i < kPromotionSlotCount; ++i) {
    const std::string key = ShownPacksHistoryKey + std::to_string(i);
    // RecordShownPromotion numbers the ids from 0 without gaps, so the first missing key marks the
    // end.
    if (!Preferences::HasKey(key)) break;
    _shownPromotionPackIds.push_back(Preferences::GetString(key));
  }
  if (Preferences::HasKey(LastShownPackKey)) _lastShownPromotionPackId = Preferences::GetString(LastShownPackKey);
}

// Shows each applicable promotion once per round, in random order. With A, B and C applicable and
// A and C shown, only B can be drawn; the next call finds all three shown, starts a new round and
// draws from A and C, since B came last.
void PopupManager::ShowRandomPackWindow() {
  std::vector<PromoWindow*> candidates;
  // The filter judges window objects, not slot numbers, so a window is fetched for each slot, even
  // those dropped on the next line.
  for (std::size_t slot = 0; slot < kPromotionSlotCount; ++slot) candidates.push_back(&PromotionIn(slot));
  std::erase_if(candidates, DoesNotApply);
  if (candidates.empty()) return;

  const auto wasShown = [this](const PromoWindow* window) {
    return std::ranges::find(_shownPromotionPackIds, window->Id) != _shownPromotionPackIds.end();
  };
  const auto isLast = [this](const PromoWindow* window) { return window->Id == _lastShownPromotionPackId; };
  std::vector<PromoWindow*> preferred = candidates;
  std::erase_if(preferred, wasShown);
  if (preferred.empty()) {
    _shownPromotionPackIds.clear();
    preferred = candidates;
    // With a single candidate the last one shown has to stay in, or there would be nothing to pick
    // from.
    if (candidates.size() > 1) std::erase_if(preferred, isLast);
  }

  PromoWindow* drawn = Random::Rules().Pick(preferred);
  // Normally the last id is already excluded by now. It can still turn up when it is the only
  // candidate; then the redraws change nothing and the same promotion is shown again.
  for (int redraw = 0; redraw < kRedraws && isLast(drawn); ++redraw) drawn = Random::Rules().Pick(preferred);
  RecordShownPromotion(*drawn);

  // Opened at random, the no-ads window sells the plain product, as when it is opened directly.
  if (Is<NoAdsPromo>(drawn)) return ShowNoAdsPromo();
  ShowWindow(*drawn);
}

void PopupManager::RecordShownPromotion(const PromoWindow& window) {
  _shownPromotionPackIds.push_back(window.Id);
  _lastShownPromotionPackId = window.Id;
  // The two members above are updated even without a preferences store, so the rotation still
  // works within the session.
  if (!Preferences::Instance) return;
  // A new round makes the list shorter, so the old keys must go first. If five ids were stored and
  // the list now holds one, leaving keys 1 to 4 would make LoadPromotionHistory read them as part
  // of the new round.
  for (std::size_t i = 0; i < kPromotionSlotCount; ++i)
    Preferences::DeleteKey(ShownPacksHistoryKey + std::to_string(i));
  for (std::size_t i = 0; i < _shownPromotionPackIds.size(); ++i) {
    Preferences::SetString(ShownPacksHistoryKey + std::to_string(i), _shownPromotionPackIds[i]);
  }
  Preferences::SetString(LastShownPackKey, _lastShownPromotionPackId);
}
