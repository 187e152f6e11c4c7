#pragma once

#include "shell/popups/popup_window.h"

class Label;

// The store's own sheet that confirms a purchase, which a real store draws by itself. This build's store charges
// nothing, and the sheet says so before the player buys. It lies over everything, windows too.
class PurchaseSheet final : public PopupWindow {
 public:
  PurchaseSheet();

 private:
  void Open(const std::string& productId, const std::string& price);
  void Decide(bool isConfirmed);
  void CloseClick() override { Decide(false); }

  LocalizedText* product_ = nullptr;
  Label* price_ = nullptr;
};
