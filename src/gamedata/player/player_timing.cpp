/*
 * Tracks what depends on time: limited PVE and rogue-like games, the X2Gold period, the special
 * promo cycle and the daily friendship ads. LimitedMode holds the rules for both game modes and
 * works directly on the members of PlayerTiming. Changes to the game counts end in
 * CalculateTimings, which refills, stops or keeps the clock, refreshes the countdown and saves.
 * Load restores the stored values and derives the rest from the settings and the current time.
 */
#include "gamedata/player/player_timing.h"

#include "gamedata/player/amounts.h"
#include "gamedata/player_data.h"
#include "gamedata/save/persistence.h"
#include "gamedata/save/timings_data.h"
#include "modifiers/skills/economic_modifiers.h"
#include "modifiers/skills/skills_database.h"
#include "services/analytics_controller.h"
#include "shell/ui_controller.h"
#include "shop/promotion_packs_data.h"

namespace {

constexpr int kDaysThatAPurchaseAgesThePromo = 3;

const PlayerDataValues& Settings() { return PlayerData::InitDataValues; }

// Local midnight. The promo, X2Gold and friendship dates are in local time, while the two game
// clocks use UTC, so the two kinds must not be mixed.
DateTime Today() { return DateTime::Now().Date(); }

}  // namespace

// One mode's members and settings, so that the rules are written once for both.
struct PlayerTiming::LimitedMode {
  // What the settings, the VIP bonus and the skills allow.
  int Limit() const {
    using SkillSystem::Effects::Economic::IEffectPveAndSoloGamesModifier;
    const int base = hasVipBonus ? vipLimit : defaultLimit;
    // The floor of 0 also keeps the range valid for the clamp in Load, whatever the skills return.
    return std::max(SkillSystem::SkillsDatabase::Modify(&IEffectPveAndSoloGamesModifier::GetGamesCount, base), 0);
  }

  void Load(bool storedVipBonus, std::optional<DateTime> storedClock, int storedCount) {
    // Must come before Limit(), which picks the VIP or default base by this flag.
    hasVipBonus = storedVipBonus;
    maximum = Limit();
    clockStart = storedClock;
    // No clock means that no game is waiting to be restored, so the stored count is ignored and
    // the mode is full. Otherwise the count is fitted to the current limit: 4 stored games under a
    // limit of 3 become 3.
    available = clockStart ? std::clamp(storedCount, 0, maximum) : maximum;
  }

  void Add(int games) { available = std::min(AddToAmount(available, games), maximum); }

  void TakeGame() {
    // The clock runs from the first game taken and later games do not restart it. With a cooldown
    // of 3600, games taken at 10:00 and 10:20 both come back just after 11:00.
    if (!clockStart) clockStart = DateTime::UtcNow();
    Add(-1);
  }

  void RaiseLimit(int games) {
    // The maximum rises first because Add caps at it: 3 of 3 raised by 2 becomes 5 of 5, while the
    // reverse order would leave 3 of 5.
    maximum = AddToAmount(maximum, games);
    Add(games);
  }

  void LowerLimit() {
    // Taking the minimum means this can lower the maximum but not raise it; the available games
    // then follow it down.
    maximum = std::min(maximum, Limit());
    available = std::min(available, maximum);
  }

  void GrantVipBonus() {
    hasVipBonus = true;
    available = maximum = Limit();
  }

  // The order matters: an elapsed cooldown refills the games, a full count stops the clock, and
  // the countdown is then computed from the clock that remains. A count filled in another way,
  // such as by a restore, stops the clock too.
  void RunClock() {
    if (clockStart && IsCooldownSpan(*clockStart, restoreCooldown)) available = maximum;
    if (available == maximum) clockStart.reset();
    UpdateCooldown();
  }

  void UpdateCooldown() {
    // The fight page asks again only when its countdown ends, so the last second must not read as 0.
    cooldown = clockStart ? std::max<std::int64_t>(GetCurrentCooldown(*clockStart, restoreCooldown), 1) : 0;
  }

