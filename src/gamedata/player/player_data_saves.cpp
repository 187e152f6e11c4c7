// How `PlayerData` is loaded and saved.

#include "core/log.h"
#include "gamedata/card_data.h"
#include "gamedata/deck.h"
#include "gamedata/hero_data.h"
#include "gamedata/player/player_frequencies.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/persistence.h"
#include "gamedata/save/save_controller.h"
#include "liveops/events/player_equality_events.h"
#include "modifiers/skills/player_skills.h"
#include "progression/crafting/player_crafting.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/quests/player_quests.h"
#include "progression/rank/player_rank.h"
#include "progression/rank/rank_data.h"
#include "shell/ui_controller.h"
#include "shop/daily_deals.h"
#include "shop/offer_bought_data.h"
#include "shop/offers_save_data.h"
#include "shop/player_purchases.h"
#include "shop/promotion_packs_data.h"
#include "shop/special_offer_data.h"
#include "shop/special_offers.h"

namespace {

// Records are shared because decks point at the same objects as the collections. Replacing a
// record here therefore leaves older decks holding the previous one.
template <class Record>
using Collection = std::vector<std::shared_ptr<Record>>;

// The two overloads let the templates below reach a definition that cards and heroes keep under
// different names.
const Card& DefinitionOf(const CardData& card) { return card.CardInfo; }
const Hero& DefinitionOf(const HeroData& hero) { return hero.Hero; }

template <class Record>
std::string_view TypeNameOf(const std::shared_ptr<Record>& record) {
  return EnumName(DefinitionOf(*record).Type());
}

template <class Record>
bool HasPlace(const Collection<Record>& collection, int place) {
  // The size is taken as a signed number, so a negative place is compared as it is and refused.
  return place >= 0 && place < std::ssize(collection);
}

template <class Record>
int PlaceOf(const Collection<Record>& collection, const std::shared_ptr<Record>& record) {
  // Compares pointers, not contents. A record outside the collection yields the collection's size,
  // which HasPlace refuses when the deck is loaded again.
  return static_cast<int>(std::ranges::find(collection, record) - collection.begin());
}

// An entry reaches the record of its own kind, wherever that now stands; one without a type goes by its place.
template <class Record, class Entry>
void LoadCollection(Collection<Record>& collection, const std::vector<Entry>& entries, bool negativeKeepsCurrent) {
  // A saved level of -1 with a current level of 3 gives 3 when negatives keep the current value;
  // otherwise -1 goes on to the new record.
  const auto stored = [=](int value, int current) { return value < 0 && negativeKeepsCurrent ? current : value; };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    // The minimum stops the iterator at the end: with 10 records, untyped entries at places 10 and
    // 11 both land on the end and are skipped below.
    const auto target = entry.Type.empty() ? collection.begin() + std::min(i, collection.size())
                                           : std::ranges::find(collection, entry.Type, TypeNameOf<Record>);
    // A type name that matches no record is ignored, and a record without an entry stays as it is.
    if (target == collection.end()) continue;
    // The new record is complete before the assignment releases the old one, so this reference is
    // still valid while its values are read.
    const Record& current = **target;
    *target = std::make_shared<Record>(DefinitionOf(current), stored(entry.Level, current.Level),
                                       stored(entry.Points, current.Points), entry.Unlocked, entry.DropCooldown);
  }
}

template <class Entry, class Record>
std::vector<Entry> SnapshotOf(const Collection<Record>& collection) {
  std::vector<Entry> entries;
  for (const auto& record : collection) {
    // The type's name is saved with the entry, so loading finds the record by name even if the
    // collection's order has changed.
    entries.push_back({.Level = record->Level,
                       .Points = record->Points,
                       .Unlocked = record->IsUnlocked,
                       .Type = std::string(TypeNameOf(record)),
                       .DropCooldown = record->DropCooldown});
  }
  return entries;
}

