#pragma once

#include <vector>

#include "shell/popups/popup_window.h"

class PlayerName;
class ProfileProgressRank;
class RankBadge;
class ScrollView;

// The player's name, rank and match statistics, with the track of all ranks. From here the name can be changed and the
// win rate reset, each for crystals.
class ProfileWindow final : public PopupWindow {
 public:
  ProfileWindow();

  void Show(Action showCallback, Action hideCallback) override;
  void OnHideAnimationEnded() override;

 private:
  void BuildHeader();
  void BuildRankTrack();
  void BuildStatistics();
  void BuildButtons();

  void Refresh();
  void UpdateProgress();
  void SnapTo(const Widget& target);

  void ChangeName();
  void ClearWinRate();

  PlayerName* playerName = nullptr;
  RankBadge* currentRankLogo = nullptr;
  LocalizedText* currentRank = nullptr;
  Label* currentRating = nullptr;

  ScrollView* _progressScroll = nullptr;
  Widget* progressFill = nullptr;
  std::vector<ProfileProgressRank*> _progressRanks;

  Label* wonCount = nullptr;
  Label* lossesCount = nullptr;
  Label* winRate = nullptr;
  Label* _winStreak = nullptr;
  Label* maxRating = nullptr;
  Label* cardsFound = nullptr;
  Label* maxWave = nullptr;
  Label* _maxSoloTime = nullptr;
};
