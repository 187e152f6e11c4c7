#pragma once

#include "battle/ui/hud.h"

class Label;
class RankBadge;

namespace Interface {

class BossMedal;
class GameEndAnimation;
class PlayerName;

// The interface of the two modes with a second participant: their name and rank on the top bar, and between the two
// boards the wave, the boss to come and, beside a partner, the friendship points so far.
class DefaultHUDAnimations final : public HUD {
 public:
  DefaultHUDAnimations(GameModeType mode, Field& field);

  void Activate() override;
  void Show() override;
  void Hide() override;
  void PlayGameEndAnimation(bool result) override;
  void OnBossGenerationEnded() override;
  void ShowWave(int number, int friendshipPoints) override;
  void ClearWave() override;

 private:
  void AddWavePanel(Vec2 center);
  void AddFriendshipPanel();

  GameEndAnimation& _gameEndAnimation;
  RankBadge* _opponentRankLogo = nullptr;
  PlayerName* _opponentName = nullptr;
  Label* waveNumberText = nullptr;
  BossMedal* _wavePanelBossLogo = nullptr;
  Widget* _friendshipPanel = nullptr;
  Label* friendshipPointsText = nullptr;
};

}  // namespace Interface
