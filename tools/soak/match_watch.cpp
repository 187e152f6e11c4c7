/*
 * Checks the rules of a running match and folds its state into a digest. The constructor demands a
 * field without leftovers; each Look() then checks the time, the sides and finally the picture,
 * and throws at the first breach. Hash() mixes in one value at a time, so the digest depends on
 * the order of the calls too: adding, dropping or moving one changes the results. The checks of
 * the picture feed nothing into it.
 */
#include "soak/match_watch.h"

#include <fmt/format.h>

#include <bit>

#include "battle/cells/cell.h"
#include "battle/field/field.h"
#include "battle/field/field_side.h"
#include "battle/game.h"
#include "battle/heroes/game_hero.h"
#include "battle/player.h"
#include "battle/projectiles/card_projectile.h"
#include "battle/units/look/floating_number.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_graphic.h"
#include "battle/units/look/unit_health.h"
#include "battle/units/wave_unit.h"
#include "battle/waves/wave.h"
#include "gamedata/hero.h"
#include "shell/canvases_controller.h"

namespace {

// The 64-bit Fowler-Noll-Vo constants.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

constexpr Rect kScreen{{0, 0}, {7.2f, 12.8f}};

// The time in the message is the match's own, which helps to find the moment again when the same
// seed is replayed.
void Check(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("{} at {:.2f} s", fault, Game::GameTime));
}

template <class Visit>
void ForEachSide(Visit visit) {
  // The player's side goes first, which keeps the order of the hashed values fixed; a match
  // without an enemy side visits just this one.
  visit(*Game::GameField->PlayerSide);
  if (Game::GameField->EnemySide) visit(*Game::GameField->EnemySide);
}

// On every field, also those that are switched off.
// Rectangles that share more than a hair.
bool Overlaps(const Rect& a, const Rect& b) {
  // Edges that meet, or overlap by less than this, do not count: spans of 0 to 1 and 0.9995 to 2
  // pass as apart, since 0.9995 + 0.001 is not below 1.
  constexpr float kTouch = 1e-3f;
  return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
         b.min.y + kTouch < a.max.y;
}

void CheckNothingMoves(Node& node) {
  // A branch that is switched off is passed over with all its children, unless a Field is found
  // there.
  if (!node.IsActive() && !node.Find<Field>()) return;
  Check(!node.Find<WaveUnit>(), "A unit is left from the match before");
  Check(!node.Find<CardProjectile>(), "A projectile is left from the match before");
  for (Node* child : node.Children()) CheckNothingMoves(*child);
}

}  // namespace

MatchWatch::MatchWatch() : digest_(kHashStart) {
  // Anything left over could sway this match, and its digest would then depend on what was played
  // before and not on its seed alone.
  CheckNothingMoves(CanvasesController::Instance->world);
  ForEachSide([](const FieldSide& side) {
    Check(side.GetCellsWithCards().empty(), "A card is left from the match before");
    Check(side.GetWave().Units.empty(), "The wave still lists units of the match before");
    Check(side.MaxCardLevel == 0 && side.DwarfAttackSpeedBuff == 0 && side.DwarfCritChanceBuff == 0,
          "A side's numbers are left from the match before");
  });
}

void MatchWatch::Look() {
  // Infinity would pass the second test, so finiteness is asked for as well.
  Check(std::isfinite(Game::GameTime) && Game::GameTime >= 0, "The match's time is broken");
  ForEachSide([this](const FieldSide& side) {
    Check(side.Participant().Energy >= 0, "Mana is negative");
    Check(side.Hero->Health >= 0 && side.Hero->Health <= Hero::kMaxHealth, "A hero's health is out of range");
    Hash(side.Participant().Energy);
    Hash(side.Hero->Health);
    LookAtBoard(side);
    LookAtRoad(side);
  });
  // Done once and not for each side, as it compares the things of both sides with each other.
  LookAtLooks();
}

