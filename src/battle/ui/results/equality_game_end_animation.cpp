/*
 * Stacks two score plates and the player's panel in the common end screen, and fills them just
 * before the entry clip starts. Its own OnAnimationEnded leaves out the flying rewards and the
 * tutorial that the base class would go on to.
 */
#include "battle/ui/results/equality_game_end_animation.h"

#include "battle/ui/match_facts.h"
#include "battle/ui/results/participant_panel.h"
#include "battle/ui/score_plate.h"
#include "engine/ui/layout.h"
#include "shell/screen_manager.h"

namespace Interface {

// Members are initialised in the order of their declaration, so that order in the class sets the
// order of the rows.
EqualityGameEndAnimation::EqualityGameEndAnimation()
    : _currentTime(Rows().Add<ScorePlate>(At::Size(kFill, ScorePlate::kHeight).Named("time"), "icons/clock",
                                          "Current_Time_Key")),
      _bestTime(Rows().Add<ScorePlate>(At::Size(kFill, ScorePlate::kHeight).Named("best_time"), "icons/crown",
                                       "Best_Time_Key")),
      player_(AddParticipant("player", "hud/plate_blue")) {
  SetHeadline("Well_Fought_Key", "icons/clock");
  AddClips(kMood);
}

void EqualityGameEndAnimation::PlayAnimation(bool result) {
  GameEndAnimation::PlayAnimation(result);
  player_.SetPlayerInfoWithLevels();
  _currentTime.SetValue(MatchTimeText());
  _bestTime.SetValue(BestTimeAfterThisRunText());
  Enter(kMood);
}

void EqualityGameEndAnimation::OnAnimationEnded() {
  Close();
  NotifyTestBench();
  ScreenManager::Instance->ShowResult();
}

}  // namespace Interface
