/*
 * Adds the opponent's name and rank to the top bar, and a wave panel and a friendship panel to the
 * arena. The constructor builds both panels whatever the mode, and Activate then shows the
 * friendship one only in PVE. Show fills in the opponent before the base class starts the intro.
 * The medal gets its boss when a roulette ends and loses it again in Hide.
 */
#include "battle/ui/default_hud_animations.h"

#include "battle/game.h"
#include "battle/player.h"
#include "battle/ui/boss_medal.h"
#include "battle/ui/player_name.h"
#include "battle/ui/results/pve_game_end_animation.h"
#include "battle/ui/results/pvp_game_end_animation.h"
#include "engine/text/utf8.h"
#include "shell/canvases_controller.h"
#include "shell/localization_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/localized_text.h"
#include "shell/widgets/rank_badge.h"

namespace Interface {

namespace {

constexpr float kRankSize = 76;
constexpr Vec2 kWavePanelSize{276, 60};
constexpr float kMedalSize = 70;
// A duel's panel lies on the river. The partners share the road there, so theirs lie beside it.
constexpr Vec2 kDuelPanelCenter{352, 570};
constexpr Vec2 kPartnersPanelCenter{268, 660};
constexpr Vec2 kFriendshipPanelCenter{524, 660};

Place CenteredOn(Vec2 center, Vec2 size) {
  // Turns a centre into a top left corner: the duel panel, 276 by 60 around (352, 570), starts at
  // (214, 540).
  return At::Box(center.x - size.x / 2, center.y - size.y / 2, size.x, size.y);
}

GameEndAnimation& AddEndScreen(GameModeType mode) {
  // The end screen hangs on the shared result canvas and not under this HUD, so it is not
  // deactivated along with it in HUD::Hide.
  Widget& canvas = CanvasesController::Instance->resultCanvas;
  if (mode == GameModeType::PVE) return canvas.Add<PVEGameEndAnimation>();
  return canvas.Add<PVPGameEndAnimation>();
}

}  // namespace

DefaultHUDAnimations::DefaultHUDAnimations(GameModeType mode, Field& field)
    : HUD(mode, field), _gameEndAnimation(AddEndScreen(mode)) {
  _opponentRankLogo =
      &TopBar().Add<RankBadge>(At::Left(kRankSize, kRankSize).Offset(8, 0).Named("opponent_rank"), kRankSize);
  _opponentName =
      &TopBar().Add<PlayerName>(At::Left(250, 44).Offset(92, -2).Named("opponent_name"), Theme::kHeading.Left());
  AddWavePanel(mode == GameModeType::PVE ? kPartnersPanelCenter : kDuelPanelCenter);
  AddFriendshipPanel();
  // Writes into both labels, so it must come after the two panels have been built.
  ClearWave();
}

void DefaultHUDAnimations::AddWavePanel(Vec2 center) {
  auto& panel = Ground().Add<Image>(CenteredOn(center, kWavePanelSize), Theme::kIdleButton);
  panel.paint.cornerScale = 0.75f;
  // The right inset of 58 keeps the row clear of the medal, which is 70 wide and sticks out by 16,
  // so covers 54 of the panel.
  auto& row = panel.Add<Row>(At::Fill({14, 0, kMedalSize - 12, 8}), 8);
  waveNumberText = &row.Add<Label>(At::Fill().Named("wave"), "", Theme::kHeading.Sized(28));
  row.Add<ColorBox>(At::Size(2, 32), Theme::kInk.WithAlpha(0.5f));
  row.Add<LocalizedText>(At::Size(kAuto, kFill).Named("boss_word"), "Boss_Short_Key",
                         Theme::kCaption.Colored(Theme::kLabelColor));
  _wavePanelBossLogo = &panel.Add<BossMedal>(At::Right(kMedalSize, kMedalSize).Offset(16, -2));
}

void DefaultHUDAnimations::AddFriendshipPanel() {
  auto& panel = Ground().Add<Image>(CenteredOn(kFriendshipPanelCenter, {150, kWavePanelSize.y}), Theme::kIdleButton);
  panel.paint.cornerScale = 0.75f;
  friendshipPointsText = &panel.Add<IconText>(At::Fill({8, 0, 8, 8}), "icons/friendship", "", Theme::kValue).label;
  friendshipPointsText->name = "friendship_points";
  _friendshipPanel = &panel;
}

void DefaultHUDAnimations::ShowWave(int number, int friendshipPoints) {
  waveNumberText->SetText(fmt::format("{0} {1}", number, ToLowerCase(LocalizationManager::GetTranslate("Wave2_Key"))));
  friendshipPointsText->SetText(fmt::format("+{0}", friendshipPoints));
}

void DefaultHUDAnimations::ClearWave() {
  waveNumberText->SetText("");
  friendshipPointsText->SetText("+0");
}

void DefaultHUDAnimations::Activate() {
  HUD::Activate();
  _friendshipPanel->SetActive(Game::IsPVEMode());
}

void DefaultHUDAnimations::Show() {
  // Game::Enemy is dereferenced here, so the opponent must be set before the HUD is shown.
  const Player& opponent = *Game::Enemy;
  _opponentName->SetText(opponent.Name);
  _opponentName->SetHighlight(opponent.SeasonPassActive);
  _opponentRankLogo->SetLevel(opponent.PublicRankLevel());
  HUD::Show();
}

void DefaultHUDAnimations::Hide() {
  // The base method returns early when the HUD is already inactive, but the two resets below run
  // even then.
  HUD::Hide();
  _wavePanelBossLogo->Clear();
  _opponentName->SetHighlight(false);
}

void DefaultHUDAnimations::PlayGameEndAnimation(bool result) {
  _gameEndAnimation.PlayAnimation(result);
  // PVE has one closing sound for both results; only a duel tells a win from a loss by ear.
  if (Game::IsPVEMode()) {
    SoundsManager::PlayPVEGameEndSound();
  } else if (result) {
    SoundsManager::PlayPVPWinSound();
  } else {
    SoundsManager::PlayPVPLossSound();
  }
}

void DefaultHUDAnimations::OnBossGenerationEnded() {
  // The base constructor connects this virtual method to the roulette's end signal, so the call
  // arrives here first. The base step takes the roulette away and may give inputs back, and then
  // the medal pops.
  HUD::OnBossGenerationEnded();
  _wavePanelBossLogo->ShowNextBoss();
}

}  // namespace Interface
