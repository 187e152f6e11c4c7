#pragma once

#include <array>

#include "battle/ui/hud.h"
#include "shell/widgets/progress/i_progressable.h"
#include "shell/widgets/progress/sliced_filler.h"

class Label;

namespace Interface {

class BarCounter;
class GameEndAnimation;

// The interface of an equality match: the time survived beside the best, and a gauge of the units on the loop, which
// raises the alarm as they are about to overrun it.
class EqualityHUDAnimations final : public HUD {
 public:
  explicit EqualityHUDAnimations(Field& field);

  void Show() override;
  void Hide() override;
  void PlayGameEndAnimation(bool result) override;

 private:
  void OnUpdate() override;
  void AddGauge();
  void AddDangerAnimations();
  void UpdateCounterPanel();
  void SetProgress(float progress);
  void ShowDanger(bool isDangerous);

  GameEndAnimation& _gameEndAnimation;
  BarCounter* _bestTime = nullptr;
  BarCounter* _currentTime = nullptr;
  SlicedFiller* _progress = nullptr;
  IProgressable* _counterPanel = nullptr;
  Label* _unitsAlive = nullptr;
  std::array<Widget*, 2> _dangerAnimations{};
  Tween filling_;
};

}  // namespace Interface
