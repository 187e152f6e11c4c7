/*
 * Runs a match from wave to wave as a chain of routines. StartWavesSpawn launches StartNextWave,
 * which raises the number, shows a banner over a frozen match and sets both sides going; their
 * ends come back through WaveCompleted, which launches the next wave. After a boss wave the chain
 * first passes through GenerateBoss, which draws the next kind. A second path starts in OnUpdate,
 * whose timer makes a forced boss due, and a kill of that boss leads to another draw. Both paths
 * share the static state and the freezing of the match.
 */
#include "battle/waves/wave_controller.h"

#include <algorithm>

#include "battle/field/field.h"
#include "battle/game.h"
#include "battle/ui/hud.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/unit_templates.h"
#include "battle/waves/wave.h"
#include "battle/waves/wave_animation.h"
#include "core/log.h"
#include "core/random.h"
#include "core/reset_each_run.h"
#include "core/time.h"
#include "gamedata/balance_data.h"
#include "gamedata/player/player_stats.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/list_extensions.h"
#include "liveops/events/events_controller.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/locations/location_controller.h"
#include "services/analytics_controller.h"
#include "shell/canvases_controller.h"
#include "shell/sounds_manager.h"

namespace {

// The scenery changes this many seconds before the roulette that hides it is gone.
constexpr float kLocationChangeLead = 1.7f;

const ResetEachRun reset(WaveController::Boss, WaveController::ForceBossSpawn, WaveController::ForceBossCooldown,
                         WaveController::WaveNumber);

// A banner must not set the match going again underneath the pause window or the buff choice.
auto WindowsClosed() {
  return Until([] { return !Game::ObjectsFrozen; });
}

}  // namespace

WaveController::WaveController()
    : PlayerWave(Host().Attach<Wave>(/*isPlayerWave=*/true)), EnemyWave(Host().Attach<Wave>(/*isPlayerWave=*/false)) {
  // Now, so that a bad asset stops the start and not a match.
  UnitTemplates::Get();
  CanvasesController::Instance->world.Add<UnitFeedback>();
  Game::OnGameStarted.Connect(*this, &WaveAnimation::Preload);
}

bool WaveController::IsItBossWaveCondition(int waveId) {
  constexpr int kLastEarlyWave = 30;
  constexpr int kEarlyBossInterval = 10;
  constexpr int kLateBossInterval = 5;
  // Before the first wave the number is -1, whose public number 0 divides by every interval, so
  // without this test it would pass for a boss wave.
  if (Game::NoEnemyMode() || waveId < 0) return false;
  const int publicNumber = waveId + 1;
  // Public waves 10, 20 and 30 have bosses, then 35, 40 and so on: 30 still goes by the interval
  // of ten, and 31 is the first to go by five.
  return publicNumber % (publicNumber <= kLastEarlyWave ? kEarlyBossInterval : kLateBossInterval) == 0;
}

// A wave is worth one point in the first tier, two in the second, and three from then on.
int WaveController::EarnedFriendshipPoints(int wavesSpent) {
  constexpr std::int64_t kWavesPerTier = 30;
  // Each tier adds the waves past its start, or 0 if it has not been reached. For 70 waves that is
  // 70 + 40 + 10 = 120, the same as 30 at one point, 30 at two and 10 at three.
  const auto beyond = [wavesSpent](std::int64_t wave) { return std::max<std::int64_t>(wavesSpent - wave, 0); };
  return Saturate(beyond(0) + beyond(kWavesPerTier) + beyond(2 * kWavesPerTier));
}

// Judged by the completion of the two waves, not by the bosses themselves. The boss wave test
// comes first, so at other times the instance is not touched.
bool WaveController::BothBossesAlive() {
  return IsBossWave() && !Instance->PlayerWave.IsCompleted && !Instance->EnemyWave.IsCompleted;
}

void WaveController::GenerateInitBoss() { Start(GenerateBoss(/*isInitial=*/true)); }

