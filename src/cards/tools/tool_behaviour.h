#pragma once

#include "battle/cells/animations/animations_controller.h"
#include "cards/kind.h"
#include "engine/render/sprite.h"

// The behaviour of a card that is dropped on another of its owner's cards of the same level, in place of a merge.
template <class Definition>
class ToolBehaviour : public BehaviourOf<Definition> {
 public:
  using BehaviourOf<Definition>::BehaviourOf;

 protected:
  // By default two of the kind merge as any pair does.
  virtual bool Accepts(const Cell& target) const { return !this->cell.IsCardTheSame(target); }
  virtual void UseOn(Cell& target) = 0;

 private:
  bool CanUseCardOnOtherCard(Cell& own, Cell& target) final {
    return !target.IsEmpty() && &target != &own && target.Player == own.Player && target.FieldLevel == own.FieldLevel &&
           Accepts(target);
  }

  void OnCardBeingUsedOnOtherCard(Cell& own, Cell& target) final {
    AnimationsController::Instance->CardsMergeAnimaiton(own, target, target.CardSprite().WorldPosition());
    UseOn(target);
  }
};
