#include "battle/battle_layers.h"
#include "cards/timers/timer_behaviour.h"
#include "cards/traps/trap.h"
#include "core/reset_each_run.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/pool.h"
#include "engine/tween/tween.h"

namespace {

// Goblin Mine lays one mine for each of its levels. A side holds only so many: a new one pushes out the oldest.
class GoblinMineCard final : public Card {
 public:
  int _intervalAttributeID = -1;
  int _mineDamageAttributeID = -1;
  int _mineDurationAttributeID = -1;
  int _radiusAttributeID = -1;
  int _maxCountAttributeID = -1;

 private:
  void ValidateKind() const override {
    const Attribute& count = Attributes.at(_maxCountAttributeID);
    Require(count.Value >= 1 && count.GlobalUpgradePerLevel >= 0 && count.GameUpgradePerLevel >= 0,
            "the largest count of mines must be at least 1 at every level");
  }

  DERIVED_RECORD(GoblinMineCard, Card, _intervalAttributeID, _mineDamageAttributeID, _mineDurationAttributeID,
                 _radiusAttributeID, _maxCountAttributeID)
};

// Mines are recycled by their side's pool, for a board of goblin mines lays several a second.
class GoblinMine final : public Trap {
 public:
  GoblinMine(FieldSide& side, const GoblinMineCard& definition)
      : Trap(side, definition, kReach), goblinCard_(definition) {}

  // Each time it comes out of the pool. Its radius and lifetime are those of the card at this moment.
  void LayFrom(const Cell& source) {
    gameCard_ = source.Card;
    radius_ = gameCard_->GetAttributeGameValue(goblinCard_._radiusAttributeID);
    // In front of what was laid before it, as a new object would be.
    BringToFront();
    Lay(gameCard_->GetAttributeGameValue(goblinCard_._mineDurationAttributeID));
    Show(source.WorldPosition());
  }

  // Pushed off the side's list by a newer mine, it fades; one whose fuse still burns fades with it, unexploded.
  void PushOut() {
    if (fuse_.IsRunning()) {
      fuse_.Stop();
      Fade();
    } else {
      Hide();
    }
  }

 private:
  static constexpr float kReach = 0.2f;
  static constexpr float kFuseTime = 0.15f;
  static constexpr float kSmokeTime = 0.5f;

  // It is seen thrown from the cell, over the board, though it is armed from the start.
  void Show(Vec2 thrownFrom) {
    const std::optional<int> onGround = std::exchange(figure.sortingOrder, Depth::kFieldObjects);
    figure.SetWorldPosition(thrownFrom);
    Sequence(*this).Append(Tween::Move(figure, {}, kShowTime)).Call([this, onGround] {
      figure.sortingOrder = onGround;
    });
  }

  void OnCollisionWithUnit(WaveUnit& unit) override {
    if (!isArmed || !IsSetOffBy(unit)) return;
    isArmed = false;
    Tween::StopAll(figure, Tween::Property::Scale);
    fuse_ = Sequence(*this).Append(Tween::Scale(figure, 1.4f, kFuseTime)).Call([this] {
      Explode();
      Tween::After(*this, kSmokeTime, [this] { OnHideAnimationEnd(); });
    });
  }

  // The damage follows the card's power-ups until now.
  void Explode() {
    if (IsLocalPlayers()) audio.Play("mine_explosion");
    figure.visible = false;
    // The smoke plays each time it is switched on, and is switched off when the mine goes back to the pool.
    if (explosion_) {
      explosion_->SetActive(true);
    } else {
      explosion_ = &Add<Particles>("common/explosion", Particles::Playback::ByItself);
    }
    explosion_->SetLocalScale(Vec2(radius_));
    Blast(radius_, gameCard_->GetAttributeGameValue(goblinCard_._mineDamageAttributeID));
  }

  void OnDisable() override {
    if (explosion_) explosion_->SetActive(false);
  }

  const GoblinMineCard& goblinCard_;
  const GameCardData* gameCard_ = nullptr;
  Tween fuse_;
  float radius_ = 0;
  Particles* explosion_ = nullptr;
};

// The mines of one side that wait to be laid again. It lives on the side's units, as long as the mines.
class MinePool final : public Component {
 public:
  static GoblinMine& Spawn(const Cell& cell, const GoblinMineCard& definition, Vec2 place) {
    Node& units = cell.FieldSide->UnitsParent();
    MinePool* store = units.Find<MinePool>();
    if (!store) store = &units.Attach<MinePool>();
    GoblinMine& mine = store->PoolFor(*cell.FieldSide, definition).Spawn(place, units);
    mine.LayFrom(cell);
    return mine;
  }

 private:
  // Every side has one definition of the kind; another one, which only new data would bring, starts a new pool.
  Pool<GoblinMine>& PoolFor(FieldSide& side, const GoblinMineCard& definition) {
    if (pool_ && definition_ == &definition) return *pool_;
    if (pool_) pool_->DestroyIdle();
    definition_ = &definition;
    pool_ = std::make_unique<Pool<GoblinMine>>(side.UnitsParent(), [&side, &definition](Node& parent) -> Node& {
      return parent.Add<GoblinMine>(side, definition);
    });
    return *pool_;
  }

  const GoblinMineCard* definition_ = nullptr;
  std::unique_ptr<Pool<GoblinMine>> pool_;
};

// The oldest first.
std::map<const FieldSide*, Trap::List> allBombs;
const ResetEachRun reset(allBombs);

class GoblinMineBehaviour final : public TimerBehaviour<GoblinMineCard> {
  using TimerBehaviour::TimerBehaviour;

  static constexpr float minBombDistance = 1.1f;

  float Period() const override { return Value(definition._intervalAttributeID); }

  void OnTick() override {
    Trap::List& mines = allBombs[cell.FieldSide];
    Trap::Tidy(mines);
    for (int i = 0; i < cell.FieldLevel; ++i) SpawnBomb(mines);
  }

  void SpawnBomb(Trap::List& mines) {
    if (std::ssize(mines) >= Truncate(Value(definition._maxCountAttributeID))) {
      static_cast<GoblinMine&>(*mines.front()).PushOut();
      mines.erase(mines.begin());
    }
    const Vec2 place = Trap::GetRandomPosition(*cell.FieldSide, mines, minBombDistance);
    mines.emplace_back(MinePool::Spawn(cell, definition, place));
  }
};

const Kind<GoblinMineCard, None, GoblinMineBehaviour> kind(CardType::GOBLIN_MINE);

}  // namespace
