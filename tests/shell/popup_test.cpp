/*
 * Drives the popup windows through the real game: shows them, taps their buttons by path, and
 * looks at what is visible while they open, cover each other and close. Opening and closing take
 * time, so most steps are followed by a wait of 0.6 s, which is long enough for either to end.
 * Shorter waits look into the middle of the movement on purpose. Several calls share the one
 * window called "message", so what an earlier call left in it matters to a later one.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "liveops/gifts/reward.h"
#include "platform/platform.h"
#include "services/game_version_checker.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "support/game_test.h"

namespace {

class Popups : public GameTest {
 protected:
  // The base class is constructed before this member, so the game is already set up when the
  // instance is read.
  PopupManager& popups = *PopupManager::Instance;
  int clicks = 0;
  // The callback captures the fixture and raises its counter, so a test can hand the same action
  // to several buttons or windows and check their sum.
  const Action count = [this] { ++clicks; };
};

TEST_F(Popups, TheLayerIsActiveFromTheFirstShowUntilTheLastHideHasEnded) {
  popups.ShowMoneyboxInfo();
  EXPECT_TRUE(PopupManager::AnyWindowIsActive);
  popups.ShowNotEnoughRunesWindow();
  Wait(0.6f);
  EXPECT_THROW(Tap("moneybox_info/ok"), std::exception) << "the window shown last covers it";
  Tap("message/ok");
  Wait(0.6f);
  Tap("moneybox_info/ok");
  // Half way through the last hide the layer must still count as active; it is released only when
  // the hide has ended, within the next 0.3 s.
  Wait(0.3f);
  EXPECT_TRUE(PopupManager::AnyWindowIsActive);
  Wait(0.3f);
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);
}

TEST_F(Popups, AWindowShownOverAnotherHidesItsPanelAndRibbonUntilItCloses) {
  popups.ShowMoneyboxInfo();
  Wait(0.6f);
  popups.ShowNotEnoughRunesWindow();
  // The first window is still open underneath here, but its parts are no longer visible.
  Wait(0.6f);
  EXPECT_FALSE(FindVisible("moneybox_info/title")) << "its ribbon would show beside the new one";
  EXPECT_FALSE(FindVisible("moneybox_info/message"));
  EXPECT_TRUE(FindVisible("message/title"));

  Tap("message/ok");
  Wait(0.6f);
  EXPECT_TRUE(FindVisible("moneybox_info/title"));
  EXPECT_FALSE(FindVisible("message/title"));

  // Closing them all closes the one on top first; the one below must not come back only to close.
  popups.ShowNotEnoughRunesWindow();
  Wait(0.6f);
  popups.CloseAllWindows();
  // Samples the whole closing in steps of 50 ms up to 600 ms, since a window that flashed up
  // briefly would be gone again by the end.
  for (int step = 1; step <= 12; ++step) {
    Wait(0.05f);
    EXPECT_FALSE(FindVisible("moneybox_info/title")) << "closing, after " << step * 50 << " ms";
  }
  popups.ShowMoneyboxInfo();
  Wait(0.6f);
  EXPECT_TRUE(FindVisible("moneybox_info/title")) << "it came back whole after being closed while covered";
}

// How much of the screen's light the dimming of these windows takes away, from 0 to 1.
float DimmingOf(std::initializer_list<std::string_view> windows) {
  // Layers of dimming multiply instead of adding up: two dims of 0.5 let 0.5 * 0.5 = 0.25 of the
  // light through, so the result is 0.75 and not 1.
  float light = 1;
  for (const std::string_view window : windows) {
    const Node* const dim = FindUnclipped(fmt::format("{}/dim", window));
    // A window whose dim is not found takes no light away.
    if (!dim) continue;
    float alpha = dim->color.a;
    // The walk begins at the dim itself and goes up to the root, so a window that is fading counts
    // only as far as its own and its parents' opacity let it show.
    for (const Node* step = dim; step; step = step->Parent()) alpha *= step->opacity;
    light *= 1 - alpha;
  }
  return 1 - light;
}

TEST_F(Popups, TheScreenStaysAsDarkWhileAWindowComesOverAnotherAndGoes) {
  popups.ShowMoneyboxInfo();
  Wait(0.6f);
  const float dimmed = DimmingOf({"moneybox_info"});
  // Without this the comparisons below would also hold for windows that never dim anything.
  ASSERT_GT(dimmed, 0.7f);

  popups.ShowNotEnoughRunesWindow();
  // One dim fades in while the other gives way. Only samples taken along the way can show a moment
  // that is too bright or too dark, as both ends look the same.
  for (int step = 1; step <= 12; ++step) {
    Wait(0.05f);
    EXPECT_NEAR(DimmingOf({"moneybox_info", "message"}), dimmed, 0.01f) << "opening, after " << step * 50 << " ms";
  }
  Tap("message/ok");
  for (int step = 1; step <= 12; ++step) {
    Wait(0.05f);
    EXPECT_NEAR(DimmingOf({"moneybox_info", "message"}), dimmed, 0.01f) << "closing, after " << step * 50 << " ms";
  }
  EXPECT_TRUE(FindVisible("moneybox_info/title")) << "the window below is back";

  Tap("moneybox_info/ok");
  Wait(0.6f);
  EXPECT_LT(DimmingOf({"moneybox_info", "message"}), 0.01f) << "the last window to close takes the dimming with it";
}

TEST_F(Popups, TheStoresSheetLeavesTheWindowThatSellsInSight) {
  popups.ShowMoneyboxInfo();
  Wait(0.6f);
  // The sheet is opened directly on the platform, with a callback that ignores the outcome,
  // because only its effect on the window behind it matters here.
  Platform::Instance->purchaseSheet.Open({.id = "moneybox", .localizedPriceString = "$1.99"}, [](bool) {});
  Wait(0.6f);
  ASSERT_TRUE(FindVisible("purchase_sheet/buy"));
  EXPECT_TRUE(FindVisible("moneybox_info/title")) << "the player would lose sight of what is being bought";

  // A window shown while the sheet is up still covers the one below it, and the sheet's closing uncovers nothing.
  popups.ShowNotEnoughRunesWindow();
  Wait(0.6f);
  EXPECT_FALSE(FindVisible("moneybox_info/title"));
  // At this point the message window covers the money box, so closing the sheet must not bring the
  // money box back.
  Platform::Instance->purchaseSheet.Cancel();
  Wait(0.6f);
  EXPECT_FALSE(FindVisible("moneybox_info/title"));
  EXPECT_TRUE(FindVisible("message/title"));
}

// An operator's gift caption or the remote configuration's change log may be of any length: the window stays on the
// screen with its button, and the text scrolls, at its full size.
TEST_F(Popups, AWindowKeepsItsButtonOnTheScreenWhateverTheLengthOfItsText) {
  std::string text;
  // 120 repeats of 23 characters make 2760, far more than the window can show at once.
  for (int line = 0; line < 120; ++line) text += "Please take this gift. ";
  const PlayerRewards::Reward gift("long", text, 1, 0, 0, false);
  // The windows are opened through closures because they get their text in different ways: one
  // takes the gift as an argument, the other reads a static that must be set before it is shown.
  const struct {
    std::string_view window, button;
    std::function<void()> show;
  } windows[] = {
      {"gift", "collect", [&] { popups.ShowInGameRewardWindow(gift); }},
      {"change_log", "ok",
       [&] {
         GameVersionChecker::ChangeLog = GameVersionChecker::ChangeLogInfo{.BundleVersion = 1, .MessageKey = text};
         popups.ShowChangeLogWindow();
       }},
  };
  for (const auto& [window, button, show] : windows) {
    SCOPED_TRACE(window);
    show();
    Wait(0.6f);
    const std::string path(window);
    // The reference cast throws if the button is not a widget, which fails the test at once. The
    // rectangle is in canvas coordinates, so it can be compared with the canvas height directly.
    const Rect rect =
        dynamic_cast<const Widget&>(*RequireVisible(fmt::format("{}/{}", window, button)).node).CanvasRect();
    EXPECT_GE(rect.min.y, 0);
    EXPECT_LE(rect.max.y, Canvas::kSize.y);

    // The label is looked up without regard to clipping, since part of it lies outside the scroll
    // view.
    const auto& message = dynamic_cast<const Label&>(*FindUnclipped(path + "/message"));
    EXPECT_EQ(message.Text(), text);
    EXPECT_TRUE(message.Fits()) << "it shrank in place of scrolling";
    // The label sits in the view's content, which sits in the view, hence two parents up. The
    // pointer cast gives null when that structure changes, and the assertion below reports it.
    const auto* view = dynamic_cast<const ScrollView*>(message.Parent()->Parent());
    ASSERT_TRUE(view);
    // An offset above zero proves that the text really is longer than the view and can be
    // scrolled.
    EXPECT_GT(view->MaxOffset(), 0);

    popups.CloseAllWindows();
    Wait(0.6f);
  }
}

TEST_F(Popups, InformationWindowsDoNotWearTheWarningPicture) {
  // The windows are listed as pointers to member functions, each with the name under which its
  // nodes are found.
  const std::pair<void (PopupManager::*)(), std::string_view> windows[] = {
      {&PopupManager::ShowAdChestInfoWindow, "message"},
      {&PopupManager::ShowMoneyboxInfo, "moneybox_info"},
      {&PopupManager::ShowRunesInfoWindow, "information"},
      {&PopupManager::ShowEqualityInfoWindow, "equality_info"},
  };
  for (const auto& [show, name] : windows) {
    (popups.*show)();
    Wait(0.6f);
    const auto& picture = dynamic_cast<const Image&>(*RequireVisible(std::string(name) + "/picture").node);
    EXPECT_NE(picture.GetPicture(), Picture("icons/warning")) << name;
    popups.CloseAllWindows();
    Wait(0.6f);
  }
  // Looks the picture up anew on each call, so it reads what the window shows at that moment.
  const auto picture = [] { return dynamic_cast<const Image&>(*RequireVisible("message/picture").node).GetPicture(); };
  popups.ShowAdChestInfoWindow();
  Wait(0.6f);
  EXPECT_EQ(picture(), Picture("chests/ad"));
  popups.CloseAllWindows();
  Wait(0.6f);
  popups.ShowNotEnoughRunesWindow();
  Wait(0.6f);
  EXPECT_EQ(picture(), Picture("icons/warning")) << "the shared message window must not keep the chest";
}

TEST_F(Popups, TheVideoChestInfoIsAMessageAndKeepsTheMessagesClickCallback) {
  // This local counter hides the fixture's own, so only the callback given here is counted.
  int clicks = 0;
  popups.ShowNoInternetWindow([&clicks] { ++clicks; });
  Wait(0.6f);
  popups.CloseAllWindows();
  Wait(0.6f);
  // This call passes no callback, yet the tap below still runs the one given to the earlier
  // message. Closing all windows did not run it, or the count would be 2.
  popups.ShowAdChestInfoWindow();
  Wait(0.6f);
  EXPECT_THAT(TextsOf(*RequireVisible("message/title").node), testing::ElementsAre("Video Chest"));
  Tap("message/ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Popups, AClosingWindowSwallowsThePointerButNoneOfItsButtonsFires) {
  auto& behind = popups.Parent()->Add<Button>();
  behind.SetPlace(At::Fill());
  // As the first sibling the full-size button lies behind the popup layer and is reached only by a
  // tap that the layer lets through.
  behind.SetSiblingIndex(0);
  behind.OnClick.Connect(behind, count);
  popups.ShowMoneyboxInfo();
  Wait(0.6f);
  auto& ok = dynamic_cast<Button&>(*RequireVisible("moneybox_info/ok").node);
  // The counter is added beside the button's own handlers, so the tap still closes the window.
  ok.OnClick.Connect(ok, count);

  // The first tap counts and starts the closing. The second hits the same button and the third the
  // area outside it, and neither may reach a handler, so the count stays at 1.
  Tap(ok.CanvasPosition());
  Tap(ok.CanvasPosition());
  Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  Wait(0.6f);
  // With the closing over, the same spot belongs to the button behind again.
  Tap({10, 10});
  EXPECT_EQ(clicks, 2);
}

TEST_F(Popups, AWindowShownWhileClosingComesBackAndKeepsItsClickCallback) {
  popups.ShowNoInternetWindow(count);
  Wait(0.6f);
  popups.CloseAllWindows();
  // The wait ends in the middle of the closing, so the next call has to turn a window round that
  // is on its way out.
  Wait(0.3f);
  popups.ShowNotEnoughRunesWindow();
  Wait(1);
  // The text must be the new one, while the callback, which the second call does not give, is
  // still the first one.
  EXPECT_THAT(TextsOf(*RequireVisible("message/message").node), testing::ElementsAre(testing::HasSubstr("rune")));
  Tap("message/ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Popups, TheSearchWindowAlwaysTakesTheNewCancelEvenNone) {
  popups.ShowMatchMakingWindow(GameModeType::PVP, count);
  Wait(0.6f);
  Tap("matchmaking/cancel");
  Wait(0.6f);
  EXPECT_EQ(clicks, 1);

  // An empty action replaces the old one here, unlike in the message window, which keeps its
  // callback when none is given. The cancel button must still close the window with nothing to
  // call.
  popups.ShowMatchMakingWindow(GameModeType::PVE, {});
  Wait(0.6f);
  Tap("matchmaking/cancel");
  Wait(0.6f);
  EXPECT_EQ(clicks, 1) << "the first search's cancel stayed with the window";
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);
}

TEST_F(Popups, MenuButtonsObeyTheGlobalSwitchAndQuickPressesDoNotShrinkThem) {
  auto& button = static_cast<Widget*>(popups.Parent())->Add<CustomUIButton>(At::Center(200, 200));
  button.OnClick.Connect(button, count);
  // The switch is static and outlives this button, so it has to be turned on again before the taps
  // that should count.
  CustomUIButton::SetGlobalInteractable(false);
  Tap(button.CanvasPosition());
  CustomUIButton::SetGlobalInteractable(true);
  // Taps without a pause start each press while the last one may still be moving the button. Its
  // scale must return to 1 and not to a size caught on the way.
  for (int i = 0; i < 3; ++i) Tap(button.CanvasPosition());
  Wait(0.5f);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(button.LocalScale(), Vec2(1));
}

// A theme button that would not answer is grey until it answers again; a tapped tile keeps its own colours.
TEST_F(Popups, AButtonThatWouldNotAnswerIsGreyUntilItAnswersAgain) {
  auto& layer = *static_cast<Widget*>(popups.Parent());
  // Both buttons are switched off alike; they differ only in their background, and that decides
  // whether they turn grey.
  auto& button = layer.Add<CustomUIButton>(At::Center(200, 200), Theme::kBuyButton);
  auto& tile = layer.Add<CustomUIButton>(At::TopLeft(200, 200), "ui/panel");
  button.OnClick.Connect(button, count);
  button.SetInteractable(false);
  tile.SetInteractable(false);
  Tap(button.CanvasPosition());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button.LooksIdle());
  EXPECT_FALSE(tile.LooksIdle());
  button.SetInteractable(true);
  Tap(button.CanvasPosition());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.LooksIdle());
}

}  // namespace
