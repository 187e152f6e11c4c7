#pragma once

#include "battle/cells/look/card_face.h"
#include "cards/conditions/switching_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

// A switching behaviour that shows its bonus by an animated second face. The face lies on the card's own picture, and
// so recoils, dims and freezes over with it.
template <class Definition>
class OverlayBehaviour : public SwitchingBehaviour<BehaviourOf<Definition>> {
  using Switching = SwitchingBehaviour<BehaviourOf<Definition>>;

 protected:
  OverlayBehaviour(const Definition& cardDefinition, Cell& ownCell, Picture face)
      : Switching(cardDefinition, ownCell), overlay(ownCell.CardSprite().Add<Sprite>(face, CardFace::kPictureSize)) {
    overlay.SetActive(false);
  }

  Sprite& overlay;
  Animator& animator = this->template Attach<Animator>();

 private:
  static constexpr float kPoisonFadeTime = 0.25f;

  void OnDisable() final { overlay.SetActive(false); }

  void OnPoisonedStatusChanged(bool status) final {
    Tween::StopAll(overlay, Tween::Property::Color);
    Tween::Tint(overlay, status ? Cell::PoisonedColor() : Color::White(), kPoisonFadeTime);
  }

  // A merge brings the card to a cell without a word about that cell's poison.
  void ResetData() final {
    Switching::ResetData();
    OnPoisonedStatusChanged(this->cell.IsPoisoned());
  }
};
