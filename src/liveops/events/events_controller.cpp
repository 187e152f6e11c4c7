/*
 * Loads the live events with the player's own rows and the leaderboards, posts match results to
 * them and records which place prizes were taken. A reload reads templates, then events, then the
 * own rows if asked for and the boards, and calls the waiting callbacks when both are in. Each
 * stage carries a number, and an answer whose number is out of date is dropped. A match result is
 * posted once the stored row of its event has been read, since the new score builds on it. A taken
 * prize is remembered in the local save until the backend confirms its mark.
 */
#include "liveops/events/events_controller.h"

#include <algorithm>
#include <limits>

#include "core/json.h"
#include "core/log.h"
#include "core/preferences.h"
#include "core/reset_each_run.h"
#include "gamedata/player/match_reward.h"
#include "gamedata/player_data.h"
#include "gamedata/save/local_save_manager.h"
#include "liveops/events/event_nodes.h"
#include "liveops/events/player_equality_events.h"
#include "platform/database/database_reference.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"
#include "services/backend_controller.h"
#include "shell/ui_controller.h"

namespace {

using EventType = EventTemplate::EventType;

const ResetEachRun reset(EventsController::EventsTemplates, EventsController::EventsCurrent,
                         EventsController::EventsEnded);

constexpr const char* kCachedResultSuffix = "_cached_result";

int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool CanReachBackend() { return BackendController::BackendActive && BackendController::Authenticated(); }

DatabaseReference RowsOf(const std::string& eventId) {
  return BackendController::EventsPlayersRef.Child(DatabasePath(eventId)).Child("players");
}

// The account is taken at the moment of the call, so a caller that waits for an answer keeps the
// UID beside it and compares it later.
DatabaseReference OwnRowOf(const std::string& eventId) {
  return RowsOf(eventId).Child(DatabasePath(BackendController::UID()));
}

}  // namespace

EventsController::EventsController() : data(LoadAsset<EventsData>("events")) {
  // Only the controller that is the Instance may empty the shared lists; a second one would
  // otherwise wipe what the first has loaded.
  if (Instance != this) return;
  EventsCurrent = {};
  EventsEnded = {};
}

EventsController::~EventsController() = default;

void EventsController::OnUpdate() {
  // A scheduled reading waits here until the events are in, as it needs their ids. LoadSelfData
  // clears the flag, so one scheduling starts one reading.
  if (Instance != this || !loadSelfData || !eventsDataLoaded) return;
  // A reading that runs already may be of the account signed in before; this one takes it over.
  LoadSelfData(/*callsBack=*/false);
}

// The reload chain.

void EventsController::LoadActualData(bool loadSelfData, Action onDataLoaded) {
  if (Instance) Instance->Reload(loadSelfData, std::move(onDataLoaded));
}

// Starts a new chain and makes the older one stale by moving the numbers on. The callback joins
// those of earlier reloads, and they are answered together by the reload that gets through to its
// end; a failed stage leaves them waiting.
void EventsController::Reload(bool withSelfData, Action onDataLoaded) {
  Log::Info("[KRV]: LoadActualData");
  eventsDataLoaded = false;
  const int chain = ++chain_;
  if (onDataLoaded) waiting_.push_back(std::move(onDataLoaded));
  // The loads of the reload that this one takes over answer into nothing; a reading of the own rows is begun again.
  if (selfLoadRunning_ && !withSelfData) loadSelfData = true;
  ++selfLoad_;
  ++boardLoad_;
  selfLoadRunning_ = false;
  LoadEventsTemplates(chain, [this, chain, withSelfData](bool success) {
    if (!success) return Log::Error("Couldn't load event templates!");
    LoadCurrentEvents(chain, [this, withSelfData](bool eventsRead) {
      if (!eventsRead) return Log::Error("Couldn't load current event!");
      // The own rows have to come first: without any events LoadSelfData only sets its flag, and
      // LoadEventsLeaderboards then finds it set and makes the callbacks. In the other order they
      // could be left uncalled.
      if (withSelfData) LoadSelfData(/*callsBack=*/true);
      LoadEventsLeaderboards();
    });
  });
}

void EventsController::LoadEventsTemplates(int chain, OnComplete onComplete) {
  Log::Info("[KRM]: LoadEventsTemplates");
  EventsTemplates = {};
  auto templates = std::make_shared<TemplateList>();
  ReadForChain(
      BackendController::EventsTemplatesRef, "event template", chain, std::move(onComplete),
      [templates](const std::string& id, const DatabaseValue& child) {
        templates->push_back(EventNodes::ReadTemplate(id, child));
      },
      [templates] { EventsTemplates = std::move(*templates); });
}

