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
// A hidden interface is inactive.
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
  // Announces this mode's waves and bosses.
  WaveAnimation& Banner() const { return banner_; }

  // In seconds.
  const float BossGenerationDuration;

 protected:
  HUD(GameModeType mode, Field& field);

  // Lies on the field's top bar, in canvas pixels, and slides with it.
  Widget& TopBar() const { return _topHud; }
  // Lies on the arena, in canvas pixels, over the ground and under everything that moves.
  Widget& Ground() const { return ground_; }

 private:
  struct HandSlot {
    Node* card;
    Vec2 shownPosition;
  };

  void AddPlusManaAnimation();
  void SlideField(bool isShown, float seconds);
  static void SlideHandSlot(const HandSlot& slot, bool isShown, float seconds);
  void ShowIntroAnimation();
  void OnIntroAnimationShown();
  void GenerateFirstBoss();

  Field& _field;
  Widget& _topHud;
  Widget& ground_;
  WaveAnimation& banner_;
  Widget& _introBackground;
  MatchIntro& _introAnimation;
  BossReveal& _bossGenerationAnimation;
  Animator* _plusManaAnimation = nullptr;
  std::vector<HandSlot> _playerHandCards;
  Tween botHudSequence;
};

}  // namespace Interface
