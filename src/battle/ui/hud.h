#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "gamedata/game_mode_type.h"

class Animator;
class Field;
class WaveAnimation;

namespace Interface {

class BossReveal;
class MatchIntro;

// The interface around one mode's battlefield. It brings the field and its bars in, plays the intro that opens a
// match, reveals each boss, and hands over to the end screen. Each mode has a variant that adds its own counters.
class HUD : public Widget {
 public:
  // The variant for that mode, on the battle's canvas.
  static HUD& Create(GameModeType mode, Field& field);

  // The mode has been chosen, and a match is about to start.
  virtual void Activate();
  // Plays the intro, at whose end the waves start.
  virtual void Show();
  virtual void Hide();
  // With true for a win.
  virtual void PlayGameEndAnimation(bool result) = 0;
  void OnPlayerPlusMana();

  // Spins the roulette to the wave controller's boss. Inputs are off until it has stopped.
  void ShowBossGeneration(bool isInitial);
  virtual void OnBossGenerationEnded();

  // The wave's public number and the friendship points for reaching it, in the modes that show them.
  virtual void ShowWave(int /*number*/, int /*friendshipPoints*/) {}
  virtual void ClearWave() {}
  // The banner that announces this mode's waves and bosses.
  WaveAnimation& Banner() const { return *banner_; }

  // In seconds.
  float BossGenerationDuration = 0;

 protected:
  explicit HUD(Field& field);

  virtual void OnIntroAnimationShown();

  // Lies on the field's top bar, in canvas pixels, and slides with it.
  Widget& TopBar() const { return *topBar_; }
  Field& field_;
  MatchIntro* introAnimation_ = nullptr;

 private:
  Routine PlayIntro();
  void SlideField(bool isShown, float seconds);

  Widget* topBar_ = nullptr;
  Widget* introBackground_ = nullptr;
  BossReveal* bossGenerationAnimation_ = nullptr;
  WaveAnimation* banner_ = nullptr;
  Animator* plusManaAnimation_ = nullptr;
  RoutineHandle botHudSequence;
};

}  // namespace Interface
