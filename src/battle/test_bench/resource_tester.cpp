/*
 * Lets the bench hand out rating, stars, skill points and a skipped day of the daily rewards. Each
 * amount row pairs a text input with a button that calls one of the `Add` methods, which reads its
 * input again at the click. A text that is no whole number counts as 0. Every action changes the
 * player's data first, then refreshes what depends on it where needed, and hides the panel last.
 */
#include "battle/test_bench/resource_tester.h"

#include "battle/test_bench/bench_forms.h"
#include "battle/test_bench/bench_panel.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/controls/toggle.h"
#include "gamedata/player_data.h"
#include "modifiers/skills/player_skills.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"
#include "services/push_notifications_manager.h"
#include "shell/screen_manager.h"
#include "shell/theme.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/game_skin.h"

namespace {

constexpr float kInputWidth = 150;

// A number input and the button that hands it out.
TextInput& AddAmount(Column& column, std::string_view labelKey, const std::string& name, std::string_view buttonKey,
                     ResourceTester& tester, void (ResourceTester::*action)()) {
  Row& row = AddBenchRow(column, labelKey);
  auto& input = row.Add<TextInput>(At::Size(kInputWidth, 64).Named(name), GameSkin(), TextInput::Filter::Integer);
  // Seven characters keep the amount at 9999999 or less, well within an int. A minus sign takes up
  // one of them.
  input.characterLimit = 7;
  row.Add<PlainTextButton>(At::Size(kFill, Theme::kTouchSize).Named("add_" + name), Theme::kBuyButton, buttonKey, 28)
      .OnClick.Connect(tester, [&tester, action] { (tester.*action)(); });
  return input;
}

}  // namespace

// Members are initialised in the order of their declaration, so `form_` has to be declared before
// the inputs that are added to it. That order also sets the order of the rows. The buttons receive
// the tester while it is still being built, but they only store it until a click.
ResourceTester::ResourceTester()
    : form_(AddBenchPanel(*this, "Bench_Resources_Key", 640)),
      _rating(AddAmount(form_, "Bench_Rating_Key", "rating", "Bench_Add_Key", *this, &ResourceTester::AddRating)),
      _stars(AddAmount(form_, "Bench_Stars_Key", "stars", "Bench_Add_Key", *this, &ResourceTester::AddStars)),
      skillPoints(AddAmount(form_, "Bench_Skill_Points_Key", "skill_points", "Bench_Add_Key", *this,
                            &ResourceTester::AddSkillPoints)),
      _fromMoneybox(AddBenchRow(form_, "Bench_From_Moneybox_Key")
                        .Add<Toggle>(At::Size(64, 64).Named("from_moneybox"), GameSkin())) {
  form_
      .Add<PlainTextButton>(At::Size(kFill, Theme::kTouchSize).Named("add_day"), Theme::kSelectButton,
                            "Bench_Add_Day_Key", 28)
      .OnClick.Connect(*this, &ResourceTester::Add1DayToDailyRewards);
  SetShown(false);
}

void ResourceTester::Show() {
  SetShown(true);
  // Each opening starts with the toggle off and with zeros, so that the amounts typed last time
  // are not handed out again by accident.
  _fromMoneybox.SetOn(false);
  _rating.SetText("0");
  _stars.SetText("0");
}

void ResourceTester::Hide() { SetShown(false); }

void ResourceTester::AddRating() {
  // The points go in before the two calls below, so that the pass items and the fight menu are
  // updated from the new rank.
  PlayerData::Rank->AddPoints(BenchForms::NumberOr0(_rating.Text()));
  PlayerData::VIPPass->UpdateItemsState(/*doCloudSave=*/true);
  UIController::Instance->UpdateTheFightMenu();
  Hide();
}

void ResourceTester::AddStars() {
  // The toggle is read at the click as well, and is passed along to mark where the stars come
  // from.
  PlayerData::SeasonPass->PlusStars(BenchForms::NumberOr0(_stars.Text()), _fromMoneybox.IsOn(),
                                    ScreenManager::CenterOfScreen);
  UIController::Instance->UpdateTheFightMenu();
  Hide();
}

void ResourceTester::AddSkillPoints() {
  PlayerData::Skills->AddPoints(BenchForms::NumberOr0(skillPoints.Text()));
  Hide();
}

void ResourceTester::Add1DayToDailyRewards() {
  // The day is skipped before the save, so the save holds the new state, and the notifications and
  // the menu are updated after both.
  DailyRewards::DailyRewardsManager::SkipDays(1);
  DailyRewards::DailyRewardsManager::Save(/*toCloud=*/true);
  PushNotificationsManager::UpdateNotificationsStatus();
  UIController::Instance->UpdateTheFightMenu();
  Hide();
}
