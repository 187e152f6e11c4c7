#pragma once

#include "cards/kind.h"
#include "engine/render/sprite.h"

// The behaviour of a kind whose picture tells its state. A card counts before its animation lands, and until then the
// cell still shows what was there before, so a new face waits for the cell's first redraw.
template <class Definition>
class ManyFacedBehaviour : public BehaviourOf<Definition> {
 public:
  using BehaviourOf<Definition>::BehaviourOf;

 protected:
  void ResetData() override {
    face_ = this->definition.Sprite();
    isDrawn_ = false;
  }

  void UpdateSprite() final {
    isDrawn_ = true;
    this->cell.CardSprite().picture = face_;
  }

  Picture Face() const final { return face_; }

  void ShowFace(Picture face) {
    face_ = face;
    if (isDrawn_) UpdateSprite();
  }

 private:
  Picture face_;
  bool isDrawn_ = false;
};
