/*
 * Switches between full screens and interrupts the fades at several moments, to check that exactly
 * one screen is left each time. A screen that has faded out but still catches input counts as left
 * over as well.
 */
#include "shell/screen_manager.h"

#include "support/game_test.h"

namespace {

using Screen = ScreenManager::Screen;

class Screens : public GameTest {
 protected:
  // Starts from the "veteran" state and lets two seconds pass, so that the start-up does not
  // overlap with the first switch.
  Screens() : GameTest("veteran") { Wait(2); }

  std::vector<Screen> Showing() const {
    std::vector<Screen> showing;
    // Goes through every value of the enum, so a screen added later is checked without a change
    // here.
    for (const Enumerator& entry : EnumeratorsOf(Screen())) {
      const PanelGroup& group = screens.GroupOf(static_cast<Screen>(entry.value));
      if (group.opacity > 0 || group.catchesInput) showing.push_back(static_cast<Screen>(entry.value));
    }
    return showing;
  }

  ScreenManager& screens = *ScreenManager::Instance;
};

TEST_F(Screens, OnlyTheScreenAskedForLastStaysWheneverItInterruptsAFade) {
  // With no delay the second request comes before the first fade has advanced; the other two
  // delays let it run for a while first.
  for (const float delay : {0.0f, 0.15f, 0.45f}) {
    screens.ShowCardUpgradeScreen();
    Wait(delay);
    screens.ShowAuthentificationScreen();
    Wait(0.7f);
    EXPECT_THAT(Showing(), testing::ElementsAre(Screen::sign_in)) << delay;
    EXPECT_TRUE(screens.IsCurrent(Screen::sign_in));

    // Returns to the menu and lets it settle, so the second half interrupts a fade that leaves the
    // menu and has to come back to it.
    screens.ShowScrollMenu();
    Wait(0.7f);
    screens.ShowCardUpgradeScreen();
    Wait(delay);
    screens.ShowScrollMenu();
    Wait(0.7f);
    EXPECT_THAT(Showing(), testing::ElementsAre(Screen::menu)) << delay;
    EXPECT_EQ(screens.GroupOf(Screen::menu).opacity, 1);
  }
}

}  // namespace
