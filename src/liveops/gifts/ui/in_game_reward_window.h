#pragma once

#include <array>
#include <optional>

#include "liveops/gifts/attendance_bonus.h"
#include "liveops/gifts/reward.h"
#include "shell/popups/popup_window.h"
#include "shell/widgets/buttons.h"

class FramedPortrait;
class Label;

// The window that offers one gift or the attendance bonus: its caption, a picture of what it grants with the amount,
// and a button that collects it. Coin, crystal and rune gifts are followed by the next one at once; chests, cards
// and heroes hand over to the chest screen, and the rest waits until the menu opens again.
class InGameRewardWindow final : public PopupWindow {
 public:
  using Content = PlayerRewards::Reward::Content;

  // Up to these amounts the first picture of coins or crystals, beyond them the second.
  static constexpr int kSmallGold = 500;
  static constexpr int kSmallCrystals = 50;

  InGameRewardWindow();

  void ShowReward(const PlayerRewards::Reward& gift);
  void ShowAttendanceBonus(const InGameRewards::AttendanceBonus& bonus);
  void Collect();

  void OnHideAnimationEnded() override;

 private:
  void ShowContent(const Content& content);
  void ShowResourceData(const Content& content);
  void ShowChestData(const Content& content);
  void ShowRuneData(const Content& content);
  void ShowCardData(const Content& content);
  void ShowHeroData(const Content& content);
  // "x2" for two or more things, nothing for one.
  void ShowCount(int amount);
  // No text, no label.
  void SetAmount(std::string_view text);
  void UsePortrait(bool isPortrait);

  Widget& _emblem;
  Image& _logo;
  FramedPortrait& _portrait;
  Label& _amount;
  LocalizedText& _caption;
  TextButton& _collect;
  std::array<Picture, 2> _goldSprites{"shop/coins_1", "shop/coins_3"};
  std::array<Picture, 2> _crystalSprites{"shop/crystals_1", "shop/crystals_4"};
  std::optional<PlayerRewards::Reward> _reward;
  std::optional<InGameRewards::AttendanceBonus> _attendanceBonus;
  Content _content;
};
