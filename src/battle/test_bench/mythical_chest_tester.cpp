/*
 * Offers three buttons, each of which sends a mythical chest down a different path of the game and
 * then hides the panel. The first opens the chest window directly, the second shows the reward
 * window of a made-up event, and the third applies a reward to the season pass.
 */
#include "battle/test_bench/mythical_chest_tester.h"

#include "battle/test_bench/bench_panel.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/player_data.h"
#include "liveops/events/event_current.h"
#include "progression/chests/chests_manager.h"
#include "progression/passes/season_pass_progress.h"
#include "shell/popup_manager.h"
#include "shell/theme.h"
#include "shell/widgets/buttons.h"

namespace {

// A throw-away event that never was, for its reward window alone.
std::shared_ptr<EventCurrent> MakeTestEvent() {
  auto eventTemplate = std::make_shared<EventTemplate>("888", "Test Event", "Test Event Desc", "", "PVP", 0,
                                                       /*isActive=*/true, 0, 0, 0, false, 0, 0, 0);
  // The list has to hold a reward for place 1, since `GiveChestAsEventReward` asks the template
  // for that place.
  eventTemplate->SetRewards({EventReward(1, EventReward::RewardType::CHEST_MYTHICAL, 1)});
  return std::make_shared<EventCurrent>("9999", 0, 0, /*ongoing=*/false, std::move(eventTemplate));
}

}  // namespace

MythicalChestTester::MythicalChestTester() {
  Column& form = AddBenchPanel(*this, "Bench_Chest_Key", 600);
  // Adds one button. The action is a pointer to a member function, called on this panel when the
  // button is clicked, so a new way to grant the chest needs only a method and one more line
  // below.
  const auto add = [&](std::string name, std::string_view key, void (MythicalChestTester::*action)()) {
    form.Add<PlainTextButton>(At::Size(kFill, Theme::kTouchSize).Named(std::move(name)), Theme::kSpecialButton, key, 28)
        .OnClick.Connect(*this, [this, action] { (this->*action)(); });
  };
  add("open_as_event_prize", "Bench_Chest_Open_Key", &MythicalChestTester::OpenChestFormEvents);
  add("event_reward", "Bench_Chest_Event_Key", &MythicalChestTester::GiveChestAsEventReward);
  add("season_pass_reward", "Bench_Chest_Season_Key", &MythicalChestTester::GiveChestAsSeasonPassReward);
  SetShown(false);
}

void MythicalChestTester::Open() { SetShown(true); }

void MythicalChestTester::Hide() { SetShown(false); }

void MythicalChestTester::OpenChestFormEvents() {
  // The price carries only the currency kind, which tells the window that the chest is an event's
  // prize.
  PopupManager::Instance->ShowChestWindow(ChestsManager::MythicalChest(),
                                          ChestPriceData{.Currency = ChestPriceData::CurrencyType::EVENT_REWARD});
  Hide();
}

void MythicalChestTester::GiveChestAsEventReward() {
  const std::shared_ptr<EventCurrent> event = MakeTestEvent();
  // The reward is taken from the event's own template, so the window gets an event and a reward
  // that belong together.
  PopupManager::Instance->ShowEventRewardWindow(event, event->Template->GetRewardForPlace(1));
  Hide();
}

void MythicalChestTester::GiveChestAsSeasonPassReward() {
  using Reward = SeasonPass::Progress::Reward;
  // The reward is made by hand and not looked up among the pass's own, and the panel's centre is
  // passed as its position.
  PlayerData::SeasonPass->ApplyReward(
      Reward{.Type = Reward::RewardType::CHEST, .Amount = 1, .Rarity = CardRarity::MYTHICAL}, CanvasRect().Center());
  Hide();
}
