#pragma once

#include "core/signal.h"
#include "engine/ui/button.h"
#include "progression/chests/chest_content.h"
#include "shell/widgets/progress/smooth_progress_fill.h"

class Animator;
class FramedPortrait;

// One item on the opening screen: a card that leaps out of the chest face down, and turns over when it is tapped.
class ChestItem final : public Button {
 public:
  // The room that it needs with its name and its bar, in sides of its picture.
  static constexpr Vec2 kCellShare{1.17f, 1.56f};

  // `size` is the side of its picture. It stays unseen until it is given its item.
  explicit ChestItem(float size);

  // Once. It flies to its place from `source`, a point of the canvas.
  void SetItem(const ChestContent& item, Vec2 source);
  // Does nothing until it has landed, or once it is face up.
  void Unhide(bool playSound);

  Signal<> OnUnhidden;

 private:
  bool IsLegendary() const { return content_.Rarity == CardRarity::LEGENDARY; }
  void AddBack();
  void AddFace();
  void AddCaption();
  void AddClips();
  void OnCardShown() { shown_ = true; }
  void OnTurnedOver();
  void ShowCopies(int copies, bool instant);

  ChestContent content_{ChestContent::Type::COINS, 0};
  float size_;
  Widget& halo_;
  Widget& card_;
  FramedPortrait& back_;
  FramedPortrait& face_;
  Widget& caption_;
  Animator& animator_;
  Widget* newPanel_ = nullptr;
  SmoothProgressFill* copies_ = nullptr;
  bool shown_ = false;
  bool hidden_ = true;
};
