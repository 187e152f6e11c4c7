#include "cards/card_effects.h"
#include "cards/kind.h"
#include "engine/particles/particles.h"

namespace {

// Scroll pays mana when it is merged, and more the higher its level was.
class ManaScrollCard final : public ShooterCard {
 public:
  struct FieldLevelData {
    // Only labels the row: its place in the table decides.
    int Level = 0;
    int Value = 0;

    RECORD(FieldLevelData, Level, Value)
  };

  int GetAdditionalManaForLevel(int level) const { return additionalManaData.at(level - 1).Value; }

  int plusManaAttributeID = -1;
  std::vector<FieldLevelData> additionalManaData;

 private:
  void ValidateKind() const override {
    Require(std::ssize(additionalManaData) >= Cell::MaxFieldLevel, "additionalManaData: needs a row for each level");
  }

  DERIVED_RECORD(ManaScrollCard, ShooterCard, plusManaAttributeID, additionalManaData)
};

class ManaScrollBehaviour final : public BehaviourOf<ManaScrollCard> {
  using BehaviourOf::BehaviourOf;

  void OnCardBeforeMerge(Cell&) override {
    const int forLevel = definition.GetAdditionalManaForLevel(cell.FieldLevel);
    PayMana(cell, Truncate(Value(definition.plusManaAttributeID)) + forLevel);
    fountain_.Play();
  }

  Particles& fountain_ = AddCellEffect(cell, "effect_cards/mana_fountain");
};

const Kind<ManaScrollCard, ShooterProjectile<>, ManaScrollBehaviour> kind(CardType::SCROLL);

}  // namespace
