#include "cards/card_effects.h"
#include "cards/tools/tool_behaviour.h"
#include "engine/particles/particles.h"

namespace {

// Mirror becomes a copy of the card that it is dropped on, and keeps whatever acts on its own cell.
class MirrorCard final : public ShooterCard {};

class MirrorBehaviour final : public ToolBehaviour<MirrorCard> {
  using ToolBehaviour::ToolBehaviour;

  void UseOn(Cell& target) override {
    glint_.Play();
    cell.SetCard(*target.Card, /*casted=*/false, /*summoned=*/true, cell.FieldLevel);
    cell.UpdateUI();
  }

  Particles& glint_ = AddCellEffect(cell, "effect_cards/reflection");
};

const Kind<MirrorCard, ShooterProjectile<>, MirrorBehaviour> kind(CardType::MIRROR);

}  // namespace