void EventsController::LoadCurrentEvents(int chain, OnComplete onComplete) {
  Log::Info("[KRM]: LoadCurrentEvents");
  EventsCurrent = {};
  EventsEnded = {};
  auto running = std::make_shared<EventList>();
  auto ended = std::make_shared<EventList>();
  // The index is made from the templates just loaded, so this stage must not start before theirs
  // has succeeded.
  auto templates = std::make_shared<const EventNodes::TemplateIndex>(EventNodes::IndexById(EventsTemplates));
  ReadForChain(
      BackendController::EventsCurrentRef, "event", chain,
      [this, onComplete = std::move(onComplete)](bool success) {
        onComplete(success);
        // From here OnUpdate may start a scheduled reading; before this the lists could still be
        // empty.
        if (success) eventsDataLoaded = true;
      },
      [running, ended, templates](const std::string& id, const DatabaseValue& child) {
        // An event whose template was not loaded, for instance because it was malformed, reads as
        // null and joins neither list.
        if (auto event = EventNodes::ReadEvent(id, child, *templates)) {
          (event->Ongoing ? *running : *ended).push_back(std::move(event));
        }
      },
      [running, ended] {
        EventsCurrent = std::move(*running);
        EventsEnded = std::move(*ended);
      });
}

// A failed read reports failure and keeps nothing of the node. A child that is malformed is logged and left out, so
// that one slip in one template or event leaves all the others on the page, and the place rewards of those that have
// ended still come. The answer of a reload that a later one has taken over is dropped.
void EventsController::ReadForChain(const DatabaseReference& node, std::string_view kind, int chain,
                                    OnComplete onComplete, ChildReader readChild, Action keep) {
  if (!BackendController::BackendActive) return onComplete(false);
  const auto onRead = [this, kind, chain, onComplete = std::move(onComplete), readChild = std::move(readChild),
                       keep = std::move(keep)](const Result<DatabaseValue>& answer) {
    // Neither keep nor onComplete runs for a stale chain, so its later stages do not start. Its
    // callbacks are not lost, as they sit in waiting_ for the newer chain.
    if (chain != chain_) return;
    if (!answer) {
      Log::Error("[KRM]: {}", answer.Error());
      return onComplete(false);
    }
    for (const auto& [id, child] : answer->Children()) {
      try {
        readChild(id, child);
      } catch (const std::invalid_argument& error) {
        Log::Error("[KRM]: The {} {} is malformed, and is left out: {}", kind, id, error.what());
      }
    }
    // The result is kept before completion is reported, because the next stage reads it: events
    // look up EventsTemplates.
    keep();
    onComplete(true);
  };
  node.Get({*this, onRead});
}

// Reads the player's row in the running and the ended events alike, since place prizes are still
// due after the end. The requests go out together, and OnSelfDataRead counts the answers in.
void EventsController::LoadSelfData(bool callsBack) {
  Log::Info("[KRM]: LoadSelfData");
  eventsSelfDataLoadedCount = 0;
  loadSelfData = false;
  selfDataLoaded = false;
  // A reading that this one takes over leaves its reload waiting for this one.
  selfLoadCallsBack_ = callsBack || (selfLoadRunning_ && selfLoadCallsBack_);
  selfLoadRunning_ = false;
  const int load = ++selfLoad_;
  if (!CanReachBackend()) return;
  EventList events = EventsCurrent;
  events.insert(events.end(), EventsEnded.begin(), EventsEnded.end());
  if (events.empty()) {
    selfDataLoaded = true;
    return;
  }
  selfLoadRunning_ = true;
  selfAnswers_ = 0;
  selfExpected_ = events.size();
  for (const auto& event : events) {
    OwnRowOf(event->Id).Get({*this, [this, load, event, uid = BackendController::UID()](
                                        const Result<DatabaseValue>& row) { OnSelfDataRead(load, uid, event, row); }});
  }
}

