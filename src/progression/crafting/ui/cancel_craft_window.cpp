/*
 * Shows what a running craft would give and refund, and passes the confirmation on to the crafting
 * table. The constructor lays out empty places and `Show` fills them from `CurrentCraftRecipe`, so
 * a window opened again shows the craft of that moment. The cancelling itself is left to
 * `CraftingTable::CancelCraft`, which also empties the slots and plays the refund.
 */
#include "gamedata/card.h"
#include "gamedata/card_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/recipe.h"
#include "progression/crafting/ui/crafting_table.h"
#include "progression/crafting/ui/runes_menu.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kCardSize = 150;

// Asks before a running craft is given up: the coins come back, the runes do not.
class CancelCraftWindow final : public PopupWindow {
 public:
  CancelCraftWindow() : PopupWindow({.captionKey = "Cancel_Craft_Caption_Key"}) {
    auto& emblem = Body().Add(At::Size(kFill, 190));
    emblem.Add<Sunburst>(At::Center(300, 300));
    card_ = &emblem.Add<FramedPortrait>(At::Center(kCardSize, kCardSize).Named("card"), kCardSize);
    emblem.Add<Image>(At::Center(76, 76).Offset(64, 52), "icons/close");
    AddMessageInWell("Cancel_Craft_Info_Key");
    refund_ = &Body().Add<Tag>(At::Size().Named("refund"), "icons/coin", "");
    confirm_ = &Body().Add<TextButton>(At::Size(360, 120).Named("confirm"), Theme::kCloseButton, "Cancel_Craft_Key");
    confirm_->OnClick.Connect(*this, &CancelCraftWindow::Confirm);
  }

  void Show(Action showCallback, Action hideCallback) override {
    PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
    const Crafting::Recipe* recipe = PlayerData::Crafting->CurrentCraftRecipe;
    // No craft means no price or card to read; the popup itself is already open by then.
    if (!recipe) return;
    const Card& card = PlayerData::CardOf(recipe->Card).CardInfo;
    // A recipe not yet in the book gives away just its card's rarity, as its result is still a
    // secret to the player.
    if (PlayerData::Crafting->IsUnlocked(*recipe)) {
      card_->Show(card);
    } else {
      card_->ShowUnknown(card.Rarity());
    }
    refund_->Set("icons/coin", "+" + CurrencyExtensions::ToGroupedFormat(recipe->CraftCost));
  }

 private:
  void Confirm() {
    // A second tap while the window closes must not cancel again.
    if (!IsOpened()) return;
    // Without the runes page there is no table to cancel on, so the tap just closes the window.
    if (RunesMenu::Instance && RunesMenu::Instance->CardsCraftingTable()) {
      RunesMenu::Instance->CardsCraftingTable()->CancelCraft();
    }
    Hide();
  }

  FramedPortrait* card_ = nullptr;
  Tag* refund_ = nullptr;
  TextButton* confirm_ = nullptr;
};

}  // namespace

void PopupManager::ShowCancelCraftWindow() { ShowWindow(WindowIn<CancelCraftWindow>(Slot::cancel_craft)); }
