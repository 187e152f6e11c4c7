/*
 * Shows one rank under its public number, one above the level passed in: level 0 gets the emblem
 * and points of rank 1.
 */
#include "menus/profile/profile_progress_rank.h"

#include "gamedata/utils/currency_extensions.h"
#include "progression/rank/player_rank.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/rank_badge.h"

namespace {

constexpr float kBadgeSize = 88;

}  // namespace

ProfileProgressRank::ProfileProgressRank()
    : _rankLogo(Add<RankBadge>(At::Top(kBadgeSize, kBadgeSize).Offset(0, 8), kBadgeSize)),
      _rankPoints(Add<IconText>(At::Bottom().Offset(0, -10), "icons/trophy", "", Theme::kSmall.Sized(22)).label) {}

void ProfileProgressRank::SetRank(int rankLevel) {
  _rankLogo.SetLevel(rankLevel + 1);
  _rankPoints.SetText(CurrencyExtensions::ToGroupedFormat(PlayerRank::GetLevelPoints(rankLevel + 1)));
}

// Only the colour of the points tells a reached rank from the others; the emblem is left alone.
void ProfileProgressRank::SetReached(bool isReached) {
  _rankPoints.color = isReached ? Theme::kValueColor : Theme::kLabelColor;
}
