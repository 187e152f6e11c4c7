/*
 * Shows the run's time beside the best one, and a gauge whose fill, marker and alarm follow the
 * equality score. Show resets all of them and subscribes to score changes, and Hide unsubscribes,
 * so the gauge moves only between the two. Each score change goes through UpdateCounterPanel,
 * while the clock is polled in OnUpdate. The gauge must be built before the danger signs, because
 * one of them is attached to it.
 */
#include "battle/ui/equality_hud_animations.h"

#include "battle/equality_controller.h"
#include "battle/game.h"
#include "battle/ui/bar_counter.h"
#include "battle/ui/match_facts.h"
#include "battle/ui/results/equality_game_end_animation.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "shell/canvases_controller.h"
#include "shell/sounds_manager.h"
#include "shell/theme.h"
#include "shell/widgets/progress/positionary_progress.h"

namespace Interface {

namespace {

constexpr float kCounterWidth = 280;
constexpr Vec2 kGaugeSize{520, 40};
constexpr float kGaugeTop = 128;
constexpr Vec2 kMarkerSize{76, 56};
constexpr float kProgressTime = 0.25f;
constexpr float kAlarmBeat = 0.8f;

Clip& AddAlarmClip(Node& part) {
  auto& animator = part.Attach<Animator>();
  // The clip loops as the animator's default state, so nothing here has to start it. Its users
  // give the first and last keys the same value, or the loop would jump at each beat.
  Clip& clip = animator.AddClip("Alarm", kAlarmBeat).Loop();
  animator.SetDefaultState("Alarm");
  return clip;
}

}  // namespace

EqualityHUDAnimations::EqualityHUDAnimations(Field& field)
    : HUD(GameModeType::EQUALITY, field),
      _gameEndAnimation(CanvasesController::Instance->resultCanvas.Add<EqualityGameEndAnimation>()) {
  auto& row = TopBar().Add<Row>(At::Fill(), 2 * Theme::kMargin);
  _currentTime = &row.Add<BarCounter>(At::Size(kCounterWidth, BarCounter::kHeight).Named("run_time"),
                                      "Current_Time_Key", "icons/clock");
  _bestTime = &row.Add<BarCounter>(At::Size(kCounterWidth, BarCounter::kHeight).Named("best_time"), "Best_Time_Key",
                                   "icons/crown");
  AddGauge();
  AddDangerAnimations();
}

void EqualityHUDAnimations::AddGauge() {
  _progress = &TopBar().Add<SlicedFiller>(At::Top(kGaugeSize.x, kGaugeSize.y).Offset(-20, kGaugeTop).Named("gauge"),
                                          "ui/bar_fill_red");
  _progress->Add<Image>(At::Right(76, 76).Offset(66, 0), "icons/skull");
  auto& marker = _progress->Add<Image>(At::Left(kMarkerSize.x, kMarkerSize.y).Offset(-8, 0), "ui/badge");
  _unitsAlive = &marker.Add<Label>(At::Fill({8, 2}).Named("units_alive"), "", Theme::kHeading);
  // The marker rests 8 to the left of the gauge. A travel of 520 - 76 + 8 = 452 therefore brings
  // its right edge level with the gauge's right edge at full progress.
  _counterPanel =
      &marker.Attach<UI::CustomElements::PositionaryProgress>(Vec2(), Vec2(kGaugeSize.x - kMarkerSize.x + 8, 0));
}

void EqualityHUDAnimations::AddDangerAnimations() {
  auto& glow = Add<Image>(At::Fill().Named("danger"), "hud/alarm");
  // As first sibling the glow lies behind the banner, intro and roulette that the base constructor
  // has already added.
  glow.SetSiblingIndex(0);
  AddAlarmClip(glow).Opacity(glow, {{0, 0.2f}, {kAlarmBeat / 2, 0.7f}, {kAlarmBeat, 0.2f}});

  auto& sign = _progress->Add<Image>(At::Left(64, 64).Offset(-72, -2), "icons/warning");
  AddAlarmClip(sign).Scale(sign, {{0, 0.9f}, {kAlarmBeat / 2, 1.2f}, {kAlarmBeat, 0.9f}});
  _dangerAnimations = {&glow, &sign};
  ShowDanger(false);
}

void EqualityHUDAnimations::Show() {
  // Clears the last run's time. OnUpdate leaves the clock alone until the game has started, so it
  // reads zero all through the intro.
  _currentTime->SetTime(0);
  _bestTime->SetValue(BestTimeText());
  _unitsAlive->SetText("");
  SetProgress(0);
  ShowDanger(false);
  EqualityController::OnScoreUpdated.Connect(*this, &EqualityHUDAnimations::UpdateCounterPanel);
  HUD::Show();
}

void EqualityHUDAnimations::Hide() {
  EqualityController::OnScoreUpdated.Disconnect(*this);
  ShowDanger(false);
  HUD::Hide();
}

void EqualityHUDAnimations::OnUpdate() {
  // The clock also stands still while the game is frozen.
  if (Game::GameStarted && !Game::IsFrozen) _currentTime->SetTime(Game::GameTime);
}

void EqualityHUDAnimations::UpdateCounterPanel() {
  const int score = EqualityController::Score;
  const int maxScore = EqualityController::MaxScore;
  _unitsAlive->SetNumber(score);
  // The guard avoids a division by zero while no maximum is set. A score of 15 out of 60 gives
  // 0.25.
  SetProgress(maxScore > 0 ? static_cast<float>(score) / static_cast<float>(maxScore) : 0);
  // Reaching the danger score exactly already raises the alarm, and falling below it ends the
  // alarm again.
  ShowDanger(score >= EqualityController::DangerScore);
}

void EqualityHUDAnimations::SetProgress(float progress) {
  // Scores can change faster than the 0.25 seconds a fill takes. Stopping the old tween keeps two
  // from writing the same value, and the new one sets out from the fill shown now. The marker gets
  // the same duration so that both move together.
  filling_.Stop();
  filling_ = Tween::Number(*this, _progress->FillValue(), progress, kProgressTime,
                           [this](float value) { _progress->SetFillAmount(value); });
  _counterPanel->SetProgress(progress, kProgressTime);
}

void EqualityHUDAnimations::ShowDanger(bool isDangerous) {
  for (Widget* animation : _dangerAnimations) animation->SetActive(isDangerous);
}

void EqualityHUDAnimations::PlayGameEndAnimation(bool) {
  // The result is ignored: the end screen is told false whatever the caller passes.
  _gameEndAnimation.PlayAnimation(false);
  SoundsManager::PlayPVEGameEndSound();
}

}  // namespace Interface
