/*
 * Lays out a badge with the name and a bar beside it, and copies the player's rank into them when
 * Refresh is called. The badge and the bar do not follow the rank by themselves.
 */
#include "menus/profile/profile_strip.h"

#include "gamedata/player_data.h"
#include "menus/profile/player_name.h"
#include "progression/rank/player_rank.h"
#include "shell/popup_manager.h"
#include "shell/theme.h"
#include "shell/widgets/rank_badge.h"

namespace {

constexpr float kBadgeSize = 74;
// The left inset of 76 clears the badge and a gap of 2.
constexpr Insets kBesideBadge{kBadgeSize + 2, 8, 4, 12};

}  // namespace

ProfileStrip::ProfileStrip()
    : _playerRank(Add<RankBadge>(At::Left(kBadgeSize, kBadgeSize), kBadgeSize)),
      _playerName(Add<PlayerName>(At::TopLeft(kAuto, 34).Margin(kBesideBadge).Named("player_name"),
                                  Theme::kHeading.Sized(24).With(&TextStyle::smallestShare, 0.3f))),
      progress_(Add<SlicedFiller>(At::Bottom(kFill, 22).Margin(kBesideBadge))) {
  OnClick.Connect(*this, [] { PopupManager::Instance->ShowProfileWindow(); });
}

void ProfileStrip::Refresh() {
  _playerName.Refresh();
  _playerRank.SetLevel(PlayerData::Rank->PublicLevel());
  progress_.SetFillAmount(PlayerData::Rank->ShareOfLevel());
}
