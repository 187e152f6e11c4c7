/*
 * Shows a change of rank in a popup. The constructor lays out the widgets without any levels;
 * ShowRankChangeWindow opens the window and then calls SetChange, which fills in both badges and
 * the emblem and starts the emblem's entrance.
 */
#include "progression/rank/ui/rank_update_window.h"

#include "gamedata/player_data.h"
#include "progression/rank/player_rank.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/rank_badge.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kEmblemSize = 280;
constexpr float kBadgeSize = 120;
constexpr float kOldBadgeOpacity = 0.7f;
constexpr float kPopDelay = 0.3f;
constexpr float kPopTime = 0.4f;
// The rays behind the emblem stay in both cases, but at 0.12 they are barely seen after a
// downgrade.
constexpr Color kPromotedLight = Color::White().WithAlpha(0.5f);
constexpr Color kDowngradedLight = Color::White().WithAlpha(0.12f);

}  // namespace

void PopupManager::ShowRankChangeWindow(int publicLevelBefore) {
  auto& window = WindowIn<RankUpdateWindow>(Slot::rank_update);
  ShowWindow(window);
  window.SetChange(publicLevelBefore);
}

RankUpdateWindow::RankUpdateWindow() : PopupWindow({.width = 620, .hasCloseButton = false}) {
  auto& stage = Body().Add(At::Size(kFill, kEmblemSize + 30));
  rays_ = &stage.Add<Sunburst>(At::Center(440, 440));
  emblem_ = &stage.Add<RankBadge>(At::Center(kEmblemSize, kEmblemSize), kEmblemSize);

  auto& change = Body().Add<Image>(At::Size(kFill, kBadgeSize + 32), "ui/well").Add<Row>(At::Fill(), 44);
  oldBadge_ = &change.Add<RankBadge>(At::Size(kBadgeSize, kBadgeSize).Named("old"), kBadgeSize);
  oldBadge_->opacity = kOldBadgeOpacity;
  changePanel_ = &change.Add<Image>(At::Size(80, 80).Named("change"));
  newBadge_ = &change.Add<RankBadge>(At::Size(kBadgeSize, kBadgeSize).Named("new"), kBadgeSize);

  Body()
      .Add<PlainTextButton>(At::Size(320, Theme::kButtonHeight).Named("ok"), Theme::kMainButton, "Ok_Key")
      .OnClick.Connect(*this, &PopupWindow::Click);
}

// The new level is read from PlayerData::Rank, so the rank must have been updated before the call.
// An unchanged level would be shown as a downgrade.
void RankUpdateWindow::SetChange(int publicLevelBefore) {
  const int level = PlayerData::Rank->PublicLevel();
  const bool isPromoted = publicLevelBefore < level;
  caption->Localize(isPromoted ? "Rank_Promoted_Key" : "Rank_Downgraded_Key");
  changePanel_->SetPicture(isPromoted ? "icons/up" : "icons/down");
  rays_->color = isPromoted ? kPromotedLight : kDowngradedLight;
  oldBadge_->SetLevel(publicLevelBefore);
  newBadge_->SetLevel(level);
  emblem_->SetLevel(level);

  // An earlier tween may still be running if the window is shown again soon, so it is stopped
  // before the scale is set to zero. The emblem stays unseen for 0.3 seconds and reaches full size
  // at 0.7.
  Tween::StopAll(*emblem_);
  emblem_->SetLocalScale({});
  Tween::Scale(*emblem_, 1, kPopTime).With(isPromoted ? Ease::OutBack : Ease::OutQuad).Delayed(kPopDelay);
}
