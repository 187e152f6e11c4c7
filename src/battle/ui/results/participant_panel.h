#pragma once

#include <array>

#include "engine/ui/image.h"

class FramedPortrait;
class Label;
class LocalizedText;
class Player;
class RankBadge;

namespace Interface {

class PlayerName;

// Who fought, on an end screen: the hero, the name and rank, the deck and the win rate.
class ParticipantPanel final : public Image {
 public:
  static constexpr float kHeight = 184;

  explicit ParticipantPanel(Picture face);

  void SetPlayerInfo();
  // The opponent or the partner.
  void SetEnemyInfo();
  // The player, with the levels of hero and cards in place of the win rate.
  void SetPlayerInfoWithLevels();
  void ShowStatus(std::string_view key, Color tint);
  void SwitchHighlightOff();

 private:
  void Show(const Player& participant, int publicRankLevel, bool hasSeasonPass, int winRatePercent);

  Image* hero_ = nullptr;
  Widget* heroLevelTag_ = nullptr;
  LocalizedText* heroLevel_ = nullptr;
  RankBadge* rank_ = nullptr;
  PlayerName* nickname_ = nullptr;
  LocalizedText* status_ = nullptr;
  Label* winrate_ = nullptr;
  std::array<FramedPortrait*, 5> cards_{};
};

}  // namespace Interface