// Nothing unless it names a hero and five cards that exist.
std::optional<Deck> LoadDeck(const GeneralData::Deck& stored) {
  // The length must be checked before first() takes its span, which may not reach past the end.
  // Ids beyond the deck's size are ignored.
  if (!HasPlace(PlayerData::AllHeroes, stored.HeroId) || std::ssize(stored.CardIds) < PlayerData::CardsInDeck) {
    return std::nullopt;
  }
  Deck::CardList cards;
  for (const int place : std::span(stored.CardIds).first(PlayerData::CardsInDeck)) {
    if (!HasPlace(PlayerData::AllCards, place)) return std::nullopt;
    // The deck shares the collection's record, so a level gained there shows in the deck as well.
    cards.push_back(PlayerData::AllCards[place]);
  }
  return Deck(PlayerData::AllHeroes[stored.HeroId], std::move(cards));
}

// Decks are stored as places, not type names, so they mean the same after loading only while both
// collections keep their order.
GeneralData::Deck SnapshotOf(const Deck& deck) {
  GeneralData::Deck stored{.HeroId = PlaceOf(PlayerData::AllHeroes, deck.Hero)};
  for (const auto& card : deck.Cards) stored.CardIds.push_back(PlaceOf(PlayerData::AllCards, card));
  return stored;
}

std::string NameIn(const GeneralData& general) {
  return general.PlayerName.empty() ? PlayerData::GenerateGuestName() : general.PlayerName;
}

template <class SubRecord, class Saved>
void Rebuild(std::unique_ptr<SubRecord>& subRecord, const std::shared_ptr<Saved>& saved) {
  // A record absent from the snapshot reaches the constructor as a null pointer. The previous
  // sub-record is destroyed here, so pointers to it must not be kept across a load.
  subRecord = std::make_unique<SubRecord>(saved.get());
}

}  // namespace

void PlayerData::OnStart() { Load(); }

void PlayerData::OnEndOfFrame() {
  // A stored moment that was brought back to now is written back, to the files and to the cloud, or every later start
  // would find it ahead again and hold its timer for as long as the clock was out.
  if (Persistence::TakeMomentsBroughtBack()) {
    // Cleared because the save below covers the request; otherwise the next frame would save
    // again.
    _saveScheduled = false;
    Save();
    // Save does not write these files, and a corrected moment may belong to one of them.
    WriteOwnersOwnFiles();
  } else if (std::exchange(_saveScheduled, false)) {
    // However many requests were made during the frame, one save answers them.
    Save();
  }
  if (std::exchange(_rewriteScheduled, false)) RewriteDamagedFiles();
}

// Balances come first, then the rest of the progress. A missing file ends the load early, while a
// file that exists but yields no record gets the initial balances and still goes through
// ApplyProgress with default values.
void PlayerData::Load() {
  Log::Info("[Player_Data_Load] Local Load");
  const bool hasFile = LocalSaveManager::Exists(LocalSaveManager::GeneralPath);
  const std::optional<GeneralData> stored = LocalSaveManager::LoadObject<GeneralData>(LocalSaveManager::GeneralPath);
  const GeneralData general = stored.value_or(GeneralData());

  Name = NameIn(general);
  // The override replaces the three balances alone; heroes, cards and decks still come from the
  // file.
  const bool isInitial = !stored || InitDataValues.OverrideSavedData;
  // A negative balance in the file becomes 0, whereas the cloud load replaces it with the initial
  // amount.
  Coins = isInitial ? InitDataValues.Coins : std::max(general.Coins, 0);
  Crystals = isInitial ? InitDataValues.Crystals : std::max(general.Crystals, 0);
  FriendshipPoints = isInitial ? InitDataValues.FriendshipPoints : std::max(general.FriendshipPoints, 0);
  Log::Info("[Player_Data_Load] Local Load_2");
  if (!hasFile) return OnDataLoaded.Raise();

  ApplyProgress(general, Source::LocalFile);
  Stats->CheckUnfinishedPVE();
  OnDataLoaded.Raise();
  if (UIController::Instance) UIController::Instance->UpdateCurrencies();
  Log::Info("[Player_Data_Load] Local Load_3");
}

