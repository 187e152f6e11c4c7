/*
 * Keeps and saves the player's crafting state. A craft is told by two flags and a pointer: idle
 * without `CurrentCraftRecipe`, running with `isCrafting_`, and waiting for collection with
 * `CraftingCompleted`. `StartCraft` sets it running, `UpdateCraftingState` completes it once the
 * clock passes `GetCraftDeadline`, and `ReceiveCraftingResult` or `CancelCraft` ends it through
 * `ClearCraft`. No timer runs here, so a craft counts as running until someone calls
 * `UpdateCraftingState`. Runes and recipes are held as pointers into the crafting content and
 * saved by rune id.
 */
#include "progression/crafting/player_crafting.h"

#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "gamedata/card.h"
#include "gamedata/card_data.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_data.h"
#include "progression/crafting/crafting_database.h"
#include "progression/quests/player_quests.h"
#include "services/analytics_controller.h"
#include "services/push_notifications_manager.h"
#include "shell/ui_controller.h"

namespace MainPlayerData {
namespace {

using Crafting::Recipe;
using Crafting::Rune;

// While the tutorial runs, a craft is only a short wait.
constexpr double kTutorialCraftSeconds = 10;

const Crafting::Database& Content() {
  if (!Crafting::Controller::Database) throw std::logic_error("The crafting content is not loaded");
  return *Crafting::Controller::Database;
}

std::vector<std::string> IdsOf(const Recipe& recipe) {
  std::vector<std::string> ids;
  ids.reserve(recipe.Runes.size());
  for (const Rune* rune : recipe.Runes) ids.push_back(rune->Id);
  return ids;
}

// None when an id names no rune, or the runes form no recipe.
const Recipe* RecipeOf(const std::vector<std::string>& ids) {
  // The length is checked first because the loop below indexes exactly three ids.
  if (ids.size() != 3) return nullptr;
  std::array<const Rune*, 3> runes{};
  for (std::size_t i = 0; i < runes.size(); ++i) {
    runes[i] = Content().GetRuneById(ids[i]);
    if (!runes[i]) return nullptr;
  }
  return Content().FindRecipe(runes);
}

}  // namespace

PlayerCrafting::PlayerCrafting(const CraftingData* saved) {
  Persistence::Guard("PlayerCrafting", [&] { Load(saved); });
  // Needs the loaded craft: one that ended while the game was closed becomes collectable here.
  // `false` keeps this save from going to the cloud.
  UpdateCraftingState(false);
  UpdateTimeReductionAvailability(false);
}

void PlayerCrafting::Load(const CraftingData* saved) {
  const bool isNewCollection = !saved && !LocalSaveManager::Exists(LocalSaveManager::CraftingPath);
  const CraftingData data = Persistence::Load("PlayerCrafting", saved, LocalSaveManager::CraftingPath);
  // Zero blanks alone does not mean a new player. The snapshot sets `GotStartBlanks`, so one who
  // has spent all of them stays at 0 and does not get the starting amount again.
  Blanks = data.Blanks == 0 && !data.GotStartBlanks ? Content().StartBlanksCount : data.Blanks;
  TotalCompletedCraftsCount = data.TotalCompletedCraftsCount;
  OfferActivated = data.OfferActivated;
  TimeReductionAvailable = data.TimeReductionAvailable;
  TimeReductionUsed = data.TimeReductionUsed;
  // A missing date refills the videos at once.
  TimeReductionUsageDate = Persistence::ReadPastLocal(data.TimeReductionUsageDate).value_or(DateTime::Min());

  RunesCollection.clear();
  for (const CraftingData::Rune& saved : data.Runes) {
    // An id that the content does not have is dropped instead of stopping the load.
    if (const Rune* rune = Content().GetRuneById(saved.Id)) AddRunes(RunesCollection, *rune, saved.Count);
  }
  if (isNewCollection || PlayerData::InitDataValues.GiveRunes) {
    RunesCollection.clear();
    for (const Rune& rune : Content().Runes) RunesCollection.push_back({&rune, rune.StartAmount});
  }

  UnlockedRecipes.clear();
  for (const Recipe& recipe : Content().Recipes) {
    if (recipe.InitiallyUnlocked) UnlockedRecipes.push_back(&recipe);
  }
  for (const CraftingData::Recipe& saved : data.UnlockedRecipes) {
    const Recipe* recipe = RecipeOf(saved.Runes);
    // The recipes open from the start are in the list by now and may be in the save as well;
    // `AllRecipesUnlocked` compares sizes, so a duplicate would make it wrong.
    if (recipe && !IsUnlocked(*recipe)) UnlockedRecipes.push_back(recipe);
  }

  const std::optional<DateTime> start = Persistence::ReadPastLocal(data.StartDate);
  // `CraftingCompleted` is not saved. A finished craft that was not collected comes back as
  // running, and the constructor's `UpdateCraftingState` finds it past its deadline again.
  if (start && *start != DateTime() && data.CurrentRecipe) {
    if (const Recipe* recipe = RecipeOf(*data.CurrentRecipe)) {
      isCrafting_ = true;
      CurrentCraftRecipe = recipe;
      CraftingStartDate = *start;
    }
  }

  CompletedCraftsCount.clear();
  for (const CraftingData::RarityCrafts& crafts : data.Crafts.value_or(std::vector<CraftingData::RarityCrafts>())) {
    if (const auto rarity = ParseEnum<CardRarity>(crafts.Rarity))
      CompletedCraftsCount[*rarity] = std::max(crafts.Count, 0);
  }
}

void PlayerCrafting::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::CraftingPath, saveToCloud);
}