void WaveController::StartWavesSpawn() {
  if (!Game::GameStarted) return;
  const BalanceData& balance = Game::GameBalance();
  // One before the first, which is counted from 0.
  WaveNumber = balance.StartGameFromWave - 2;
  PlayerWave.OnNewGameStart();
  if (!Game::NoEnemyMode()) EnemyWave.OnNewGameStart();
  ForceBossCooldown = static_cast<float>(balance.ForceBossSpawnCooldown);
  ForceBossSpawn = false;
  Restart(spawning_, StartNextWave());
}

void WaveController::StopWavesSpawn() {
  StopAllRoutines();
  // Both of these would otherwise carry over into the next match: the kinds already drawn, and a
  // kill that still waits for its roulette.
  generatedBossesIds_.clear();
  isBossKillPending_ = false;
  Game::Hud->ClearWave();
  Game::Hud->Banner().Hide();
  PlayerWave.StopWave();
  if (!Game::NoEnemyMode()) EnemyWave.StopWave();
}

void WaveController::WaveCompleted() {
  // Each side reports for itself, so the first to finish stops here and the second goes on.
  // Without an enemy the player's report is enough.
  if (!Game::NoEnemyMode() && !(PlayerWave.IsCompleted && EnemyWave.IsCompleted)) return;
  ReportWaveCompleted();
  // The number is still that of the finished wave, so this asks whether a roulette follows. If one
  // of 5 seconds does, the scenery changes after 3.3; if none does, at once.
  const float delay = IsBossWave() ? Game::Hud->BossGenerationDuration - kLocationChangeLead : 0;
  Game::GameField->LocationController().OnNewWave(delay);
  if (spawning_.IsRunning()) return Log::Error("Spawning is not null!");
  Restart(spawning_, StartNextWave());
}

void WaveController::ReportWaveCompleted() const {
  if (TutorialController::IsActive || Game::IsTestGame) return;
  if (Game::IsPVPMode()) AnalyticsController::OnPVPWaveCompleted();
  if (Game::IsPVEMode()) {
    AnalyticsController::OnPVEWaveCompleted();
    EventsController::OnPVEWaveCompleted();
  }
}

Routine WaveController::StartNextWave() {
  // Asks about the wave just finished, as the number has not gone up yet: the roulette that
  // follows public wave 10 runs before wave 11 is announced.
  if (IsBossWave()) co_await GenerateBoss(/*isInitial=*/false);
  Game::FreezeTheGame();
  // Everything below reads the new number, so it must go up first. A match that starts from wave 1
  // goes from -1 to 0 here.
  ++WaveNumber;
  if (Game::IsPVEMode() && !Game::IsTestGame) PlayerData::Stats->OnNewPVEWave(PublicWaveNumber());
  Game::Hud->ShowWave(PublicWaveNumber(), EarnedFriendshipPoints(PublicWaveNumber()));

  // The same test now asks about the wave to come. Without an enemy neither branch is taken, and
  // the wave starts with no banner.
  if (IsBossWave()) {
    Game::Hud->Banner().AnnounceBoss();
    co_await Seconds(WaveAnimation::BossAnnounceDuration);
  } else if (!Game::NoEnemyMode()) {
    Game::Hud->Banner().AnnounceWave(PublicWaveNumber());
    co_await Seconds(WaveAnimation::WaveAnnounceDuration);
  }
  co_await WindowsClosed();
  StartSideWaves();
  Game::UnfreezeTheGame();
}

void WaveController::StartSideWaves() {
  PlayerWave.StartWave();
  if (!Game::NoEnemyMode()) EnemyWave.StartWave();
  Game::GameField->OnNewWaveStart();
}

