/*
 * Opens, tracks and hides modal windows, and defines the plain messages among them. A show
 * operation gets its slot's window from WindowIn and passes it to ShowWindow, which applies any
 * texts and callback and starts the show. The window's callbacks then lead to UpdateActivity,
 * which decides whether input is caught. Content that is the same at each show can sit in the Look
 * given at creation; content that varies is passed on every call.
 */
#include "shell/popup_manager.h"

#include <algorithm>

#include "core/reset_each_run.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "shell/popups/message_window.h"
#include "shell/screen_manager.h"

namespace {

constexpr float kLayerFadeInTime = 1;
constexpr float kLayerFadeOutTime = 0.5f;

const ResetEachRun reset(PopupManager::AnyWindowIsActive);

using Look = MessageWindow::Look;

// The look for a currency that has run out. Its button closes all windows, this one included,
// before it opens the shop. The lambda captures nothing and reaches both managers through
// Instance, so it can be kept with the window after this function returns.
Look ShortOf(Picture currency, std::string_view textKey) {
  const auto openShop = [] {
    PopupManager::Instance->CloseAllWindows();
    ScreenManager::Instance->OpenShop();
  };
  return {
      .picture = currency, .textKey = textKey, .buttonKey = "To_Shop_Key", .hasCloseButton = true, .onClick = openShop};
}

}  // namespace

PopupManager::PopupManager() : inputReceiver_(Add(At::Fill())) {
  // No window is open yet, so input passes through. Ensure adds each window as a child of this
  // widget, and UpdateActivity sets the flag from then on.
  inputReceiver_.catchesInput = false;
  LoadPromotionHistory();
}

void PopupManager::OnStart() {
  if (BackendController::Banned) ShowBannedWindow();
}

void PopupManager::ShowWindow(PopupWindow& window, Action clickCallback, std::optional<std::string_view> captionKey,
                              std::optional<std::string_view> textKey) {
  // With neither key the window is left with the texts it has. With a caption alone, the text is
  // set to an empty one.
  if (captionKey || textKey) window.SetText(textKey.value_or(""), captionKey);
  if (clickCallback) window.SetClickCallback(std::move(clickCallback));
  const Action updateActivity = [this] { UpdateActivity(); };
  window.Show(updateActivity, updateActivity);
  // Once the ban window exists, it is brought forward after every show, so that a window opened
  // later does not cover it.
  if (PopupWindow* ban = Existing(Slot::ban)) ban->ComeToFront();
}

void PopupManager::CloseAllWindows() {
  // The two arrays differ in length, so both are viewed as spans. Slots not used so far hold null
  // and are skipped.
  for (const std::span<PopupWindow*> slots : {std::span<PopupWindow*>(windows_), {promotionPacks_}}) {
    for (PopupWindow* window : slots) {
      if (window) window->Hide();
    }
  }
}

void PopupManager::HideCloudSaveWindows() {
  // Existing is used and not WindowIn, so that no window is created just to be hidden.
  for (PopupWindow* window : {Existing(Slot::save_differences), Existing(Slot::cloud_save)}) {
    if (window) window->Hide();
  }
}

void PopupManager::ShowWindowsPanel(bool instant) {
  Tween::StopAll(*this);
  // Set after the running tween is stopped, because a fade-out that ran on would end by turning
  // input off again. Input is caught from the start of the fade-in.
  catchesInput = true;
  if (instant) return SetShown(true);
  Tween::Fade(*this, 1, kLayerFadeInTime);
}

void PopupManager::HideWindowsPanel(bool instant) {
  Tween::StopAll(*this);
  if (instant) return SetShown(false);
  // Input stays caught until the fade has ended, so the layer still takes it while it is partly
  // visible.
  Tween::Fade(*this, 0, kLayerFadeOutTime).OnComplete([this] { catchesInput = false; });
}

void PopupManager::UpdateActivity() {
  const auto isOpen = [](const PopupWindow* window) { return window && window->IsOpened(); };
  // Looks through all slots again at each change and keeps no count, so windows may open and close
  // in any order. With two open, closing one leaves the flag true.
  AnyWindowIsActive = std::ranges::any_of(windows_, isOpen) || std::ranges::any_of(promotionPacks_, isOpen);
  inputReceiver_.catchesInput = AnyWindowIsActive;
}

void PopupManager::ShowMessage(std::string_view textKey, std::string_view captionKey, Action clickCallback,
                               const Picture& picture) {
  // All messages without a slot of their own share this window, and the Look matters only when it
  // is created. The picture is therefore set on each call: after a warning, the ad chest message
  // would otherwise still show the warning icon.
  auto& window = WindowIn<MessageWindow>(Slot::message, Look{.picture = picture});
  window.SetPicture(picture);
  ShowWindow(window, std::move(clickCallback), captionKey, textKey);
}

