/*
 * Builds the tile that cards and heroes share and keeps its animations in step with the record.
 * ShowState stores whether an upgrade is possible and ends in CheckAnimations, which OnEnable runs
 * again whenever the tile comes back. Pointer events go out as signals for the subjects, while a
 * click reaches Click only outside a swap and a drag. Wobble and swelling both act on the
 * portrait, so each stops only the tweens of its own property.
 */
#include "menus/collection/tiles/collection_tile.h"

#include "core/time.h"
#include "engine/ui/layout.h"
#include "gamedata/collectible_data.h"
#include "menus/collection/cards_menu.h"
#include "menus/collection/deck/tile_subjects.h"
#include "menus/collection/tiles/copies_bar.h"
#include "shell/theme.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace {

// Shares of the portrait's size.
constexpr float kGlowSize = 1.7f;
constexpr float kRoomForTag = 0.09f;
constexpr float kBarWidth = 0.96f;
// On a portrait of 100 the lock is 34 high and starts 100 * (1 - 0.34) + 3 = 69 down, so it ends 3
// below the portrait.
constexpr float kLockSize = 0.34f;

constexpr float kGap = 3;
constexpr float kLockedOpacity = 0.7f;
constexpr float kBeckonRate = 4.5f;  // Radians a second.
constexpr float kArrowHop = 7;
constexpr float kFaintestGlow = 0.35f;
constexpr float kWobbleDegrees = 3;
constexpr float kWobbleTime = 0.14f;
constexpr float kTargetedScale = 1.18f;
constexpr float kTargetTime = 0.12f;

// Tall enough that its count is as large as the body text.
float BarHeightFor(float size) { return std::clamp(std::round(size * 0.24f), 32.0f, 36.0f); }

}  // namespace

CollectionTile::CollectionTile(float size)
    : highlighter(Add<Image>(At::Top(size, size), "fx/glow", Theme::kGain)),
      column_(Add<Column>(At::Top(size), kGap)),
      portrait(column_.Add<FramedPortrait>(At::Size(size, size).Margin({0, 0, 0, size * kRoomForTag}), size)),
      upgradeFiller(column_.Add<CopiesBar>(At::Size(size * kBarWidth, BarHeightFor(size)), BarHeightFor(size))),
      lockObj(Add<Image>(At::TopRight(size * kLockSize, size * kLockSize).Offset(kGap, size * (1 - kLockSize) + kGap),
                         "icons/lock")) {
  highlighter.SetLocalScale(Vec2(kGlowSize));
  highlighter.paint.additive = true;
  highlighter.SetActive(false);
  lockObj.name = "lock";
  OnClick.Connect(*this, [this] {
    if (!isAwaitingSwap_) Click();
  });
}

void CollectionTile::SetDraggable(bool isDraggable) {
  if (draggingSubj) draggingSubj->SetEnabled(isDraggable);
}

void CollectionTile::SetAwaitingSwap(bool isAwaiting) {
  isAwaitingSwap_ = isAwaiting;
  // A swell left by an earlier finger must not outlast the change of state.
  SetTargeted(false);
  Tween::StopAll(portrait, Tween::Property::Rotation);
  portrait.SetLocalRotation(isAwaiting ? -kWobbleDegrees : 0);
  if (isAwaiting) Tween::Rotate(portrait, kWobbleDegrees, kWobbleTime).With(Ease::InOutQuad).Looped(Tween::kForever);
}

void CollectionTile::SetTargeted(bool isTargeted) {
  Tween::StopAll(portrait, Tween::Property::Scale);
  Tween::Scale(portrait, isTargeted ? kTargetedScale : 1, kTargetTime);
}

void CollectionTile::OnPointerDown(const PointerEvent& event) {
  CustomUIButton::OnPointerDown(event);
  // Raised on the press and not on the click, since a drag has to begin while the pointer is still
  // down.
  if (GlobalInteractable) OnPressed.Raise(event.position);
}

void CollectionTile::OnPointerClick(const PointerEvent& event) {
  // Letting go of a tile where it was picked up is no tap.
  if (!CardsMenu::Instance->IsDragging()) CustomUIButton::OnPointerClick(event);
}

void CollectionTile::ShowState(const CollectibleData& record, std::string kind) {
  portrait.name = std::move(kind);
  portrait.SetGrey(!record.IsUnlocked);
  portrait.opacity = record.IsUnlocked ? 1 : kLockedOpacity;
  lockObj.SetActive(!record.IsUnlocked);
  // A locked tile's bar is left to the subclass: MenuCard puts a caption on it, MenuHero hides it.
  if (record.IsUnlocked) upgradeFiller.ShowCopies(record);
  canUpgrade_ = record.CanUpgrade();
  upgradeFiller.name = canUpgrade_ ? "ready" : "bar";
  CheckAnimations();
}

void CollectionTile::CheckAnimations() {
  beckon_.Stop();
  highlighter.SetActive(canUpgrade_);
  // Beckon may have been stopped in the middle of a hop.
  upgradeFiller.upgradeArrow.SetLocalPosition({});
  // A tile updated while hidden starts nothing here; OnEnable makes up for it.
  if (canUpgrade_ && IsActiveInHierarchy()) Restart(beckon_, Beckon());
}

Routine CollectionTile::Beckon() {
  // Wrapping at pi keeps the sine between 0 and 1, so the arrow hops to one side only. At 4.5
  // radians a second a hop takes about 0.7 s. Halfway through, the arrow is 7 off its place and
  // the glow at full opacity; at either end they are at 0 and 0.35.
  for (float phase = 0;; phase = std::fmod(phase + kBeckonRate * Time::Delta(), std::numbers::pi_v<float>)) {
    const float height = std::sin(phase);
    upgradeFiller.upgradeArrow.SetLocalPosition({upgradeFiller.upgradeArrow.LocalPosition().x, -kArrowHop * height});
    highlighter.opacity = Lerp(kFaintestGlow, 1.0f, height);
    co_await NextFrame();
  }
}