// Replaces the running game's state with a cloud snapshot. Listeners are told at the end, after
// every part has been replaced and the local files written, so they do not meet a mix of two
// games.
void PlayerData::Load(const AllSaveData& snapshot) {
  Log::Info("[Player_Data_Load] Cloud Load");
  Rebuild(Skills, snapshot.Skills);
  Rebuild(VIPPass, snapshot.VipPass);
  Rebuild(Stats, snapshot.Stats);
  Rebuild(Timings, snapshot.Timings);
  // The snapshot holds the rank as two plain numbers, so a record is assembled for the
  // constructor. It is a local variable, and its address is good only until this function returns.
  const RankData rank{.PlayerPoints = snapshot.RatingPoints, .PlayerMaxEarnedPoints = snapshot.MaxRaitngPoints};
  Rank = std::make_unique<PlayerRank>(&rank);
  Rebuild(Frequencies, snapshot.Frequencies);
  Rebuild(Quests, snapshot.Quests);

  PromotionPacksData::Load(snapshot.StarterPackPromo.get());
  SpecialOfferStartPackData::LoadData(snapshot.StarterPackOffer.get());

  // Without a general record the name, balances, collections and decks stay as they are.
  if (const GeneralData* general = snapshot.General.get()) {
    Name = NameIn(*general);
    Coins = general->Coins < 0 ? InitDataValues.Coins : general->Coins;
    Crystals = general->Crystals < 0 ? InitDataValues.Crystals : general->Crystals;
    FriendshipPoints = general->FriendshipPoints < 0 ? InitDataValues.FriendshipPoints : general->FriendshipPoints;
    ApplyProgress(*general, Source::Cloud);
  }

  // The shop and the daily rewards take their part only if their instance exists at this moment.
  if (DailyDeals::Instance) DailyDeals::Instance->Load(snapshot.Shop.get());
  SpecialOffers::LoadFromCloud(snapshot.Offers.get());
  if (auto* dailyRewards = DailyRewards::DailyRewardsManager::Instance) dailyRewards->Load(snapshot.DailyRewards.get());

  Rebuild(Purchases, snapshot.Purchases);
  Rebuild(Crafting, snapshot.Crafting);
  Rebuild(SeasonPass, snapshot.SeasonPass);
  Rebuild(Equality, snapshot.Equality);
  // Must follow the last Rebuild, since it writes what is in memory and would otherwise store the
  // old sub-records again.
  KeepOnTheDevice();
  OnDataLoaded.Raise();
  Log::Info("[Player_Data_Load] Cloud Load End");
}

// The files still hold what was played here before: a start without the cloud would bring that back, and a mix of
// it with the cloud's game, since several owners write their own file as soon as they change. Nothing goes back up:
// the cloud already holds it.
void PlayerData::KeepOnTheDevice() {
  // Save would also ask SaveController for an upload, so the local half is called directly.
  WriteLocalFiles();
  WriteOwnersOwnFiles();
}

// Writes the records that WriteLocalFiles leaves out. An owner that does not exist yet is passed
// over, and its file keeps its content.
void PlayerData::WriteOwnersOwnFiles() {
  if (DailyDeals::Instance) DailyDeals::Instance->Save(false);
  if (SpecialOffers::Instance) SpecialOffers::Save(false);
  if (auto* dailyRewards = DailyRewards::DailyRewardsManager::Instance) dailyRewards->Save(false);
  Persistence::Save(PromotionPacksData::GetSaveSnapshot(), LocalSaveManager::PromoStartPackPath, false);
  Persistence::Save(SpecialOfferStartPackData::GetSaveSnapshot(), LocalSaveManager::OfferStartPackPath, false);
}

