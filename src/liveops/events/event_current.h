#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "liveops/events/event_player.h"
#include "liveops/events/event_template.h"

// One running or ended event, made from a template. Its board holds the best rows, by score.
class EventCurrent {
 public:
  // Rows on a board.
  static constexpr std::size_t MaxBoardRows = 20;

  // Dates in Unix milliseconds.
  EventCurrent(std::string id, std::int64_t startDate, std::int64_t endDate, bool ongoing,
               std::shared_ptr<const EventTemplate> eventTemplate);
  virtual ~EventCurrent() = default;

  // Null changes nothing.
  void SetLeaderboard(const std::vector<std::shared_ptr<EventPlayer>>* rows);
  // Becomes the own row: the board's row of the same id when there is one, which then takes its score if
  // `overrideScore`. The board keeps its best 20, which may leave the own row out.
  void SetPlayerData(const std::shared_ptr<EventPlayer>& row, bool overrideScore);

  bool HasLeaderboard() const { return !Players.empty(); }

  std::string Id;      // Also its key under "events_players".
  DateTime StartDate;  // UTC.
  DateTime EndDate;    // UTC.
  std::int64_t StartDateMillis = 0;
  std::int64_t EndDateMillis = 0;
  bool Ongoing = false;
  std::shared_ptr<EventPlayer> PlayerData;  // Null until it is loaded or posted.
  // The own row, or its absence, has been read for the signed-in account since the event was loaded; until then a
  // post would count from 0 and overwrite the stored score.
  bool PlayerDataRead = false;
  std::vector<std::shared_ptr<EventPlayer>> Players;
  std::shared_ptr<const EventTemplate> Template;

 private:
  void SortPlayers();
};

// An equality event: everyone plays the same deck, and the entry fees go into its prize fund.
class EqualityEventCurrent final : public EventCurrent {
 public:
  EqualityEventCurrent(std::string id, std::int64_t startDate, std::int64_t endDate, bool ongoing,
                       std::shared_ptr<const EventTemplate> eventTemplate, std::int64_t playersCrystalsFund);

  // The template's base fund and what the players have paid in, in crystals.
  std::int64_t CrystalsPrizeFund() const;
  // The player's fee joins the fund here at once; the database's fund grows on the server's side.
  void PlayerPaidCost();
  // The crystals of a place reward that is `percent` of the prize fund, rounded down. Worked out in single precision,
  // alike wherever it is shown or paid.
  int PrizeFundShare(int percent) const;

  std::int64_t PlayersCrystalsFund = 0;
};
