#pragma once

#include "battle/cells/destroy/card_destroy_balance.h"
#include "engine/audio/sound.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class FieldSide;
class Particles;
class SoundSource;
class Sprite;

// The blast of a sacrificed card. It follows the dragged card, shows its reach while that is over the road, and then
// either explodes or is cancelled.
class CardDestroyEffect final : public Node {
 public:
  CardDestroyEffect();

  void SetPosition(Vec2 pos) { SetWorldPosition(pos); }
  void SetTarget(const Node& positionTarget) { target_ = &positionTarget; }
  void SetFieldSide(const FieldSide& fieldSide) { fieldSide_ = &fieldSide; }
  void SetData(const CardDestroyBalance::LevelData& level);
  void Activate() { isActive_ = true; }
  // Catches up with its target, and so enters or leaves the road.
  void Follow();
  void Explode();
  void Cancel();

  bool IsInUseArea() const { return isInUseArea_; }

 private:
  void OnUpdate() override { Follow(); }
  void OnUseAreaEnter();
  void OnUseAreaExit();
  void DamageUnits();

  Sprite& aoe_;
  Particles& embers_;
  Particles& explosion_;
  SoundSource& voice_;
  Sound dragSound_ = "card_destroy_drag_loop";
  Sound explosionSound_ = "card_destroy";
  Tween opening_;

  CardDestroyBalance::LevelData levelData_;
  const Node* target_ = nullptr;
  const FieldSide* fieldSide_ = nullptr;
  bool isActive_ = false;
  bool isInUseArea_ = false;
};
