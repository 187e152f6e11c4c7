#pragma once

#include <functional>
#include <vector>

#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

class Card;
class FramedPortrait;

// Offers a few cards, of which the player takes one: the chosen card's points are granted through the chest screen.
// Closed without a choice, it gives nothing and reports none.
class PickACardWindow final : public PopupWindow {
 public:
  static constexpr int kSlots = 3;
  // Told the chosen card, or null.
  using PickedCallback = std::function<void(const Card*)>;

  PickACardWindow();

  void SetData(std::vector<const Card*> cards, std::vector<int> amounts, PickedCallback cardPickedCallback);
  void Show(Action showCallback, Action hideCallback) override;
  void Hide() override;

  void SelectCard(int index);
  void Confirm();

 protected:
  void CloseClick() override;

 private:
  void UpdateSelection();

  TextButton& confirmBtn;
  std::vector<CustomUIButton*> slots_;
  std::vector<FramedPortrait*> cardImages;
  std::vector<Label*> cardNames;
  std::vector<Image*> highlighters;
  std::vector<const Card*> _cards;
  std::vector<int> _amounts;
  int _selectedCardId = -1;
  PickedCallback _cardPickedCallback;
};