  // These references lead to the members of PlayerTiming, so a temporary LimitedMode changes the
  // real state. The limits and the cooldown below are copies, taken from the settings each time
  // Pve() or RogueLike() is called.
  int& available;
  int& maximum;
  std::int64_t& cooldown;
  bool& hasVipBonus;
  std::optional<DateTime>& clockStart;
  int defaultLimit;
  int vipLimit;
  int restoreCooldown;
};

PlayerTiming::LimitedMode PlayerTiming::Pve() {
  return {.available = PVEGamesAvailable,
          .maximum = MaxPVEGamesCount,
          .cooldown = PVECurrentCooldown,
          .hasVipBonus = HasVIPBonus,
          .clockStart = lastPVEGame,
          .defaultLimit = Settings().PVEDefaultGamesCount,
          .vipLimit = Settings().PVEVIPGamesCount,
          .restoreCooldown = Settings().PVERestoreCooldown};
}

PlayerTiming::LimitedMode PlayerTiming::RogueLike() {
  return {.available = RogueLikeGamesAvailable,
          .maximum = MaxRogueLikeGamesCount,
          .cooldown = RogueLikeCurrentCooldown,
          .hasVipBonus = HasVIPSoloBonus,
          .clockStart = lastRogueLikeGame,
          .defaultLimit = Settings().RogueLikeDefaultGamesCount,
          .vipLimit = Settings().RogueLikeVIPGamesCount,
          .restoreCooldown = Settings().RogueLikeRestoreCooldown};
}

bool PlayerTiming::IsCooldownSpan(DateTime start, int cooldown) {
  // True once more than the whole cooldown has passed: with 60, exactly 60 seconds is not enough,
  // but 60.2 rounds up to 61 and is.
  return std::ceil((DateTime::UtcNow() - start).TotalSeconds()) > cooldown;
}

std::int64_t PlayerTiming::GetCurrentCooldown(DateTime start, int cooldown) {
  // Drops the fraction, so 90.8 seconds left gives 90, and turns negative after the end;
  // UpdateCooldown raises such results to 1.
  return static_cast<std::int64_t>((start.AddSeconds(cooldown) - DateTime::UtcNow()).TotalSeconds());
}

// Members are initialized in the order of their declaration, so each available count must be
// declared before the maximum that copies it.
PlayerTiming::PlayerTiming(const TimingsData* saved)
    : PVEGamesAvailable(Settings().PVEDefaultGamesCount),
      MaxPVEGamesCount(PVEGamesAvailable),
      RogueLikeGamesAvailable(Settings().RogueLikeDefaultGamesCount),
      MaxRogueLikeGamesCount(RogueLikeGamesAvailable),
      FriendshipAdsAvailable(Settings().FriendshipPointsAdsPerDay) {
  Persistence::Guard("PlayerTimings", [&] { Load(saved); });
}

void PlayerTiming::Load(const TimingsData* saved) {
  const TimingsData data = Persistence::Load("PlayerTiming", saved, LocalSaveManager::TimingsPath);

  X2GoldActivationDate = Persistence::ReadPastLocal(data.X2GoldActivation);
  // Passing false matters here: a save at this point would write a snapshot whose later fields
  // have not been loaded yet.
  CheckX2GoldState(false);

  // A midnight, so one brought back to now is today's.
  LastSpecialPromoEnableDate = Persistence::ReadPastLocal(data.LastSpecialPromoEnableDate).value_or(Today()).Date();
  IsSpecialPromoBought = data.IsSpecialPromoBought;
  // Needs both the date and the bought flag, so it follows them.
  CheckSpecialPromoState(false);

  Pve().Load(data.HasVIPBonus, Persistence::ReadPastUtc(data.LastPVEGameDate), data.PVEGamesAvailable);
  RogueLike().Load(data.HasVIPSoloBonus, Persistence::ReadPastUtc(data.LastRLGameDate), data.RogueLikeGamesAvailable);
  LoadFriendshipAds(data);
  NoAdsActive = data.NoAds;
  // Stays last because it saves the complete snapshot, though not to the cloud.
  CalculateTimings(false);
}

