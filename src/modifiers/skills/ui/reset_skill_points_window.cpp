/*
 * Shows the confirmation for forgetting all skills and carries it out. The layout and the button's
 * connection are made once in the constructor, while the price is read at each `Show`. `Confirm`
 * then either pays, resets and refreshes the skills screen, or points the player to the currency
 * that is short.
 */
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_database.h"
#include "modifiers/skills/skills_settings.h"
#include "modifiers/skills/ui/skills_screen.h"
#include "shell/popup_manager.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/rewards/reward_tile.h"
#include "shell/widgets/sunburst.h"

namespace {

// Asks before all skills are forgotten, and takes the price.
class ResetSkillPointsWindow final : public PopupWindow {
 public:
  ResetSkillPointsWindow() : PopupWindow({.captionKey = "Skills_Reset_Caption_Key"}) {
    auto& emblem = Body().Add(At::Size(kFill, 150));
    emblem.Add<Sunburst>(At::Center(250, 250));
    emblem.Add<Image>(At::Center(128, 128), "icons/skill_point");
    emblem.Add<Image>(At::Center(68, 68).Offset(56, 40), "icons/reset");
    AddMessageInWell("Skills_Reset_Info_Key");
    confirm_ = &Body().Add<TextButton>(At::Size(340, 120).Named("confirm"), Theme::kBuyButton, "Skills_Reset_Key");
    confirm_->OnClick.Connect(*this, &ResetSkillPointsWindow::Confirm);
  }

  void Show(Action showCallback, Action hideCallback) override {
    PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
    // A copy, so the amount charged in `Confirm` is the one that was displayed.
    _priceData = SkillSystem::SkillsDatabase::Settings().resetSkillsPrice;
    confirm_->content.SetPrice(RewardTile::IconOf(_priceData.Currency),
                               CurrencyExtensions::ToGroupedFormat(_priceData.Amount),
                               PlayerData::CanPayThePrice(_priceData));
  }

 private:
  void Confirm() {
    // A second tap while the window closes must not pay again.
    if (!IsOpened()) return;
    // Checked again here, since the look of the button reflects the balance at the time of `Show`.
    if (PlayerData::CanPayThePrice(_priceData)) {
      PlayerData::PayThePrice(_priceData);
      // `ResetAllSkills` does not ask for payment itself, so it may be reached only after the line
      // above.
      PlayerData::Skills->ResetAllSkills();
      // The screen behind the window still shows the old levels and points until it is told to
      // redraw.
      UI::Screens::Skills::SkillsScreen::Instance->UpdateScreen();
    } else if (_priceData.IsCoins()) {
      PopupManager::Instance->ShowNotEnoughCoinsWindow();
    } else if (_priceData.IsCrystals()) {
      PopupManager::Instance->ShowNotEnoughCrystalsWindow();
    }
    // Reached whether or not the price was paid, so after a shortage the player has to open this
    // window again.
    Hide();
  }

  TextButton* confirm_ = nullptr;
  ChestPriceData _priceData;
};

}  // namespace

void PopupManager::ShowResetSkillsWindow() { ShowWindow(WindowIn<ResetSkillPointsWindow>(Slot::reset_skills)); }
