#include "cards/kind.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Feng Shui cards that fill the middle column hit harder, and those that fill the middle row shoot faster. The side
// finds the lines and writes the bonuses on their cells.
class FengShuiCard final : public ShooterCard {
 public:
  FormationBonus GetFormationBonus(const CardData& card) const override {
    return {.attackSpeed = card.GetAttributeValue(Attributes.at(_attackSpeedAmplifyAttributeID)),
            .damageAmplify = card.GetAttributeValue(Attributes.at(_damageAmplifyAttributeID))};
  }

  // Seconds added to the cooldown, so a negative number.
  int _attackSpeedAmplifyAttributeID = -1;
  int _damageAmplifyAttributeID = -1;

  DERIVED_RECORD(FengShuiCard, ShooterCard, _attackSpeedAmplifyAttributeID, _damageAmplifyAttributeID)
};

class FengShuiProjectile final : public ShooterProjectile<FengShuiCard> {
  using ShooterProjectile::ShooterProjectile;

  float Damage() const override { return ShooterProjectile::Damage() * (1 + cell->FengShuiDamageAmplifyBuff / 100); }
};

// Announces a line as it closes, and crowns the card on which the two lines cross.
class FengShuiBehaviour final : public BehaviourOf<FengShuiCard> {
  using BehaviourOf::BehaviourOf;

  void ResetData() override {
    _isVerticalBuffActivated = _isHorizontalBuffActivated = false;
    centerEffect.SetActive(false);
  }

  void OnFieldUpdate(Cell&) override {
    const bool isInColumn = cell.FengShuiDamageAmplifyBuff > 0;
    const bool isInRow = cell.FengShuiAttackSpeedBuff < 0;
    if (isInColumn && !_isVerticalBuffActivated) Announce(SoundsManager::PlayFengShuiVerticalSound);
    if (isInRow && !_isHorizontalBuffActivated) Announce(SoundsManager::PlayFengShuiHorizontalSound);
    _isVerticalBuffActivated = isInColumn;
    _isHorizontalBuffActivated = isInRow;
    centerEffect.SetActive(isInColumn && isInRow && cell.FieldSide->IsCellInCenter(cell));
  }

  void Announce(void (*playSound)()) {
    lineEffect_.Play();
    if (IsLocalPlayers()) playSound();
  }

  Particles& lineEffect_ = Add<Particles>("aura_cards/feng_shui_line");
  Particles& centerEffect = Add<Particles>("aura_cards/feng_shui_center", Particles::Playback::ByItself);
  bool _isVerticalBuffActivated = false;
  bool _isHorizontalBuffActivated = false;
};

const Kind<FengShuiCard, FengShuiProjectile, FengShuiBehaviour> kind(CardType::FENG_SHUI);

}  // namespace
