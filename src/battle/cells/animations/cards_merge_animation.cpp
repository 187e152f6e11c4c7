/*
 * Shows a merge and a level change with the same flash. Both entries prepare the face and start a
 * routine; Merge flies if it must and then awaits Flash, which redraws the cell and removes the
 * object.
 */
#include "battle/cells/animations/cards_merge_animation.h"

#include "engine/tween/tween.h"

namespace {

constexpr float kNearEnough = 0.1f;
constexpr float kFlyTime = 0.4f;
constexpr float kBeat = 0.1f;
constexpr float kLingerTime = 0.25f;
constexpr float kSwollen = 1.25f;
constexpr Vec2 kCoverShut{0, 1};

}  // namespace

void CardsMergeAnimation::SetData(const Cell& from, Cell& to) {
  // The level is read now, as the giving cell may change during the flight.
  Prepare(to, from.FieldLevel);
  Start(Merge(&to));
}

void CardsMergeAnimation::PlayLevelUpAnimation(Cell& cell, int prevLevel) {
  // An empty cell has no card to flash.
  if (cell.IsEmpty()) {
    cell.UpdateUI();
    return Destroy();
  }
  Prepare(cell, prevLevel);
  Start(Flash(&cell));
}

void CardsMergeAnimation::Prepare(const Cell& cell, int level) {
  card_.Show(cell);
  UpdateLevel(level);
  card_.SetLocalScale(Vec2(1));
  card_.opacity = 1;
  // Shut is zero width at full height, so the cover opens sideways.
  card_.cover.SetLocalScale(kCoverShut);
  card_.cover.color = Color::Clear();
}

Routine CardsMergeAnimation::Merge(Cell* to) {
  if (glm::distance(WorldPosition(), to->WorldPosition()) > kNearEnough) {
    Tween::MoveInWorld(*this, to->WorldPosition(), kFlyTime).With(Ease::InOutQuad);
    co_await Seconds(kFlyTime);
  }
  co_await Flash(to);
}

Routine CardsMergeAnimation::Flash(Cell* cell) {
  Tween::Scale(card_, kSwollen, kBeat);
  Tween::Scale(card_.cover, 1, kBeat);
  Tween::Alpha(card_.cover, 1, kBeat);
  co_await Seconds(kBeat);

  rays_.Play();
  explosion_.Play();
  co_await Seconds(kBeat);

  // The cover has been opaque since 0.1 seconds and hides this change of face at 0.2.
  card_.Show(*cell);
  cell->UpdateUI();
  Tween::Scale(card_, 1, kBeat).With(Ease::OutBack);
  Tween::Scale(card_.cover, kCoverShut, kBeat);
  // From then on the cell's own card shows, which may already be shooting or be picked up.
  Tween::Alpha(card_.cover, 0, kBeat).OnComplete([this] { card_.opacity = 0; });
  // Outlasts the tweens of 0.1 seconds, whose callback still uses this object.
  co_await Seconds(kLingerTime);
  Destroy();
}