CraftingData PlayerCrafting::GetSaveSnapshot() const {
  CraftingData data{.Blanks = Blanks,
                    .GotStartBlanks = true,
                    .OfferActivated = OfferActivated,
                    .TimeReductionAvailable = TimeReductionAvailable,
                    .TimeReductionUsed = TimeReductionUsed,
                    .TimeReductionUsageDate = Persistence::WriteDate(TimeReductionUsageDate),
                    .TotalCompletedCraftsCount = TotalCompletedCraftsCount};
  for (const auto& [rune, count] : RunesCollection) data.Runes.push_back({rune->Id, count});
  for (const Recipe* recipe : UnlockedRecipes) data.UnlockedRecipes.push_back({IdsOf(*recipe)});
  // Also holds for a finished craft whose cards are still waiting, so the save does not lose it.
  if (CurrentCraftRecipe) {
    data.CurrentRecipe = IdsOf(*CurrentCraftRecipe);
    data.StartDate = CraftingStartDate.ToString();
  }
  if (!CompletedCraftsCount.empty()) {
    data.Crafts.emplace();
    for (const auto& [rarity, count] : CompletedCraftsCount)
      data.Crafts->push_back({std::string(EnumName(rarity)), count});
  }
  return data;
}

int PlayerCrafting::GetRuneCount(const Rune& rune) const {
  const auto found = std::ranges::find(RunesCollection, &rune, &RuneCount::rune);
  return found == RunesCollection.end() ? 0 : found->count;
}

int PlayerCrafting::GetTotalRunesCount() const {
  std::int64_t total = 0;
  for (const RuneCount& entry : RunesCollection) total += entry.count;
  return Saturate(total);
}

void PlayerCrafting::AddRuneToCollection(const Rune& rune, int count, bool forceOverrideLimit) {
  if (count <= 0) return;
  if (!forceOverrideLimit) {
    // With a limit of 100 and 97 runes held of all kinds, adding 5 stores 3 and the other 2 are
    // lost.
    const int room = Content().MaxRunesCount - GetTotalRunesCount();
    if (room <= 0) return;
    count = std::min(count, room);
  }
  const auto found = std::ranges::find(RunesCollection, &rune, &RuneCount::rune);
  if (found == RunesCollection.end()) {
    RunesCollection.push_back({&rune, count});
  } else {
    found->count = AddToAmount(found->count, count);
  }
}

void PlayerCrafting::AddRunesToCollection(const RuneCounts& runes, bool forceOverrideLimit,
                                          const std::optional<Vec2>& source) {
  for (const auto& [rune, count] : runes) {
    if (rune) AddRuneToCollection(*rune, count, forceOverrideLimit);
  }
  if (UIController::Instance) {
    // Flying icons refresh the counters as they land.
    UIController::Instance->PlayRunesAnimation(runes, source.has_value(), source);
    if (!source) UIController::Instance->OnRunesChanged();
  }
  Save(true);
}

