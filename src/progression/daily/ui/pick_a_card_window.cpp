/*
 * Lets the player choose one of up to three cards and then grants its points. The data is set
 * before the window is shown, a tap marks a card, and confirming or closing ends the choice.
 * Either way the window hides, which clears its data, and then tells the caller the card or null.
 */
#include "progression/daily/ui/pick_a_card_window.h"

#include "gamedata/card.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/open_chest_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kPortraitSize = 156;
// Three slots and two gaps of 10 take 3 * 176 + 2 * 10 = 548 of the window's 640.
constexpr float kSlotWidth = 176;
constexpr float kSlotHeight = 220;

}  // namespace

void PopupManager::ShowPickACardWindow(std::vector<const Card*> cards, std::vector<int> amounts,
                                       std::function<void(const Card*)> callback) {
  auto& window = WindowIn<PickACardWindow>(Slot::pick_a_card);
  // Has to come before ShowWindow, since Show fills the slots from this data.
  window.SetData(std::move(cards), std::move(amounts), std::move(callback));
  ShowWindow(window);
}

PickACardWindow::PickACardWindow()
    : PopupWindow({.captionKey = "Pick_A_Card_Key", .width = 640}),
      confirmBtn(Body().Add<TextButton>(At::Size(0, 0), Theme::kMainButton, "Pick_A_Card_Confirm_Key")) {
  AddMessage("Pick_A_Card_Info_Key");
  auto& row = Body().Add<Row>(At::Size(kFill, kSlotHeight), 10);
  for (int i = 0; i < kSlots; ++i) {
    auto& slot = row.Add<CustomUIButton>(At::Size(kSlotWidth, kSlotHeight).Named(fmt::format("card_{}", i)), "ui/tile");
    // Added before the portrait, so the glow lies under it.
    highlighters.push_back(&slot.Add<Image>(At::Fill({-10}), "ui/window_glow", Theme::kValueColor));
    cardImages.push_back(&slot.Add<FramedPortrait>(At::Top(kPortraitSize, kPortraitSize).Offset(0, 10), kPortraitSize));
    cardNames.push_back(&slot.Add<Label>(At::Bottom(kFill, 30).Offset(0, -8).Named("name"), "", Theme::kCaption));
    slot.OnClick.Connect(*this, [this, i] { SelectCard(i); });
    slots_.push_back(&slot);
  }
  // The button goes below the cards.
  confirmBtn.SetPlace(At::Size(320, 112).Named("confirm"));
  confirmBtn.SetSiblingIndex(static_cast<int>(Body().Children().size()) - 1);
  confirmBtn.OnClick.Connect(*this, &PickACardWindow::Confirm);
}

void PickACardWindow::SetData(std::vector<const Card*> cards, std::vector<int> amounts,
                              PickedCallback cardPickedCallback) {
  _cards = std::move(cards);
  _amounts = std::move(amounts);
  // Keeps one amount per card, as both lists are read with the same index: three cards with {50}
  // become {50, 0, 0}, and surplus amounts are dropped.
  _amounts.resize(_cards.size());
  _cardPickedCallback = std::move(cardPickedCallback);
}

void PickACardWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  // The window is reused, so an earlier choice must not carry over; -1 means none.
  _selectedCardId = -1;
  for (int i = 0; i < kSlots; ++i) {
    const bool used = i < std::ssize(_cards);
    slots_[i]->SetActive(used);
    if (!used) continue;
    cardImages[i]->Show(*_cards[i]).SetAmount("x" + CurrencyExtensions::ToGroupedFormat(_amounts[i]));
    cardNames[i]->SetText(_cards[i]->Name());
  }
  UpdateSelection();
}

void PickACardWindow::Hide() {
  PopupWindow::Hide();
  _cards.clear();
  _amounts.clear();
  _cardPickedCallback = nullptr;
}

// Refuses an index without a card, so Confirm can use the stored one directly.
void PickACardWindow::SelectCard(int index) {
  if (!IsOpened() || index < 0 || index >= std::ssize(_cards)) return;
  _selectedCardId = index;
  UpdateSelection();
}

// Without a choice the confirm button is greyed and takes no tap.
void PickACardWindow::UpdateSelection() {
  for (int i = 0; i < kSlots; ++i) highlighters[i]->SetActive(i == _selectedCardId);
  const bool selected = _selectedCardId >= 0;
  confirmBtn.SetInteractable(selected);
  confirmBtn.SetPicture(selected ? Theme::kMainButton : Theme::kIdleButton);
}

void PickACardWindow::Confirm() {
  if (!IsOpened() || _selectedCardId < 0) return;
  // Refers to the card itself, not to the list's entry, so it stays valid when Hide clears the
  // list.
  const Card& card = *_cards[_selectedCardId];
  const int points = _amounts[_selectedCardId];
  // Copies, since hiding drops them.
  const PickedCallback callback = _cardPickedCallback;
  Hide();
  // The caller hears of the choice before the points are granted, so a daily reward is already
  // recorded as claimed by then. The points are granted here, not by the caller.
  if (callback) callback(&card);
  OpenChestManager::Instance->SpecialCardReward(card.Type(), points);
}

// Null tells the caller that nothing was chosen; the daily tile then leaves its day unclaimed.
void PickACardWindow::CloseClick() {
  const PickedCallback callback = _cardPickedCallback;
  Hide();
  if (callback) callback(nullptr);
}
