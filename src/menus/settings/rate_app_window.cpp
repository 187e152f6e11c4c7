/*
 * Asks for a rating over an animated stage and reports back through two callbacks.
 * ShowRateAppWindow stores them before showing, Show calls the first, and Rate opens the store and
 * calls the second. Hide drops the second, which sets the order of steps in Rate.
 */
#include "menus/settings/rate_app_window.h"

#include "services/game_version_checker.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr int kStarCount = 5;
constexpr float kHopHeight = 14;
constexpr float kHopTime = 0.6f;

// The queen under an arch of hopping stars.
void BuildStage(Widget& stage) {
  stage.Add<Sunburst>(At::Center(400, 400).Offset(0, 20));
  stage.Add<Image>(At::Bottom(230, 230), "heroes/queen");
  for (int i = 0; i < kStarCount; ++i) {
    constexpr int kMiddleStar = kStarCount / 2;
    // Runs from -2 to 2. The stars are 84, 94, 104, 94 and 84 in size, and the square lowers them
    // by 80, 20, 0, 20 and 80, which makes the arch.
    const float fromMiddle = static_cast<float>(i - kMiddleStar);
    const float size = 104 - 10 * std::abs(fromMiddle);
    auto& star =
        stage.Add<Image>(At::Top(size, size).Offset(108 * fromMiddle, 20 * fromMiddle * fromMiddle), "icons/star");
    star.SetLocalRotation(14 * fromMiddle);
    // Each star starts 0.12 seconds after the one before it, so the hops run along the arch as a
    // wave.
    Tween::Move(star, {0, -kHopHeight}, kHopTime).Looped(Tween::kForever).Delayed(kHopTime * i / kStarCount);
  }
}

}  // namespace

void PopupManager::ShowRateAppWindow(Action onShown, Action onRated) {
  auto& window = WindowIn<Windows::RateAppWindow>(Slot::rate_app);
  // This has to come before ShowWindow, or Show would find the old callback or none.
  window.SetCallbacks(std::move(onShown), std::move(onRated));
  ShowWindow(window);
}

namespace Windows {

RateAppWindow::RateAppWindow() : PopupWindow({.captionKey = "Rate_App_Caption_Key", .width = 620}) {
  BuildStage(Body().Add(At::Size(kFill, 336)));
  AddMessageInWell("Rate_App_Message_Key");

  auto& buttons = Body().Add<Row>(At::Size(kFill, Theme::kButtonHeight), Theme::kMargin);
  const auto addButton = [&](const char* buttonName, Picture face, const char* stars, auto onClick) {
    auto& button = buttons.Add<TextButton>(At::Fill().Named(buttonName), face, "", Theme::kAction.size);
    // The star counts are shown as they are, not looked up as localization keys.
    button.content.caption.SetPlainText(stars);
    button.content.SetIcon("icons/star");
    button.OnClick.Connect(*this, onClick);
  };
  addButton("up_to_four_stars", Theme::kSelectButton, "1-4", &RateAppWindow::Rate1To4StarsClicked);
  addButton("five_stars", Theme::kBuyButton, "5", &RateAppWindow::Rate5StarsClicked);
}

void RateAppWindow::SetCallbacks(Action onShown, Action onRated) {
  _onShown = std::move(onShown);
  _onRated = std::move(onRated);
}

void RateAppWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  if (_onShown) _onShown();
}

// Once the window is closed, with or without a rating, the callback and all that it captured are
// let go.
void RateAppWindow::Hide() {
  PopupWindow::Hide();
  _onRated = nullptr;
}

void RateAppWindow::Rate() {
  GameVersionChecker::OpenGameInStore();
  // Must run before Hide, which clears the callback.
  if (_onRated) _onRated();
  Hide();
}

}  // namespace Windows
