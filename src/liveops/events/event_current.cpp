/*
 * Keeps an event's board in order of score, highest first, and works out the prize fund of
 * equality events. The board and `PlayerData` share row objects, so a score set through one shows
 * in the other. `SetLeaderboard` replaces the board without putting the own row back, so
 * `SetPlayerData` belongs after it.
 */
#include "liveops/events/event_current.h"

#include <algorithm>
#include <cmath>
#include <limits>

EventCurrent::EventCurrent(std::string id, std::int64_t startDate, std::int64_t endDate, bool ongoing,
                           std::shared_ptr<const EventTemplate> eventTemplate)
    : Id(std::move(id)),
      StartDate(DateTime::FromUnixMilliseconds(startDate)),
      EndDate(DateTime::FromUnixMilliseconds(endDate)),
      StartDateMillis(startDate),
      EndDateMillis(endDate),
      Ongoing(ongoing),
      Template(std::move(eventTemplate)) {}

void EventCurrent::SetLeaderboard(const std::vector<std::shared_ptr<EventPlayer>>* rows) {
  if (rows == nullptr) return;
  Players = *rows;
  // Null rows go first, since sorting and the search by id both dereference each row.
  std::erase(Players, nullptr);
  // Without a template, or with `NO_TYPE`, the rows keep the order in which they came until
  // `SetPlayerData` sorts them.
  if (Template != nullptr && Template->Type != EventTemplate::EventType::NO_TYPE) SortPlayers();
}

void EventCurrent::SetPlayerData(const std::shared_ptr<EventPlayer>& row, bool overrideScore) {
  if (row == nullptr) return;
  const auto same = std::ranges::find_if(Players, [&](const auto& player) { return player->Id == row->Id; });
  if (same != Players.end()) {
    // The board's object is kept rather than `row`, so that one id never has two rows. Unless
    // `overrideScore` is set, the score in `row` is dropped.
    PlayerData = *same;
    if (overrideScore) PlayerData->SetScore(row->Score);
  } else {
    PlayerData = row;
    Players.push_back(row);
  }
  SortPlayers();
  // Cutting comes after sorting, so the lowest scores go. An own row that is cut lives on through
  // `PlayerData`.
  if (Players.size() > MaxBoardRows) Players.resize(MaxBoardRows);
}

void EventCurrent::SortPlayers() { std::ranges::sort(Players, std::ranges::greater{}, &EventPlayer::Score); }

EqualityEventCurrent::EqualityEventCurrent(std::string id, std::int64_t startDate, std::int64_t endDate, bool ongoing,
                                           std::shared_ptr<const EventTemplate> eventTemplate,
                                           std::int64_t playersCrystalsFund)
    : EventCurrent(std::move(id), startDate, endDate, ongoing, std::move(eventTemplate)),
      PlayersCrystalsFund(playersCrystalsFund) {}

namespace {

// The fund is read from the database, so even a sum with it stops at the ends of the range.
std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum can overflow only when both numbers have the same sign, so the sign of `b` alone tells
  // which end was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

std::int64_t EqualityEventCurrent::CrystalsPrizeFund() const {
  return SaturatingSum(Template != nullptr ? Template->BaseCrystalsFund : 0, PlayersCrystalsFund);
}

void EqualityEventCurrent::PlayerPaidCost() {
  // What the player paid: a fee below 0 is charged as none.
  if (Template != nullptr) {
    PlayersCrystalsFund = SaturatingSum(PlayersCrystalsFund, std::max(Template->ParticipanceCost, 0));
  }
}

int EqualityEventCurrent::PrizeFundShare(int percent) const {
  // 25 percent of a fund of 1,010 is 252.5, which pays 252.
  const float share = std::floor(static_cast<float>(percent) / 100.0f * static_cast<float>(CrystalsPrizeFund()));
  constexpr auto kMost = static_cast<float>(std::numeric_limits<int>::max());
  if (!(share > 0)) return 0;
  // As a float, the largest int rounds up to 2147483648, which no int can hold. The comparison
  // therefore includes equality, and the cast only sees values that fit.
  return share >= kMost ? std::numeric_limits<int>::max() : static_cast<int>(share);
}