void PopupManager::ShowInformation(std::string_view textKey) {
  const Look look{.picture = "icons/tab_runes", .captionKey = "Information_Key"};
  // Picture and caption are the same for every information text, so they stay in the look and only
  // the text key is passed.
  ShowWindow(WindowIn<MessageWindow>(Slot::information, look), {}, {}, textKey);
}

void PopupManager::ShowNotEnoughFriendshipPointsWindow() { ShowMessage("Not_points"); }
void PopupManager::ShowNoInternetWindow(Action onClick) {
  ShowMessage("Connection_Error_Key", "Message", std::move(onClick));
}
void PopupManager::ShowNoAdsForAMomentWindow() { ShowMessage("Ads_Not_Available_Key"); }
void PopupManager::ShowSeasonPassError() { ShowMessage("Season_Pass_Not_loaded_Error_Key"); }
void PopupManager::ShowCraftRecipeNotExistsWindow() { ShowMessage("Craft_Recipe_Not_Exists_Key"); }
void PopupManager::ShowCraftHasOnlyUnlockedWindow() { ShowMessage("Find_Card_To_Use_Recipe_Key"); }
void PopupManager::ShowRecipeNotUnlockedWindow() { ShowMessage("Recipe_Not_Unlocked_Key"); }
void PopupManager::ShowNotEnoughRunesWindow() { ShowMessage("Runes_Not_Enough_Key"); }

void PopupManager::ShowRunesInfoWindow() { ShowInformation("Runes_Information_Key"); }
void PopupManager::ShowRecipesInfoWindow() { ShowInformation("Recipes_Information_Key"); }
void PopupManager::ShowRunesDestroyingInfoWindow() { ShowInformation("Rune_Destroying_Info_Key"); }
void PopupManager::ShowRunesCraftingInfoWindow() { ShowInformation("Rune_Crafting_Info_Key"); }

void PopupManager::ShowNotEnoughCoinsWindow() {
  // This slot is not shared with other messages, so the picture, text and shop button given at
  // creation stay right for every later show.
  ShowWindow(WindowIn<MessageWindow>(Slot::not_enough_coins, ShortOf("icons/coin", "Not_Enough_Coins_Key")));
}

void PopupManager::ShowNotEnoughCrystalsWindow() {
  ShowWindow(WindowIn<MessageWindow>(Slot::not_enough_crystals, ShortOf("icons/crystal", "Not_Enough_Crystals_Key")));
}

void PopupManager::ShowUpdateRequiredWindow() {
  const Look look{.picture = "icons/update",
                  .textKey = "Update_Required_Key",
                  .buttonKey = "Update_Game_Key",
                  .onClick = GameVersionChecker::OpenGameInStore,
                  .staysOpen = true};
  ShowWindow(WindowIn<MessageWindow>(Slot::update_required, look));
}

// After it the run cannot go on, so all that it offers is to leave.
void PopupManager::ShowConnectionErrorWindow() {
  const Look look{.picture = "icons/no_signal",
                  .textKey = "Connection_Error_Key",
                  .buttonKey = "Quit_Key",
                  .onClick = ScreenManager::QuitTheGame};
  ShowWindow(WindowIn<MessageWindow>(Slot::connection_error, look));
}

void PopupManager::ShowAuthenticateForEventsWindow() {
  // The button opens the settings in their own slot, so this window is not replaced by them.
  const Look look{.picture = "icons/tab_events",
                  .textKey = "Sign_In_For_Events_Key",
                  .buttonKey = "Settings_Key",
                  .hasCloseButton = true,
                  .onClick = [this] { ShowSettingsWindow(); }};
  ShowWindow(WindowIn<MessageWindow>(Slot::sign_in_for_events, look));
}

void PopupManager::ShowGuestWindow(Action clickCallback) {
  // The callback goes to ShowWindow and not into the look, so a later caller's action takes the
  // place of the first one's.
  ShowWindow(WindowIn<MessageWindow>(Slot::guest, Look{.picture = "icons/cloud"}), std::move(clickCallback), "Message",
             "If_Guest");
}

void PopupManager::ShowMoneyboxInfo() {
  const Look look{.picture = "icons/money_box", .captionKey = "Moneybox_Key", .textKey = "Moneybox_Info_Key"};
  ShowWindow(WindowIn<MessageWindow>(Slot::moneybox_info, look));
}

// It explains the chest, so it shows the chest itself.
void PopupManager::ShowAdChestInfoWindow() {
  ShowMessage("Ad_Chest_Info_Key", "Ad_Chest_Info_Caption_Key", {}, "chests/ad");
}

void PopupManager::ShowEqualityInfoWindow() {
  // The empty braces stand for the click callback, which this window is not given.
  ShowWindow(WindowIn<MessageWindow>(Slot::equality_info, Look{.picture = "icons/equality"}), {},
             "Equality_Info_Caption_Key", "Equality_Info_Message_Key");
}
