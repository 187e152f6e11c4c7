/*
 * Lays out the end screen of a rogue-like run in the constructor and fills it in `PlayAnimation`,
 * which passes the match reward to the prize panels and the rune slots and then enters with the
 * mood clips. The six rune slots are built in advance and shown or hidden to suit the reward. When
 * the animation has ended, `OnAnimationEnded` reads the reward again and hands its runes to the UI
 * controller.
 */
#include "battle/ui/results/rogue_like_game_end_animation.h"

#include "battle/ui/match_facts.h"
#include "battle/ui/results/participant_panel.h"
#include "battle/ui/results/prize_panel.h"
#include "battle/ui/score_plate.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "gamedata/player/player_timing.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/crafting/rune.h"
#include "shell/theme.h"
#include "shell/ui_controller.h"

namespace Interface {

namespace {

constexpr float kRuneSize = 72;
constexpr float kRunesPanelHeight = 112;

}  // namespace

// The plate and the participant are references, so they must be bound here. Members are
// initialized in the order of their declaration, which puts the time plate into the rows before
// the participant is added.
RogueLikeGameEndAnimation::RogueLikeGameEndAnimation()
    : _timeSpan(Rows().Add<ScorePlate>(At::Size(kFill, ScorePlate::kHeight).Named("time"), "icons/clock",
                                       "Time_Survived_Key")),
      player_(AddParticipant("player", "hud/plate_blue")) {
  SetHeadline("Run_Over_Key", "icons/hourglass");
  auto& rewards = Rows().Add<Row>(At::Size(kFill, PrizePanel::kHeight), Theme::kGap);
  _coins = &rewards.Add<PrizePanel>(At::Fill().Named("coins"), "icons/coin", CurrencyExtensions::ToGroupedFormat);
  _stars = &rewards.Add<PrizePanel>(At::Fill().Named("stars"), "icons/star", CurrencyExtensions::ToGroupedFormat);
  _bonusLogo = &_coins->Add<Image>(At::TopLeft(56, 56).Offset(16, 12).Named("bonus"), "icons/video");
  _x2GoldBonus = &_coins->Add<DoubleGoldBadge>(At::TopRight(60, 44).Offset(-16, 18));
  AddRuneSlots();
  AddClips(kMood);
}

void RogueLikeGameEndAnimation::AddRuneSlots() {
  runesPanel_ = &Rows().Add<Image>(At::Size(kFill, kRunesPanelHeight), "ui/tile");
  auto& row = runesPanel_->Add<Row>(At::Fill(), Theme::kGap * 2);
  for (std::size_t i = 0; i < _runes.size(); ++i) {
    runeSlots_[i] = &row.Add<Row>(At::Size(kAuto, kRuneSize).Named("rune"), 8);
    _runes[i] = &runeSlots_[i]->Add<Image>(At::Size(kRuneSize, kRuneSize).Named("logo"));
    _runeAmounts[i] =
        &runeSlots_[i]->Add<Label>(At::Size(kAuto, kRuneSize).Named("count"), "", Theme::kValue.Sized(42).Left());
  }
}

void RogueLikeGameEndAnimation::PlayAnimation(bool result) {
  GameEndAnimation::PlayAnimation(result);
  player_.SetPlayerInfo();
  _timeSpan.SetValue(MatchTimeText());
  const MatchReward reward = ShownReward();
  ShowRunes(reward.Runes);
  // Both badges are set on or off at each play, so neither keeps its state from an earlier one.
  _bonusLogo->SetActive(reward.BonusActive);
  _x2GoldBonus->SetActive(PlayerData::Timings->X2GoldActive);
  _coins->RollTo(PaidCoins(reward.TotalCoins));
  _stars->RollTo(reward.TotalStars());
  Enter(kMood);
}

void RogueLikeGameEndAnimation::ShowRunes(const RuneCounts& runes) {
  // Without runes the whole panel goes, not just its slots, so that no bare tile is left.
  runesPanel_->SetActive(!runes.empty());
  // Slots are filled from the first on. With two runes, slots 0 and 1 show and 2 to 5 are hidden;
  // a seventh rune would have no slot and is left out.
  for (std::size_t i = 0; i < _runes.size(); ++i) {
    runeSlots_[i]->SetActive(i < runes.size());
    if (i >= runes.size()) continue;
    _runes[i]->SetPicture(runes[i].rune->Logo);
    _runeAmounts[i]->SetText(std::to_string(runes[i].count));
  }
}

void RogueLikeGameEndAnimation::OnAnimationEnded() {
  GameEndAnimation::OnAnimationEnded();
  const RuneCounts runes = ShownReward().Runes;
  if (!runes.empty()) UIController::Instance->PlayRunesAnimation(runes, /*playAnimation=*/true);
}

}  // namespace Interface
