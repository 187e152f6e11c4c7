#pragma once

#include <boost/container/small_vector.hpp>

#include <array>
#include <optional>

#include "battle/units/look/look_clock.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

class WaveUnit;

// The one icon above a unit, beside its health bar. It shows the newest timed status, unless the unit stands in a
// meteor's fire: that hides the timed ones and holds their clocks. The node is active only while there is something
// to show.
class UnitStatus final : public Node {
 public:
  static constexpr float kIconWidth = 0.32f;

  explicit UnitStatus(WaveUnit& unit);

  void SetStatus(Picture picture, float duration);
  void SeTeleportStatus(float duration) { SetStatus(teleport_, duration); }
  void SetFearStatus(float duration) { SetStatus(fear_, duration); }
  void SetNetStatus(float duration) { SetStatus(teleport_, duration); }
  void SetMeteorStatus(const Owner& source, bool enabled);

  // The order of the unit's picture + 1; the icon takes that place in the bars' band, with its bar.
  void SetSortingOrder(int order);
  void OnDeath() { HideStatus(); }
  void HideStatus();

  // No picture while there is no status.
  Picture Icon() const;
  const WaveUnit& Unit() const { return unit_; }

  // The battle lays the icons out each frame, after the bars: each takes the first of these places that covers no
  // bar, no figure and no other icon, or is not drawn in that frame. In the world, from the bar's bounds.
  static std::array<Rect, 3> PlacesBeside(const Rect& bar);
  void PlaceAt(std::optional<Rect> place);
  // In the world; empty while it is not drawn.
  Rect WorldBounds() const;
  void Draw(Painter& painter) const override;

 private:
  static constexpr float kPopTime = 0.22f;
  // It pops up past its size, and no further than this.
  static constexpr float kMostPop = 1.1f;

  struct Status {
    bool IsActive() const { return t < duration; }

    Picture Sprite;
    float duration = 0;
    float t = 0;
  };

  void OnEnable() override;
  void OnUpdate() override;

  WaveUnit& unit_;
  Picture meteorFire_{"units/status_fire"};
  Picture fear_{"units/status_fear"};
  Picture teleport_{"units/status_teleport"};
  // The newest last.
  boost::container::small_vector<Status, 4> activeStatuses_;
  // The fires in which it stands.
  boost::container::small_vector<const Owner*, 4> constantStatuses_;
  LookClock shown_;
  // From the unit's position.
  std::optional<Rect> place_;
};
