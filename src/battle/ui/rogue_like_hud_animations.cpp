/*
 * Runs the top bar of a rogue-like match along two paths. `OnUpdate` copies the run time and the
 * boss countdown into their counters on each update, while the `CountCoins` routine refreshes the
 * coins at intervals. `Show` resets the counters and starts the routine, and `Hide` stops it. The
 * end screen is created along with the HUD but on the result canvas, and it waits there for
 * `PlayGameEndAnimation`.
 */
#include "battle/ui/rogue_like_hud_animations.h"

#include "battle/game.h"
#include "battle/ui/bar_counter.h"
#include "battle/ui/boss_medal.h"
#include "battle/ui/results/rogue_like_game_end_animation.h"
#include "battle/waves/wave_controller.h"
#include "engine/ui/layout.h"
#include "gamedata/balance_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "shell/canvases_controller.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"

namespace Interface {

namespace {

constexpr float kCoinsInterval = 0.5f;
constexpr float kPauseButtonRoom = 100;

}  // namespace

RogueLikeHUDAnimations::RogueLikeHUDAnimations(Field& field)
    : HUD(GameModeType::ROGUE_LIKE, field),
      _gameEndAnimation(CanvasesController::Instance->resultCanvas.Add<RogueLikeGameEndAnimation>()) {
  auto& row = TopBar().Add<Row>(At::Fill({Theme::kMargin, 0, kPauseButtonRoom, 0}), Theme::kMargin);
  const auto place = [](const char* counterName) { return At::Size(kFill, BarCounter::kHeight).Named(counterName); };
  _timeSpan = &row.Add<BarCounter>(place("run_time"), "Time_Short_Key", "icons/clock");
  _timeToBoss = &row.Add<BarCounter>(place("time_to_boss"), "Boss_Short_Key");
  _coinsEarned = &row.Add<BarCounter>(place("coins_earned"), "Coins_Earned_Key", "icons/coin");
  _nextBoss = &_timeToBoss->IconPlace().Add<BossMedal>(At::Fill());
}

void RogueLikeHUDAnimations::Show() {
  // The routine waits before it first counts, so the zero set below stands for the first half
  // second.
  Restart(coinsUpdater, CountCoins());
  _coinsEarned->SetValue("0");
  // The medal stays blank until `OnBossGenerationEnded` fills it with the next boss.
  _nextBoss->Clear();
  _timeSpan->SetTime(0);
  _timeToBoss->SetTime(static_cast<float>(Game::GameBalance().ForceBossSpawnCooldown));
  HUD::Show();
}

void RogueLikeHUDAnimations::Hide() {
  // The counting loop has no end of its own and would run on behind a hidden HUD.
  coinsUpdater.Stop();
  HUD::Hide();
}

void RogueLikeHUDAnimations::OnUpdate() {
  // Before the start the counters keep what `Show` gave them, and in a freeze they keep their last
  // values.
  if (!Game::GameStarted || Game::IsFrozen) return;
  _timeSpan->SetTime(Game::GameTime);
  _timeToBoss->SetTime(WaveController::ForceBossCooldown);
}

// It counts through a freeze too, since a buff that is picked meanwhile may change the amount.
Routine RogueLikeHUDAnimations::CountCoins() {
  while (true) {
    co_await Seconds(kCoinsInterval);
    const Game::EarnedGold gold =
        Game::GetEarnedGoldInRL(Game::GameTime, PlayerData::Stats->RogueLikeMatchBonusActive, /*checkBuffs=*/true);
    // The sum is taken in 64 bits and only then saturated: 2,000,000,000 coins and a bonus of
    // 500,000,000 would overflow a 32-bit int.
    _coinsEarned->SetValue(CurrencyExtensions::ToGroupedFormat(Saturate(std::int64_t{gold.coins} + gold.bonus)));
  }
}

// A run has no winning variant of its end screen, so the result is ignored and false is passed on.
void RogueLikeHUDAnimations::PlayGameEndAnimation(bool) {
  _gameEndAnimation.PlayAnimation(false);
  SoundsManager::PlayPVEGameEndSound();
}

void RogueLikeHUDAnimations::OnBossGenerationEnded() {
  HUD::OnBossGenerationEnded();
  _nextBoss->ShowNextBoss();
}

}  // namespace Interface