Routine WaveController::GenerateBoss(bool isInitial) {
  if (!Game::GameStarted) co_return;
  Game::FreezeTheGame();
  // Drawn before the roulette opens, so `Boss` already holds the result while it turns.
  PickBoss();
  Game::Hud->ShowBossGeneration(isInitial);
  co_await Seconds(Game::Hud->BossGenerationDuration);
  // The opening roulette leaves the match frozen, and StartNextWave unfreezes it once the first
  // wave has started.
  if (isInitial) co_return;
  co_await WindowsClosed();
  Game::UnfreezeTheGame();
}

void WaveController::SilentBossGeneration() {
  PickBoss();
  Game::Hud->OnBossGenerationEnded();
}

void WaveController::PickBoss() {
  const std::vector<BossTemplate>& bosses = UnitTemplates::Get().bosses;
  // When every kind has been drawn the round starts over, or there would be no candidates to pick
  // from. The last kind of one round can be the first of the next.
  if (generatedBossesIds_.size() == bosses.size()) generatedBossesIds_.clear();
  std::vector<int> candidates;
  for (int id = 0; id < std::ssize(bosses); ++id) {
    if (std::ranges::count(generatedBossesIds_, id) == 0) candidates.push_back(id);
  }
  generatedBossesIds_.push_back(Random::Rules().Pick(candidates));
  Boss = &bosses[generatedBossesIds_.back()];
}

std::vector<const BossTemplate*> WaveController::GetOtherBosses(const BossTemplate* boss) const {
  std::vector<const BossTemplate*> others;
  for (const BossTemplate& kind : UnitTemplates::Get().bosses) {
    // Compared by address, so the argument must point into this same list, as `Boss` does. A null
    // leaves no kind out.
    if (&kind != boss) others.push_back(&kind);
  }
  ListExtensions::Shuffle(others);
  return others;
}

void WaveController::OnUpdate() {
  if (!Game::GameStarted || Game::IsFrozen || !Game::GameBalance().ForceBossSpawn) return;
  if (isBossKillPending_) return TryGenerateForceBoss();
  // A timer that has run out stays so until OnForceBossKilled refills it, and the flag is
  // therefore raised once for each countdown.
  if (ForceBossCooldown <= 0) return;
  ForceBossCooldown -= Time::Delta();
  if (ForceBossCooldown <= 0) ForceBossSpawn = true;
}

float WaveController::AnnounceForceBossSpawn() {
  Start(AnnounceForcedBoss());
  return WaveAnimation::BossAnnounceDuration;
}

Routine WaveController::AnnounceForcedBoss() {
  Game::FreezeTheGame();
  Game::DisableInputs();
  Game::Hud->Banner().AnnounceBoss();
  co_await Seconds(WaveAnimation::BossAnnounceDuration);
  // Lowered before the wait for windows, so an open pause window does not keep the boss marked as
  // due.
  OnForceBossSpawned();
  co_await WindowsClosed();
  Game::EnableInputs();
  Game::UnfreezeTheGame();
}

void WaveController::OnForceBossKilled() {
  if (!Game::GameStarted) return;
  // A kill during a freeze is only noted. OnUpdate skips frozen frames, and takes it up through
  // TryGenerateForceBoss on the first one that is not.
  isBossKillPending_ = Game::IsFrozen;
  if (isBossKillPending_) return;
  ForceBossCooldown = static_cast<float>(Game::GameBalance().ForceBossSpawnCooldown);
  ForceBossSpawn = false;
  Start(FollowForcedBoss());
}

void WaveController::TryGenerateForceBoss() {
  if (Game::IsFrozen) return;
  isBossKillPending_ = false;
  // The note is already cleared, so with 2 of 3 bosses killed nothing follows until another kill
  // is reported.
  if (PlayerWave.BossesKilled >= PlayerWave.BossesSpawned) OnForceBossKilled();
}

Routine WaveController::FollowForcedBoss() {
  Game::DisableInputs();
  co_await GenerateBoss(/*isInitial=*/false);
  if (Game::NoEnemyMode()) SoundsManager::PlayNextInGameMusic();
  Game::EnableInputs();
}
