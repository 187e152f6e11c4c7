/*
 * Passes game events on to two services: Report sends to the analytics, Attribute to the
 * attribution service. Most handlers are static and keep nothing, so they can be called without
 * the component. The component itself is needed for OnUpdate, which counts minutes of use across
 * runs through the preferences. Match handlers go through ReportLevel, which adds the game count
 * and the mode and then flushes.
 */
#include "services/analytics_controller.h"

#include <fmt/format.h>

#include "battle/game.h"
#include "battle/waves/wave_controller.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "gamedata/player_data.h"
#include "platform/platform.h"
#include "platform/reporting.h"
#include "progression/crafting/player_crafting.h"

namespace {

// Renaming either key loses what devices have stored: the minutes would start again from the
// beginning, and the first purchase would be reported a second time.
constexpr const char* timeSaveKey = "SESSIONS_TIME";
constexpr const char* kHasPurchasedKey = "PLAYER_PURCHASED_SOMETHING";
constexpr float kSecondsInMinute = 60;
// What is left of a price after the store's commission.
constexpr float kRevenueShare = 0.85f;

void Report(const std::string& event, const Analytics::Parameters& parameters = {}) {
  Platform::Instance->analytics.Report(event, parameters);
}

void Attribute(const std::string& event, const Attribution::Parameters& parameters = {}) {
  Platform::Instance->attribution.Report(event, parameters);
}

// The flush comes after the report so that it covers this event and those reported just before it.
void ReportLevel(const std::string& event, GameModeType mode) {
  Report(event, {{"level_count", Game::TotalGamesCount()}, {"game_mode", std::string(EnumName(mode))}});
  Platform::Instance->analytics.Flush();
}

// The exchange sets the flag and yields its old value in one step: the first call sees false and
// sends, a later one sees true and does nothing.
void ReportOnce(const std::string& event, bool& wasSent) {
  if (!std::exchange(wasSent, true)) Report(event, {{"Время со старта приложения", static_cast<float>(Time::Real())}});
}

}  // namespace

// The flags are static and outlive the component, so they are listed here for the reset that comes
// with each run.
const ResetEachRun AnalyticsController::reset_(initialAuthorization, initialCloudSaveLoad);

AnalyticsController::AnalyticsController() : totalMinutesInGame(Preferences::GetInt(timeSaveKey)) {}

void AnalyticsController::OnUpdate() {
  // The count stops for good at the limit: the step from 59 to 60 is still stored and sent, and
  // from the next frame on this returns at once.
  if (totalMinutesInGame >= maxMinutesToTrack) return;
  seconds += Time::Delta();
  if (seconds <= kSecondsInMinute) return;
  // The part beyond the minute is dropped, so 60.02 seconds count as one minute and the next
  // starts from 0. An unfinished minute is not stored either, and is lost when the game closes.
  seconds = 0;
  // The increment comes first, so the number stored and the number sent are the same, beginning
  // with 1.
  Preferences::SetInt(timeSaveKey, ++totalMinutesInGame);
  Attribute("timer", {{"time", std::to_string(totalMinutesInGame)}});
}

// A start gives two events: one named after the mode, without parameters, and the common
// "level_start" with the mode as a parameter. The names are sent as written, so a new wording
// makes a different event.
void AnalyticsController::OnPVPGameStart() {
  Report("PVP игра началась");
  SendGameStartedEvent(GameModeType::PVP);
}

void AnalyticsController::OnPVEGameStart() {
  Report("PVE игра началась");
  SendGameStartedEvent(GameModeType::PVE);
}

void AnalyticsController::OnRLGameStart() {
  Report("Rogue-Like игра началась");
  SendGameStartedEvent(GameModeType::ROGUE_LIKE);
}

void AnalyticsController::OnEqualityGameStart() {
  Report("Equality игра началась");
  SendGameStartedEvent(GameModeType::EQUALITY);
}

void AnalyticsController::OnPVPWin() {
  SendAttributionProgressEvent(true, GameModeType::PVP);
  // Reported before the finish event, because that one ends with the flush that should take this
  // one along.
  Report("PVP Победа");
  SendGameFinishEvent(GameModeType::PVP);
}

void AnalyticsController::OnPVPLoss() {
  SendAttributionProgressEvent(false, GameModeType::PVP);
  Report("PVP Поражение");
  SendGameFinishEvent(GameModeType::PVP);
}

void AnalyticsController::OnPVELoss() {
  SendAttributionProgressEvent(false, GameModeType::PVE);
  Report("PVE игра окончена");
  SendGameFinishEvent(GameModeType::PVE);
}

