/*
 * Stacks the wave plate, both participants and a pair of prizes in the common end screen, and
 * fills them before the entry clip starts. The result goes to the base class alone: headline and
 * mood are the same for a win and a loss, and the exit is the inherited one.
 */
#include "battle/ui/results/pve_game_end_animation.h"

#include "battle/ui/results/participant_panel.h"
#include "battle/ui/results/prize_panel.h"
#include "battle/ui/score_plate.h"
#include "battle/waves/wave_controller.h"
#include "engine/ui/layout.h"
#include "shell/theme.h"

namespace Interface {

PVEGameEndAnimation::PVEGameEndAnimation()
    : wave(Rows().Add<ScorePlate>(At::Size(kFill, ScorePlate::kHeight).Named("wave"), "icons/swords",
                                  "Wave_Reached_Key")),
      player_(AddParticipant("player", "hud/plate_blue")),
      partner_(AddParticipant("enemy", "hud/plate_green")) {
  SetHeadline("Well_Fought_Key", "icons/friendship");
  // As the fourth row it starts to grow at 0.45 + 3 * 0.12 = 0.81 seconds, and both prizes grow as
  // one.
  auto& rewards = Rows().Add<Row>(At::Size(kFill, PrizePanel::kHeight), Theme::kGap);
  friendshipPoints =
      &rewards.Add<PrizePanel>(At::Fill().Named("friendship"), "icons/friendship", RollingNumber::Gained);
  _stars = &rewards.Add<PrizePanel>(At::Fill().Named("stars"), "icons/star", RollingNumber::Gained);
  AddClips(kMood);
}

void PVEGameEndAnimation::PlayAnimation(bool result) {
  GameEndAnimation::PlayAnimation(result);
  SetGeneralInfo(player_, partner_);
  wave.SetValue(std::to_string(WaveController::PublicWaveNumber()));
  const MatchReward reward = ShownReward();
  friendshipPoints->RollTo(reward.FriendshipPoints);
  _stars->RollTo(reward.TotalStars());
  Enter(kMood);
}

}  // namespace Interface
