#pragma once

#include <array>
#include <span>

#include "core/signal.h"
#include "engine/ui/widget.h"

class Animator;
class Clip;
class Image;
class Label;
struct BossTemplate;

namespace Interface {

// The roulette that shows which boss comes next: four of them race past, slow down, and one steps forward.
class BossReveal final : public Widget {
 public:
  static constexpr float kDuration = 2.4f;

  BossReveal();

  // It takes three of the others.
  void Play(const BossTemplate& picked, std::span<const BossTemplate* const> others);
  void ShowBackground(bool isShown) { _bossBackground.SetActive(isShown); }

  Signal<> OnEnded;

 private:
  void AddReel(::Clip& clip, Widget& band);
  void PoseReel(float seconds);

  Animator& animator_;
  Widget& _bossBackground;
  // The last is the one that was picked.
  std::array<Image*, 4> _bossGenerationPanels{};
  Label* bossName_ = nullptr;
};

}  // namespace Interface
