#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/ui/panel_group.h"
#include "gamedata/player/match_reward.h"

class Animator;
class Column;
class Image;
class Particles;
class Ribbon;

namespace Interface {

class ParticipantPanel;

// The screen that ends a match. It shows what the match has already paid, waits for its continue button, and then
// flies the rewards into the menu's counters and leads back there. Each mode has a variant, which stacks its rows
// between the headline and the button.
class GameEndAnimation : public PanelGroup {
 public:
  // With true for a win.
  virtual void PlayAnimation(bool result);
  void ContinueClick();

 protected:
  // How the screen enters and leaves. The names are those of its two clips.
  struct Mood {
    const char* startAnimName;
    const char* endAnimName;
    bool isFestive = true;
  };

  GameEndAnimation();

  // Raised by the exit clip.
  virtual void OnAnimationEnded();
  void Close();
  static void NotifyTestBench();

  void SetHeadline(std::string_view titleKey, Picture emblem);
  ParticipantPanel& AddParticipant(std::string rowName, Picture face);
  static void SetGeneralInfo(ParticipantPanel& player, ParticipantPanel& enemy);
  // A variant calls it last in its constructor, once for each mood: the clips move all the rows that it has added.
  void AddClips(const Mood& mood);
  void Enter(const Mood& mood);

  // What the match paid. A test match paid nothing.
  static MatchReward ShownReward();
  // Coins as they were paid: doubled during the double-gold period.
  static int PaidCoins(int coins);

  Column& Rows() const { return *rows_; }

 private:
  void AddBackgrounds(Widget& crest);
  void AddHeadline(Widget& page);
  void FlyRewards() const;

  Animator* _animator = nullptr;
  Widget* backdrop_ = nullptr;
  Widget* winBg = nullptr;
  Widget* lossBg = nullptr;
  Widget* page_ = nullptr;
  Widget* crest_ = nullptr;
  Image* laurel_ = nullptr;
  Image* emblem_ = nullptr;
  Ribbon* title_ = nullptr;
  Particles* confetti_ = nullptr;
  Column* rows_ = nullptr;
  Widget* continue_ = nullptr;
  std::vector<ParticipantPanel*> participants_;
  const char* endAnimName_ = nullptr;
};

}  // namespace Interface
