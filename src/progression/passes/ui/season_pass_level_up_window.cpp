/*
 * Builds and shows the window that confirms the purchase of one season pass level. The price is
 * written at each showing, and a tap leaves the payment and the new level to the progress's
 * BuyLevel. The window then tells the season pass screen, if there is one, or offers crystals when
 * they fell short, and closes.
 */
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "shell/popup_manager.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

namespace {

// Sells the next level of the season pass for crystals. The stars collected toward it stay.
class SeasonPassLevelUpWindow final : public PopupWindow {
 public:
  SeasonPassLevelUpWindow() : PopupWindow({.captionKey = "Season_Pass_Level_Up_Caption_Key"}) {
    auto& emblem = Body().Add(At::Size(kFill, 150));
    emblem.Add<Sunburst>(At::Center(250, 250));
    emblem.Add<Image>(At::Center(120, 120), "icons/star");
    emblem.Add<Image>(At::Center(68, 68).Offset(52, 38), "icons/up");
    AddMessageInWell("Season_Pass_Level_Up_Info_Key");
    buy_ = &Body().Add<TextButton>(At::Size(340, 120).Named("buy"), Theme::kBuyButton, "Season_Pass_Level_Up_Key");
    buy_->OnClick.Connect(*this, &SeasonPassLevelUpWindow::BuyClick);
  }

  void Show(Action showCallback, Action hideCallback) override {
    PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
    // Done at each showing and not in the constructor, because the player's crystals change
    // between showings.
    const int price = PlayerData::SeasonPassData->SeasonPassLevelUpCrystalsCost;
    buy_->content.SetPrice("icons/crystal", CurrencyExtensions::ToGroupedFormat(price), PlayerData::Crystals >= price);
  }

 private:
  void BuyClick() {
    // A second tap while the window closes must not pay again.
    if (!IsOpened() || !SeasonPass::Controller::CurrentSeason) return;
    if (PlayerData::SeasonPass->BuyLevel()) {
      if (::SeasonPassScreen::Instance) ::SeasonPassScreen::Instance->OnLevelUpgraded();
    } else if (PlayerData::Crystals < PlayerData::SeasonPassData->SeasonPassLevelUpCrystalsCost) {
      PopupManager::Instance->ShowNotEnoughCrystalsWindow();
    }
    Hide();
  }

  TextButton* buy_ = nullptr;
};

}  // namespace

void PopupManager::ShowSeasonPassLevelUpWindow() {
  ShowWindow(WindowIn<SeasonPassLevelUpWindow>(Slot::season_level_up));
}