void EventsController::OnSelfDataRead(int load, const std::string& uid, const std::shared_ptr<EventCurrent>& event,
                                      const Result<DatabaseValue>& row) {
  // An answer of an older reading or of another account must not count, or this reading would end
  // before its own rows are in.
  if (load != selfLoad_ || uid != BackendController::UID()) return;
  if (row) {
    ++eventsSelfDataLoadedCount;
    ApplyOwnRow(*event, *row);
  } else {
    Log::Error("[KRM]: The row of player {} in event {} could not be read: {}", BackendController::UID(), event->Id,
               row.Error());
  }
  // Failed reads count as answers too, so one failure does not hold up the rest. With 5 events and
  // 1 failure, selfAnswers_ reaches 5 and the callbacks can run, but eventsSelfDataLoadedCount
  // stays at 4 and SelfDataLoaded is false.
  if (++selfAnswers_ < selfExpected_) return;
  selfLoadRunning_ = false;
  selfDataLoaded = true;
  // Whichever of the own rows and the boards ends last makes the callbacks; a reading started by
  // OnUpdate makes none here unless it took over one that would.
  if (selfLoadCallsBack_ && leaderboardsLoaded) CallBack();
}

// A row that cannot be read counts as none, so that the next post writes a sound one over it.
void EventsController::ApplyOwnRow(EventCurrent& event, const DatabaseValue& row) {
  const std::string uid = BackendController::UID();
  std::shared_ptr<EventPlayer> own;
  if (row.Exists()) {
    Log::Info("[KRM]: Data for player {} in event {} exists!", uid, event.Id);
    try {
      own = EventNodes::ReadOwnRow(uid, row);
      Log::Info("[KRM]: Place: {}. GotReward: {}", own->Place, own->GotReward ? "True" : "False");
    } catch (const std::invalid_argument& error) {
      Log::Error("[KRM]: The row of player {} in event {} is malformed: {}", uid, event.Id, error.what());
    }
  } else {
    Log::Info("[KRM]: There is no data for player {} in event {}", uid, event.Id);
  }
  if (own) {
    event.SetPlayerData(own, /*overrideScore=*/true);
    // A mark on the backend means the local record has done its work; without one, PaidBefore
    // checks that record and sends the mark again.
    if (event.PlayerData->GotReward) {
      PlayerData::ForgetPaid(PaidRewards::Kind::EventPrize, event.Id);
    } else {
      PaidBefore(event);
    }
  } else if (event.PlayerData && event.PlayerData->Id != uid) {
    event.PlayerData = nullptr;  // Another account's, who was signed in before.
  }
  // Set for an absent or malformed row as well, since the question has been answered. A failed
  // read does not reach this line, so the next post reads again.
  event.PlayerDataRead = true;
}

void EventsController::LoadEventsLeaderboards() {
  Log::Info("[111]: LoadEventsLeaderboards");
  leaderboardsLoaded = false;
  const int load = ++boardLoad_;
  const EventList running = EventsCurrent;
  // Boards are read for running events alone. With none running, no answer will come to end the
  // load, so it ends here.
  if (running.empty()) {
    leaderboardsLoaded = true;
    if (selfDataLoaded) CallBack();
    return;
  }
  boardAnswers_ = 0;
  boardExpected_ = running.size();
  for (const auto& event : running) {
    const auto onRead = [this, load, event](const Result<DatabaseValue>& rows) {
      OnLeaderboardRead(load, event, rows);
    };
    // The order by Score is ascending, so the last rows are the highest scores.
    RowsOf(event->Id).OrderByChild("Score").LimitToLast(LeaderboardPlayers).Get({*this, onRead});
  }
}

void EventsController::OnLeaderboardRead(int load, const std::shared_ptr<EventCurrent>& event,
                                         const Result<DatabaseValue>& rows) {
  if (load != boardLoad_) return;
  if (rows) {
    std::vector<std::shared_ptr<EventPlayer>> board;
    for (const auto& [id, row] : rows->Children()) {
      if (auto player = EventNodes::ReadBoardRow(id, row)) {
        board.push_back(std::move(player));
      } else {
        Log::Error("[111]: The row of player {} in event {} is malformed", id, event->Id);
      }
    }
    event->SetLeaderboard(&board);
  } else {
    Log::Error("[111]: The board of event {} could not be read: {}", event->Id, rows.Error());
  }
  if (++boardAnswers_ < boardExpected_) return;
  leaderboardsLoaded = true;
  if (selfDataLoaded) CallBack();
}

void EventsController::CallBack() {
  // The list is emptied before the first call, so a callback that starts a new reload adds to a
  // fresh list and not to the one being walked.
  for (const Action& onDataLoaded : std::exchange(waiting_, {})) onDataLoaded();
}

