#pragma once

#include <boost/container/small_vector.hpp>

#include "battle/units/look/look_clock.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

class WaveUnit;

// The one icon above a unit's health bar. It shows the newest timed status, unless the unit stands in a meteor's fire:
// that hides the timed ones and holds their clocks. The node is active only while there is something to show.
class UnitStatus final : public Node {
 public:
  static constexpr float kIconWidth = 0.32f;

  explicit UnitStatus(WaveUnit& unit);

  void SetStatus(Picture picture, float duration);
  void SeTeleportStatus(float duration) { SetStatus(teleport_, duration); }
  void SetFearStatus(float duration) { SetStatus(fear_, duration); }
  void SetNetStatus(float duration) { SetStatus(teleport_, duration); }
  void SetMeteorStatus(const Owner& source, bool enabled);

  void SetSortingOrder(int order) { sortingOrder = order; }
  void OnDeath() { HideStatus(); }
  void HideStatus();

  // No picture while there is no status.
  Picture Icon() const;
  void Draw(Painter& painter) const override;

 private:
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
};