void MatchWatch::LookAtLooks() {
  std::vector<Rect> boards, bars, numbers;
  // The boards need a pass of their own, because each unit is held against both of them.
  ForEachSide([&](const FieldSide& side) { boards.push_back(side.BoardBounds()); });
  ForEachSide([&](const FieldSide& side) {
    for (const Handle<WaveUnit> unit : side.GetWave().Units) {
      const UnitGraphic& figure = unit->Graphic();
      const Rect drawn = Rect::Around(unit->WorldPosition() + figure.DrawnCenter(), Vec2(figure.DrawnWidth()));
      for (const Rect& board : boards) {
        // Only living units are held to this; a dead one may still be drawn over a board.
        Check(!Overlaps(drawn, board) || !unit->IsAlive,
              fmt::format("A unit lies over a board ({:.2f}, {:.2f}; {} wide, drawn at {:.2f}{})",
                          unit->WorldPosition().x, unit->WorldPosition().y, figure.Width(), figure.Fit(),
                          unit->IsBoss() ? ", a boss" : ""));
      }
      const UnitHealth& bar = unit->Healthbar();
      if (!bar.IsActiveInHierarchy() || !bar.visible || bar.IsCovered()) continue;
      // Both rectangles are compared with those of earlier units before either is stored, so a
      // unit's bar is not held against its own figure.
      for (const Rect& shown : {bar.WorldBounds(), bar.FigureBounds()}) {
        for (const Rect& other : bars) Check(!Overlaps(shown, other), "A bar clips another");
      }
      bars.push_back(bar.WorldBounds());
      bars.push_back(bar.FigureBounds());
    }
  });
  for (const Rect& bar : bars) {
    for (const Rect& board : boards) Check(!Overlaps(bar, board), "A bar lies over a board");
  }
  for (Node* node : UnitFeedback::Instance->Children()) {
    const auto* number = dynamic_cast<const FloatingNumber*>(node);
    if (!number || !number->IsActive() || number->Bounds().IsEmpty()) continue;
    const Rect shown = number->Bounds();
    for (const Rect& bar : bars) Check(!Overlaps(shown, bar), "A number covers a bar");
    for (const Rect& other : numbers) Check(!Overlaps(shown, other), "A number covers another");
    for (const Rect& board : boards) Check(!Overlaps(shown, board), "A number lies over a board");
    // Stored after its own checks, so a number is not compared with itself and each pair is met
    // once.
    numbers.push_back(shown);
  }
}

void MatchWatch::LookAtBoard(const FieldSide& side) {
  for (const Cell* cell : side.Cells()) {
    Hash(cell->FieldLevel);
    // An empty cell has exactly -1 and a filled one at least 1, so 0 is wrong for both.
    Check(cell->IsEmpty() ? cell->FieldLevel == -1 : cell->FieldLevel >= 1 && cell->FieldLevel <= Cell::MaxFieldLevel,
          "A cell's field level is out of range");
    // The level hashed above already tells an empty cell from a filled one, so leaving out the
    // kind here is not ambiguous.
    if (!cell->IsEmpty()) Hash(static_cast<int>(cell->Card->Type()));
  }
}

void MatchWatch::LookAtRoad(const FieldSide& side) {
  for (const Handle<WaveUnit> unit : side.GetWave().Units) {
    // Comes before the handle is first used. LookAtLooks() runs later in the same Look() and
    // relies on this check when it follows the same handles.
    Check(static_cast<bool>(unit), "The wave lists a unit that is gone");
    const Vec2 place = unit->WorldPosition();
    Check(std::isfinite(unit->Health) && unit->Health >= 0, "A unit's health is broken");
    Check(kScreen.Contains(place), "A unit has left the screen");
    Hash(unit->Health);
    Hash(place.x);
    Hash(place.y);
  }
}

// The shift brings a double's high bits, where a small number's all lie, down to where the product spreads them.
void MatchWatch::Hash(double value) {
  // Works on the exact bits, so the smallest difference in a value changes the digest, and 0.0 and
  // -0.0 count as different.
  digest_ = (digest_ ^ std::bit_cast<std::uint64_t>(value)) * kHashPrime;
  // For 1.0, whose bits are 0x3ff0000000000000, the product alone would carry the value to no bit
  // below 52; the shift brings it down to bit 20.
  digest_ ^= digest_ >> 32;
}
