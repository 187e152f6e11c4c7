#pragma once

#include "shell/widgets/custom_ui_button.h"

class CollectibleData;
class Column;
class CopiesBar;
class DraggingSubject;
class FramedPortrait;

// What the tiles of cards and of heroes share: a portrait over a bar of copies, grey and locked until it is found, and
// beckoning while it can be upgraded. `size` is the side of the portrait.
class CollectionTile : public CustomUIButton {
 public:
  // Only a tile that has been given a `draggingSubj` can be dragged.
  void SetDraggable(bool isDraggable);
  // A slot of the deck that waits for a newcomer wobbles and opens no window. It swells under the finger that brings
  // one.
  void SetAwaitingSwap(bool isAwaiting);
  void SetTargeted(bool isTargeted);

  // Opens the detail window.
  virtual void Click() = 0;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { OnEntered.Raise(); }
  void OnPointerExit(const PointerEvent&) override { OnExited.Raise(); }

  // For its subjects.
  Signal<Vec2> OnPressed;
  Signal<> OnEntered;
  Signal<> OnExited;

  DraggingSubject* draggingSubj = nullptr;

 protected:
  explicit CollectionTile(float size);

  // `kind` names the portrait, so that a script can tell what a tile shows.
  void ShowState(const CollectibleData& record, std::string kind);

  Image& highlighter;
  Column& column_;
  FramedPortrait& portrait;
  CopiesBar& upgradeFiller;

 private:
  void OnEnable() override { CheckAnimations(); }
  void CheckAnimations();
  Routine Beckon();

  Image& lockObj;
  bool canUpgrade_ = false;
  bool isAwaitingSwap_ = false;
  RoutineHandle beckon_;
};
