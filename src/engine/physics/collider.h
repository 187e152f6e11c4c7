#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/signal.h"
#include "engine/input/pointer_target.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/shape.h"
#include "engine/scene/node.h"

// Gives its node a shape in the world for as long as it runs. The shape follows the node's transform.
//
// A body is only found. An area also hears of the bodies that overlap it, once a frame: also when it was created,
// enlarged or switched on over them. Switching off either side of an overlap reports the exit, at once. A shape
// without area, such as one scaled to 0, overlaps nothing.
class Collider : public Component {
 public:
  enum class Kind { Body, Area };

  // Each collider is on one layer, a bit; queries and areas name the layers that they care about.
  using Layers = unsigned;
  static constexpr Layers kAllLayers = ~0u;

  Collider(Shape shape, Layers layer, Kind kind = Kind::Body, Layers sensed = kAllLayers);
  ~Collider() override;

  void SetShape(Shape shape);
  bool IsOn(Layers layers) const { return (layer_ & layers) != 0; }

  Signal<Collider&> OnTriggerEnter;
  Signal<Collider&> OnTriggerStay;
  Signal<Collider&> OnTriggerExit;

  // Who gets the pointer when it is over this shape and no widget blocks it: the host, or one of its components.
  // Of several, the one whose node has the highest sorting order does.
  PointerTarget* pointerTarget = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr std::size_t kUsualContacts = 16;

  friend class Physics;

  // One stretch of running of one collider. Serial numbers rise with each switching on, and set every order.
  struct Presence {
    bool Lasts() const { return collider->serial_ == serial; }
    auto operator<=>(const Presence& other) const { return serial <=> other.serial; }
    bool operator==(const Presence&) const = default;

    std::uint64_t serial;
    Collider* collider;
  };

  static constexpr BroadPhase::Id kNotInGrid = std::numeric_limits<BroadPhase::Id>::max();

  Presence Present() { return {serial_, this}; }
  // Brings an area's contacts up to date with the bodies that overlap it now, which come in order.
  void Hear(const std::vector<Presence>& bodies);
  void EndContact(Presence body);

  Shape shape_;
  Layers layer_;
  Kind kind_;
  Layers sensed_;

  std::uint64_t serial_ = 0;  // 0 while it does not run.
  std::size_t placeInList_ = 0;
  BroadPhase::Id inGrid_ = kNotInGrid;  // Its box in the grid, while it runs and is solid.
  bool isFresh_ = false;
  PlacedShape placed_;
  Affine placedAt_;                 // The host's world transform when `placed_` was made.
  std::vector<Presence> contacts_;  // An area's, in order.
};