// Rogue-like and equality matches send no progress to the attribution service; only PVP and PVE
// do.
void AnalyticsController::OnRogueLikeLoss() {
  Report("Rogue-Like игра окончена");
  SendGameFinishEvent(GameModeType::ROGUE_LIKE);
}

void AnalyticsController::OnEqualityLoss() {
  Report("Equality игра окончена");
  SendGameFinishEvent(GameModeType::EQUALITY);
}

// A completed wave is sent as a "Win" as well, so that status does not by itself mean a won match.
void AnalyticsController::OnPVPWaveCompleted() { SendAttributionProgressEvent(true, GameModeType::PVP); }

void AnalyticsController::OnPVEWaveCompleted() {
  Report("PVE-Волна пройдена", {{"Номер волны", WaveController::PublicWaveNumber()}});
  SendAttributionProgressEvent(true, GameModeType::PVE);
}

void AnalyticsController::OnTutorialCompleted() { Attribute("tutorial"); }

void AnalyticsController::OnChestOpened(const std::string& analyticsType, int totalOpened) {
  Report("Сундук открыт", {{"Тип сундука", analyticsType}, {"Всего открыто", totalOpened}});
}

void AnalyticsController::OnSeasonPassLevelUpdate(int level, bool isActivated) {
  Report("Прогресс Season Pass", {{"Уровень", level}, {"Пропуск куплен", isActivated}});
}

void AnalyticsController::OnCraftStarted() {
  // The total is read when the craft starts, so it counts the results received up to then.
  Report("Крафт начат",
         {{"Количество полученных результатов крафтов", PlayerData::Crafting->TotalCompletedCraftsCount}});
}

void AnalyticsController::OnCraftCompleted(CardRarity rarity, int thisRarityCrafts) {
  Report("Результат крафта получен",
         {{"Редкость карты", std::string(EnumName(rarity))}, {"Всего скрафчено", thisRarityCrafts}});
}

void AnalyticsController::OnVipPassBought() { Report("VIP Pass активирован"); }
void AnalyticsController::OnVipCoopBought() { Report("VIP-Coop активирован"); }
void AnalyticsController::OnVipSoloBought() { Report("VIP-Solo активирован"); }
void AnalyticsController::OnNoAdsBought() { Report("No Ads активирован"); }
void AnalyticsController::OnMoreQuestsBought() { Report("More Quests активирован"); }
void AnalyticsController::OnX2GoldBought() { Report("X2 Gold активирован"); }
void AnalyticsController::OnSeasonPassBought() { Report("Season Pass активирован"); }
void AnalyticsController::OnSeasonPassWithLevelsBought() { Report("Season Pass + 10 Levels активирован"); }

void AnalyticsController::OnAdRewardGot(const std::string& rewardName) {
  Attribute("rv_finish", {{"placement", rewardName}});
}

void AnalyticsController::OnPurchaseCompleted(const std::string& currency, double revenue, int quantity,
                                              const std::string& productId, const std::string& price) {
  // The mark is kept in the preferences, so "unique_pu" goes out with the first purchase and not
  // again after a restart.
  if (Preferences::GetInt(kHasPurchasedKey) == 0) {
    Attribute("unique_pu");
    Preferences::SetInt(kHasPurchasedKey, 1);
  }
  // The revenue is sent after the commission: 10.0 becomes "8.5". The price text goes out
  // unchanged, and neither is multiplied by the quantity. The numbers are turned into text first.
  Attribute("af_purchase", {{"af_content_id", productId},
                            {"af_revenue", fmt::to_string(static_cast<float>(revenue) * kRevenueShare)},
                            {"af_currency", currency},
                            {"af_price", price},
                            {"af_quantity", std::to_string(quantity)}});
}

void AnalyticsController::OnAuthorizationCompleted() { ReportOnce("Успешная авторизация", initialAuthorization); }

void AnalyticsController::OnCloudSaveLoaded() {
  ReportOnce("Успешная загрузка облачного сохранения", initialCloudSaveLoad);
}

void AnalyticsController::OnShared(const std::string& platform) { Report("Игрок Поделился", {{"Platform", platform}}); }

void AnalyticsController::SendGameStartedEvent(GameModeType gameMode) { ReportLevel("level_start", gameMode); }
void AnalyticsController::SendGameFinishEvent(GameModeType gameMode) { ReportLevel("level_finish", gameMode); }

// The level is the wave number at the moment of the call, so call this before the waves are reset
// or moved on.
void AnalyticsController::SendAttributionProgressEvent(bool isWin, GameModeType mode) {
  Attribute("progress", {{"level", std::to_string(WaveController::PublicWaveNumber())},
                         {"status", isWin ? "Win" : "Loss"},
                         {"mode", std::string(EnumName(mode))}});
}