// A file that could not be read is written again, from what took its place, by the run that found it: its copy is
// kept, and otherwise every start would log the same damage until the record happened to change. Nothing goes up to
// the cloud, as nothing was played.
void PlayerData::RewriteDamagedFiles() {
  using Files = LocalSaveManager;
  // Each path is tested separately, so a damaged file does not cause the others to be rewritten.
  const auto rewrite = [](std::string_view path, const auto& write) {
    if (LocalSaveManager::IsDamaged(path)) write();
  };
  rewrite(Files::StatsPath, [] { Stats->Save(false); });
  rewrite(Files::TimingsPath, [] { Timings->Save(false); });
  rewrite(Files::RankPath, [] { Rank->Save(false); });
  rewrite(Files::FrequenciesPath, [] { Frequencies->Save(false); });
  rewrite(Files::VipPassPath, [] { VIPPass->Save(false); });
  rewrite(Files::QuestsPath, [] { Quests->Save(false); });
  rewrite(Files::PurchasesPath, [] { Purchases->Save(false); });
  rewrite(Files::CraftingPath, [] { Crafting->Save(false); });
  rewrite(Files::SeasonPassPath, [] { SeasonPass->Save(false); });
  rewrite(Files::EqualityPath, [] { Equality->Save(false); });
  rewrite(Files::SkillsPath, [] { Skills->Save(false); });
  // The general record has no sub-record object to save itself, so it is assembled from the
  // current state, as in WriteLocalFiles.
  rewrite(Files::GeneralPath, [] { LocalSaveManager::EncodeAndSaveObject(GetSaveSnapshot(), Files::GeneralPath); });
  rewrite(Files::PromoStartPackPath,
          [] { Persistence::Save(PromotionPacksData::GetSaveSnapshot(), Files::PromoStartPackPath, false); });
  rewrite(Files::OfferStartPackPath,
          [] { Persistence::Save(SpecialOfferStartPackData::GetSaveSnapshot(), Files::OfferStartPackPath, false); });
  // Without an instance there is nothing in memory to write, so this file is left alone in this
  // pass.
  if (DailyDeals::Instance) rewrite(Files::ShopPath, [] { DailyDeals::Instance->Save(false); });
  if (DailyRewards::DailyRewardsManager::Instance) {
    rewrite(Files::DailyRewardsPath, [] { DailyRewards::DailyRewardsManager::Save(false); });
  }
  // Until the shop's page is built, its offers wait in their file, which the page would read as a fresh record.
  rewrite(Files::OffersPath, [] {
    if (SpecialOffers::Instance) return SpecialOffers::Save(false);
    Persistence::Save(OffersSaveData(), Files::OffersPath, false);
  });
}

// Shared by both loads, which set the name and balances themselves. The source decides only how
// negative levels and points are read. Collections must be loaded before decks, because decks pick
// their records out of them.
void PlayerData::ApplyProgress(const GeneralData& general, Source source) {
  HasGotWelcomeGift = general.HasGotWelcomeGift;
  HasGotFirstFriendlyChest = general.HasGotFirstFriendlyChest;
  HasDonated = general.HasDonated;
  HasGotShareReward = general.HasGotShareReward;
  ApplyAttendance(Persistence::ReadPastLocal(general.LastAttendanceDate));
  // The order must match PaidRewards::Kind, whose values index this array; swapping two lists
  // would file gifts under the wrong kind.
  Paid.ids = {general.PaidGifts, general.PaidGlobalGifts, general.PaidEventPrizes};
  GrantedPurchases = general.GrantedPurchases;
  KeepTheLatestGrantedPurchases();
  _rateAppData = {Persistence::ReadPastLocal(general.FirstMatchWinDate), general.HasShownRateAppWindow,
                  general.RateAppShownSinceLastWin, InitDataValues.RateAppAppearanceInterval};

  LoadCollection(AllHeroes, general.Heroes, source == Source::LocalFile);
  LoadCollection(AllCards, general.Cards, source == Source::LocalFile);

  // Every deck is made anew, so that none keeps a record that was just replaced.
  for (int i = 0; i < DecksCount; ++i) {
    // A deck that is missing from the save, or names a hero or card that does not exist, becomes
    // the starting deck. The loop assigns by index, so Decks must already hold DecksCount entries.
    const std::optional<Deck> stored = i < std::ssize(general.Decks) ? LoadDeck(general.Decks[i]) : std::nullopt;
    Decks[i] = stored.value_or(StartingDeck());
  }
  // An index outside the decks falls back to the first one.
  _deckId = general.DeckId >= 0 && general.DeckId < DecksCount ? general.DeckId : 0;
}

