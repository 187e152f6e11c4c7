#include "harness/profiles.h"

#include <fmt/format.h>

#include <stdexcept>

#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/save/saved_ranges.h"
#include "harness/headless_run.h"
#include "modifiers/skills/player_skills.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/daily/daily_rewards_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"
#include "services/authentification.h"

void SkipTutorials() {
  PlayerData::GotWelcomeGift();
  PlayerData::Skills->CompleteTutorial();
}

namespace {

// A new player who has never signed in, but is past the tutorials: the game opens on the sign-in screen.
void PastTutorials(HeadlessRun& run) {
  SkipTutorials();
  run.Frames();
}

// A guest who is past every tutorial, but has not been in today, so the game opens on the menu with the daily rewards.
void DailyPlayer(HeadlessRun& run) {
  Authentification::SaveGuestLoginMethod();
  SkipTutorials();
  run.Frames();
}

// A guest who had the first match and the tour of the menus in an earlier run, which left the runes and skills
// tutorials unqueued: the skills tutorial is still due, and the game opens on the menu with the daily rewards.
void Newcomer(HeadlessRun& run) {
  Authentification::SaveGuestLoginMethod();
  PlayerData::GotWelcomeGift();
  run.Frames();
}

// The daily player who has taken today's reward, so the game opens on the main menu alone.
void Veteran(HeadlessRun& run) {
  DailyRewards::DailyRewardsManager::MainRewards.GotReward();
  DailyPlayer(run);
}

// The veteran with an account, whose game is in the cloud as well.
void SignedIn(HeadlessRun& run) {
  constexpr float kSecondsToUpload = 1.5f;
  Veteran(run);
  Authentification::SaveGamesServicesLoginMethod();
  run.Wait(kSecondsToUpload);
}

// The veteran with cards so strong that early waves are no danger.
void Champion(HeadlessRun& run) {
  constexpr int kLevel = 14;
  for (const std::shared_ptr<CardData>& card : PlayerData::AllCards) {
    if (!card->IsUnlocked) continue;
    card->Level = kLevel;
    card->CalculateCriticalDamage();
  }
  PlayerData::ScheduleSave();
  Veteran(run);
}

// The veteran with half of the cards and heroes, every third of them ready for an upgrade, and coins to pay for it.
void Collector(HeadlessRun& run) {
  constexpr int kCoins = 12480;
  const auto collect = [](const auto& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
      CollectibleData& record = *records[i];
      record.IsUnlocked |= i % 2 == 0;
      if (record.IsUnlocked) record.Points = i % 3 == 0 ? record.PointsToUpgrade() : record.PointsToUpgrade() / 2;
    }
  };
  collect(PlayerData::AllCards);
  collect(PlayerData::AllHeroes);
  PlayerData::Coins = kCoins;
  PlayerData::ScheduleSave();
  Veteran(run);
}

// The veteran who lacks one friendship point for a friendly chest, and has the copies to upgrade Fire but no coins.
void GoodPartner(HeadlessRun& run) {
  PlayerData::FriendshipPoints = OpenChestManager::AdditionalData._friendlyChestCost - 1;
  PlayerData::Coins = 0;
  CardData& fire = PlayerData::CardOf(CardType::FIRE);
  fire.Points = fire.PointsToUpgrade();
  PlayerData::ScheduleSave();
  Veteran(run);
}

// The veteran four levels into the season pass, with stars toward the fifth and crystals to buy one.
void SeasonClimber(HeadlessRun& run) {
  constexpr int kStars = 115;
  constexpr int kCrystals = 50;
  Veteran(run);
  while (!SeasonPass::Controller::CurrentSeason) run.Frames();
  PlayerData::SeasonPass->PlusStars(kStars, false);
  PlayerData::Crystals = kCrystals;
  PlayerData::ScheduleSave();
  run.Frames();
}

// The veteran at a rating of 1100, a good way up the path to glory.
void Climber(HeadlessRun& run) {
  constexpr int kRating = 1100;
  PlayerData::Rank->AddPoints(kRating - PlayerData::Rank->Points);
  PlayerData::VIPPass->UpdateItemsState(false);
  Veteran(run);
}

// The climber past the top of the path to glory, with the VIP pass bought.
void VipClimber(HeadlessRun& run) {
  constexpr int kRating = 3450;
  PlayerData::Rank->AddPoints(kRating - PlayerData::Rank->Points);
  PlayerData::VIPPass->PathToGloryBought();
  Veteran(run);
}

// The signed-in veteran with as many coins and crystals as a save keeps.
void Hoarder(HeadlessRun& run) {
  SignedIn(run);
  PlayerData::Coins = static_cast<int>(SavedRange::kMostAmount);
  PlayerData::Crystals = static_cast<int>(SavedRange::kMostAmount);
  PlayerData::ScheduleSave();
  run.Frames();
}

struct Profile {
  std::string_view name;
  void (*prepare)(HeadlessRun& run);
};

constexpr Profile kProfiles[] = {
    {"veteran", Veteran},
    {"collector", Collector},
    {"good_partner", GoodPartner},
    {"signed_in", SignedIn},
    {"champion", Champion},
    {"climber", Climber},
    {"vip_climber", VipClimber},
    {"daily_player", DailyPlayer},
    {"season_climber", SeasonClimber},
    {"past_tutorials", PastTutorials},
    {"newcomer", Newcomer},
    {"hoarder", Hoarder},
};

}  // namespace

std::vector<std::string> ProfileNames() {
  std::vector<std::string> names;
  for (const Profile& profile : kProfiles) names.emplace_back(profile.name);
  return names;
}

void ApplyProfile(std::string_view name, HeadlessRun& run) {
  for (const Profile& profile : kProfiles) {
    if (profile.name == name) return profile.prepare(run);
  }
  throw std::invalid_argument(fmt::format("There is no profile named {}", name));
}