void PlayerTiming::LoadFriendshipAds(const TimingsData& data) {
  const int perDay = Settings().FriendshipPointsAdsPerDay;
  const std::optional<DateTime> first = Persistence::ReadPastLocal(data.FirstFriendshipAdDate);
  // Hours count from the midnight of the first ad's day. With a cooldown of 24, an ad watched on
  // Monday at 15:00 is forgotten from Tuesday 00:00, and the full daily number returns.
  const bool isRefilled =
      !first || (DateTime::Now() - first->Date()).TotalHours() >= Settings().FriendshipPointsAdsCooldown;
  firstFriendshipPointsAd = isRefilled ? std::nullopt : first;
  FriendshipAdsAvailable = isRefilled ? perDay : std::clamp(data.FriendshipAdsAvailable, 0, perDay);
}

void PlayerTiming::Save(bool saveToCloud) const {
  Persistence::Save(GetSaveSnapshot(), LocalSaveManager::TimingsPath, saveToCloud);
}

// The maxima, countdowns and deadlines are left out, since Load works them out again.
TimingsData PlayerTiming::GetSaveSnapshot() const {
  return {.LastSpecialPromoEnableDate = LastSpecialPromoEnableDate.ToString(),
          .LastPVEGameDate = Persistence::WriteDate(lastPVEGame),
          .LastRLGameDate = Persistence::WriteDate(lastRogueLikeGame),
          .X2GoldActivation = Persistence::WriteDate(X2GoldActivationDate),
          .IsSpecialPromoBought = IsSpecialPromoBought,
          .HasVIPBonus = HasVIPBonus,
          .HasVIPSoloBonus = HasVIPSoloBonus,
          .PVEGamesAvailable = PVEGamesAvailable,
          .RogueLikeGamesAvailable = RogueLikeGamesAvailable,
          .FirstFriendshipAdDate = Persistence::WriteDate(firstFriendshipPointsAd),
          .FriendshipAdsAvailable = FriendshipAdsAvailable,
          .NoAds = NoAdsActive};
}

void PlayerTiming::CalculateTimings(bool saveToCloud) {
  Pve().RunClock();
  RogueLike().RunClock();
  Save(saveToCloud);
}

// Refreshes the countdowns alone; refilling and saving are left to CalculateTimings.
void PlayerTiming::UpdateCooldowns() {
  Pve().UpdateCooldown();
  RogueLike().UpdateCooldown();
}

void PlayerTiming::OnPVEGameStarted() {
  Pve().TakeGame();
  CalculateTimings(true);
}

void PlayerTiming::OnRogueLikeGameStarted() {
  RogueLike().TakeGame();
  CalculateTimings(true);
}

void PlayerTiming::AddPVEGame() {
  Pve().Add(1);
  CalculateTimings(true);
}

void PlayerTiming::AddRogueLikeGame() {
  RogueLike().Add(1);
  CalculateTimings(true);
}

void PlayerTiming::RestorePVEGames() {
  // Filling the count is enough: RunClock sees it full, then clears the clock and the countdown.
  PVEGamesAvailable = MaxPVEGamesCount;
  CalculateTimings(true);
}

void PlayerTiming::RestoreRogueLikeGames() {
  RogueLikeGamesAvailable = MaxRogueLikeGamesCount;
  CalculateTimings(true);
}

void PlayerTiming::AddPveMaxGames(int amount) {
  Pve().RaiseLimit(amount);
  OnLimitsChanged();
}

void PlayerTiming::AddSoloMaxGames(int amount) {
  RogueLike().RaiseLimit(amount);
  OnLimitsChanged();
}

