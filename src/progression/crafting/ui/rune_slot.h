#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

class Image;
namespace Crafting {
struct Rune;
}

// A place on one of the runes page's tables that holds a rune: a well with the rune's stone, which pops in, pops out
// and turns into another. A tap on it is for the table to interpret.
class RuneSlot : public Button {
 public:
  static constexpr float kAnimationDuration = 0.6f;  // Seconds, of each half of a change.

  explicit RuneSlot(float size);

  bool IsEmpty() const { return Rune == nullptr; }
  void SetInteractable(bool isInteractable) { interactable_ = isInteractable; }

  const Crafting::Rune* Rune = nullptr;

 protected:
  bool IsInteractable() const { return interactable_; }
  // The stone shows `Rune`, growing from where it stands to its full size.
  void PlayAppear();
  void PlayDisappear(bool instant);
  // Shrinks the stone away, runs `midway` to show what is new, and grows it back.
  void PlayChange(Action midway);

  // A faint blank stone that shows where a rune goes while there is none.
  Image& hint_;
  Image& logo_;

 private:
  void ShowLogo();

  Tween anim_;
  bool interactable_ = true;
};
