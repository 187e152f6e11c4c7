#pragma once

#include <optional>

#include "gamedata/chest_price_data.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

class Chest;

// Offers a chest before it is opened: what it holds, and a way to get it, which is a price, a video or none at all.
class ChestWindow final : public PopupWindow {
 public:
  ChestWindow();

  // `openCallback` runs after the chests have been paid for and granted.
  void SetData(const Chest& chest, std::optional<ChestPriceData> price, int chestsAmount, bool isFreeChest,
               bool isInfoWindow, Action openCallback);
  void OpenChest();

 private:
  void UpdateUI();
  void ShowTotals();
  void ShowEntries();
  void ShowButtons();
  bool IsPricedIn(ChestPriceData::CurrencyType currency) const;
  void ShowNotEnough() const;
  void PayAndOpen();

  Image& background_;
  Widget& logoParent_;
  Image& logo_;
  Column& totals_;
  Row& entries_;
  Row& hintPanel_;
  LocalizedText& hint_;
  LocalizedText& unavailable_;
  TextButton& open_;
  PlainTextButton& ok_;

  const Chest* _chestData = nullptr;
  std::optional<ChestPriceData> _priceData;
  int _chestsAmount = 1;
  bool _isFreeChest = false;
  bool _isInfoWindow = false;
  Action _openCallback;
};