void PlayerCrafting::RemoveRuneFromCollection(const Rune& rune, int count) {
  const auto found = std::ranges::find(RunesCollection, &rune, &RuneCount::rune);
  if (found == RunesCollection.end()) return;
  // Widened before the sign is turned, as the lowest `int` has no positive counterpart. Nothing is
  // saved here; `DestroyRune` and `StartCraft` save after calling it.
  found->count = AddToAmount(found->count, -std::int64_t{count});
  if (UIController::Instance) UIController::Instance->OnRunesChanged();
}

void PlayerCrafting::DestroyRune(const Rune& rune, int count, const std::optional<Vec2>& source) {
  // All or nothing: asked for 5 with 4 held, it breaks none.
  if (count <= 0 || GetRuneCount(rune) < count) return;
  RemoveRuneFromCollection(rune, count);
  AddBlanks(Saturate(std::int64_t{count} * rune.BlanksForDestroying), source);
  PlayerData::Quests->OnRunesBroken(count);
}

void PlayerCrafting::AddBlanks(int amount, std::optional<Vec2> source) {
  Blanks = AddToAmount(Blanks, amount);
  if (UIController::Instance) {
    if (source) {
      UIController::Instance->PlayPlusBlanksAnimation(amount, *source);
    } else {
      UIController::Instance->OnBlanksChanged();
    }
  }
  Save(true);
}

void PlayerCrafting::SpendBlanks(int amount) {
  if (amount < 0 || Blanks < amount) return;
  Blanks -= amount;
  if (UIController::Instance) UIController::Instance->OnBlanksChanged();
  Save(true);
}

void PlayerCrafting::CraftRune(const Rune& rune, int runesAmount) {
  if (runesAmount <= 0) return;
  // Counted in 64 bits, so a large order cannot wrap round to a small price. Past the next check
  // the cost is at most `Blanks`, which makes the narrowing cast exact.
  const std::int64_t cost = std::int64_t{runesAmount} * rune.BlanksNeededForCrafting;
  if (Blanks < cost) return;
  SpendBlanks(static_cast<int>(cost));
  AddRuneToCollection(rune, runesAmount, true);
  if (UIController::Instance) UIController::Instance->OnRunesChanged();
  Save(true);
}

bool PlayerCrafting::HasRunesFor(const Recipe& recipe) const {
  // For the runes A, A, B it asks for two of A and one of B; testing each slot by itself would
  // accept a single A.
  return std::ranges::all_of(
      recipe.Runes, [&](const Rune* rune) { return std::ranges::count(recipe.Runes, rune) <= GetRuneCount(*rune); });
}

bool PlayerCrafting::IsUnlocked(const Recipe& recipe) const {
  return std::ranges::find(UnlockedRecipes, &recipe) != UnlockedRecipes.end();
}

bool PlayerCrafting::AllRecipesUnlocked() const { return UnlockedRecipes.size() == Content().Recipes.size(); }

void PlayerCrafting::StartCraft(const Recipe& recipe) {
  // Cards not yet collected block a new craft as well, because `CurrentCraftRecipe` still names
  // what is owed.
  if (isCrafting_ || CraftingCompleted || !HasRunesFor(recipe)) return;
  CurrentCraftRecipe = &recipe;
  PlayerData::SpendCoins(recipe.CraftCost);
  // A rune listed twice is taken twice, one per slot, which `HasRunesFor` has made sure of.
  for (const Rune* rune : recipe.Runes) RemoveRuneFromCollection(*rune, 1);
  isCrafting_ = true;
  CraftingStartDate = DateTime::Now();
  TimeReductionUsed = 0;
  PushNotificationsManager::CreateCraftNotification();
  TutorialController::StartedCraft();
  AnalyticsController::OnCraftStarted();
  Save(true);
}

void PlayerCrafting::CancelCraft() {
  if (!CurrentCraftRecipe || !isCrafting_) return;
  isCrafting_ = false;
  // Only what was paid comes back, even while gold is doubled.
  PlayerData::PlusCoins(CurrentCraftRecipe->CraftCost);
  // Comes after the refund, which reads the cost through the pointer that is cleared here.
  ClearCraft();
  Save(true);
}

