/*
 * Turns leaderboard rows into player results and pages through them by score. First, Next and
 * Previous each return a request for the caller to send, and OnAnswer takes the reply with that
 * request's serial. The starts of the pages visited so far form a stack, so going back needs no
 * query in reverse.
 */
#include "liveops/setup/player_result.h"

#include <fmt/format.h>

#include "core/enum_names.h"

namespace EventsSetup {

// A row needs a name and a score; the deck is optional. Within a deck, each missing or unknown
// part gets its own default, so one bad card does not drop the row.
std::optional<PlayerResult> PlayerResult::Read(const DatabaseValue& row) {
  const auto name = row.TryText("Name");
  const auto score = row.TryInt("Score");
  if (!name || !score) return std::nullopt;
  PlayerResult result(*name, *score);
  if (!row.Has("Deck")) return result;
  std::array<CardType, kCards> types{};
  std::array<std::int32_t, kCards> levels{};
  for (std::size_t i = 0; i < kCards; ++i) {
    const std::string card = fmt::format("Deck/Cards/Card_{}/", i);
    types[i] = ParseEnum<CardType>(row.TryText(card + "Type").value_or("")).value_or(CardType::FIRE);
    levels[i] = row.TryInt(card + "Level").value_or(0);
  }
  result.SetDeck(ParseEnum<::HeroType>(row.TryText("Deck/Hero/Type").value_or("")).value_or(::HeroType::QUEEN),
                 row.TryInt("Deck/Hero/Level").value_or(0), types, levels);
  return result;
}

// The types are written ::HeroType because the member of the same name hides the enum inside the
// class.
void PlayerResult::SetDeck(::HeroType heroType, std::int32_t heroLevel, std::array<CardType, kCards> cardTypes,
                           std::array<std::int32_t, kCards> cardLevels) {
  HeroType = heroType;
  HeroLevel = heroLevel;
  CardTypes = cardTypes;
  CardLevels = cardLevels;
}

LeaderboardPaging::Request LeaderboardPaging::First() {
  starts_ = {Start{}};
  next_.reset();
  atEnd_ = false;
  return Ask();
}

// Without a known next page, as after the last page or a failed read, this returns to the first.
LeaderboardPaging::Request LeaderboardPaging::Next() {
  if (!next_) return First();
  starts_.push_back(*next_);
  next_.reset();
  return Ask();
}

// The first start is never popped, as Ask needs one; on the first page this simply asks for it
// again.
LeaderboardPaging::Request LeaderboardPaging::Previous() {
  if (starts_.size() > 1) starts_.pop_back();
  next_.reset();
  atEnd_ = false;
  return Ask();
}

LeaderboardPaging::Request LeaderboardPaging::Ask() {
  loading_ = true;
  const Start& start = starts_.back();
  // The skipped rows come back with the answer, so they are added to the limit: a page of 10 with
  // 3 to skip asks for 13.
  return {start.bound, start.skip + pageSize_, start.skip, ++serial_};
}

std::optional<std::vector<PlayerResult>> LeaderboardPaging::OnAnswer(int serial, const Result<DatabaseValue>& answer) {
  // An answer to an older request is dropped, and loading_ stays set for the newer one.
  if (serial != serial_) return std::nullopt;
  loading_ = false;
  std::vector<PlayerResult> rows;
  if (!answer) {
    atEnd_ = true;
    return rows;
  }
  const std::vector<DatabaseValue::Child>& children = answer->Children();
  const int skip = starts_.back().skip;
  std::optional<Start> last;
  for (int i = 0; i < std::ssize(children); ++i) {
    const DatabaseValue& row = children[static_cast<std::size_t>(i)].value;
    // Where the next page would begin if this were the last row: after the rows of the same score before it.
    const DatabaseValue order = row["NScore"];
    // Skipped rows count as ties too, so this comes before the skip test. With three to a page,
    // scores 90, 80, 80 give a start of 80 with 1 to skip: the last row shown opens the next page.
    int ties = 0;
    for (int j = 0; j < i; ++j) ties += children[static_cast<std::size_t>(j)].value["NScore"].Text() == order.Text();
    last = Start{order, ties};
    if (i < skip) continue;
    // An unreadable row is left out of the page but still counts towards the next start.
    if (auto result = PlayerResult::Read(row)) rows.push_back(std::move(*result));
  }
  const int onPage = static_cast<int>(std::ssize(children)) - skip;
  // Pages overlap by one row, so a single row means that nothing new follows.
  atEnd_ = onPage < 2;
  next_ = atEnd_ ? std::nullopt : last;
  return rows;
}

}  // namespace EventsSetup
