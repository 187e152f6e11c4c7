#include "cards/tools/tool_behaviour.h"
#include "core/random.h"

namespace Cards {
namespace {

// Mutation is spent to give another card more damage, more speed or, with luck, both, in place of any earlier gift.
class MutationCard final : public ShooterCard {
 public:
  int damageAmplifyId = -1;
  int attackSpeedAmplifyId = -1;
  int doubleBuffChanceId = -1;

  DERIVED_RECORD(MutationCard, ShooterCard, damageAmplifyId, attackSpeedAmplifyId, doubleBuffChanceId)
};

class MutationBehaviour final : public ToolBehaviour<MutationCard> {
  using ToolBehaviour::ToolBehaviour;

  void UseOn(Cell& target) override {
    // The lower half of the roll gives damage and the upper half speed; its lowest part gives both.
    constexpr float kHalf = 0.5f;
    const float roll = Random::Rules().Value();
    const bool givesBoth = roll < CollectionValue(definition.doubleBuffChanceId) / 100;
    target.MutationDamageAmplifyBuff = givesBoth || roll < kHalf ? CollectionValue(definition.damageAmplifyId) : 0;
    target.MutationAttackSpeedBuff = givesBoth || roll >= kHalf ? CollectionValue(definition.attackSpeedAmplifyId) : 0;
    target.UpdateCellBuffs();
    cell.ResetCell(/*updateUI=*/true);
  }

  // Power-ups do not count.
  float CollectionValue(int attributeId) const {
    return cell.Card->CardData->GetAttributeValue(definition.Attributes.at(attributeId));
  }
};

const Kind<MutationCard, ShooterProjectile<>, MutationBehaviour> kind(CardType::MUTATION);

}  // namespace
}  // namespace Cards
