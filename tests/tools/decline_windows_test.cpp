#include <gmock/gmock.h>

#include <stdexcept>

#include "harness/matches.h"
#include "shell/popup_manager.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DeclineWindowsTest : public GameTest {
 protected:
  DeclineWindowsTest() { WaitForMenu(*this); }
};

// The menu may stack several windows after a match: here the rank's, which has only its confirmation, over a
// message's and the daily rewards' close buttons.
TEST_F(DeclineWindowsTest, EachWindowOfAStackIsLeftByItsOwnWayOut) {
  PopupManager& popups = *PopupManager::Instance;
  popups.ShowDailyRewardsWindow();
  popups.ShowNotEnoughCoinsWindow();
  popups.ShowRankChangeWindow(2);
  Wait(1);
  ASSERT_TRUE(PopupManager::AnyWindowIsActive);
  DeclineWindows(*this);
  EXPECT_FALSE(PopupManager::AnyWindowIsActive);
}

// Its button leads to the store and leaves it open.
TEST_F(DeclineWindowsTest, AWindowThatCannotBeLeftIsNamed) {
  PopupManager::Instance->ShowUpdateRequiredWindow();
  EXPECT_THAT([this] { DeclineWindows(*this); }, ThrowsMessage<std::runtime_error>(HasSubstr("update_required")));
}

}  // namespace