void EventsController::ScheduleSelfDataLoading() {
  if (!Instance) return;
  Instance->loadSelfData = true;
  // The rows read so far may be another account's.
  for (const EventList* list : {&EventsCurrent, &EventsEnded}) {
    for (const auto& event : *list) event->PlayerDataRead = false;
  }
}

bool EventsController::SelfDataLoaded() {
  if (!Instance) return false;
  const std::size_t events = EventsCurrent.size() + EventsEnded.size();
  return Instance->eventsSelfDataLoadedCount > 0 &&
         static_cast<std::size_t>(Instance->eventsSelfDataLoadedCount) == events;
}

// The hooks.

void EventsController::OnPVPMatchEnded() {
  if (!Instance) return;
  // The reward is copied now, because the post may run several answers later, when another match
  // could have changed LastMatchReward.
  Instance->PostAfterCheck(EventType::PVP_RATING_CHANGE, [reward = PlayerData::LastMatchReward](EventCurrent& event) {
    Instance->SendPVPEventResult(event, reward);
  });
}

void EventsController::OnPVEWaveCompleted() {
  if (!Instance) return;
  Instance->PostAfterCheck(EventType::PVE_WAVES_COMPLETED,
                           [](EventCurrent& event) { Instance->SendPVEWaveCompletedEventResult(event); });
}

void EventsController::OnRogueLikeMatchEnded() {
  if (!Instance) return;
  Instance->PostAfterCheck(EventType::ROGUE_LIKE_MAX_TIME, [reward = PlayerData::LastMatchReward](EventCurrent& event) {
    Instance->SendRogueLikeEventResult(event, reward);
  });
}

// The selected event is posted to even after its end, as the screen still shows it.
void EventsController::OnEqualityMatchEnded() {
  const std::shared_ptr<EqualityEventCurrent> selected = UIController::SelectedEqualityEvent();
  if (!Instance || !CanReachBackend() || !selected) return;
  const auto post = [reward = PlayerData::LastMatchReward](EventCurrent& event) {
    Instance->SendEqualityEventResult(event, reward);
  };
  // The selected event goes straight to PostWhenRead without the check of Ongoing, and the screen
  // is told even when the post had to be given up.
  Instance->PostWhenRead(selected, post, [] {
    if (UIController::Instance) UIController::Instance->OnEqualityResultPosted();
  });
}

// Asks the backend whether each event of the type still runs before posting. One that has stopped
// triggers a reload, and the post then goes to the events that are running after it.
void EventsController::PostAfterCheck(EventType type, const Post& post) {
  if (!CanReachBackend()) return;
  EventList events;
  std::ranges::copy_if(EventsCurrent, std::back_inserter(events),
                       [type](const auto& event) { return event->Template->Type == type; });
  if (events.empty()) return;
  struct Check {
    std::size_t answers = 0;
    bool isStale = false;
  };
  auto check = std::make_shared<Check>();
  for (const auto& event : events) {
    const auto onRead = [this, check, count = events.size(), type, post](const Result<DatabaseValue>& ongoing) {
      // Just a stored 0 marks the lists as stale; a failed read or a missing value does not. With
      // answers 1, 0 and a failure, the lists are reloaded once, after the third answer.
      if (ongoing && ongoing->TryInt() == 0) check->isStale = true;
      if (++check->answers < count) return;
      if (!check->isStale) return PostToRunning(type, post);
      Reload(/*loadSelfData=*/true, [this, type, post] { PostToRunning(type, post); });
    };
    BackendController::EventsCurrentRef.Child(DatabasePath(event->Id)).Child("Ongoing").Get({*this, onRead});
  }
}

void EventsController::PostToRunning(EventType type, const Post& post) {
  if (!CanReachBackend()) return;
  for (const auto& event : EventList(EventsCurrent)) {
    if (event->Template->Type == type) PostWhenRead(event, post);
  }
}

