#pragma once

#include <string>
#include <vector>

#include "core/record.h"
#include "engine/audio/audio.h"
#include "engine/render/picture.h"
#include "gamedata/attribute_measurement.h"
#include "gamedata/damage_source.h"
#include "gamedata/hero_type.h"
#include "gamedata/rarity.h"

// The definition of one hero, loaded from assets/data/heroes/<kind>.json: who they are, their health and their spell.
// Its class is the one that hero_kinds.h has for its type.
class Hero {
 public:
  using HeroType = ::HeroType;
  using RarityType = HeroRarity;

  // One of a spell's numbers. `HeroData` gives its value at the hero's level.
  class Attribute {
   public:
    using AttributeMeasurement = ::AttributeMeasurement;

    std::string Name() const;
    AttributeMeasurement Measure() const { return _measure; }
    float Value() const { return _value; }
    float UpgradePerLevel() const { return _upgradePerLevel; }
    bool IsUpgradeable() const { return _upgradePerLevel != 0; }
    std::string_view Appendix() const { return AppendixOf(_measure); }

    Picture Logo;
    // The growth counts only the levels above the rarity's start level.
    bool SkipUpgradeOnStartLevels = false;

   private:
    AttributeMeasurement _measure = AttributeMeasurement::NOTHING;
    std::string _nameKey;
    float _value = 0;
    float _upgradePerLevel = 0;

    RECORD(Attribute, Logo, SkipUpgradeOnStartLevels, _measure, _nameKey, _value, _upgradePerLevel)
  };

  static constexpr int kMaxHealth = 5;

  virtual ~Hero() = default;

  // Throws when the loaded definition is broken. `kind` describes the object's own class.
  void Check(const TypeInfo& kind) const;

  Picture Sprite() const { return _sprite; }
  const std::string& NameKey() const { return _name; }
  std::string Name() const;
  std::string Description() const;
  HeroType Type() const { return _type; }
  RarityType Rarity() const { return _rarity; }
  ::CardRarity CardRarity() const { return static_cast<::CardRarity>(_rarity); }
  std::string_view RarityKey() const { return RarityKeyOf(CardRarity()); }
  std::string RarityText() const;
  int Health() const { return _health; }

  // The spell's cooldown in seconds at level 0, and what each level takes off it.
  float Cooldown() const { return _cooldown; }
  float CooldownReducePerLevel() const { return _cooldownReducePerLevel; }
  Picture AbilityLogo() const { return _abilityLogo; }
  std::string AbilityName() const;
  std::string AbilityDescription() const;
  Sound AbilitySound() const { return _abilitySound; }

  std::vector<Attribute> Attributes;
  ::DamageSource DamageSource;

 private:
  Picture _sprite;
  std::string _name;
  std::string _description;
  HeroType _type = HeroType::QUEEN;
  RarityType _rarity = RarityType::COMMON;
  int _health = 0;
  float _cooldown = 0;
  float _cooldownReducePerLevel = 0;
  Picture _abilityLogo;
  std::string _abilityNameKey;
  std::string _abilityDescriptionKey;
  Sound _abilitySound;

  RECORD(Hero, _sprite, _name, _description, _type, _rarity, _health, _cooldown, _cooldownReducePerLevel, _abilityLogo,
         _abilityNameKey, _abilityDescriptionKey, _abilitySound, Attributes, DamageSource)
};
