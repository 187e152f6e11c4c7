#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/math.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "gamedata/player/match_reward.h"
#include "gamedata/player/paid_rewards.h"
#include "gamedata/player/player_data_values.h"
#include "gamedata/player/rate_app_data.h"

class CardData;
class Deck;
class HeroData;
class PlayerEqualityEvents;
class PlayerFrequencies;
class PlayerPurchases;
class PlayerQuests;
class PlayerRank;
class PlayerStats;
class PlayerTiming;
class PlayerVIPPass;
struct AllSaveData;
struct ChestPriceData;
struct GeneralData;
struct PromotionPacksData;
namespace MainPlayerData {
class PlayerCrafting;
}
namespace SeasonPass {
class Progress;
struct GeneralData;
}  // namespace SeasonPass
namespace SkillSystem {
class PlayerSkills;
}

// Everything that the player owns: name, currencies, collections, decks, and one sub-record for each other feature.
// The state is class-wide; the component builds it when it is created, loads it when it starts, and saves it at the
// end of each frame in which something changed.
//
// A cloud load replaces the card and hero records, the decks and the sub-records. Read them from here each time, or
// again on `OnDataLoaded`.
class PlayerData final : public Component, public Single<PlayerData> {
 public:
  static constexpr int DecksCount = 3;
  static constexpr int CardsInDeck = 5;
  static constexpr int InitCardsUnlockedCount = 5;
  static constexpr int InitHeroesUnlockedCount = 0;
  static constexpr int kRankCount = 20;

  // The save key must be installed, and the card and hero definitions loaded.
  PlayerData();

  // Currencies. Gains saturate, and fly into the menu's counter from `origin`, a point of the canvas, when one is
  // given. Spending stops at 0: whoever sells something checks the balance first.
  static void PlusCoins(int amount, std::optional<Vec2> origin = std::nullopt, bool canBeBuffed = false);
  static void PlusCrystals(int amount, std::optional<Vec2> origin = std::nullopt);
  static void PlusFriendshipPoints(int amount, std::optional<Vec2> origin = std::nullopt);
  static void SpendCoins(int amount);
  static void SpendCrystals(int amount);
  static void SpendFriendshipPoints(int amount);
  static bool CanPayThePrice(const ChestPriceData& price);
  static void PayThePrice(const ChestPriceData& price);

  // Decks. The swaps change only the current one; a card that is already in it trades places with `outCard`.
  static Deck& CurrentDeck();
  static int CurrentDeckId() { return _deckId; }
  static void SetDeckId(int id);
  static void SwapCards(std::shared_ptr<CardData> outCard, std::shared_ptr<CardData> inCard);
  static void SwapHeroes(const std::shared_ptr<HeroData>& outHero, const std::shared_ptr<HeroData>& inHero);

  static void SetName(std::string name, bool save);
  static std::string GenerateGuestName();

  static void GotWelcomeGift();
  static void GotFirstFriendlyChest();
  static void GotAttendanceBonus();
  // Puts a gift or place reward on `Paid` and saves at once, before it is granted, so that no quit in between can
  // leave it granted and still offered.
  static void RememberPaid(PaidRewards::Kind kind, const std::string& id);
  // The backend holds its taken mark.
  static void ForgetPaid(PaidRewards::Kind kind, std::string_view id);
  // A store transaction whose reward is granted; it reaches the disk with the general record, which every save
  // writes after the records that a reward may change.
  static void RememberGrantedPurchase(const std::string& transactionId);
  static bool HasGrantedPurchase(std::string_view transactionId);
  static void GiveShareReward(Vec2 origin);
  static void OnPurchaseDone();
  static bool ShowDonateOffer();
  // Asks the player to rate the game, if that is due.
  static void CheckRateAppWindow();

  // The end of a match: fills `LastMatchReward`, pays it, and tells every feature that counts matches.
  static void OnGameWon();
  static void OnGameLost();

  // From the local files, and from a cloud snapshot.
  static void Load();
  static void Load(const AllSaveData& snapshot);
  static void CastOnDataLoadedEvent();
  // However often it is asked for, the save runs once, at the end of the frame.
  static void ScheduleSave() { _saveScheduled = true; }
  static void Save();
  static GeneralData GetSaveSnapshot();

  static inline Signal<> OnDataLoaded;

  static inline std::string Name;
  static inline int Coins = 0;
  static inline int Crystals = 0;
  static inline int FriendshipPoints = 0;

  static inline bool HasGotWelcomeGift = false;
  static inline bool HasGotFirstFriendlyChest = false;
  static inline bool HasDonated = false;
  static inline bool HasGotShareReward = false;
  // The player has come back after a long absence and has not collected the bonus for it.
  static inline bool GiveAttendanceBonus = false;
  static inline std::optional<DateTime> LastAttendanceDate;  // Local time.
  static inline PaidRewards Paid;
  // The latest store transactions granted, oldest first.
  static inline std::vector<std::string> GrantedPurchases;
  static constexpr std::size_t kGrantedPurchasesKept = 64;

  // One record for each definition, in their order. The decks share these records.
  static inline std::vector<std::shared_ptr<CardData>> AllCards;
  static inline std::vector<std::shared_ptr<HeroData>> AllHeroes;
  static std::vector<Deck> Decks;
  static CardData& CardOf(CardType type) { return *AllCards.at(static_cast<int>(type)); }
  static HeroData& HeroOf(HeroType type) { return *AllHeroes.at(static_cast<int>(type)); }

  static std::unique_ptr<SkillSystem::PlayerSkills> Skills;
  static std::unique_ptr<PlayerVIPPass> VIPPass;
  static std::unique_ptr<PlayerStats> Stats;
  static std::unique_ptr<PlayerTiming> Timings;
  static std::unique_ptr<PlayerRank> Rank;
  static std::unique_ptr<PlayerFrequencies> Frequencies;
  static std::unique_ptr<PlayerQuests> Quests;
  static std::unique_ptr<PlayerPurchases> Purchases;
  static std::unique_ptr<MainPlayerData::PlayerCrafting> Crafting;
  static std::unique_ptr<::SeasonPass::Progress> SeasonPass;
  static std::unique_ptr<PlayerEqualityEvents> Equality;

  static inline MatchReward LastMatchReward;

  // Supplied with the build.
  static inline PlayerDataValues InitDataValues;
  static std::unique_ptr<PromotionPacksData> PromotionPacks;
  static std::unique_ptr<::SeasonPass::GeneralData> SeasonPassData;
  static inline std::array<Picture, kRankCount> RankLogos;  // By public rank level - 1.

 private:
  enum class Source { LocalFile, Cloud };

  void OnStart() override;
  void OnEndOfFrame() override;

  static void BuildCollections();
  static Deck StartingDeck();
  static void ApplyProgress(const GeneralData& general, Source source);
  static void WriteLocalFiles();
  static void KeepOnTheDevice();
  // The records that keep files of their own, outside the full save.
  static void WriteOwnersOwnFiles();
  static void RewriteDamagedFiles();
  static void ApplyAttendance(std::optional<DateTime> lastVisit);
  static void KeepTheLatestGrantedPurchases();
  static void OnPVEGameLost();
  static void OnRogueLikeGameLost();

  static const class ResetEachRun reset_;

  static inline int _deckId = 0;
  static inline MainPlayerData::RateAppData _rateAppData{1};
  static inline bool _saveScheduled = false;
  static inline bool _rewriteScheduled = false;
};
