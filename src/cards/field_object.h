#pragma once

#include <array>
#include <string_view>

#include "cards/kind.h"
#include "engine/audio/audio.h"

class Collider;
class Sprite;

// Percent more damage, by the field level of the card that was merged.
struct DamageByLevel {
  float Apply(float damage, int fieldLevel) const {
    return damage * (1 + static_cast<float>(additionalDamagePercent.at(fieldLevel - 1)) / 100);
  }

  std::array<int, Cell::MaxFieldLevel> additionalDamagePercent{};

  RECORD(DamageByLevel, additionalDamagePercent)
};

// Something that a card puts on its side's road. It outlives the card but not the match, and what it deals is no
// card's shot: no bonus of a card applies, and it is never critical.
class FieldObject : public Node {
 public:
  // Rasterises what the field objects of that kind show.
  static void Preload(CardType kind);

 protected:
  // The object belongs to the cell's side.
  FieldObject(const Cell& source, const Card& definition, Vec2 worldPosition);
  // For an object that a pool of the side keeps, and places each time it is spawned.
  FieldObject(FieldSide& side, const Card& definition);

  // The kind's picture, if it has one, or another of its pictures by name.
  Sprite& AddFigure(std::string_view picture = {});
  // An area that calls `OnCollisionWithUnit` and `OnUnitExit`.
  Collider& AddArea(float radius);
  virtual void OnCollisionWithUnit(WaveUnit&) {}
  virtual void OnUnitExit(WaveUnit&) {}
  // It is destroyed half a second later.
  virtual void OnGameEnded() {}

  void Hurt(WaveUnit& unit, float damage) const { unit.GetDamage(damage, definition_.DamageSource); }
  // Every unit within the radius; those of the other side only in PVE.
  void Blast(float radius, float damage) const;
  // In a duel, units of the other side do not set anything off.
  bool IsSetOffBy(const WaveUnit& unit) const;
  bool IsLocalPlayers() const { return side.IsPlayerSide(); }

  FieldSide& side;
  // Silent while the objects are frozen.
  SoundSource& audio;

 private:
  const Card& definition_;
};

// Puts a field object on the road of the cell's side.
template <std::derived_from<FieldObject> T, class... Arguments>
T& Release(Cell& cell, Arguments&&... arguments) {
  return cell.FieldSide->UnitsParent().Add<T>(cell, std::forward<Arguments>(arguments)...);
}

bool WalksOn(const WaveUnit& unit, const FieldSide& side);