void PlayerTiming::UpdateAvailableGamesCount() {
  Pve().LowerLimit();
  RogueLike().LowerLimit();
  OnLimitsChanged();
}

// The counts are settled before the menu is told to refresh.
void PlayerTiming::OnLimitsChanged() {
  CalculateTimings(true);
  if (UIController::Instance) UIController::Instance->UpdateTheFightMenu();
}

void PlayerTiming::VipCoopBonusBought() {
  Pve().GrantVipBonus();
  CalculateTimings(true);
  if (UIController::Instance) UIController::Instance->UpdateGameModeButtons();
  AnalyticsController::OnVipCoopBought();
}

void PlayerTiming::VipSoloBonusBought() {
  RogueLike().GrantVipBonus();
  CalculateTimings(true);
  if (UIController::Instance) UIController::Instance->UpdateGameModeButtons();
  AnalyticsController::OnVipSoloBought();
}

void PlayerTiming::NoAdsBought() {
  NoAdsActive = true;
  AnalyticsController::OnNoAdsBought();
  if (UIController::Instance) UIController::Instance->UpdateShopItemsPurchasedState();
  Save(true);
}

void PlayerTiming::OnX2GoldPromoBought() {
  X2GoldActivationDate = DateTime::Now();
  CheckX2GoldState(true);
  if (UIController::Instance) UIController::Instance->UpdateShopItemsPurchasedState();
  AnalyticsController::OnX2GoldBought();
}

// Remembers whether a period was set before clearing it, so an expiry is saved as well as a
// purchase, and a player without one causes no save. With a duration of 3 days, activation on
// Monday at 10:00 lasts up to and including Thursday at 10:00.
void PlayerTiming::CheckX2GoldState(bool doSave) {
  const bool wasActivated = X2GoldActivationDate.has_value();
  if (wasActivated) X2GoldDeadline = X2GoldActivationDate->AddDays(PlayerData::PromotionPacks->X2GoldDurationInDays);
  X2GoldActive = wasActivated && X2GoldDeadline && DateTime::Now() <= *X2GoldDeadline;
  if (!X2GoldActive) X2GoldActivationDate = X2GoldDeadline = std::nullopt;
  if (wasActivated && doSave) Save(true);
}

void PlayerTiming::OnSpecialPromoBought() {
  IsSpecialPromoBought = true;
  Save(true);
  LastSpecialPromoEnableDate = Today().AddDays(-kDaysThatAPurchaseAgesThePromo);
  CheckSpecialPromoState(true);
}

void PlayerTiming::CheckSpecialPromoState(bool doSave) {
  const int shownDays = Settings().SpecialPromoDuration;
  // One cycle is the shown days plus the pause. With 2 and 5, a promo enabled on Monday is shown
  // until Wednesday 00:00, and a check after the next Monday 00:00 starts a new cycle from that
  // day's midnight.
  if (DateTime::Now() > LastSpecialPromoEnableDate.AddDays(shownDays).AddDays(Settings().SpecialPromoCooldown)) {
    LastSpecialPromoEnableDate = Today();
    if (doSave) Save(true);
  }
  // Computed after the possible restart, so that it belongs to the current cycle.
  SpecialPromoDisableDate = LastSpecialPromoEnableDate.AddDays(shownDays);
  IsSpecialPromoEnabled = !IsSpecialPromoBought && DateTime::Now() < SpecialPromoDisableDate;
  if (UIController::Instance) UIController::Instance->UpdatePromoButtons(true);
}

void PlayerTiming::OnFriendshipAdWatched() {
  // Only the first ad sets the date, so later ones do not postpone the refill that
  // LoadFriendshipAds measures from it.
  if (!firstFriendshipPointsAd) firstFriendshipPointsAd = Today();
  FriendshipAdsAvailable = AddToAmount(FriendshipAdsAvailable, -1);
  Save(true);
}
