#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/card_type.h"
#include "gamedata/hero_type.h"
#include "platform/answer.h"
#include "platform/database/database_value.h"

namespace EventsSetup {

// One row of an event's board as the leaderboard viewer reads it from "events_players/<event id>/players".
struct PlayerResult {
  static constexpr int kCards = 5;

  PlayerResult(std::string name, std::int32_t score) : Name(std::move(name)), Score(score) {}

  // Nothing for a row without a name or a score that reads as a whole number.
  static std::optional<PlayerResult> Read(const DatabaseValue& row);

  void SetDeck(::HeroType heroType, std::int32_t heroLevel, std::array<CardType, kCards> cardTypes,
               std::array<std::int32_t, kCards> cardLevels);
  bool HasDeckInfo() const { return CardTypes.has_value(); }

  std::string Name;
  std::int32_t Score = 0;  // Seconds.
  std::optional<std::array<CardType, kCards>> CardTypes;
  std::array<std::int32_t, kCards> CardLevels{};  // Shown levels, from 1.
  ::HeroType HeroType = ::HeroType::QUEEN;
  std::int32_t HeroLevel = 0;
};

// Pages through a board ordered by "NScore", the best first, a page at a time. Each page begins with the last row of
// the page before it, so the operator sees where one page ends and the next begins. Rows that share a score are
// told apart by how many of them came before, so a page full of ties does not hold the paging up; and each page
// remembers where it began, so going back shows the page before, not the first.
class LeaderboardPaging {
 public:
  // What to ask the database for: the rows from `startAt` on (all rows when none), `limit` of them, of which the
  // first `skip` belong to the pages before.
  struct Request {
    std::optional<DatabaseValue> startAt;
    int limit = 0;
    int skip = 0;
    int serial = 0;
  };

  explicit LeaderboardPaging(int pageSize) : pageSize_(pageSize) {}

  Request First();
  Request Next();
  Request Previous();
  // The rows of the page, or nothing when a later request has made the answer outdated.
  std::optional<std::vector<PlayerResult>> OnAnswer(int serial, const Result<DatabaseValue>& answer);

  int Page() const { return static_cast<int>(starts_.size()) - 1; }
  bool IsLoading() const { return loading_; }
  bool IsAtEnd() const { return atEnd_; }
  bool CanGoBack() const { return Page() > 0; }
  bool CanGoForward() const { return !loading_ && !atEnd_ && next_.has_value(); }

 private:
  struct Start {
    std::optional<DatabaseValue> bound;
    int skip = 0;
  };

  Request Ask();

  int pageSize_;
  std::vector<Start> starts_;
  std::optional<Start> next_;
  int serial_ = 0;
  bool loading_ = false;
  bool atEnd_ = false;
};

}  // namespace EventsSetup
