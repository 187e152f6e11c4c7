#include "cards/auras/level_table.h"
#include "cards/kind.h"

namespace {

// Ogre Axe does not shoot. It raises the critical chance of the eight cells around it.
class OgreAxeCard final : public Card {
 public:
  float GetAuraCritChance(const GameCardData& card, int fieldLevel) const override {
    return card.GetAttributeGameValue(critChanceAttributeID) + GetAdditionalCritChanceForLevel(fieldLevel);
  }

 private:
  float GetAdditionalCritChanceForLevel(int level) const { return additionalCritChanceData.at(level - 1).Value; }

  void ValidateKind() const override {
    Require(CoversEveryLevel(additionalCritChanceData), "additionalCritChanceData: each field level needs a row");
  }

  int critChanceAttributeID = -1;
  LevelTable additionalCritChanceData;

  DERIVED_RECORD(OgreAxeCard, Card, critChanceAttributeID, additionalCritChanceData)
};

const Kind<OgreAxeCard, None> kind(CardType::OGRE_AXE);

}  // namespace
