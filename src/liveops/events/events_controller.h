#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/routine.h"
#include "core/signal.h"
#include "core/single.h"
#include "engine/scene/component.h"
#include "liveops/events/event_current.h"
#include "liveops/events/event_template.h"
#include "liveops/events/events_data.h"

class DatabaseReference;
class DatabaseValue;
struct MatchReward;
template <class T>
class Result;

// Reads the live events from the backend, and posts the player's scores to those that are running.
//
// A reload reads the templates, then the events, and then, side by side, the boards of the running events and, when
// asked, the player's own rows of all events. A reload that starts while another runs takes over: the answers of the
// older one are dropped, and whoever waited for it is called back when the newer one is done. A score is never posted
// on a guess: until the event's own row, or its absence, has been read, the post waits for that read, and is dropped
// when the read fails.
class EventsController final : public Component, public Single<EventsController> {
 public:
  using EventList = std::vector<std::shared_ptr<EventCurrent>>;
  using TemplateList = std::vector<std::shared_ptr<EventTemplate>>;

  // Rows asked for per board.
  static constexpr int LeaderboardPlayers = 20;

  EventsController();
  ~EventsController() override;

  // Templates, events, and the boards of those running; the player's own rows too when `loadSelfData`.
  static void LoadActualData(bool loadSelfData, Action onDataLoaded = {});
  // The player's own rows are read as soon as the events are there.
  static void ScheduleSelfDataLoading();
  // The player takes the event's place reward: the own row is marked, the game remembers the prize as paid before it
  // is granted (`PlayerData::Paid`), and the mark is written. Call it before granting.
  static void TakePlaceReward(EventCurrent& event);
  // Writes that the player has taken the event's place reward; a write that the backend refuses is tried again after
  // `kMarkRetryInterval`, as long as the game still holds the prize, and one that lands lets the game forget it.
  static void SendGotRewardState(const EventCurrent& event);
  static constexpr float kMarkRetryInterval = 30;  // Seconds.
  // This game has paid the event's place reward, though its own row may not say so (the mark did not land, or a cloud
  // game from another device came in since the row was read): the row then counts as taken, and the mark goes again.
  static bool PaidBefore(EventCurrent& event);
  // The last score that this device posted to the event, before it was clamped at 0.
  static bool TryGetCachedEventResults(const std::string& eventId, int& score);
  // Every event's own row has been read.
  static bool SelfDataLoaded();

  // These post what `PlayerData::LastMatchReward` holds.
  static void OnPVPMatchEnded();
  static void OnRogueLikeMatchEnded();
  static void OnEqualityMatchEnded();
  static void OnPVEWaveCompleted();

  // Empty until the first load; each load replaces them.
  static inline TemplateList EventsTemplates;
  static inline EventList EventsCurrent;
  static inline EventList EventsEnded;

  EventsData data;

 private:
  using OnComplete = std::function<void(bool success)>;
  // Reads one child of a node; a malformed one throws `std::invalid_argument`.
  using ChildReader = std::function<void(const std::string& id, const DatabaseValue& child)>;
  using Post = std::function<void(EventCurrent& event)>;

  struct PendingPosts {
    std::shared_ptr<EventCurrent> event;
    std::vector<Post> posts;
    std::vector<Action> onPosted;
  };

  void OnUpdate() override;

  void Reload(bool loadSelfData, Action onDataLoaded);
  void LoadEventsTemplates(int chain, OnComplete onComplete);
  void LoadCurrentEvents(int chain, OnComplete onComplete);
  void ReadForChain(const DatabaseReference& node, std::string_view kind, int chain, OnComplete onComplete,
                    ChildReader readChild, Action keep);
  // `callsBack`: the reload that it belongs to is waiting for it.
  void LoadSelfData(bool callsBack);
  // `uid`: the account whose row was asked for; an answer for one that has signed out since is dropped.
  void OnSelfDataRead(int load, const std::string& uid, const std::shared_ptr<EventCurrent>& event,
                      const Result<DatabaseValue>& row);
  void LoadEventsLeaderboards();
  void OnLeaderboardRead(int load, const std::shared_ptr<EventCurrent>& event, const Result<DatabaseValue>& rows);
  void CallBack();

  // Checks first that the events of that type still run, and reloads them when one has ended.
  void PostAfterCheck(EventTemplate::EventType type, const Post& post);
  void PostToRunning(EventTemplate::EventType type, const Post& post);
  void PostWhenRead(const std::shared_ptr<EventCurrent>& event, Post post, Action onPosted = {});
  void OnRowReadForPost(const std::string& uid, const std::shared_ptr<EventCurrent>& event,
                        const Result<DatabaseValue>& row);
  static void ApplyOwnRow(EventCurrent& event, const DatabaseValue& row);
  void WriteGotReward(const std::string& eventId, const std::string& uid);
  Routine WriteGotRewardLater(std::string eventId, std::string uid);

  void SendPVPEventResult(EventCurrent& event, const MatchReward& reward);
  void SendPVEWaveCompletedEventResult(EventCurrent& event);
  void SendRogueLikeEventResult(EventCurrent& event, const MatchReward& reward);
  void SendEqualityEventResult(EventCurrent& event, const MatchReward& reward);
  // Builds the own row with that score and count, keeps it, and writes it.
  void PostRow(EventCurrent& event, std::int64_t score, std::int64_t suspicionsCount,
               std::shared_ptr<const Deck> deck = nullptr);
  static void CacheEventResult(const std::string& eventId, std::int64_t score);
  static void SendResult(const EventCurrent& event, const EventPlayer& row);

  // Each reload, own-row load and board load counts up, so that the answers of one that was taken over are dropped.
  int chain_ = 0;
  int selfLoad_ = 0;
  int boardLoad_ = 0;
  std::vector<Action> waiting_;  // Called back when the latest reload is done.

  bool eventsDataLoaded = false;
  bool loadSelfData = false;
  int eventsSelfDataLoadedCount = 0;
  bool selfDataLoaded = false;
  bool leaderboardsLoaded = false;
  bool selfLoadRunning_ = false;
  bool selfLoadCallsBack_ = false;
  std::size_t selfAnswers_ = 0;
  std::size_t selfExpected_ = 0;
  std::size_t boardAnswers_ = 0;
  std::size_t boardExpected_ = 0;

  std::vector<PendingPosts> pendingPosts_;  // Waiting for their event's own row.
  std::set<std::string> marksOnTheirWay_;   // Ids of the events whose reward's mark is written and not answered.
};
