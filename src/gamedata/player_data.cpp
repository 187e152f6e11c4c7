/*
 * Builds the player's class-wide state and changes it: currencies, decks, one-time rewards and the
 * rating prompt. The constructor loads the supplied assets, builds the collections from the
 * definitions, and then creates the sub-records. Most changes write the static fields, tell the
 * interface if there is one, and schedule a save for the end of the frame; a few that must not be
 * lost save at once. Decks point to the records in AllCards and AllHeroes, so a swap has to put
 * the current record into the deck.
 */
#include "gamedata/player_data.h"

#include <algorithm>

#include "core/json.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "engine/utilities/debug_text.h"
#include "gamedata/card_data.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/deck.h"
#include "gamedata/definitions.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/amounts.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/save/local_save_manager.h"
#include "liveops/events/player_equality_events.h"
#include "modifiers/skills/player_skills.h"
#include "progression/crafting/player_crafting.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "progression/quests/player_quests.h"
#include "progression/rank/player_rank.h"
#include "services/push_notifications_manager.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/ui_controller.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/special_offer_data.h"

namespace {

using Currency = ChestPriceData::CurrencyType;

constexpr int kFirstGuestNumber = 9256;
constexpr int kGuestNumbersEnd = 997723;

// The header only forward-declares PlayerRank and so sizes RankLogos by a count of its own; this
// keeps the two equal.
static_assert(PlayerData::kRankCount == PlayerRank::MaxLevel);

void AnnounceSwap(std::string_view outName, std::string_view inName) {
  SoundsManager::PlayDeckCardChange();
  const std::string line = fmt::format("Swap {} -> {}", outName, inName);
  DebugText::Log(line);
  Log::Info("{}", line);
}

void OnDeckChanged() {
  if (UIController::Instance) UIController::Instance->UpdateDeckSelectionPanels(UIController::kCurrentDeck);
  PlayerData::ScheduleSave();
}

}  // namespace

// Defined here because the header only forward-declares these types, and destroying a unique_ptr
// or a vector needs the complete type.
std::vector<Deck> PlayerData::Decks;
std::unique_ptr<SkillSystem::PlayerSkills> PlayerData::Skills;
std::unique_ptr<PlayerVIPPass> PlayerData::VIPPass;
std::unique_ptr<PlayerStats> PlayerData::Stats;
std::unique_ptr<PlayerTiming> PlayerData::Timings;
std::unique_ptr<PlayerRank> PlayerData::Rank;
std::unique_ptr<PlayerFrequencies> PlayerData::Frequencies;
std::unique_ptr<PlayerQuests> PlayerData::Quests;
std::unique_ptr<PlayerPurchases> PlayerData::Purchases;
std::unique_ptr<MainPlayerData::PlayerCrafting> PlayerData::Crafting;
std::unique_ptr<SeasonPass::Progress> PlayerData::SeasonPass;
std::unique_ptr<PlayerEqualityEvents> PlayerData::Equality;
std::unique_ptr<PromotionPacksData> PlayerData::PromotionPacks;
std::unique_ptr<SeasonPass::GeneralData> PlayerData::SeasonPassData;

// Static fields outlive the component, so a new field that holds player state belongs in this list
// too. RankLogos is not in it; the constructor loads it again.
const ResetEachRun PlayerData::reset_(Name, Coins, Crystals, FriendshipPoints, HasGotWelcomeGift,
                                      HasGotFirstFriendlyChest, HasDonated, HasGotShareReward, GiveAttendanceBonus,
                                      LastAttendanceDate, Paid, GrantedPurchases, LastMatchReward, Decks, AllCards,
                                      AllHeroes, Equality, SeasonPass, Crafting, Purchases, Quests, Frequencies, Rank,
                                      Timings, Stats, VIPPass, Skills, InitDataValues, PromotionPacks, SeasonPassData,
                                      _deckId, _rateAppData, _saveScheduled, _rewriteScheduled);

