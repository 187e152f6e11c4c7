/*
 * Draws one row of an event's board and the separate row of the player. SetData fills the place,
 * emblem, name and score, then ShowReward chooses between a chest picture, the mythical chest
 * button and crystals for that place. SetPlaceholderData puts the row back to what is known
 * locally. The own-row view is filled again and again, so both paths have to undo what an earlier
 * fill left visible.
 */
#include "liveops/events/ui/event_screen_player.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "gamedata/utils/number_extensions.h"
#include "liveops/events/event_current.h"
#include "progression/chests/chests_manager.h"
#include "progression/passes/season_pass_progress.h"
#include "progression/rank/player_rank.h"
#include "shell/popup_manager.h"
#include "shell/theme.h"
#include "shell/widgets/custom_ui_button.h"
#include "shell/widgets/highlights/text_animation_highlight.h"
#include "shell/widgets/highlights/text_particle_highlight.h"
#include "shell/widgets/rank_badge.h"

namespace {

using RewardType = EventTemplate::Reward::RewardType;
using EventType = EventTemplate::EventType;

// The panel is tinted with one of the first two colours, depending on whether the row is the
// player's own.
constexpr Color _selfColor = Color::Hex(0x2f8ff0);
constexpr Color _defaultColor = Color::Hex(0x4a3cb0);
constexpr Color _rewardCrystalsColor = Color::Hex(0xff9cf4);
// Indexed by place minus one, with exactly kMedals entries.
constexpr std::array<const char*, EventScreenPlayer::kMedals> _medalSprites{"events/medal_1", "events/medal_2",
                                                                            "events/medal_3"};
// The widths of the fixed columns also set the margins of the name between them: 84 + 64 + 20 =
// 168 on the left and 128 + 104 + 12 = 244 on the right. A wider column therefore narrows the
// name.
constexpr float kPlaceWidth = 84;
constexpr float kBadgeSize = 64;
constexpr float kScoreWidth = 128;
constexpr float kRewardWidth = 104;
constexpr float kRewardIcon = 64;

}  // namespace

// Members are initialised in the order of their declaration, so _nickname must stay declared
// before the highlighters that attach to it. The name is drawn without markup, so that tags typed
// into a player's name are not read as formatting.
EventScreenPlayer::EventScreenPlayer()
    : _panel(Add<Image>(At::Fill(), "ui/rounded", _defaultColor)),
      _medal(Add<Image>(At::Left(kPlaceWidth, kPlaceWidth).Offset(4, 0).Named("medal"))),
      _place(Add<Label>(At::Left(kPlaceWidth, 56).Offset(4, -2).Named("place"), "", Theme::kHeading.Sized(30))),
      _rankMedal(Add<RankBadge>(At::Left(kBadgeSize, kBadgeSize).Offset(kPlaceWidth + 8, 0).Named("rank"), kBadgeSize)),
      _nickname(
          Add<Label>(At::Fill({kPlaceWidth + kBadgeSize + 20, 0, kScoreWidth + kRewardWidth + 12, 0}).Named("nickname"),
                     "", Theme::kHeading.Sized(26).WithoutMarkup())),
      seasonPassHighlighters{&_nickname.Attach<TextAnimationHighlight>(_nickname),
                             &_nickname.Attach<TextParticleHighlight>(_nickname)},
      _score(Add<Label>(At::Right(kScoreWidth, 56).Offset(-kRewardWidth - 4, 0).Named("score"), "",
                        Theme::kValue.Sized(30))),
      _rewardChest(Add<Image>(At::Right(kRewardIcon, kRewardIcon).Offset(-20, -10).Named("reward_chest"))),
      _rewardCrystals(Add<Image>(At::Right(kRewardIcon, kRewardIcon).Offset(-20, -10).Named("reward_crystals"),
                                 "rewards/crystals")),
      _rewardAmount(Add<Label>(At::Right(kRewardWidth, 32).Offset(-4, 24).Named("reward_amount"), "",
                               Theme::kOutlined.Sized(24))),
      _mythicalRewardVisual(Add<CustomUIButton>(
          At::Right(kRewardIcon + 8, kRewardIcon + 8).Offset(-16, -10).Named("mythical_reward"), "chests/mythical")) {
  SetMinSize({0, kHeight});
  _panel.paint.cornerScale = 0.75f;
  _nickname.SetPadding({0, 0, 0, 0});
  // The mythical chest button is added after the amount, so the amount is moved to the end of the
  // children to come after all the reward pictures.
  _rewardAmount.SetSiblingIndex(static_cast<int>(Children().size()) - 1);
  _mythicalRewardVisual.OnClick.Connect(*this, &EventScreenPlayer::MythicalChestClick);
}

