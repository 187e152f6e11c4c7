#pragma once

#include "battle/cells/card_behaviour.h"
#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/game_card_data.h"
#include "battle/projectiles/card_projectile.h"
#include "battle/units/wave_unit.h"
#include "gamedata/card_kind.h"

// A kind of card is up to three classes in one source file: its definition, its projectile and its behaviour on the
// cell. Each says only what sets the kind apart, and one line at the end of the file puts them together:
//
//   const Kind<StormCard, StormProjectile, StormBehaviour> kind(CardType::STORM);
//
// A projectile is constructed from the definition, and a behaviour from the definition and its cell. The definition's
// fields are read from assets/data/cards/<kind>.json; those whose names end in "ID" or "Id" are checked against
// `Attributes`.

// A definition whose shot is the standard one: a projectile from the cell's next shooting point to the front unit.
class LauncherCard : public Card {
 public:
  void OnCardShoot(Cell& cell, GameCardData& gameCard) const override;

 protected:
  // The side has at least one unit.
  virtual Handle<WaveUnit> ChooseTarget(FieldSide& side) const { return side.GetFrontUnit(); }

  DERIVED_RECORD(LauncherCard, Card)
};

// A launcher with a Shot attribute, which the standard hit deals.
class ShooterCard : public LauncherCard {
 public:
  const Attribute& ShotAttribute() const { return Attributes.at(shotAttributeID); }

  int shotAttributeID = -1;

  DERIVED_RECORD(ShooterCard, LauncherCard, shotAttributeID)
};

// A projectile that knows its kind's definition.
template <class Definition>
class ProjectileOf : public CardProjectile {
 public:
  explicit ProjectileOf(const Definition& cardDefinition)
      : CardProjectile(cardDefinition), definition(cardDefinition) {}

 protected:
  // The kind's behaviour on the cell that shot. It is there at the launch, and null once the card has left.
  template <class Behaviour>
  const Behaviour* CellBehaviour() const {
    return cell->Holds(definition.Type()) ? static_cast<const Behaviour*>(cell->CardBehaviour()) : nullptr;
  }

  const Definition& definition;
};

// The standard hit. A kind overrides `Damage` to hit harder, or `OnTargetAchieved` to do more.
template <class Definition = ShooterCard>
class ShooterProjectile : public ProjectileOf<Definition> {
 public:
  using ProjectileOf<Definition>::ProjectileOf;

 protected:
  virtual float Damage() const { return this->Value(this->definition.shotAttributeID); }

  void OnTargetAchieved() override {
    CardProjectile::OnTargetAchieved();
    this->Hit(*this->target, Damage());
  }
};

// A behaviour that knows its kind's definition and its cell. It is a child of that cell, and is active only while a
// card of its kind lies there.
template <class Definition>
class BehaviourOf : public ICardBehaviour {
 public:
  BehaviourOf(const Definition& cardDefinition, Cell& ownCell) : definition(cardDefinition), cell(ownCell) {}

 protected:
  // The game value of one of the attributes of the card on the cell.
  float Value(int attributeId) const { return cell.Card->GetAttributeGameValue(attributeId); }
  // Only the local player's cards make sounds.
  bool IsLocalPlayers() const { return cell.IsLocalPlayers(); }

  const Definition& definition;
  Cell& cell;
};

// For a kind that launches nothing, or keeps nothing on its cell.
struct None;

template <class Definition, class Projectile = ShooterProjectile<>, class Behaviour = None>
class Kind {
 public:
  explicit Kind(CardType type) {
    CardClasses classes{DefinitionClass<Card>::Of<Definition, Fields>()};
    if constexpr (!std::is_same_v<Projectile, None>) {
      classes.addProjectile = [](const Card& card, Node& parent) -> CardProjectile& {
        return parent.Add<Projectile>(static_cast<const Definition&>(card));
      };
    }
    if constexpr (!std::is_same_v<Behaviour, None>) {
      classes.addBehaviour = [](const Card& card, Cell& cell) -> ICardBehaviour& {
        return cell.Add<Behaviour>(static_cast<const Definition&>(card), cell);
      };
    }
    CardKinds::Register(type, classes);
  }

 private:
  // A definition that adds no fields needs no DERIVED_RECORD.
  using Fields = std::conditional_t<boost::describe::has_describe_members<Definition>::value, Definition,
                                    std::conditional_t<std::derived_from<Definition, ShooterCard>, ShooterCard, Card>>;
};