PlayerData::PlayerData() {
  // What found the damage may have been built before this.
  _rewriteScheduled = LocalSaveManager::HasFoundDamage;
  // The flag read above covers damage found earlier, and this covers damage found later. The
  // handler only sets a flag, so no file is rewritten in the middle of a read.
  LocalSaveManager::OnDamageFound.Connect(*this, [] { _rewriteScheduled = true; });
  InitDataValues = LoadAsset<PlayerDataValues>("player_data_values");
  PromotionPacks = std::make_unique<PromotionPacksData>(LoadAsset<PromotionPacksData>("promotion_packs"));
  SeasonPassData = std::make_unique<::SeasonPass::GeneralData>(LoadAsset<::SeasonPass::GeneralData>("season_pass"));
  LoadAssetInto("rank_logos", RankLogos);

  BuildCollections();
  // Takes its interval from InitDataValues, so it has to follow that load.
  _rateAppData = MainPlayerData::RateAppData(InitDataValues.RateAppAppearanceInterval);
  PromotionPacksData::Load(nullptr);
  SpecialOfferStartPackData::LoadData(nullptr);

  // The skills come first, because the others apply their effects as they load.
  Skills = std::make_unique<SkillSystem::PlayerSkills>();
  VIPPass = std::make_unique<PlayerVIPPass>();
  Stats = std::make_unique<PlayerStats>();
  Timings = std::make_unique<PlayerTiming>();
  Rank = std::make_unique<PlayerRank>();
  Frequencies = std::make_unique<PlayerFrequencies>();
  Quests = std::make_unique<PlayerQuests>();
  Purchases = std::make_unique<PlayerPurchases>();
  Crafting = std::make_unique<MainPlayerData::PlayerCrafting>();
  SeasonPass = std::make_unique<::SeasonPass::Progress>();
  Equality = std::make_unique<PlayerEqualityEvents>();
}

void PlayerData::BuildCollections() {
  AllCards.clear();
  for (const auto& card : Definitions::Instance->AllCards()) {
    // The size is read before the record is added, so it equals that record's index: 0 to 4 are
    // below 5 and start unlocked, and the sixth card does not. The order of the definitions must
    // match the enum, because CardOf uses the type as an index.
    AllCards.push_back(std::make_shared<CardData>(*card, std::ssize(AllCards) < InitCardsUnlockedCount));
  }
  AllHeroes.clear();
  for (const auto& hero : Definitions::Instance->AllHeroes()) {
    AllHeroes.push_back(std::make_shared<HeroData>(*hero, std::ssize(AllHeroes) < InitHeroesUnlockedCount));
  }
  // Comes last because StartingDeck takes its hero and cards from the lists just filled.
  Decks.assign(DecksCount, StartingDeck());
}

// Needs at least one hero and five cards, since neither front() nor the iterator range checks the
// size. CardsInDeck equals InitCardsUnlockedCount, so the deck holds just the cards that start
// unlocked.
Deck PlayerData::StartingDeck() { return {AllHeroes.front(), {AllCards.begin(), AllCards.begin() + CardsInDeck}}; }

void PlayerData::PlusCoins(int amount, std::optional<Vec2> origin, bool canBeBuffed) {
  // Doubling comes first, so during the x2 period a buffable 300 reaches the balance, the
  // animation and the quests as 600. The quests are told the whole gain even when the balance has
  // reached its limit.
  if (canBeBuffed && Timings->X2GoldActive) amount = AddToAmount(amount, amount);
  Coins = AddToAmount(Coins, amount);
  if (origin && UIController::Instance) UIController::Instance->PlayRefillAnimation(amount, 0, *origin);
  Quests->OnGoldEarned(amount);
  ScheduleSave();
}

void PlayerData::PlusCrystals(int amount, std::optional<Vec2> origin) {
  Crystals = AddToAmount(Crystals, amount);
  if (origin && UIController::Instance) UIController::Instance->PlayRefillAnimation(0, amount, *origin);
  ScheduleSave();
}

