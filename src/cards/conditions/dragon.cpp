#include "cards/conditions/overlay_behaviour.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

constexpr const char* kRagingState = "Анимация моргания глаза";
constexpr const char* kCalmingState = "Анимация моргания глаза_3";
constexpr float kBlinkTime = 0.3f;

int TotalFieldLevel(const FieldSide* side) {
  if (!side) return 0;
  int total = 0;
  for (const Cell* cell : side->GetCellsWithCards()) total += cell->FieldLevel;
  return total;
}

// Dragon rages while its side has fewer field levels in all than the other. Without another side it never does.
class DragonCard final : public ShooterCard {
 public:
  // The percentage of its shot that it deals in a rage.
  int addDamageAttributeID = -1;

  DERIVED_RECORD(DragonCard, ShooterCard, addDamageAttributeID)
};

class DragonBehaviour final : public OverlayBehaviour<DragonCard> {
 public:
  DragonBehaviour(const DragonCard& card, Cell& ownCell) : OverlayBehaviour(card, ownCell, "cards/dragon_raging") {
    animator.AddClip(kRagingState, kBlinkTime)
        .Opacity(overlay, {{0, 0}, {kBlinkTime / 3, 1}})
        .Scale(overlay, {{0, 1.3f}, {kBlinkTime, 1, Ease::OutBack}});
    animator.AddClip(kCalmingState, kBlinkTime).Opacity(overlay, {{0, 1}, {kBlinkTime, 0}}).Event(kBlinkTime, [this] {
      OnBuffDisabled();
    });
  }

 private:
  bool Evaluate() override { return TotalFieldLevel(cell.FieldSide) < TotalFieldLevel(cell.EnemyFieldSide); }

  void SwitchOn() override {
    if (MayBeHeard()) SoundsManager::PlayDragonRageSound();
    overlay.SetActive(true);
    animator.Play(kRagingState);
    roar_.Play();
  }

  void SwitchOff() override { animator.Play(kCalmingState); }
  void OnBuffDisabled() { overlay.SetActive(false); }

  Particles& roar_ = Add<Particles>("condition_cards/dragon_roar");
};

// The rage counts as the shot hits, not as it leaves.
class DragonProjectile final : public ShooterProjectile<DragonCard> {
  using ShooterProjectile::ShooterProjectile;

  float Damage() const override {
    const auto* dragon = CellBehaviour<DragonBehaviour>();
    const float shot = ShooterProjectile::Damage();
    return dragon && dragon->IsBuffActive() ? shot * Value(definition.addDamageAttributeID) / 100 : shot;
  }
};

const Kind<DragonCard, DragonProjectile, DragonBehaviour> kind(CardType::DRAGON);

}  // namespace