void EventScreenPlayer::SetData(const EventPlayer& row, const EventCurrent& event, bool isOwnRow) {
  _panel.color = isOwnRow ? _selfColor : _defaultColor;

  const int place = row.InGamePlace;
  // Hidden first, so that a row which had a medal loses it when its new place earns none.
  _medal.SetActive(false);
  // Zero and negative places mean that no place is known, and the number stays blank.
  if (place <= 0) {
    _place.SetText("");
  } else {
    _place.SetNumber(place);
    // Place 2 takes the medal at index 1; from place 4 on there is just the number.
    if (place <= kMedals) {
      _medal.SetActive(true);
      _medal.SetPicture(_medalSprites.at(static_cast<std::size_t>(place - 1)));
    }
  }

  // Another player's rank comes from the backend as it was written, which may be anything.
  _rankMedal.SetLevel(std::clamp(row.Rank, 1, PlayerData::kRankCount));
  _nickname.SetText(row.Name);
  const bool isThePlayer = isOwnRow || row.Name == PlayerData::Name;
  // For the player the local season pass state decides, not the flag in the row; other rows go by
  // IsVip.
  SetHighlights(isThePlayer ? PlayerData::SeasonPass && PlayerData::SeasonPass->SeasonPassActive : row.IsVip);

  const EventType type = event.Template ? event.Template->Type : EventType::NO_TYPE;
  // In these two event types the score is a duration and is written as a time; without a template
  // it is a plain number.
  const bool isTime = type == EventType::ROGUE_LIKE_MAX_TIME || type == EventType::EQUALITY;
  _score.SetText(isTime ? NumberExtensions::ToTimeString(row.Score) : std::to_string(row.Score));
  ShowReward(row, event);
}

// Works in three passes, each overriding the last: the chest view for the reward type, then
// crystals in place of the chest, then nothing at all if the place does not pay. Moving the last
// check up would let the earlier steps show pictures again.
void EventScreenPlayer::ShowReward(const EventPlayer& row, const EventCurrent& event) {
  _rewardCrystals.SetActive(false);
  _rewardAmount.color = Color::White();
  if (!event.Template) return;
  const EventTemplate::Reward& reward = event.Template->GetRewardForPlace(row.InGamePlace);

  const bool isMythical = reward.Type == RewardType::CHEST_MYTHICAL;
  // The mythical chest has its own view because it can be tapped; the other chests share one plain
  // picture.
  _mythicalRewardVisual.SetActive(isMythical);
  _rewardChest.SetActive(!isMythical);
  if (!isMythical) _rewardChest.SetPicture(ChestsManager::GetRewardLogo(reward));
  _rewardAmount.SetText("x" + CurrencyExtensions::ToGroupedFormat(reward.Amount));

  const auto* equality = dynamic_cast<const EqualityEventCurrent*>(&event);
  // The prize fund case needs an equality event, so the pointer is known to be set where
  // PrizeFundShare is called below.
  if (reward.Type == RewardType::CRYSTALS_CONST_AMOUNT ||
      (reward.Type == RewardType::CRYSTALS_PRIZE_FUND_PERCENT && equality)) {
    const int crystals =
        reward.Type == RewardType::CRYSTALS_CONST_AMOUNT ? reward.Amount : equality->PrizeFundShare(reward.Amount);
    _rewardChest.SetActive(false);
    _rewardCrystals.SetActive(true);
    _rewardAmount.SetText(CurrencyExtensions::ToGroupedFormat(crystals));
    _rewardAmount.color = _rewardCrystalsColor;
  }

  // A place that wins nothing shows nothing.
  const bool paysSomething = reward.Type != RewardType::NOTHING && reward.Amount >= 1;
  _rewardAmount.SetActive(paysSomething);
  if (!paysSomething) {
    _mythicalRewardVisual.SetActive(false);
    _rewardChest.SetActive(false);
    _rewardCrystals.SetActive(false);
  }
}

// Without rank data the emblem keeps its previous level. The amount is emptied rather than
// switched off; the next ShowReward decides whether it is active.
void EventScreenPlayer::SetPlaceholderData() {
  _panel.color = _selfColor;
  _medal.SetActive(false);
  _place.SetText("");
  if (PlayerData::Rank) _rankMedal.SetLevel(PlayerData::Rank->PublicLevel());
  _nickname.SetText(PlayerData::Name);
  SetHighlights(PlayerData::SeasonPass && PlayerData::SeasonPass->SeasonPassActive);
  _score.SetText("");
  _mythicalRewardVisual.SetActive(false);
  _rewardChest.SetActive(false);
  _rewardCrystals.SetActive(false);
  _rewardAmount.SetText("");
}

// Needs no row, as the chest it shows is the same at whatever place it was tapped.
void EventScreenPlayer::MythicalChestClick() {
  PopupManager::Instance->ShowChestWindow(ChestsManager::MythicalChest(),
                                          ChestPriceData{ChestPriceData::CurrencyType::EVENT_REWARD, 0}, 1, {},
                                          /*openForAd=*/false, /*openInfo=*/false);
}

// Both effects on the name are switched together, and switching off matters too, since a view may
// be filled for a row without a pass.
void EventScreenPlayer::SetHighlights(bool on) {
  for (Highlight* highlight : seasonPassHighlighters) highlight->SetHighlight(on);
}
