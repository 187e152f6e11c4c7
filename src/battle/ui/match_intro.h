#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"
#include "gamedata/game_mode_type.h"
#include "shell/theme.h"

class Animator;
class Clip;
class Image;

namespace Interface {

class PlayerName;

// The title card of a match: each participant's hero and name sweep in on a banner, and meet at the mode's emblem.
class MatchIntro final : public Widget {
 public:
  static constexpr float kDuration = 1.8f;
  // What it lays over the field. The boss reveal that follows keeps the same, so that nothing flickers between them.
  static constexpr Color kDim = Theme::kDim.WithAlpha(0.7f);

  explicit MatchIntro(GameModeType mode);

  void Play();
  void ShowHighlights();
  void Hide();

 private:
  struct Banner {
    Image* hero = nullptr;
    PlayerName* nickname = nullptr;
  };

  // `side` is -1 for a banner that comes from the left, and 1 for one from the right.
  Banner AddBanner(::Clip& clip, Picture cloth, float side, float y);
  void AddEmblem(::Clip& clip, GameModeType mode, float y);

  Animator& animator_;
  Banner player_;
  // Empty in the modes that are fought alone.
  Banner opponent_;
};

}  // namespace Interface
