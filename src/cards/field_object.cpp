/*
 * Gives objects on the road their shared parts: pictures, sound, trigger areas, area damage and an
 * end with the match. The figure table serves both preloading and `AddFigure`, so a picture has
 * the same width in each. Areas pass the units that enter or leave to the virtual handlers, and
 * `WalksOn` settles which side a unit counts for.
 */
#include "cards/field_object.h"

#include "battle/battle_layers.h"
#include "battle/units/unit_queries.h"
#include "battle/waves/wave.h"
#include "engine/render/raster_cache.h"
#include "engine/render/sprite.h"
#include "engine/scene/world_layer.h"

namespace {

constexpr float kLingerAfterMatch = 0.5f;

struct Figure {
  CardType kind;
  const char* picture;
  float width;
};

// A kind's main picture comes first.
constexpr Figure kFigures[] = {
    {CardType::POISON_BALL, "field_objects/poison_ball", 0.8f},
    {CardType::TORNADO, "field_objects/tornado", 1.25f},
    {CardType::BOMBEO, "field_objects/bombeo", 0.8f},
    {CardType::MAGICIAN, "field_objects/magician", 1.2f},
    {CardType::METEOR, "field_objects/meteor", 1.2f},
    {CardType::METEOR, "field_objects/crater", 1.9f},
    {CardType::EYE, "field_objects/eye", 1.2f},
    {CardType::EYE, "field_objects/eyeball", 0.32f},
    {CardType::MAGIC_RUNES, "field_objects/rune", 0.8f},
    {CardType::GOBLIN_MINE, "field_objects/mine", 0.6f},
    {CardType::THOR_HAMMER, "field_objects/thunder", 0.8f},
};

}  // namespace

void FieldObject::Preload(CardType kind) {
  for (const Figure& figure : kFigures) {
    if (figure.kind != kind) continue;
    const Picture picture(figure.picture);
    // The height follows the width: a 200 by 100 picture with width 0.8 is scaled by 0.004, to 0.8
    // by 0.4.
    RasterCache::Preload(picture, WorldLayer::ToCanvas(picture.Size() * (figure.width / picture.Size().x)));
  }
}

FieldObject::FieldObject(const Cell& source, const Card& definition, Vec2 worldPosition)
    : FieldObject(*source.FieldSide, definition) {
  SetWorldPosition(worldPosition);
}

FieldObject::FieldObject(FieldSide& side, const Card& definition)
    : side(side), audio(Attach<SoundSource>()), definition_(definition) {
  sortingOrder = Depth::kFieldObjects;
  Game::OnObjectsFrozenStateChanged.Connect(audio, &SoundSource::SetMuted);
  // The sound stops first, then the derived class reacts while the object still exists, and only
  // then does the delayed removal start.
  Game::OnGameEnded.Connect(*this, [this] {
    audio.Stop();
    OnGameEnded();
    DestroyAfter(kLingerAfterMatch);
  });
}

Sprite& FieldObject::AddFigure(std::string_view picture) {
  // An empty name takes the first row of the kind, so METEOR gives the meteor, and its crater has
  // to be asked for by name.
  const Figure* const figure = std::ranges::find_if(kFigures, [&](const Figure& each) {
    return each.kind == definition_.Type() && (picture.empty() || picture == each.picture);
  });
  if (figure == std::end(kFigures)) throw std::logic_error("This kind of card has no such figure for the road");
  return Add<Sprite>(figure->picture, figure->width);
}

Collider& FieldObject::AddArea(float radius) {
  auto& area = Attach<Collider>(Shape::Circle(radius), Layer::kAreas, Collider::Kind::Area, Layer::kUnits);
  area.OnTriggerEnter.Connect(*this, [this](Collider& body) { OnCollisionWithUnit(WaveUnit::Of(body)); });
  area.OnTriggerExit.Connect(*this, [this](Collider& body) { OnUnitExit(WaveUnit::Of(body)); });
  return area;
}

void FieldObject::Blast(float radius, float damage) const {
  for (WaveUnit& unit : UnitsInCircle(WorldPosition(), radius)) {
    // Outside PVE, units that walk on the other side are spared even inside the circle.
    if (Game::IsPVEMode() || WalksOn(unit, side)) Hurt(unit, damage);
  }
}

bool FieldObject::IsSetOffBy(const WaveUnit& unit) const {
  return unit.IsAlive && (!Game::IsPVPMode() || WalksOn(unit, side));
}

// Sides are compared by identity, and a unit without a wave walks on neither.
bool WalksOn(const WaveUnit& unit, const FieldSide& side) { return unit.Wave && unit.Wave->CurrentSide == &side; }
