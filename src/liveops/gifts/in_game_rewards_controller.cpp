/*
 * Reads the player's gift node and then the global one, filters both, and offers what is left one
 * window at a time. Two routines poll for the sign-in; the global one also waits for
 * `_playerLoaded`, because the taken ids in the player's node decide which global gifts stay.
 * `isSuggesting` tells the menu that something waits, and `OfferNext` clears it once the lists are
 * empty. Collecting a gift sets it taken in memory, puts it on the paid list, and sends its mark
 * once the save is on disk; the paid entry is dropped only when the mark is known to have landed.
 */
#include "liveops/gifts/in_game_rewards_controller.h"

#include <algorithm>

#include "battle/deck_manager.h"
#include "battle/game.h"
#include "core/log.h"
#include "core/reset_each_run.h"
#include "gamedata/player_data.h"
#include "gamedata/reward_ranges.h"
#include "gamedata/save/local_save_manager.h"
#include "gamedata/utils/rarity_extensions.h"
#include "menus/tutorial/tutorial_controller.h"
#include "platform/database/database_value.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/player_crafting.h"
#include "services/backend_controller.h"
#include "services/game_version_checker.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"

namespace {

using PlayerRewards::Reward;
using Content = Reward::Content;

constexpr float kSignInPollInterval = 0.25f;  // Seconds.

// Set by `NoteWhatWaits`; cleared when an offering finds nothing left or when the global part is
// given up.
bool isSuggesting = false;
const ResetEachRun reset(isSuggesting);

bool SignedIn() { return BackendController::BackendActive && BackendController::Authenticated(); }

// Also null while there is no crafting database, so a rune gift read at that moment counts as not
// grantable and is left out.
const Crafting::Rune* RuneOf(const Content& content) {
  const Crafting::Database* database = Crafting::Controller::Database;
  if (!database) return nullptr;
  return database->GetRewardRune(Utils::RarityExtensions::ToRuneRarity(content.Rarity), content.RuneId());
}

std::string NoSuchRune(const Content& content) {
  return fmt::format("There is no such rune with id: {} & rarity: {}", content.RuneId(), EnumName(content.Rarity));
}

bool Offerable(const Reward& gift) { return gift.Ongoing() && !gift.Taken; }

// What a node under "Rewards" or "global_rewards" holds, when it is a gift that this build can offer; a gift that it
// cannot read or grant is logged and left out.
std::optional<Reward> ReadGift(const DatabaseValue::Child& child) {
  try {
    // An empty result means that the gift is for a newer build, which is no error and is therefore
    // not logged.
    std::optional<Reward> gift = InGameRewardsController::ParseReward(child.key, child.value);
    if (!gift) return std::nullopt;
    if (const auto why = InGameRewardsController::WhyNotGrantable(gift->RewardContent)) {
      Log::Error("[InGameRewards]: The gift {} cannot be granted: {}", child.key, *why);
      return std::nullopt;
    }
    return gift;
  } catch (const std::invalid_argument& error) {
    Log::Error("[InGameRewards]: The gift {} cannot be read: {}", child.key, error.what());
    return std::nullopt;
  }
}

// A bonus that is malformed or not grantable is logged and treated as absent, so that it cannot
// stop the reading of the gifts beside it.
std::optional<InGameRewards::AttendanceBonus> ReadBonus(const DatabaseValue& node) {
  try {
    auto bonus = InGameRewardsController::ParseAttendanceBonus(node);
    if (!bonus) return std::nullopt;
    if (const auto why = InGameRewardsController::WhyNotGrantable(bonus->RewardContent)) {
      Log::Error("[InGameRewards]: The attendance bonus cannot be granted: {}", *why);
      return std::nullopt;
    }
    return bonus;
  } catch (const std::invalid_argument& error) {
    Log::Error("[InGameRewards]: The attendance bonus cannot be read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

bool InGameRewardsController::SuggestingRewards() { return isSuggesting; }

void InGameRewardsController::SuggestOpenReward() {
  if (Instance) Instance->OfferNext();
}

void InGameRewardsController::OnStart() {
  // Both routines are started at once; their order does not matter, since the global one holds
  // back until the player's node has been read.
  Start(LoadPlayer());
  Start(LoadGlobal());
}

// A match that starts before the sign-in ends the wait for good: nothing is read in this run.
Routine InGameRewardsController::LoadPlayer() {
  Log::Info("[InGameRewards]: LoadPlayer");
  while (!SignedIn()) {
    // `_playerLoaded` stays false here, and the global routine meets the same started match in its
    // own loop and gives up.
    if (Game::GameStarted) co_return;
    co_await Seconds(kSignInPollInterval);
  }
  LoadPlayerData();
}

// After the player's node, whose collected global gifts filter the global ones.
Routine InGameRewardsController::LoadGlobal() {
  Log::Info("[InGameRewards]: LoadGlobalRewards");
  while (!SignedIn() || !_playerLoaded) {
    if (Game::GameStarted) {
      GiveUpGlobalRewards();
      co_return;
    }
    co_await Seconds(kSignInPollInterval);
  }
  LoadGlobalRewards();
}

// Without the global part nothing can be offered in this run, so the menu's other follow-ups must not wait for it,
// not even for a player's node that answers later.
void InGameRewardsController::GiveUpGlobalRewards() {
  // `_globalRewardsLoaded` stays false, so `OfferNext` keeps returning early; this flag stops
  // `NoteWhatWaits` from raising `isSuggesting` again for an offer that could never be made.
  _globalRewardsGivenUp = true;
  isSuggesting = false;
}

void InGameRewardsController::LoadPlayerData() {
  if (!SignedIn()) return;
  // Captured by value, so the answer is stored under the user whose node was asked for, whoever is
  // signed in when it arrives.
  const std::string id = BackendController::UID();
  BackendController::PlayersRewardsRef.Child(id).Get(
      {*this, [this, id](const Result<DatabaseValue>& node) { OnPlayerDataRead(id, node); }});
}

void InGameRewardsController::LoadGlobalRewards() {
  if (!SignedIn()) return;
  _globalRewards.clear();
  BackendController::GlobalRewardsRef.Get({*this, &InGameRewardsController::OnGlobalRewardsRead});
}

void InGameRewardsController::OnPlayerDataRead(const std::string& id, const Result<DatabaseValue>& answer) {
  // On a failed read `_playerLoaded` stays false, so `LoadGlobal` goes on polling until a later
  // read succeeds or a match starts.
  if (!answer) return Log::Error("[InGameRewards]: Can't load player data: {}", answer.Error());
  const DatabaseValue& node = *answer;
  if (!node.Exists()) {
    _player.emplace(id, PlayerData::Name);
  } else {
    // The player must exist before the loop below: `PaidBefore` may call `SendMark`, which does
    // nothing without `_player`.
    _player.emplace(id, node.TryText("Name").value_or(""));
    std::vector<Reward> gifts;
    for (const DatabaseValue::Child& child : node["Rewards"].Children()) {
      // A child without an "Id", such as one that holds nothing but a taken mark, is passed over
      // silently instead of being logged as unreadable.
      if (!child.value.Has("Id")) continue;
      std::optional<Reward> gift = ReadGift(child);
      if (!gift) continue;
      // The backend already has this mark, so the paid list need not hold the gift any longer.
      if (gift->Taken) PlayerData::ForgetPaid(Kind::Gift, gift->Id);
      // `PaidBefore` comes last because it also sends the mark again; this way it runs only for
      // gifts that are ongoing and not marked taken.
      if (Offerable(*gift) && !PaidBefore(Kind::Gift, *gift)) gifts.push_back(std::move(*gift));
    }
    _player->SetRewards(std::move(gifts));
    std::vector<std::string> taken;
    for (const DatabaseValue::Child& child : node["GlobalTakenRewards"].Children()) {
      // Each key here is the id of a global gift whose mark has landed, so its paid entry can go
      // as well.
      PlayerData::ForgetPaid(Kind::GlobalGift, child.key);
      taken.push_back(child.key);
    }
    _player->SetTakenGlobalRewards(std::move(taken));
  }
  // Releases `LoadGlobal`, so it must follow `SetTakenGlobalRewards`, whose ids filter the global
  // gifts.
  _playerLoaded = true;
  Log::Info("[InGameRewards]: {} personal gifts wait", _player->Rewards.size());
  // Personal gifts can raise `isSuggesting` before the global read is done; `OfferNext` then shows
  // nothing yet and leaves the flag set.
  NoteWhatWaits();
}

void InGameRewardsController::OnGlobalRewardsRead(const Result<DatabaseValue>& answer) {
  if (!answer) {
    Log::Error("[InGameRewards]: Can't load global rewards: {}", answer.Error());
    return GiveUpGlobalRewards();
  }
  _globalRewards.clear();
  _attendanceBonus.reset();
  for (const DatabaseValue::Child& child : answer->Children()) {
    // The node mixes gifts and the bonus: an "Id" makes a child a gift, otherwise "Attendance"
    // makes it the bonus. Of several valid bonuses the last one read stays.
    if (child.value.Has("Id")) {
      if (std::optional<Reward> gift = ReadGift(child)) _globalRewards.push_back(std::move(*gift));
    } else if (child.value.Has("Attendance")) {
      if (auto bonus = ReadBonus(child.value)) _attendanceBonus = std::move(bonus);
    }
  }
  _globalRewardsLoaded = true;
  // The checks go from plain to costly in effect: `_player` is tested before it is used, and
  // `PaidBefore`, which may send a mark, sees only gifts that run now and that the player can
  // still take.
  std::erase_if(_globalRewards, [this](const Reward& gift) {
    return !gift.Ongoing() || !_player || !_player->CanTakeGlobalReward(gift) || PaidBefore(Kind::GlobalGift, gift);
  });
  Log::Info("[InGameRewards]: {} global gifts wait, and {} attendance bonus", _globalRewards.size(),
            _attendanceBonus ? "an" : "no");
  NoteWhatWaits();
  if (isSuggesting) Start(OfferWhenTheMenuIsFree());
}

// The menu may have opened while the answers were on their way; what waits is then offered as soon as nothing else
// lies over the menu, not only at its next opening.
Routine InGameRewardsController::OfferWhenTheMenuIsFree() {
  co_await Until([] {
    // `Instance` is tested first, since the screen manager may not exist yet when the wait begins.
    return ScreenManager::Instance && ScreenManager::Instance->IsCurrent(ScreenManager::Screen::menu) &&
           !PopupManager::AnyWindowIsActive && !TutorialController::IsActive && !Game::GameStarted;
  });
  // Asked again because an ordinary menu opening may have gone through the whole offering during
  // the wait.
  if (isSuggesting) OfferNext();
}

std::optional<Reward> InGameRewardsController::ParseReward(const std::string& key, const DatabaseValue& node) {
  return Reward::Read(key, node, GameVersionChecker::CurrentBundleVersion);
}

std::optional<InGameRewards::AttendanceBonus> InGameRewardsController::ParseAttendanceBonus(const DatabaseValue& node) {
  return InGameRewards::AttendanceBonus::Read(node, GameVersionChecker::CurrentBundleVersion);
}

// The amount is checked for every type, from 1 up to that type's most; then runes, cards and
// heroes must also exist in the game's data. An amount of 0 gives "its amount is 0", whatever the
// type.
std::optional<std::string> InGameRewardsController::WhyNotGrantable(const Content& content) {
  if (content.Amount < 1) return fmt::format("its amount is {}", content.Amount);
  if (const int most = Content::MostOf(content.Type); content.Amount > most) {
    return "its amount is " + RewardRange::Excess(content.Amount, most);
  }
  switch (content.Type) {
    case Content::RewardType::RUNE:
      if (!RuneOf(content)) return NoSuchRune(content);
      break;
    case Content::RewardType::CARD:
      if (!DeckManager::GetRewardCard(content.CardType))
        return fmt::format("there is no card {}", EnumName(content.CardType));
      break;
    case Content::RewardType::HERO:
      if (!DeckManager::GetRewardHero(content.HeroType))
        return fmt::format("there is no hero {}", EnumName(content.HeroType));
      break;
    default: break;
  }
  return std::nullopt;
}

// Shows at most one window per call. With one global and one personal gift, the first call shows
// the global one, the second, once that is taken, the personal one, and the third finds nothing
// and clears `isSuggesting`.
void InGameRewardsController::OfferNext() {
  if (!_playerLoaded || !_globalRewardsLoaded) return;
  // A collected gift stays in its list with `Taken` set until this call; without it, `front()`
  // would offer the same gift again.
  DropTakenAndEnded();
  if (_attendanceBonus && BonusIsDue()) return PopupManager::Instance->ShowAttendanceBonusWindow(*_attendanceBonus);
  if (!_globalRewards.empty()) return PopupManager::Instance->ShowInGameRewardWindow(_globalRewards.front());
  if (_player && !_player->Rewards.empty())
    return PopupManager::Instance->ShowInGameRewardWindow(_player->Rewards.front());
  isSuggesting = false;
}

// A cloud game that came in since the nodes were read may have paid some of them on another device.
void InGameRewardsController::DropTakenAndEnded() {
  std::erase_if(_globalRewards,
                [this](const Reward& gift) { return !Offerable(gift) || PaidBefore(Kind::GlobalGift, gift); });
  if (_player) {
    std::erase_if(_player->Rewards,
                  [this](const Reward& gift) { return !Offerable(gift) || PaidBefore(Kind::Gift, gift); });
  }
}

// Not a plain question: a hit also sends the mark again. The filters can call it repeatedly, since
// `SendMark` skips a mark that is still on its way.
bool InGameRewardsController::PaidBefore(Kind kind, const Reward& gift) {
  if (!PlayerData::Paid.Has(kind, gift.Id)) return false;
  Log::Info("[InGameRewards]: The gift {} was paid before; its taken mark goes again", gift.Id);
  SendMark(kind, gift.Id);
  return true;
}

void InGameRewardsController::NoteWhatWaits() {
  // Once the global part is given up, a late player's node must not raise the flag, because
  // `OfferNext` could not lower it.
  if (_globalRewardsGivenUp) return;
  const bool hasPersonal = _player && !_player->Rewards.empty();
  if (!_globalRewards.empty() || hasPersonal || (_attendanceBonus && BonusIsDue())) isSuggesting = true;
}

bool InGameRewardsController::BonusIsDue() const { return PlayerData::GiveAttendanceBonus; }

// Looks in the global list first, so an id found there is marked as a global gift; an id found in
// neither list changes nothing.
void InGameRewardsController::OnRewardTaken(const Reward& gift) {
  const auto same = [&](const Reward& pending) { return pending.Id == gift.Id; };
  Kind kind = Kind::GlobalGift;
  if (const auto global = std::ranges::find_if(_globalRewards, same); global != _globalRewards.end()) {
    global->OnRewardTaken();
  } else if (_player) {
    const auto personal = std::ranges::find_if(_player->Rewards, same);
    if (personal == _player->Rewards.end()) return;
    personal->OnRewardTaken();
    kind = Kind::Gift;
  } else {
    return;
  }
  // In test mode the gift is already taken in memory, so it is not offered again in this run.
  if (_testMode) return;
  // Comes before the wait for the save, so that the written game already holds the payment when
  // the mark is sent.
  PlayerData::RememberPaid(kind, gift.Id);
  // A mark that reached the backend before the payment reached the disk would lose the gift to a stop in between.
  LocalSaveManager::OnceWritten(WhileAlive([this, kind, id = gift.Id] { SendMark(kind, id); }));
}

// Into the node that was read, which is the signed-in player's.
void InGameRewardsController::SendMark(Kind kind, const std::string& id) {
  if (!_player || !BackendController::BackendActive) return;
  // `emplace` reports false when this kind and id are already waiting for an answer, and the
  // second request is dropped.
  if (!_marksOnTheirWay.emplace(kind, id).second) return;
  DatabaseChanges mark;
  // For an id "g7" the path is "GlobalTakenRewards/g7" or "Rewards/g7/Taken"; `OnPlayerDataRead`
  // finds both at the next read.
  mark[kind == Kind::GlobalGift ? "GlobalTakenRewards/" + id : "Rewards/" + id + "/Taken"] = 1;
  try {
    BackendController::PlayersRewardsRef.Child(_player->Id)
        .Update(mark, {*this, [this, kind, id](const Result<>& answer) { OnMarkAnswered(kind, id, answer); }});
  } catch (const std::invalid_argument& error) {
    // No answer will come for this write, so the entry is removed here; left in, it would block
    // later tries for the same gift.
    _marksOnTheirWay.erase({kind, id});
    Log::Error("[InGameRewards]: The taken mark of {} cannot be written: {}", id, error.what());
  }
}

void InGameRewardsController::OnMarkAnswered(Kind kind, const std::string& id, const Result<>& answer) {
  // Removed before the outcome is looked at, for otherwise the retry would find its own entry and
  // send nothing.
  _marksOnTheirWay.erase({kind, id});
  // The paid entry ends only here or when a read shows the mark, so a stop before the answer
  // leaves it for the next run to send.
  if (answer) return PlayerData::ForgetPaid(kind, id);
  Log::Error("[InGameRewards]: The taken mark of {} did not land: {}", id, answer.Error());
  Start(SendMarkLater(kind, id));
}

// Only while the game still holds the payment: a cloud game that replaced it never had the gift.
Routine InGameRewardsController::SendMarkLater(Kind kind, std::string id) {
  co_await Seconds(kMarkRetryInterval);
  if (PlayerData::Paid.Has(kind, id)) SendMark(kind, id);
}

// Only grants; taking and marking belong to `OnRewardTaken`. The amount is not checked here: the
// gifts that the controller keeps passed `WhyNotGrantable` when they were read.
void InGameRewardsController::ApplyContent(const Content& content, Vec2 origin) {
  switch (content.Type) {
    case Content::RewardType::GOLD: return PlayerData::PlusCoins(content.Amount, origin, true);
    case Content::RewardType::CRYSTALS: return PlayerData::PlusCrystals(content.Amount, origin);
    case Content::RewardType::RUNE: {
      const Crafting::Rune* rune = RuneOf(content);
      // The rune is looked up anew, so the lookup can fail here too; then an error is logged and
      // nothing is granted.
      if (!rune) return Log::Error("[InGameRewards]: {}", NoSuchRune(content));
      return PlayerData::Crafting->AddRunesToCollection({{rune, content.Amount}}, true, origin);
    }
    case Content::RewardType::CHEST:
      return OpenChestManager::Instance->OpenChest(ChestsManager::GetRewardChest(content.Rarity), content.Amount);
    case Content::RewardType::CARD:
      return OpenChestManager::Instance->SpecialCardReward(content.CardType, content.Amount);
    case Content::RewardType::HERO:
      return OpenChestManager::Instance->SpecialHeroReward(content.HeroType, content.Amount);
  }
}
