#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "engine/render/picture.h"
#include "gamedata/attribute_measurement.h"
#include "gamedata/card_type.h"
#include "gamedata/damage_source.h"
#include "gamedata/projectile_template.h"
#include "gamedata/rarity.h"

class CardData;
class CardProjectile;
class Cell;
class GameCardData;
class ICardBehaviour;
class Node;

// The definition of one kind of card, loaded from assets/data/cards/<kind>.json. It is shared by every cell, both
// participants and the menus, and never changes. A kind subclasses it (see cards/kind.h) to add its own numbers, its
// shot, its projectile and its behaviour on the cell.
class Card {
 public:
  using CardType = ::CardType;
  using RarityType = CardRarity;

  // These three categories are only shown to the player; the battle never branches on them.
  enum class BehaviourType { DAMAGE_DEAL, PROFIT, BUFF, DEBUFF, TRANSFORMATION, PLACEMENT };
  enum class ShootType { SINGLE, AOE, NO_SHOOT };
  enum class TargetType { NO_TARGET, FRONT, MAX_HP, RANDOM, NEIGHBOUR_CARDS };
  BOOST_DESCRIBE_NESTED_ENUM(BehaviourType, DAMAGE_DEAL, PROFIT, BUFF, DEBUFF, TRANSFORMATION, PLACEMENT)
  BOOST_DESCRIBE_NESTED_ENUM(ShootType, SINGLE, AOE, NO_SHOOT)
  BOOST_DESCRIBE_NESTED_ENUM(TargetType, NO_TARGET, FRONT, MAX_HP, RANDOM, NEIGHBOUR_CARDS)

  // One of a kind's numbers. `CardData` gives its value at a collection level, and `GameCardData` in a match.
  struct Attribute {
    using AttributeMeasurement = ::AttributeMeasurement;

    std::string Name() const;
    bool IsGameUpgradable() const { return GameUpgradePerLevel != 0; }
    bool IsGlobalUpgradable() const { return GlobalUpgradePerLevel != 0; }
    std::string_view Appendix() const { return AppendixOf(Measure); }

    AttributeMeasurement Measure = AttributeMeasurement::NOTHING;
    Picture Logo;
    std::string nameKey;
    // At the start level of the card's rarity.
    float Value = 0;
    // Growth for each collection level above that, and for each power-up in a match.
    float GlobalUpgradePerLevel = 0;
    float GameUpgradePerLevel = 0;

    RECORD(Attribute, Measure, Logo, nameKey, Value, GlobalUpgradePerLevel, GameUpgradePerLevel)
  };

  // What a dwarf gives while it shares a pair of corners with another, or a feng shui card gets from a whole line.
  struct FormationBonus {
    float critChance = 0;
    float attackSpeed = 0;
    float damageAmplify = 0;
  };

  // In percent: what a hypnosis card takes from the hits of an opponent's card, or adds to those of a partner's.
  struct Hypnosis {
    float damageDecrease = 0;
    float damageIncrease = 0;
  };

  virtual ~Card() = default;

  // The shot, when the cell's cooldown has run out and its side has a unit. An override calls this one first.
  virtual void OnCardShoot(Cell& cell, GameCardData& gameCard) const;
  // Creates one projectile for the kind's pool. A kind that launches none throws.
  CardProjectile& AddProjectile(Node& parent) const;
  // Creates the kind's behaviour on a cell, which owns it from then on. Null for a kind that has none.
  virtual ICardBehaviour* AddBehaviour(Cell& cell) const;
  // What a card of this kind adds to each of its neighbours, in percent.
  virtual float GetAuraAttackSpeed(const GameCardData&, int /*fieldLevel*/) const { return 0; }
  virtual float GetAuraCritChance(const GameCardData&, int /*fieldLevel*/) const { return 0; }
  // At the record's collection level: power-ups do not count.
  virtual FormationBonus GetFormationBonus(const CardData&) const { return {}; }
  virtual Hypnosis GetHypnosis(const GameCardData&) const { return {}; }
  // The witch's: whether a hit that she has turned into a heal may raise a unit's maximum health.
  virtual bool HealsOverMaximum() const { return false; }
  // The place at which a cell keeps what `AddBehaviour` gave it, below `kCardTypeCount`.
  int CardBehaviourId() const { return static_cast<int>(_type); }

  // Throws when the loaded definition is broken. `kind` describes the object's own class.
  void Check(const TypeInfo& kind) const;

  Picture Sprite() const { return _sprite; }
  const std::string& NameKey() const { return _nameKey; }
  std::string Name() const;
  std::string Description() const;
  std::string_view RarityKey() const { return RarityKeyOf(_rarity); }
  std::string RarityText() const;
  std::string TargetText() const;
  std::string BehaviourText() const;

  CardType Type() const { return _type; }
  BehaviourType Behaviour() const { return _behaviour; }
  ShootType Shoot() const { return _shoot; }
  TargetType Target() const { return _target; }
  RarityType Rarity() const { return _rarity; }
  bool HasAttack() const { return _hasAttack; }
  const std::optional<ProjectileTemplate>& Projectile() const { return _projectile; }
  // The seconds between two shots.
  const Attribute& CooldownAttribute() const { return Attributes.at(_cooldownAttributeId); }
  bool AttackSpeedCanBeBuffed() const { return _attackSpeedCanBeBuffed; }

  std::vector<Attribute> Attributes;
  ::DamageSource DamageSource;

 private:
  // A kind's own checks, written with `Require`. Its attribute indices are known to be sound by then.
  virtual void ValidateKind() const {}

  Picture _sprite;
  std::string _nameKey;
  std::string _descriptionKey;
  CardType _type = CardType::FIRE;
  BehaviourType _behaviour = BehaviourType::DAMAGE_DEAL;
  ShootType _shoot = ShootType::SINGLE;
  TargetType _target = TargetType::NO_TARGET;
  RarityType _rarity = RarityType::COMMON;
  bool _hasAttack = false;
  std::optional<ProjectileTemplate> _projectile;
  int _cooldownAttributeId = 0;
  bool _attackSpeedCanBeBuffed = true;

  RECORD(Card, _sprite, _nameKey, _descriptionKey, _type, _behaviour, _shoot, _target, _rarity, _hasAttack, _projectile,
         Attributes, _cooldownAttributeId, DamageSource, _attackSpeedCanBeBuffed)
};
