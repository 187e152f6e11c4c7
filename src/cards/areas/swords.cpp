#include "battle/deck_manager.h"
#include "cards/areas/area_behaviour.h"
#include "cards/field_object.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Besides shooting, Swords slash every unit within their reach, on a timer that no bonus or curse changes.
class SwordsCard final : public ShooterCard {
 public:
  int _aoeAttributeID = -1;

  DERIVED_RECORD(SwordsCard, ShooterCard, _aoeAttributeID)
};

class SwordsBehaviour final : public AreaBehaviour<SwordsCard> {
  using AreaBehaviour::AreaBehaviour;

  void ResetData() override { isReady_ = false; }
  void OnCardCasted(Cell&) override { InitData(); }
  void OnCardSummoned(Cell&) override { InitData(); }
  void OnCardAfterMerge(Cell&) override { InitData(); }
  void OnCardAfterSwap(Cell&) override { InitData(); }

  void InitData() {
    isReady_ = true;
    currentCooldown_ = cell.Card->GetGameCooldown();
  }

  void OnUnitEnter(WaveUnit& unit) override {
    if (unit.IsAlive && (!Game::IsPVPMode() || WalksOn(unit, *cell.FieldSide))) nearbyUnits_.emplace_back(unit);
  }
  void OnUnitExit(WaveUnit& unit) override { std::erase(nearbyUnits_, &unit); }

  void OnCardUpdate(Cell&) override {
    if (currentCooldown_ > 0) {
      currentCooldown_ -= Time::Delta();
    } else if (isReady_ && !cell.IsStunned && !cell.BlackWidowDebuffActive && !nearbyUnits_.empty()) {
      currentCooldown_ = cell.Card->GetGameCooldown() / static_cast<float>(cell.FieldLevel);
      DealDamage();
    }
  }

  // The blades fly at the middle of the crowd, on whichever side of the cell the road runs.
  void UpdateRotation() {
    Vec2 way{};
    for (const Handle<WaveUnit>& unit : nearbyUnits_) {
      if (unit) way += unit->WorldPosition() - WorldPosition();
    }
    vfx_.SetLocalRotation(AngleOf(way));
  }

  void DealDamage() {
    UpdateRotation();
    vfx_.Play();
    if (IsLocalPlayers()) SoundsManager::PlaySwordsDamageSound();

    const float damage = Value(definition.shotAttributeID);
    struck_ = nearbyUnits_;  // A death changes the list.
    for (const Handle<WaveUnit>& unit : struck_) {
      if (!unit) continue;
      unit->GetDamage(damage, definition.DamageSource, DeckManager::GetCrit(cell), cell.GetCardCritChance(), &cell);
    }
  }

  Particles& AddBlades() {
    auto& blades = Add<Particles>("field_objects/blades");
    blades.sortingOrder = Depth::kEffects;
    return blades;
  }

  Particles& vfx_ = AddBlades();
  FieldSide::UnitList nearbyUnits_;
  FieldSide::UnitList struck_;
  float currentCooldown_ = 0;
  // A cast card does not slash until it has landed.
  bool isReady_ = false;
};

const Kind<SwordsCard, ShooterProjectile<>, SwordsBehaviour> kind(CardType::SWORDS);

}  // namespace
