/*
 * Picks a rank's emblem by level and writes the level on it, with type and room in proportion to
 * the badge.
 */
#include "shell/widgets/rank_badge.h"

#include "engine/ui/label.h"
#include "gamedata/player_data.h"
#include "shell/theme.h"

namespace {

// Shares of the emblem's size.
constexpr float kTypeSize = 0.3f;
constexpr float kNumberRoom = 0.44f;

}  // namespace

RankBadge::RankBadge(float size)
    : level_(Add<Label>(At::Center(size * kNumberRoom, size * kNumberRoom).Named("level"), "",
                        Theme::kOutlined.Sized(Theme::ReadableSize(std::round(size * kTypeSize))))) {}

void RankBadge::SetLevel(int publicLevel) {
  // Levels count from 1 and the logos from 0. The clamp holds the index in range, while the number
  // is shown as given.
  SetPicture(PlayerData::RankLogos[std::clamp(publicLevel, 1, PlayerData::kRankCount) - 1]);
  level_.SetNumber(publicLevel);
}