void PlayerData::PlusFriendshipPoints(int amount, std::optional<Vec2> origin) {
  if (amount == 0) return;
  FriendshipPoints = AddToAmount(FriendshipPoints, amount);
  if (UIController::Instance) {
    if (origin) UIController::Instance->PlayPlusFriendlyPointsAnimation(*origin);
    UIController::Instance->OnFriendlyPointsChanged();
  }
  ScheduleSave();
}

void PlayerData::SpendCoins(int amount) {
  // Widened to 64 bits before the sign changes, because negating the lowest int would overflow.
  // Spending 80 from a balance of 50 leaves 0.
  Coins = AddToAmount(Coins, -std::int64_t{amount});
  if (UIController::Instance) UIController::Instance->OnCoinsChanged();
  ScheduleSave();
}

void PlayerData::SpendCrystals(int amount) {
  Crystals = AddToAmount(Crystals, -std::int64_t{amount});
  if (UIController::Instance) UIController::Instance->OnCrystalsChanged();
  ScheduleSave();
}

void PlayerData::SpendFriendshipPoints(int amount) {
  FriendshipPoints = AddToAmount(FriendshipPoints, -std::int64_t{amount});
  if (UIController::Instance) UIController::Instance->OnFriendlyPointsChanged();
  ScheduleSave();
}

bool PlayerData::CanPayThePrice(const ChestPriceData& price) {
  switch (price.Currency) {
    case Currency::COINS: return Coins >= price.Amount;
    case Currency::CRYSTALS: return Crystals >= price.Amount;
    case Currency::FRIENDSHIP_POINTS: return FriendshipPoints >= price.Amount;
    case Currency::RATING_POINTS: return VIPPassRewardsManager::CanPayThePrice(price);
    // These two are not balances kept here, so they can never be paid this way, and PayThePrice
    // takes nothing for them.
    case Currency::REAL_MONEY:
    case Currency::EVENT_REWARD: break;
  }
  return false;
}

void PlayerData::PayThePrice(const ChestPriceData& price) {
  switch (price.Currency) {
    case Currency::COINS: return SpendCoins(price.Amount);
    case Currency::CRYSTALS: return SpendCrystals(price.Amount);
    case Currency::FRIENDSHIP_POINTS: return SpendFriendshipPoints(price.Amount);
    // Rating points have no spending method, so a price of 30 goes in as a gain of -30.
    case Currency::RATING_POINTS: return Rank->AddPoints(Saturate(-std::int64_t{price.Amount}));
    case Currency::REAL_MONEY:
    case Currency::EVENT_REWARD: break;
  }
}

Deck& PlayerData::CurrentDeck() { return Decks.at(_deckId); }

void PlayerData::SetDeckId(int id) {
  // Ids outside 0 to 2 are ignored, which keeps CurrentDeck from throwing on its indexed access.
  if (id < 0 || id >= DecksCount) return;
  _deckId = id;
  ScheduleSave();
}

void PlayerData::SwapCards(std::shared_ptr<CardData> outCard, std::shared_ptr<CardData> inCard) {
  AnnounceSwap(outCard->CardInfo.Name(), inCard->CardInfo.Name());
  Deck::CardList& cards = CurrentDeck().Cards;
  // The search compares pointers, not card types, so outCard must be the very record that the deck
  // holds. Otherwise nothing is changed or saved.
  const auto outPlace = std::ranges::find(cards, outCard);
  if (outPlace == cards.end()) return Log::Info("Out Card is not on the deck!");

  // A window that stayed open across a cloud load may still hold the record that was replaced.
  inCard = AllCards.at(static_cast<int>(inCard->CardInfo.Type()));
  // With a deck of A B C D E, replacing B by D gives A D C B E, and replacing B by an outside F
  // gives A F C D E. Without this step the first case would leave D in the deck twice. Swapping a
  // card with itself changes nothing.
  if (const auto inPlace = std::ranges::find(cards, inCard); inPlace != cards.end()) *inPlace = std::move(outCard);
  *outPlace = std::move(inCard);
  OnDeckChanged();
}

