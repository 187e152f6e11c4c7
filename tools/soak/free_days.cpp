/*
 * Repeats a day of play: matches while an open daily quest counts them, then videos, then rewards,
 * then at most one upgrade and what it completes, and a JSON line at the end. The quest list in
 * PlayerData is the shared state, and the helpers read it afresh because play and restarts change
 * it. PlayMatch, WatchVideos and CollectAll finish in the menu, where the next step begins. A
 * match or video that takes too long, or a reward that stays behind, throws and ends the days.
 */
#include "soak/free_days.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/game.h"
#include "core/date_time.h"
#include "core/enum_names.h"
#include "core/owner.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "harness/bot.h"
#include "harness/headless_run.h"
#include "harness/matches.h"
#include "harness/scene_search.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/quest_kinds.h"
#include "progression/quests/quests_database.h"
#include "progression/quests/ui/quest_panel.h"
#include "progression/quests/ui/quests_daily_reward.h"
#include "progression/upgrade/card_upgrade_manager.h"
#include "shell/screen_manager.h"
#include "shop/ads_manager.h"

namespace {

constexpr float kLongestMatch = 30 * 60;  // Seconds.
// A long evening of play; a day whose quests need more than that leaves them open.
constexpr int kMostMatchesADay = 15;
// Rows are looked up by number below this limit, so a quest in a later row would not be collected.
constexpr int kMostRows = 8;
constexpr float kWindowTime = 0.7f;  // Seconds for a window to open or to close.
constexpr float kVideoTime = 40;     // At most, for one rewarded video.

// Goes through PlayerData at each call, so that nobody holds on to a list from before a restart.
const Quests::ProgressList& DailyQuests() { return PlayerData::Quests->CurrentQuests; }

template <class Kind>
bool Is(const Quests::Progress& quest) {
  // The cast gives null for other kinds, and also accepts a kind derived from the one asked for.
  return dynamic_cast<const Kind*>(&quest.Task()) != nullptr;
}

// Those that a match counts towards; the others are done in the menus, or by the rest of the list.
bool IsForMatches(const Quests::Progress& quest) {
  // A kind that is not listed here is taken to be for matches. A new quest that is done in the
  // menus has to be added, or it would keep the bot playing until kMostMatchesADay.
  return !Is<Quests::OpenChests>(quest) && !Is<Quests::WatchAds>(quest) && !Is<Quests::WatchEqualityAds>(quest) &&
         !Is<Quests::LevelUpCards>(quest) && !Is<Quests::BreakRunesToFragments>(quest) &&
         !Is<Quests::CraftCard>(quest) && !Is<Quests::CompleteAllQuests>(quest) && !Is<Quests::CollectStars>(quest);
}

// The first open quest that insists on a mode decides; PVP serves when none does. Once that quest
// is complete, the next call moves on to another one's mode.
GameModeType ModeWanted() {
  for (const auto& quest : DailyQuests()) {
    const auto* filtered = dynamic_cast<const Quests::ModeFilteredTemplate*>(&quest->Task());
    if (!quest->IsComplete() && filtered && filtered->_specificGameMode) return filtered->_gameMode;
  }
  return GameModeType::PVP;
}

// False as well when quests are open but all of them belong to the menus, which ends the day's
// matches early.
bool MatchWouldHelp() {
  return std::ranges::any_of(DailyQuests(),
                             [](const auto& quest) { return !quest->IsComplete() && IsForMatches(*quest); });
}

// As a player who only wants to play: the menu's offers after a match are turned down.
void BackToMenu(HeadlessRun& run) {
  TapThroughChestScreen(run);
  if (!ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu)) ScreenManager::Instance->ShowScrollMenu();
  WaitForMenu(run);
}

void PlayMatch(HeadlessRun& run, GameModeType mode) {
  BackToMenu(run);
  StartMatch(run, mode);
  // The limit turns a match that is stuck into an error instead of an endless wait.
  if (!run.WaitUntil([] { return !Game::GameStarted; }, kLongestMatch))
    throw std::runtime_error("The match does not end");
  LeaveEndScreen(run);
  BackToMenu(run);
}

// The largest remainder and not the sum, as one video is taken to count for each such quest: with
// 1 and 3 left, the answer is 3. Zero means that no open quest asks for videos.
int AdsWanted() {
  int wanted = 0;
  for (const auto& quest : DailyQuests()) {
    if (Is<Quests::WatchAds>(*quest) && !quest->IsComplete()) {
      wanted = std::max(wanted, quest->TargetValue() - quest->CurrentValue());
    }
  }
  return wanted;
}

void OpenQuests(HeadlessRun& run) {
  BackToMenu(run);
  run.Tap("open_quests");
  run.Wait(kWindowTime);
}

// The videos that the quests ask for: those that pay friendship points, each watched to its end.
void WatchVideos(HeadlessRun& run) {
  // Each video has to bring AdsWanted() below the current count before the next one starts: from
  // 3, the first must leave 2 or fewer.
  for (int wanted = AdsWanted(); wanted > 0; --wanted) {
    BackToMenu(run);
    AdsManager::GetFriendshipPoints();
    if (!run.WaitUntil([&] { return AdsWanted() < wanted; }, kVideoTime)) {
      throw std::runtime_error("The video counts for no quest");
    }
    BackToMenu(run);
  }
}

