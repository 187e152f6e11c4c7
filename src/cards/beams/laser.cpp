/*
 * Turns a card's shots into lasting beams, one for each diamond. A shot only locks a free beam on
 * the front unit; from then on OnCardUpdate ticks each active beam, and DoTick deals the damage
 * and lets go of a dead target. Casting, merging, swapping, a freeze and the end of the game all
 * go through InitLasers, which drops the targets and with them the damage built up.
 */
#include "battle/deck_manager.h"
#include "cards/beams/beam.h"
#include "cards/kind.h"
#include "core/time.h"
#include "engine/audio/audio.h"

namespace {

// Each of Laser's diamonds locks a beam on the front unit, and burns it harder and harder until it dies.
class LaserCard final : public Card {
 public:
  // The beams are the behaviour's, and count as no shot.
  void OnCardShoot(Cell&, GameCardData&) const override {}

  int shotAttributeID = -1;
  int tickAttributeID = -1;
  // The damage added by each tick that the target has already taken.
  float TickDamageAmplify = 10;

  DERIVED_RECORD(LaserCard, Card, shotAttributeID, tickAttributeID, TickDamageAmplify)
};

class LaserBehaviour final : public BehaviourOf<LaserCard> {
 public:
  LaserBehaviour(const LaserCard& card, Cell& ownCell) : BehaviourOf(card, ownCell) {
    for (ActiveLaser& laser : lasers_) laser.beam = &Add<Laser>(card.DamageSource.DamageColor);
    // Only notes the freeze, and OnUpdate does the reset. If the match goes on before that, the
    // note is withdrawn and the beams stay.
    Game::OnGameFrozenStateChanged.Connect(*this, [this](bool isFrozen) { forceResetLasers_ = isFrozen; });
  }

 private:
  struct ActiveLaser {
    void ResetTarget() {
      // The beam node is kept, and the assignment puts every other field back to its default, so
      // the next target starts without any added damage.
      beam->DisableLaser();
      *this = {beam};
    }

    Laser* beam = nullptr;
    Handle<WaveUnit> target;
    bool isActive = false;
    // Below zero, so a fresh lock deals its first damage on its first update.
    float tickDuration = -1;
    int buffsCount = 0;
  };

  void InitLasers() {
    for (ActiveLaser& laser : lasers_) laser.ResetTarget();
    forceResetLasers_ = false;
    SetHumming(false);
  }

  void ResetData() override { InitLasers(); }
  void OnCardCasted(Cell&) override { InitLasers(); }
  void OnCardSummoned(Cell&) override { InitLasers(); }
  void OnCardAfterMerge(Cell&) override { InitLasers(); }
  void OnCardAfterSwap(Cell&) override { InitLasers(); }
  void OnGameEnd() override { ResetData(); }

  // Unlike `OnCardUpdate`, this runs during a freeze.
  void OnUpdate() override {
    if (forceResetLasers_) ResetData();
  }

  void OnCardShoot(Cell&) override {
    const Node& diamond = cell.PlayDiamondsShootAnimation();
    ActiveLaser& laser = lasers_.at(cell.CurrentDiamondId);
    WaveUnit* const front = cell.FieldSide->GetFrontUnit();
    // A beam stays with its unit even when another takes the front. Until that unit dies, further
    // shots of this diamond only play the animation.
    if (laser.isActive || !front) return;
    laser.isActive = true;
    laser.target = front;
    laser.beam->SetWorldPosition(diamond.WorldPosition());
    laser.beam->SetTarget(*front);
  }

  void OnCardUpdate(Cell&) override {
    for (ActiveLaser& laser : lasers_) {
      if (laser.isActive && cell.Holds(CardType::LASER)) DoTick(laser);
    }
    SetHumming(IsLocalPlayers() && std::ranges::any_of(lasers_, &ActiveLaser::isActive));
  }

  void DoTick(ActiveLaser& laser) {
    if (!laser.target || !laser.target->IsAlive) return laser.ResetTarget();
    laser.tickDuration -= Time::Delta();
    if (laser.tickDuration >= 0) return;
    // The count is used before it goes up. With an amplify of 10, the first tick adds 0, the
    // second 10 and the third 20.
    const float ramp = definition.TickDamageAmplify * static_cast<float>(laser.buffsCount++);
    laser.tickDuration = Value(definition.tickAttributeID);
    laser.target->GetDamage(Value(definition.shotAttributeID) + ramp, definition.DamageSource,
                            DeckManager::GetCrit(cell), cell.GetCardCritChance(), &cell);
  }

  void SetHumming(bool isHumming) {
    // Called on every card update, so the sound is touched only when the state changes; otherwise
    // the loop would be started anew each time.
    if (std::exchange(isHumming_, isHumming) == isHumming) return;
    isHumming ? laserAudio_.PlayLooping(hum_) : laserAudio_.Stop();
  }

  std::array<ActiveLaser, Cell::MaxFieldLevel> lasers_;
  SoundSource& laserAudio_ = Attach<SoundSource>();
  Sound hum_ = "laser_loop";
  bool isHumming_ = false;
  bool forceResetLasers_ = false;
};

const Kind<LaserCard, None, LaserBehaviour> kind(CardType::LASER);

}  // namespace
