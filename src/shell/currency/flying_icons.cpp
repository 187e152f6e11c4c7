/*
 * Reuses a set of images for flights: Fly takes one from the back of the queue, shows it and moves
 * it, and the end of the movement hides it and puts it back. Images in flight stay children of the
 * widget, so the pool's size can be counted at any time.
 */
#include "shell/currency/flying_icons.h"

#include "core/random.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kIconSize = 60;
constexpr float kSpread = 110;  // Pixels to either side.
constexpr float kMinAnimDuration = 0.9f;
constexpr float kMaxAnimDuration = 1.7f;
constexpr float kPopTime = 0.22f;

}  // namespace

FlyingIcons::FlyingIcons(int poolSize) {
  SetDefaultPlace(At::Fill());
  catchesInput = false;
  for (int i = 0; i < poolSize; ++i) InstantiatePrefab();
}

void FlyingIcons::InstantiatePrefab() {
  queue.push_back(&Add<Image>(At::TopLeft(kIconSize, kIconSize)));
  queue.back()->SetActive(false);
}

void FlyingIcons::Fly(Picture picture, Vec2 from, Vec2 to, Action onArrival) {
  if (queue.empty()) InstantiatePrefab();
  Image& icon = *queue.back();
  queue.pop_back();

  Random& random = Random::Looks();
  icon.SetPicture(picture);
  icon.SetActive(true);
  icon.SetWorldPosition(from + Vec2(random.Range(-kSpread, kSpread), 0));
  icon.SetLocalScale({});
  Tween::Scale(icon, 1, kPopTime).With(Ease::OutBack);
  Tween::MoveInWorld(icon, to, random.Range(kMinAnimDuration, kMaxAnimDuration))
      .With(Ease::InBack)
      .OnComplete([this, &icon, onArrival = std::move(onArrival)] {
        icon.SetActive(false);
        // Returned before the callback runs, so a callback that starts another flight can already
        // use this icon.
        queue.push_back(&icon);
        if (onArrival) onArrival();
      });
}