// Every reward that the quests window holds, by its own buttons' actions.
void CollectAll(HeadlessRun& run) {
  OpenQuests(run);
  // All rows are found before the first reward is taken, so a list that changes its order
  // meanwhile cannot make the loop skip one or meet one twice. The panels have to stay alive until
  // the loop below ends.
  std::vector<QuestPanel*> rows;
  for (int row = 0; row < kMostRows; ++row) {
    if (auto* panel = dynamic_cast<QuestPanel*>(FindUnclipped(fmt::format("quests/quest_{}", row)))) {
      rows.push_back(panel);
    }
  }
  for (QuestPanel* row : rows) {
    row->Collect();
    run.Wait(kWindowTime);
    TapThroughChestScreen(run);
  }
  for (int gift = 0; gift < Quests::Database::DailyRewardsCount; ++gift) {
    if (auto* panel = dynamic_cast<QuestsDailyReward*>(FindUnclipped(fmt::format("quests/gift_{}", gift)))) {
      panel->Click();
      run.Wait(kWindowTime);
      TapThroughChestScreen(run);
    }
  }
  BackToMenu(run);
  // A reward that can still be taken would make the day's numbers wrong, so the run stops here.
  for (const auto& quest : DailyQuests()) {
    if (quest->CanTakeReward()) {
      throw std::runtime_error(fmt::format("The reward of {} stays in the quests window", quest->Task().Id));
    }
  }
}

// Either card or hero is set, and the other stays null. Both point to records that PlayerData
// owns, so an entry must not be kept across a restart.
struct Upgrade {
  std::string name;
  int cost = 0;
  const CardData* card = nullptr;
  const HeroData* hero = nullptr;
};

// Sorted by cost, so the front is the cheapest. Each price is held against the coins by itself:
// with 100 coins, costs of 60 and 80 are both listed, though only one can be paid. Entries of
// equal cost come in no fixed order.
std::vector<Upgrade> Upgradable() {
  std::vector<Upgrade> upgrades;
  for (const auto& card : PlayerData::AllCards) {
    if (card->CanUpgradeAndHaveMoney()) {
      upgrades.push_back({std::string(EnumName(card->CardInfo.Type())), card->GetLevelUpCost(), card.get(), nullptr});
    }
  }
  for (const auto& hero : PlayerData::AllHeroes) {
    if (hero->CanUpgradeAndHaveMoney()) {
      upgrades.push_back({std::string(EnumName(hero->Hero.Type())), hero->GetLevelUpCost(), nullptr, hero.get()});
    }
  }
  std::ranges::sort(upgrades, {}, &Upgrade::cost);
  return upgrades;
}

void Buy(const Upgrade& upgrade) {
  if (upgrade.card) CardUpgradeManager::Instance->UpgradeCard(*upgrade.card);
  if (upgrade.hero) CardUpgradeManager::Instance->UpgradeHero(*upgrade.hero);
  CardUpgradeManager::Instance->OkClick();
}

int CompleteCount() {
  return static_cast<int>(std::ranges::count_if(DailyQuests(), [](const auto& quest) { return quest->IsComplete(); }));
}

std::vector<std::string> OpenQuestIds() {
  std::vector<std::string> ids;
  for (const auto& quest : DailyQuests()) {
    if (!quest->IsComplete()) ids.push_back(quest->Task().Id);
  }
  return ids;
}

}  // namespace

void LiveFreeDays(HeadlessRun& run, int days) {
  for (int day = 1; day <= days; ++day) {
    // For the first day the caller has already started the game and switched on the bot; later
    // days do both here.
    if (day > 1) {
      // The next day's first start: the daily list is drawn anew as the game loads.
      run.MoveCalendar(TimeSpan::FromHours(24));
      run.Restart();
      Bot::SetPlaying(true);
      WaitForMenu(run);
    }
    const int coinsAtStart = PlayerData::Coins;
    int matches = 0;
    int wins = 0;
    // Declared after wins and so destroyed before it, at the end of each day: the handler holds a
    // reference to that counter.
    Owner listener;
    Game::OnGameEnded.Connect(listener, [&wins](bool isWin) { wins += isWin ? 1 : 0; });
    // Both the need for a match and its mode are judged again each time, since the match before
    // may have completed a quest.
    for (; matches < kMostMatchesADay && MatchWouldHelp(); ++matches) PlayMatch(run, ModeWanted());
    WatchVideos(run);
    CollectAll(run);

    const std::vector<Upgrade> upgrades = Upgradable();
    // These views point into upgrades, which has to stay unchanged until the line is printed.
    std::vector<std::string_view> names;
    names.reserve(upgrades.size());
    for (const Upgrade& upgrade : upgrades) names.push_back(upgrade.name);
    // Read before buying, so that spending does not lower the earnings: 100 coins at the start and
    // 350 here give 250 earned, whatever the upgrade costs.
    const int coinsBeforeUpgrade = PlayerData::Coins;
    if (!upgrades.empty()) {
      Buy(upgrades.front());
      CollectAll(run);
    }
    // Unlike the coins, the quests are counted after the purchase, so one that it completes counts
    // as done.
    const int quests = static_cast<int>(DailyQuests().size());
    const int complete = CompleteCount();
    const std::vector<std::string> open = OpenQuestIds();
    // fmt writes a range of strings in brackets with each one quoted, so the lists are already
    // JSON. Doubled braces print as single ones.
    fmt::print(R"({{"day": {}, "matches": {}, "wins": {}, "quests": {}, "quests_done": {}, "open_quests": {}, )"
               R"("coins_earned": {}, "coins": {}, "upgradable": {}, "upgraded": "{}"}})"
               "\n",
               day, matches, wins, quests, complete, open, coinsBeforeUpgrade - coinsAtStart, coinsBeforeUpgrade, names,
               upgrades.empty() ? "" : upgrades.front().name);
  }
}
