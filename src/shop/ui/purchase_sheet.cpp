/*
 * Shows a product's name and price when the platform's purchase prompt opens, and passes the
 * player's answer back to it. The constructor builds the widgets once and subscribes to the
 * prompt; each opening only refills the two texts. Both buttons and the close click end in Decide.
 */
#include "shop/ui/purchase_sheet.h"

#include "platform/platform.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kWidth = 620;
constexpr float kEmblemHeight = 150;
constexpr float kButtonWidth = 260;

}  // namespace

PurchaseSheet::PurchaseSheet()
    : PopupWindow({.captionKey = "Store_Sheet_Title_Key", .width = kWidth, .coversOthers = false}) {
  name = "purchase_sheet";
  auto& emblem = Body().Add(At::Size(kFill, kEmblemHeight));
  emblem.Add<Sunburst>(At::Center(250, 250));
  emblem.Add<Image>(At::Center(128, 128), "icons/gift");

  product_ = &Body().Add<LocalizedText>(At::Size(kFill, 44).Named("product"), "", Theme::kHeading);
  price_ = &Body().Add<Label>(At::Size(kFill, 56).Named("price"), "", Theme::kValue.Sized(44));
  AddMessageInWell("Store_Sheet_Free_Key");

  auto& buttons = Body().Add<Row>(At::Size(kFill, Theme::kButtonHeight), Theme::kGap);
  buttons
      .Add<PlainTextButton>(At::Size(kButtonWidth, Theme::kButtonHeight).Named("cancel"), Theme::kIdleButton,
                            "Cancel_Key")
      .OnClick.Connect(*this, [this] { Decide(false); });
  buttons
      .Add<PlainTextButton>(At::Size(kButtonWidth, Theme::kButtonHeight).Named("buy"), Theme::kBuyButton,
                            "Store_Sheet_Buy_Key")
      .OnClick.Connect(*this, [this] { Decide(true); });

  // The sheet is opened by this signal alone, so Platform::Instance must exist before the sheet is
  // constructed.
  Platform::Instance->purchaseSheet.OnOpened.Connect(
      *this, [this](const Store::Product& product) { Open(product.id, product.localizedPriceString); });
}

void PurchaseSheet::Open(const std::string& productId, const std::string& price) {
  // The id becomes part of the translation key, so each product on sale needs a Store_Product_
  // text under its exact id.
  product_->Localize("Store_Product_" + productId);
  price_->SetText(price);
  Show({}, {});
}

// The store hears of it at once; the window only then scales out.
void PurchaseSheet::Decide(bool isConfirmed) {
  // A click that arrives while the sheet is not open must not answer the prompt.
  if (!IsOpened()) return;
  Prompt<Store::Product>& sheet = Platform::Instance->purchaseSheet;
  isConfirmed ? sheet.Confirm() : sheet.Cancel();
  Hide();
}
