#pragma once

#include "gamedata/game_mode_type.h"
#include "shell/theme.h"
#include "shell/widgets/custom_ui_button.h"

class Column;
class Label;
class Row;

// The name and the picture by which the menus and the match intro show a mode.
std::string_view TitleKeyOf(GameModeType mode);
Picture EmblemOf(GameModeType mode);

// The button that starts a match of one mode. It shows the player's best so far, and has a side button that buys a
// bonus for the next match with a video.
class GameModeButton : public CustomUIButton {
 public:
  struct Look {
    GameModeType mode;
    Picture face;
    // What the additional information is.
    std::string_view infoKey;
    float emblemSize = 116;
    float titleSize = 30;
    float infoSize = Theme::kBody.size;
  };

  explicit GameModeButton(const Look& look);

  void SetBonusState(bool bonusActive);
  void SetAdditionalInfoData(std::string_view text);

  Image& emblem;

 protected:
  Column& lines_;
  Row& info_;

 public:
  CustomUIButton& _bonusButton;

 private:
  Image& bonusMark_;
  Label* _additionalInfo = nullptr;
  Picture _buttonSpriteNormal;
};
