/*
 * Multiplies a card's damage by a step that depends on its owner's current mana. The behaviour
 * compares the mana with three thresholds on each card update and keeps multiplier, face and
 * particles in line with it. A projectile copies the multiplier when it gets its target, so mana
 * won or spent during the flight does not change that shot.
 */
#include "battle/player.h"
#include "cards/many_faced_behaviour.h"
#include "engine/particles/particles.h"
#include "shell/sounds_manager.h"

namespace {

// Capital multiplies its damage while its owner sits on mana, in three steps.
class CapitalCard final : public ShooterCard {
 public:
  int doubleMultiId = -1;
  int tripleMultiId = -1;
  int quatroMultiId = -1;
  // The names of the three attributes tell these to the player.
  int manaForDouble = 0;
  int manaForTriple = 0;
  int manaForQuatro = 0;

  DERIVED_RECORD(CapitalCard, ShooterCard, doubleMultiId, tripleMultiId, quatroMultiId, manaForDouble, manaForTriple,
                 manaForQuatro)
};

class CapitalBehaviour final : public ManyFacedBehaviour<CapitalCard> {
 public:
  using ManyFacedBehaviour::ManyFacedBehaviour;

  float DamageMultiplier() const { return damageMultiplier_; }

 private:
  struct Wealth {
    float multiplier;
    Picture face;
  };

  // A power-up can raise the multiplier by less than this, which is no news.
  static constexpr float kAudibleRise = 0.1f;

  void ResetData() override {
    ManyFacedBehaviour::ResetData();
    damageMultiplier_ = 1;
    quatroEffect.SetActive(false);
  }

  void OnCardUpdate(Cell&) override { Check(); }
  void OnCardCasted(Cell&) override { Check(); }
  void OnCardSummoned(Cell&) override { Check(); }
  void OnCardAfterMerge(Cell&) override { Check(); }
  // The card only gets back what it had, and keeps quiet about it.
  void OnCardAfterSwap(Cell&) override { FollowMana(); }

  void Check() {
    // The old multiplier has to be taken before FollowMana() overwrites it. A climb from 2 to 3 is
    // heard, while a fall from 3 to 2 gives -1 and ends at the test below.
    const float before = damageMultiplier_;
    FollowMana();
    if (damageMultiplier_ - before <= kAudibleRise) return;
    riseEffect_.Play();
    if (IsLocalPlayers()) SoundsManager::PlayCapitalSound();
  }

  // Stores the multiplier without comparing it. After a swap this runs first, so the next Check()
  // finds no rise and stays silent.
  void FollowMana() {
    const int mana = cell.Player->Energy;
    const Wealth wealth = WealthAt(mana);
    damageMultiplier_ = wealth.multiplier;
    ShowFace(wealth.face);
    // The same threshold as the first test in WealthAt(), so these particles show exactly at the
    // top step.
    quatroEffect.SetActive(mana >= definition.manaForQuatro);
  }

  // Tests from the highest step down, and the first match wins, so the thresholds must rise from
  // double to quatro. With 10, 20 and 30, a mana of 25 fails the first test and gets the triple
  // value. A threshold left at 0 is met even without mana.
  Wealth WealthAt(int mana) const {
    if (mana >= definition.manaForQuatro) return {Value(definition.quatroMultiId), quatroSprite};
    if (mana >= definition.manaForTriple) return {Value(definition.tripleMultiId), tripleSprite};
    if (mana >= definition.manaForDouble) return {Value(definition.doubleMultiId), doubleSprite};
    return {1, definition.Sprite()};
  }

  Picture doubleSprite{"cards/capital_1"};
  Picture tripleSprite{"cards/capital_2"};
  Picture quatroSprite{"cards/capital_3"};
  Particles& riseEffect_ = Add<Particles>("condition_cards/capital_rise");
  Particles& quatroEffect = Add<Particles>("condition_cards/capital_riches", Particles::Playback::ByItself);
  float damageMultiplier_ = 1;
};

class CapitalProjectile final : public ShooterProjectile<CapitalCard> {
  using ShooterProjectile::ShooterProjectile;

  void SetTarget(Cell& source, WaveUnit& unit, bool enableSprite) override {
    ShooterProjectile::SetTarget(source, unit, enableSprite);
    // Taken once here, so Damage() needs nothing from the cell when the shot lands.
    _damageMultiplier = CellBehaviour<CapitalBehaviour>()->DamageMultiplier();
  }

  float Damage() const override { return ShooterProjectile::Damage() * _damageMultiplier; }

  float _damageMultiplier = 1;
};

const Kind<CapitalCard, CapitalProjectile, CapitalBehaviour> kind(CardType::CAPITAL);

}  // namespace