void PlayerCrafting::ReceiveCraftingResult() {
  if (!CurrentCraftRecipe || isCrafting_) return;
  // The recipe belongs to the crafting content, so this reference outlives `ClearCraft`, which
  // drops only the pointer to it.
  const Recipe& recipe = *CurrentCraftRecipe;
  CardData& card = PlayerData::CardOf(recipe.Card);
  const CardRarity rarity = card.CardInfo.Rarity();
  if (OpenChestManager::Instance) OpenChestManager::Instance->CardOrHeroReward(card, recipe.Amount);
  // An unknown recipe enters the book on collection, not when its craft starts, so cancelling one
  // leaves it unknown.
  if (!IsUnlocked(recipe)) UnlockedRecipes.push_back(&recipe);
  CraftingCompleted = false;
  ClearCraft();
  TutorialController::PressedCraftResult();
  const int crafts = AddToAmount(CompletedCraftsCount[rarity], 1);
  CompletedCraftsCount[rarity] = crafts;
  CountOne(TotalCompletedCraftsCount);
  Save(true);
  AnalyticsController::OnCraftCompleted(rarity, crafts);
  PlayerData::Quests->OnCardCrafted();
}

// `isCrafting_` and `CraftingCompleted` are left to the callers, which lower the one that applies
// before coming here.
void PlayerCrafting::ClearCraft() {
  CraftingStartDate = DateTime();
  CurrentCraftRecipe = nullptr;
  PushNotificationsManager::DisableCraftNotification();
  TimeReductionUsed = 0;
}

// Worked out anew on every call, so an offer bought or a video watched during a craft moves its
// end at once. The offer divides first, then skills change the result, then the videos' share is
// added; a negative `TimeReductionValue` is what shortens. 3600 s with an offer multiplier of 2,
// no skill and one video worth -600 gives 1800 - 600 = 1200 s after the start.
DateTime PlayerCrafting::GetCraftDeadline() const {
  if (!CurrentCraftRecipe) return DateTime();
  if (TutorialController::IsActive) return CraftingStartDate.AddSeconds(kTutorialCraftSeconds);
  int seconds = CurrentCraftRecipe->TimeToCraft;
  if (OfferActivated) {
    seconds =
        Truncate(static_cast<float>(seconds) * (1.0f / static_cast<float>(Content().CraftDurationOfferMultiplier)));
  }
  using SkillSystem::Effects::Economic::IEffectCraftingTimeModifier;
  seconds = SkillSystem::SkillsDatabase::Modify(&IEffectCraftingTimeModifier::GetCraftingTime, seconds);
  const double reduction = static_cast<double>(TimeReductionUsed) * Content().TimeReductionValue;
  return CraftingStartDate.AddSeconds(seconds + reduction);
}

int PlayerCrafting::GetCraftDuration() const {
  if (!CurrentCraftRecipe) return 0;
  return Truncate((GetCraftDeadline() - DateTime::Now()).TotalSeconds());
}

void PlayerCrafting::UpdateCraftingState(bool saveToCloud) {
  if (!isCrafting_ || !CurrentCraftRecipe) return;
  // A clock set back under a running craft would stretch it by as much, and the tutorial's craft of seconds by a day:
  // as a start read later than now does, it counts from now.
  if (StartsLaterThanNow()) {
    CraftingStartDate = DateTime::Now();
    PushNotificationsManager::CreateCraftNotification();
  }
  // At the deadline itself the craft still runs; the table's timer therefore adds a second.
  if (DateTime::Now() > GetCraftDeadline()) {
    isCrafting_ = false;
    CraftingCompleted = true;
    PushNotificationsManager::DisableCraftNotification();
  }
  Save(saveToCloud);
}

void PlayerCrafting::UpdateTimeReductionAvailability(bool saveToCloud) {
  // The stored date is a midnight, so the day is one of the calendar: after a first video at 18:00
  // the refill comes once the next midnight has passed, six hours later.
  if (!TimeReductionUsageDate || DateTime::Now() <= TimeReductionUsageDate->Date().AddDays(1)) return;
  TimeReductionUsageDate.reset();
  TimeReductionAvailable = Content().TimeReductionUsesOerDay;
  Save(saveToCloud);
}

void PlayerCrafting::ReductTheTime() {
  CountOne(TimeReductionUsed);
  TimeReductionAvailable = std::clamp(TimeReductionAvailable - 1, 0, 999);
  // Later videos keep the first one's date, or each would put off the refill.
  if (!TimeReductionUsageDate) TimeReductionUsageDate = DateTime::Now().Date();
  PushNotificationsManager::CreateCraftNotification();
  Save(true);
}

void PlayerCrafting::ActivateOffer() {
  OfferActivated = true;
  if (UIController::Instance) UIController::Instance->UpdateCraftingPage();
  Save(true);
}

}  // namespace MainPlayerData