// A deck has a single hero, so outHero serves only the announcement. The incoming hero is looked
// up again by type, as in SwapCards, so that the deck gets the current record.
void PlayerData::SwapHeroes(const std::shared_ptr<HeroData>& outHero, const std::shared_ptr<HeroData>& inHero) {
  AnnounceSwap(outHero->Hero.Name(), inHero->Hero.Name());
  CurrentDeck().SetHero(AllHeroes.at(static_cast<int>(inHero->Hero.Type())));
  OnDeckChanged();
}

void PlayerData::SetName(std::string name, bool save) {
  Name = std::move(name);
  if (save) ScheduleSave();
  if (UIController::Instance) UIController::Instance->UpdateProfile();
}

std::string PlayerData::GenerateGuestName() {
  return fmt::format("Player_{0}", Random::Rules().Range(kFirstGuestNumber, kGuestNumbersEnd));
}

void PlayerData::GotWelcomeGift() {
  HasGotWelcomeGift = true;
  ScheduleSave();
}

void PlayerData::GotFirstFriendlyChest() {
  if (HasGotFirstFriendlyChest) return;
  HasGotFirstFriendlyChest = true;
  ScheduleSave();
}

void PlayerData::GotAttendanceBonus() {
  GiveAttendanceBonus = false;
  LastAttendanceDate = DateTime::Now();
  PushNotificationsManager::UpdateNotificationsStatus();
  Save();
}

void PlayerData::RememberPaid(PaidRewards::Kind kind, const std::string& id) {
  Paid.Add(kind, id);
  Save();
}

void PlayerData::ForgetPaid(PaidRewards::Kind kind, std::string_view id) {
  // A scheduled save is enough: if it were lost, the entry would merely stay on the list.
  if (Paid.Forget(kind, id)) ScheduleSave();
}

void PlayerData::RememberGrantedPurchase(const std::string& transactionId) {
  // A repeated id keeps its old place and pushes nothing out. No save is asked for here, so the
  // caller must see to one.
  if (HasGrantedPurchase(transactionId)) return;
  GrantedPurchases.push_back(transactionId);
  KeepTheLatestGrantedPurchases();
}

// A store lets go of a purchase moments after its grant; one this far back is long gone from it.
void PlayerData::KeepTheLatestGrantedPurchases() {
  if (GrantedPurchases.size() <= kGrantedPurchasesKept) return;
  // With 65 ids this removes the first, which is the oldest. The size check above is needed
  // because with fewer than 64 the end of the range would lie before its beginning.
  GrantedPurchases.erase(GrantedPurchases.begin(),
                         GrantedPurchases.end() - static_cast<std::ptrdiff_t>(kGrantedPurchasesKept));
}

bool PlayerData::HasGrantedPurchase(std::string_view transactionId) {
  return std::ranges::find(GrantedPurchases, transactionId) != GrantedPurchases.end();
}

void PlayerData::GiveShareReward(Vec2 origin) {
  if (HasGotShareReward) return;
  // Set before the grant, and saved after it, so the save sees both the flag and the crystals.
  HasGotShareReward = true;
  PlusCrystals(InitDataValues.SharingCrystalsReward, origin);
  Save();
}

void PlayerData::OnPurchaseDone() {
  HasDonated = true;
  Purchases->OnPurchaseDone(std::nullopt);
  ScheduleSave();
  if (UIController::Instance) UIController::Instance->UpdatePromoButtons(true);
}

bool PlayerData::ShowDonateOffer() { return HasDonated && !PromotionPacksData::IsDonateOfferBought; }

// The callbacks capture nothing and touch only static state, so they do not depend on the
// component's lifetime. Showing the prompt schedules no save of its own; a sent rating does, as it
// ends the prompts for good.
void PlayerData::CheckRateAppWindow() {
  if (!_rateAppData.CanShowWindow()) return;
  const auto onShown = [] { _rateAppData.WindowShown(); };
  const auto onRated = [] {
    _rateAppData.RateSent();
    ScheduleSave();
  };
  PopupManager::Instance->ShowRateAppWindow(onShown, onRated);
}
