/*
 * Swaps the highest and lowest card levels on the boss's side. `CastSpell` restarts the cooldown
 * and starts the `Cast` routine, which swells the figure, exchanges the levels at the moment of
 * release, then shrinks it and rests. Meanwhile `OnUpdate` keeps the orbs turning about the
 * figure, cast or no cast.
 */
#include "battle/units/bosses/boss_more_less.h"

#include <algorithm>

#include "battle/cells/cell.h"
#include "battle/field/field_side.h"
#include "battle/units/look/unit_feedback.h"
#include "battle/units/look/unit_graphic.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kSphereDegreesPerSecond = -90;
constexpr float kOrbitRadius = 0.76f;
constexpr float kSwollenScale = 1.2f;
constexpr float kShrinkTime = 0.25f;
constexpr float kRestTime = 0.5f;
constexpr Color kMoreColor = Color::Hex(0xffc83c);
constexpr Color kLessColor = Color::Hex(0x5cb4ff);

}  // namespace

BossMoreLess::BossMoreLess(const BossTemplate& kind)
    : Boss(kind), sphere_(Add()), gathering_(AddEffect("units/gather")), release_(AddEffect("units/more_less")) {
  sphere_.SetLocalPosition(Graphic().Center());
  // The orbs sit on opposite sides of the pivot, so turning the pivot alone carries both around.
  sphere_.Add<Sprite>("units/orb_more", kOrbWidth, Vec2(kOrbitRadius, 0));
  sphere_.Add<Sprite>("units/orb_less", kOrbWidth, Vec2(-kOrbitRadius, 0));
  gathering_.color = kMoreColor;
  AddTrail("units/magic_trail");
}

void BossMoreLess::OnUpdate() {
  Boss::OnUpdate();
  // The orbs circle the figure as it is drawn, smaller beside a board.
  sphere_.SetLocalPosition(Graphic().DrawnCenter());
  sphere_.SetLocalScale(Vec2(Graphic().Fit()));
  sphere_.SetLocalRotation(sphere_.LocalRotation() + kSphereDegreesPerSecond * Time::Delta());
  // The arrows on the orbs stay upright.
  for (Node* orb : sphere_.Children()) orb->SetLocalRotation(-sphere_.LocalRotation());
}

void BossMoreLess::CastSpell() {
  Boss::CastSpell();
  // The base class stops all routines when the boss dies, so a death during the gathering leaves
  // the levels as they are.
  Start(Cast());
}

Routine BossMoreLess::Cast() {
  PlayCastSound();
  SetCasting(true);
  gathering_.Play();
  Tween::Scale(Graphic(), kSwollenScale, kind_.CastEffectDuration);
  co_await Seconds(kind_.CastEffectDuration);

  gathering_.Stop();
  release_.Play();
  ExchangeLevels();
  // The swelling may not be quite done when the wait ends, and two scale tweens would pull against
  // each other.
  Tween::StopAll(Graphic(), Tween::Property::Scale);
  Tween::Scale(Graphic(), 1, kShrinkTime);
  co_await Seconds(kRestTime);
  SetCasting(false);
}

void BossMoreLess::ExchangeLevels() {
  const FieldSide::CellList cells = Side().GetCellsWithCards();
  if (cells.empty()) return;
  const int highest = std::ranges::max(cells, {}, &Cell::FieldLevel)->FieldLevel;
  const int lowest = std::ranges::min(cells, {}, &Cell::FieldLevel)->FieldLevel;
  // With one card, or with all at the same level, there is nothing to exchange.
  if (highest == lowest) return;

  // Both groups are gathered before any level changes. With levels 1, 3, 5 and 5, the two fives
  // fall to 1, the one rises to 5 and the three stays. If the cells were searched again after the
  // fall, the fallen cards would count as lowest and rise back.
  FieldSide::CellList falling, rising;
  for (Cell* cell : cells) {
    if (cell->FieldLevel == highest) falling.push_back(cell);
    if (cell->FieldLevel == lowest) rising.push_back(cell);
  }
  const auto change = [this](const FieldSide::CellList& group, int level, Color color) {
    for (Cell* cell : group) {
      // A cell may have lost its card since the groups were gathered.
      if (cell->IsEmpty()) continue;
      UnitFeedback::Instance->ShowBolt(SpritePosition(), cell->WorldPosition(), color);
      cell->ChangeCardLevel(level, /*playAnimation=*/true, /*updateUI=*/true);
    }
  };
  change(falling, lowest, kLessColor);
  change(rising, highest, kMoreColor);
}

void BossMoreLess::OnLifeEnded() {
  Boss::OnLifeEnded();
  sphere_.SetActive(false);
}
