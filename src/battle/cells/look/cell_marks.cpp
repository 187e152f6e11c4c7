/*
 * Shows and hides the signs on a cell, building each node on its first use and afterwards only
 * switching it on or off. Show looks a mark up in a table that gives its badge or effect, its
 * place and its depth. Hypnosis goes its own way: one spiral with three clips, started by
 * SetHypnotised and switched off by HideHypnosis, either directly or from the end of the closing
 * clip.
 */
#include "battle/cells/look/cell_marks.h"

#include "battle/cells/look/cell_depths.h"
#include "core/time.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace {

// A badge on one of the sides, which the diamonds leave free, or a looping effect.
struct MarkLook {
  const char* badge = nullptr;
  const char* effect = nullptr;
  Vec2 at{};
  int depth = CellDepth::kMarks;
};

constexpr float kSide = 0.33f;
constexpr float kBadgeHeight = 0.17f;
constexpr float kBadgeSize = 0.32f;
constexpr float kBadgePopTime = 0.22f;

// In the order of `CellMarks::Mark`.
constexpr std::array<MarkLook, CellMarks::kMarkCount> kLooks{{
    {.effect = "cells/crit_aura", .depth = CellDepth::kAuras},
    {.effect = "cells/speed_aura", .depth = CellDepth::kAuras},
    {.effect = "cells/crit_buffed", .at = {-kSide, 0}, .depth = CellDepth::kCovers},
    {.effect = "cells/speed_buffed", .at = {kSide, 0}, .depth = CellDepth::kCovers},
    {.badge = "cells/mark_mutation_speed", .at = {-kSide, kBadgeHeight}},
    {.badge = "cells/mark_mutation_damage", .at = {-kSide, kBadgeHeight}},
    {.badge = "cells/mark_mutation_both", .at = {-kSide, kBadgeHeight}},
    {.badge = "cells/mark_shaman", .at = {-kSide, -kBadgeHeight}},
    {.badge = "cells/mark_chronos", .at = {kSide, -kBadgeHeight}},
    {.badge = "cells/mark_witch", .at = {kSide, kBadgeHeight}},
    {.effect = "cells/poison"},
}};

constexpr float kSpiralSize = 0.66f;
constexpr float kSpiralOpacity = 0.7f;
constexpr float kSpiralWindTime = 0.3f;
constexpr float kSpiralTurnTime = 1.6f;

// Inlined, it makes g++ 12 take the node for its smaller base class and warn of an overflow.
[[gnu::noinline]] Node& AddShape(Node& parent, const MarkLook& look) {
  // A badge wins over an effect, so a table entry needs one of the two set.
  if (look.badge) return parent.Add<Sprite>(look.badge, kBadgeSize);
  return parent.Add<Particles>(look.effect, Particles::Playback::ByItself);
}

Node& AddMark(Node& parent, const MarkLook& look) {
  Node& mark = AddShape(parent, look);
  mark.SetLocalPosition(look.at);
  mark.sortingOrder = look.depth;
  return mark;
}

}  // namespace

void CellMarks::Show(Mark mark, bool isShown) {
  // Hiding a mark that was never built also ends here, so below this line a missing node is built
  // only to be shown.
  if (isShown == Shows(mark)) return;
  if (!marks_[mark]) marks_[mark] = &AddMark(*this, kLooks[mark]);
  Node& node = *marks_[mark];
  node.SetActive(isShown);
  if (isShown && kLooks[mark].badge) {
    // A pop left over from an earlier showing would otherwise go on scaling the node against the
    // new one.
    Tween::StopAll(node);
    node.SetLocalScale({});
    Tween::Scale(node, 1, kBadgePopTime).With(Ease::OutBack);
  }
}

void CellMarks::SetHypnotised(bool isHypnotised) {
  // The exchange stores the new state and returns the old one, so a repeated call neither restarts
  // a clip nor builds the spiral.
  if (std::exchange(isHypnotised_, isHypnotised) == isHypnotised) return;
  if (!hypnoDebuffAnimator_) BuildHypnosis();
  hypnoDebuffAnimator_->Host().SetActive(true);
  hypnoDebuffAnimator_->Play(isHypnotised ? "hypnos_anim_start" : "hypnos_anim_end");
}

void CellMarks::HideHypnosis() {
  // Clearing the flag as well lets the next SetHypnotised(true) count as a change and play the
  // opening clip again.
  isHypnotised_ = false;
  if (hypnoDebuffAnimator_) hypnoDebuffAnimator_->Host().SetActive(false);
}

void CellMarks::BuildHypnosis() {
  Sprite& spiral = Add<Sprite>("cells/hypnosis", kSpiralSize);
  spiral.sortingOrder = CellDepth::kCovers;
  spiral.opacity = kSpiralOpacity;
  // The angle comes from the global clock and not from the clip's own time, so it doesn't jump
  // when one clip follows another. At 10 s the remainder is 0.4 of 1.6 s, which gives 90 degrees.
  const auto turn = [&spiral](float) {
    spiral.SetLocalRotation(static_cast<float>(std::fmod(Time::Now(), kSpiralTurnTime)) / kSpiralTurnTime * 360);
  };

  Animator& animator = spiral.Attach<Animator>();
  animator.AddClip("hypnos_anim_start", kSpiralWindTime)
      .Scale(spiral, {{0, 0}, {kSpiralWindTime, 1, Ease::OutBack}})
      .Track(turn)
      .Then("hypnos_anim_idle");
  animator.AddClip("hypnos_anim_idle", kSpiralTurnTime).Track(turn).Loop();
  animator.AddClip("hypnos_anim_end", kSpiralWindTime)
      .Scale(spiral, {{0, 1}, {kSpiralWindTime, 0, Ease::InBack}})
      .Track(turn)
      .Event(kSpiralWindTime, [this] { HideHypnosis(); });
  hypnoDebuffAnimator_ = &animator;
}
