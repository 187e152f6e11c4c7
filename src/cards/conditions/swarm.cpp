/*
 * Shortens a card's cooldown while the same card lies on an adjoining cell; the damage is
 * untouched, so the plain projectile serves. Turning on takes a detour: SwitchOn() alerts the
 * side's swarms, and each starts its own animation in OnSwarmRoused() if it has the bonus.
 */
#include <algorithm>

#include "cards/conditions/overlay_behaviour.h"

namespace {

constexpr const char* kBuzzingState = "Raw_Animation";
constexpr float kBuzzTime = 0.36f;

// Swarm shoots faster while another swarm lies beside, above or below it.
class SwarmCard final : public ShooterCard {
 public:
  int attackSpeedAttributeID = -1;

  DERIVED_RECORD(SwarmCard, ShooterCard, attackSpeedAttributeID)
};

class SwarmBehaviour final : public OverlayBehaviour<SwarmCard> {
 public:
  SwarmBehaviour(const SwarmCard& card, Cell& ownCell) : OverlayBehaviour(card, ownCell, "cards/swarm_buffed") {
    // The scale starts and ends at 1, so the loop repeats without a jump.
    animator.AddClip(kBuzzingState, kBuzzTime).Scale(overlay, {{0, 1}, {kBuzzTime / 2, 1.07f}, {kBuzzTime, 1}}).Loop();
  }

 private:
  bool Evaluate() override {
    return std::ranges::any_of(cell.FieldSide->GetNeighbours(cell, /*allowDiagonal=*/false),
                               [this](const Cell* other) { return other->IsCardTheSame(cell); });
  }

  float AdjustCooldown(float cooldown) const override {
    if (!IsBuffActive()) return cooldown;
    // The attribute is the percentage taken off: 25 turns 2 seconds into 1.5. Without the clamp, a
    // value above 100 would give a negative cooldown.
    return cooldown * (100 - std::clamp(Value(definition.attackSpeedAttributeID), 0.0f, 100.0f)) / 100;
  }

  // Every roused swarm of the side starts over, so that all of them buzz in step.
  void SwitchOn() override { cell.FieldSide->UpdateSwarmCells(); }

  void SwitchOff() override {
    overlay.SetActive(false);
    animator.Stop();
  }

  // The call can reach swarms that have no neighbour, so each checks its own bonus before it shows
  // the overlay.
  void OnSwarmRoused() override {
    if (IsBuffActive()) PlayBuffAnimation();
  }

  void PlayBuffAnimation() {
    overlay.SetActive(true);
    animator.Play(kBuzzingState);
  }

  void OnCardLevelIncreased(Cell&) override { Check(); }
};

const Kind<SwarmCard, ShooterProjectile<>, SwarmBehaviour> kind(CardType::SWARM);

}  // namespace
