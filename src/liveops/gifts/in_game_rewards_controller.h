#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/math.h"
#include "core/routine.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "gamedata/player/paid_rewards.h"
#include "liveops/gifts/attendance_bonus.h"
#include "liveops/gifts/rewards_player.h"

template <class T>
class Result;

// The player's side of the operators' gifts and of the attendance bonus. Once the player is signed in to the backend
// it reads the player's own gift node and then the shared one, and keeps what this build may see, what runs now, what
// was not collected and what can be granted. Each time the main menu opens it offers one of them in the gift window:
// the bonus while it is due, then the global gifts and then the personal ones, each in the order read. Collecting a
// gift marks it taken in the player's node and grants it. Both nodes are read once a run.
//
// A collected gift is also put on the game's own list of what it has paid (`PlayerData::Paid`) before it is granted,
// for its mark may never reach the backend. A gift on that list is never offered again; its mark is sent again, after
// a failed write and at each read that finds it unmarked, until it lands.
class InGameRewardsController final : public Component, public Single<InGameRewardsController> {
 public:
  using Content = PlayerRewards::Reward::Content;

  // Something waits to be offered. The screen manager asks each time the main menu opens.
  static bool SuggestingRewards();
  // Offers the next one, once both nodes are read; with nothing left, clears `SuggestingRewards`.
  static void SuggestOpenReward();

  // One read each; nothing while nobody is signed in to the backend.
  void LoadPlayerData();
  void LoadGlobalRewards();
  // Their answers. `id` is the user whose node was read.
  void OnPlayerDataRead(const std::string& id, const Result<DatabaseValue>& node);
  void OnGlobalRewardsRead(const Result<DatabaseValue>& node);

  // The reading rules of the gift records for this build: nothing for what a newer build is meant to see. A node that
  // lacks what it needs, or holds a malformed number, throws `std::invalid_argument`.
  static std::optional<PlayerRewards::Reward> ParseReward(const std::string& key, const DatabaseValue& node);
  static std::optional<InGameRewards::AttendanceBonus> ParseAttendanceBonus(const DatabaseValue& node);
  // Why this content cannot be granted, or nothing when it can.
  static std::optional<std::string> WhyNotGrantable(const Content& content);

  // Marks one of the pending gifts taken, remembers it as paid, and writes the mark to the player's node.
  void OnRewardTaken(const PlayerRewards::Reward& gift);
  // Coins, crystals and runes fly from `origin`, a point of the canvas; chests, cards and heroes open the chest screen.
  static void ApplyContent(const Content& content, Vec2 origin);

  // Collected gifts are granted, but neither remembered nor marked, so they come back at the next start.
  bool _testMode = false;

  // Seconds between the tries of a taken mark that the backend refused.
  static constexpr float kMarkRetryInterval = 30;

 private:
  using Kind = PaidRewards::Kind;

  void OnStart() override;
  Routine LoadPlayer();
  Routine LoadGlobal();
  Routine OfferWhenTheMenuIsFree();
  void GiveUpGlobalRewards();
  void OfferNext();
  void DropTakenAndEnded();
  // True when this game has paid it already; its mark, which the backend lacks, is then sent again.
  bool PaidBefore(Kind kind, const PlayerRewards::Reward& gift);
  void SendMark(Kind kind, const std::string& id);
  void OnMarkAnswered(Kind kind, const std::string& id, const Result<std::monostate>& answer);
  Routine SendMarkLater(Kind kind, std::string id);
  // Sets `SuggestingRewards` when something waits; never clears it.
  void NoteWhatWaits();
  bool BonusIsDue() const;

  std::optional<PlayerRewards::Player> _player;
  std::vector<PlayerRewards::Reward> _globalRewards;
  std::optional<InGameRewards::AttendanceBonus> _attendanceBonus;
  bool _playerLoaded = false;
  bool _globalRewardsLoaded = false;
  // The global part will not come in this run: its read failed, or a match began before it was made.
  bool _globalRewardsGivenUp = false;
  // Marks written and not yet answered, by kind and id, so that none is sent twice at once.
  std::set<std::pair<Kind, std::string>> _marksOnTheirWay;
};
