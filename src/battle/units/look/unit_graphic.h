#pragma once

#include <cstdint>

#include "battle/units/look/look_clock.h"
#include "engine/scene/node.h"

class WaveUnit;
struct Creature;

// A unit's figure and its shadow: it appears, walks, flinches, changes shape and dies. It only notes when each of these
// began and works the pose out as it is drawn, so it costs nothing per frame. The node stands at the figure's feet, and
// its colour tints the figure.
class UnitGraphic final : public Node {
 public:
  // In world units. A monster's is multiplied by its size.
  static constexpr float kMonsterWidth = 0.95f;
  static constexpr float kBossWidth = 1.32f;
  // Of a mummy, a werewolf or a zombie, whatever the monster's size was.
  static constexpr float kShapeWidth = 0.84f;

  explicit UnitGraphic(WaveUnit& unit);

  void SetCreature(const Creature& creature) { creature_ = &creature; }
  void SetMultipliedScale(float multiplier);
  // From the unit's position: where shots aim and bursts play, at the unit's own size.
  Vec2 Center() const;
  float Width() const;
  // The figure as it is drawn, and the top of it, where its bar sits. Where the road runs close by a board, the figure
  // is drawn smaller, so that neither it nor its bar lies over the board.
  float DrawnWidth() const { return Width() * Fit(); }
  Vec2 DrawnCenter() const { return Top() + Vec2(0, DrawnWidth() / 2); }
  Vec2 Top() const;
  // The share of its size at which it is drawn where it stands, from `kSmallestFit` to 1. Worked out again only when
  // the frame or what it depends on has changed: bars, numbers, effects and the drawing all ask for it.
  float Fit() const;
  static constexpr float kSmallestFit = 0.45f;

  // It is hidden from the first of these until the second, which brings the unit to life.
  void OnSpawned();
  void Appear();
  // Removes the unit once it has been seen to die.
  void Death();

  // The direction is +1 or -1 along the x axis.
  void SetDirectionForAnimation(int direction) { facing_ = static_cast<float>(direction); }
  void OnStep(float distance);
  void Flinch();
  void SetCasting(bool isCasting);

  void TransformToMummy(int direction);
  void TransformToWarewolf(int direction);
  void TransformToZombie(int direction);
  void TransformToNormalFromZombie();

  void PlayElixirHealEffect() const;
  void PlayElixirDamageEffect() const;

  void Draw(Painter& painter) const override;
  // Of the figure as it appears and dies.
  float Opacity() const;

 private:
  struct Pose {
    float lift = 0;
    float tilt = 0;
    Vec2 scale{1, 1};
  };

  void TransformTo(const Creature* shape, int direction);
  const Creature& Shown() const { return shape_ ? *shape_ : *creature_; }
  Pose WalkingPose() const;
  Pose CurrentPose() const;

  WaveUnit& unit_;
  const Creature* creature_ = nullptr;
  // What it has been turned into, if anything.
  const Creature* shape_ = nullptr;
  float defaultWidth_;
  float normalWidth_;
  // The phase of its wobble, so that a crowd does not sway as one.
  float delay_;
  float facing_ = 1;
  float walked_ = 0;
  // What the last fit was worked out for: where the feet stood, at what size and hover, in which frame (the boards'
  // places are the frame's).
  struct FitFor {
    Vec2 feet{};
    float width = 0;
    float hover = 0;
    std::int64_t frame = -1;
    bool operator==(const FitFor&) const = default;
  };
  mutable FitFor fitFor_;
  mutable float fit_ = 1;
  bool isCasting_ = false;
  bool isDying_ = false;
  LookClock appeared_, stepped_, hit_, transformed_, died_;
};