// The date of a long absence stays until its bonus is collected; any other visit begins a new period.
void PlayerData::ApplyAttendance(std::optional<DateTime> lastVisit) {
  const DateTime now = DateTime::Now();
  // With an interval of 7, a visit 10 days ago earns the bonus and exactly 7 days does not.
  // Without an earlier visit the difference is zero, as both sides use the same moment.
  GiveAttendanceBonus = (now - lastVisit.value_or(now)).TotalDays() > InitDataValues.AttendanceBonusInterval;
  LastAttendanceDate = GiveAttendanceBonus ? lastVisit : now;
}

void PlayerData::CastOnDataLoadedEvent() {
  Log::Info("[Player_Data] CastOnDataLoadedEvent");
  OnDataLoaded.Raise();
}

// Writes immediately. Code that changes several things in one frame should go through
// ScheduleSave, which leaves the writing to OnEndOfFrame.
void PlayerData::Save() {
  Log::Info("[Player_Data_Save]");
  // Asked for before the files change, so that the cloud's mark of unsent progress is never behind them.
  SaveController::ScheduleSave();
  WriteLocalFiles();
}

void PlayerData::WriteLocalFiles() {
  // Calls Save on each argument in the order given. The pointers are not tested, so every
  // sub-record must exist by then.
  const auto saveLocally = [](const auto&... subRecords) { (subRecords->Save(false), ...); };
  // A new sub-record with its own file belongs in this list and also in RewriteDamagedFiles.
  saveLocally(Stats, Timings, Rank, Frequencies, VIPPass, Quests, Purchases, Crafting, SeasonPass, Equality, Skills);
  LocalSaveManager::EncodeAndSaveObject(GetSaveSnapshot(), LocalSaveManager::GeneralPath);
}

GeneralData PlayerData::GetSaveSnapshot() {
  GeneralData general{.PlayerName = Name,
                      .Coins = Coins,
                      .Crystals = Crystals,
                      .FriendshipPoints = FriendshipPoints,
                      .FirstMatchWinDate = Persistence::WriteDate(_rateAppData.FirstMatchWinDate).value_or(""),
                      .RateAppShownSinceLastWin = _rateAppData.WindowShownSinceLastWin,
                      .HasShownRateAppWindow = _rateAppData.AppRated,
                      .HasGotWelcomeGift = HasGotWelcomeGift,
                      .HasGotFirstFriendlyChest = HasGotFirstFriendlyChest,
                      .HasDonated = HasDonated,
                      .HasGotShareReward = HasGotShareReward,
                      .Heroes = SnapshotOf<GeneralData::Hero>(AllHeroes),
                      .Cards = SnapshotOf<GeneralData::Card>(AllCards),
                      .DeckId = _deckId,
                      .LastAttendanceDate = Persistence::WriteDate(LastAttendanceDate),
                      .PaidGifts = Paid.ids[static_cast<int>(PaidRewards::Kind::Gift)],
                      .PaidGlobalGifts = Paid.ids[static_cast<int>(PaidRewards::Kind::GlobalGift)],
                      .PaidEventPrizes = Paid.ids[static_cast<int>(PaidRewards::Kind::EventPrize)],
                      .GrantedPurchases = GrantedPurchases};
  // CurrentDeck needs a deck to return, so without decks the total keeps its default.
  if (!Decks.empty()) general.TotalCriticalDamage = CurrentDeck().GetTotalCriticalDamage();
  // Saved in their present order, which keeps the stored DeckId pointing at the same deck.
  for (const Deck& deck : Decks) general.Decks.push_back(SnapshotOf(deck));
  return general;
}