void EventsController::PostWhenRead(const std::shared_ptr<EventCurrent>& event, Post post, Action onPosted) {
  if (event->PlayerDataRead) {
    post(*event);
    if (onPosted) onPosted();
    return;
  }
  // One read serves the posts that come while it runs, and they are run in order. Each builds on
  // the score the one before left: from a stored 10, two waves give 11 and then 12.
  const auto pending = std::ranges::find(pendingPosts_, event, &PendingPosts::event);
  if (pending != pendingPosts_.end()) {
    pending->posts.push_back(std::move(post));
    if (onPosted) pending->onPosted.push_back(std::move(onPosted));
    return;
  }
  PendingPosts& added = pendingPosts_.emplace_back(PendingPosts{event, {std::move(post)}, {}});
  if (onPosted) added.onPosted.push_back(std::move(onPosted));
  OwnRowOf(event->Id).Get({*this, [this, event, uid = BackendController::UID()](const Result<DatabaseValue>& row) {
                             OnRowReadForPost(uid, event, row);
                           }});
}

void EventsController::OnRowReadForPost(const std::string& uid, const std::shared_ptr<EventCurrent>& event,
                                        const Result<DatabaseValue>& row) {
  const auto pending = std::ranges::find(pendingPosts_, event, &PendingPosts::event);
  if (pending == pendingPosts_.end()) return;
  PendingPosts waiting = std::move(*pending);
  pendingPosts_.erase(pending);
  // Posting without the stored row could write over it: with 120 stored and 15 won, 15 would be
  // sent instead of 135.
  if (!row) {
    Log::Error("[KRM]: The score for event {} is not posted, as the player's row could not be read: {}", event->Id,
               row.Error());
  } else if (uid != BackendController::UID()) {
    Log::Error("[KRM]: The score for event {} is not posted, as another account has signed in since", event->Id);
  } else if (CanReachBackend()) {
    ApplyOwnRow(*event, *row);
    for (const Post& post : waiting.posts) post(*event);
  }
  // Runs on every path above, also when nothing was posted, so that a screen waiting for it is not
  // left hanging.
  for (const Action& onPosted : waiting.onPosted) onPosted();
}

// The posts.

void EventsController::SendPVPEventResult(EventCurrent& event, const MatchReward& reward) {
  const EventPlayer* own = event.PlayerData.get();
  // The rating adds to the stored score. The sum is made in 64 bits, so 2147483600 plus 100 does
  // not overflow, and SetScore later cuts it to 2147483647.
  const std::int64_t score = std::int64_t{own ? own->Score : 0} + reward.TotalRating();
  CacheEventResult(event.Id, score);
  PostRow(event, score, std::int64_t{own ? own->SuspicionsCount : 0} + reward.SuspicionsCount);
}

void EventsController::SendPVEWaveCompletedEventResult(EventCurrent& event) {
  const EventPlayer* own = event.PlayerData.get();
  const std::int64_t score = std::int64_t{own ? own->Score : 0} + 1;
  CacheEventResult(event.Id, score);
  PostRow(event, score, own ? own->SuspicionsCount : 0);
}

void EventsController::SendRogueLikeEventResult(EventCurrent& event, const MatchReward& reward) {
  const EventPlayer* own = event.PlayerData.get();
  // The longest time counts, not the sum: with 300 stored, a run of 240 keeps 300 and one of 360
  // raises it.
  const std::int64_t score = std::max(own ? own->Score : 0, reward.GameTime);
  CacheEventResult(event.Id, score);
  std::shared_ptr<const Deck> deck;
  if (score >= data.RogueLikeMinSecondsToSendDeck) deck = std::make_shared<const Deck>(PlayerData::CurrentDeck());
  PostRow(event, score, std::int64_t{own ? own->SuspicionsCount : 0} + reward.SuspicionsCount, std::move(deck));
}

void EventsController::SendEqualityEventResult(EventCurrent& event, const MatchReward& reward) {
  const EventPlayer* own = event.PlayerData.get();
  const std::int64_t score = std::max(own ? own->Score : 0, reward.GameTime);
  if (PlayerData::Equality) PlayerData::Equality->PlayerSetsResult(event, ClampToInt(score));
  PostRow(event, score, std::int64_t{own ? own->SuspicionsCount : 0} + reward.SuspicionsCount);
}

void EventsController::PostRow(EventCurrent& event, std::int64_t score, std::int64_t suspicionsCount,
                               std::shared_ptr<const Deck> deck) {
  const int rank = PlayerData::Rank ? PlayerData::Rank->PublicLevel() : 1;
  const bool isVip = PlayerData::SeasonPass && PlayerData::SeasonPass->SeasonPassActive;
  auto row = std::make_shared<EventPlayer>(BackendController::UID(), PlayerData::Name, rank, isVip, score, -score,
                                           ClampToInt(std::max<std::int64_t>(suspicionsCount, 0)),
                                           EventPlayer::PlacePlaceholder, /*gotReward=*/false);
  row->SetDeck(std::move(deck));
  event.SetPlayerData(row, /*overrideScore=*/true);
  // A board row that became the own row keeps its other fields; the count must go on from what was posted.
  event.PlayerData->SuspicionsCount = row->SuspicionsCount;
  SendResult(event, *row);
}

