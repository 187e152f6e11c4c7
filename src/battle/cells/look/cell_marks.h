#pragma once

#include <array>

#include "engine/scene/node.h"

class Animator;

// The signs on a cell that tell the player what acts on its card. Each is built when it first shows.
class CellMarks final : public Node {
 public:
  enum Mark {
    kOgreAxeBuff,
    kAttackedSpeedBuff,
    kBuffedByOgreAxe,
    kBuffedByAttackSpeed,
    kBuffedByMutationAttackSpeed,
    kBuffedByMutationDamage,
    kBuffedByMutationDoubleBuff,
    kShamanEffect,
    kChronosEffect,
    kWitchEffect,
    kPoisonEffect,
    kMarkCount
  };

  void Show(Mark mark, bool isShown);
  bool Shows(Mark mark) const { return marks_[mark] && marks_[mark]->IsActive(); }

  // The spiral of hypnosis winds in and out.
  void SetHypnotised(bool isHypnotised);
  void HideHypnosis();

 private:
  void BuildHypnosis();

  std::array<Node*, kMarkCount> marks_{};
  Animator* hypnoDebuffAnimator_ = nullptr;
  bool isHypnotised_ = false;
};