void EventsController::CacheEventResult(const std::string& eventId, std::int64_t score) {
  Preferences::SetInt(eventId + kCachedResultSuffix, ClampToInt(score));
}

bool EventsController::TryGetCachedEventResults(const std::string& eventId, int& score) {
  const std::string key = eventId + kCachedResultSuffix;
  const bool isCached = Preferences::HasKey(key);
  score = isCached ? Preferences::GetInt(key) : 0;
  return isCached;
}

void EventsController::SendResult(const EventCurrent& event, const EventPlayer& row) {
  if (!BackendController::BackendActive || row.Id.empty()) return;
  RowsOf(event.Id).Child(DatabasePath(row.Id)).Update(row.GetSaveData());
}

// The order protects the prize: it is marked in memory and recorded as paid, and the backend mark
// waits until the save is written. If the backend is off, the record stays and PaidBefore sends
// the mark after a later reading.
void EventsController::TakePlaceReward(EventCurrent& event) {
  if (!event.PlayerData) return;
  event.PlayerData->OnRewardGot();
  PlayerData::RememberPaid(PaidRewards::Kind::EventPrize, event.Id);
  // A mark that reached the backend before the prize reached the disk would lose the prize to a stop in between.
  if (!Instance || !BackendController::BackendActive || event.PlayerData->Id.empty()) return;
  LocalSaveManager::OnceWritten(
      Instance->WhileAlive([controller = Instance, eventId = event.Id, uid = event.PlayerData->Id] {
        controller->WriteGotReward(eventId, uid);
      }));
}

// True when the prize is remembered as paid, even if the event has no player data yet, so a caller
// can refuse to pay twice.
bool EventsController::PaidBefore(EventCurrent& event) {
  if (!PlayerData::Paid.Has(PaidRewards::Kind::EventPrize, event.Id)) return false;
  if (event.PlayerData && !event.PlayerData->GotReward) {
    Log::Info("[KRM]: The reward of event {} was paid before; its mark goes again", event.Id);
    event.PlayerData->OnRewardGot();
    SendGotRewardState(event);
  }
  return true;
}

void EventsController::SendGotRewardState(const EventCurrent& event) {
  if (!Instance || !BackendController::BackendActive || !event.PlayerData || event.PlayerData->Id.empty()) return;
  Instance->WriteGotReward(event.Id, event.PlayerData->Id);
}

void EventsController::WriteGotReward(const std::string& eventId, const std::string& uid) {
  if (!marksOnTheirWay_.insert(eventId).second) return;
  const auto onAnswer = [this, eventId, uid](const Result<>& answer) {
    marksOnTheirWay_.erase(eventId);
    // The local record goes only once the backend has confirmed the mark; until then it is the
    // proof of payment.
    if (answer) return PlayerData::ForgetPaid(PaidRewards::Kind::EventPrize, eventId);
    Log::Error("[KRM]: The reward mark of event {} did not land: {}", eventId, answer.Error());
    Start(WriteGotRewardLater(eventId, uid));
  };
  try {
    RowsOf(eventId).Child(DatabasePath(uid)).Update({{"GotReward", 1}}, {*this, onAnswer});
  } catch (const std::invalid_argument& error) {
    // No answer will come after a throw, so the id is taken out here, or later marks of this event
    // would be turned away.
    marksOnTheirWay_.erase(eventId);
    Log::Error("[KRM]: The reward mark of event {} cannot be written: {}", eventId, error.what());
  }
}

// Only for the account that took it, and while the game still holds the prize: a cloud game that replaced it never
// had it.
Routine EventsController::WriteGotRewardLater(std::string eventId, std::string uid) {
  // Both texts are held by value, as the caller's may be gone after the wait. A further failure
  // leads back here, so the mark is retried until it lands or the conditions below fail.
  co_await Seconds(kMarkRetryInterval);
  if (uid == BackendController::UID() && PlayerData::Paid.Has(PaidRewards::Kind::EventPrize, eventId)) {
    WriteGotReward(eventId, uid);
  }
}
