/*
 * Shows one place reward at a time and pays it when the player collects it. ShowReward keeps the
 * event and a copy of the reward and fills the picture, amount and caption from them; OpenReward
 * closes the window and works out the payment from the same two. Crystals are paid here and then
 * EventsMenu is asked for the next reward, while other reward types are handed to
 * OpenChestManager. The held event doubles as the sign that a reward is still to be collected.
 */
#include "liveops/events/ui/event_reward_window.h"

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "liveops/events/event_current.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/ui/events_menu.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/open_chest_manager.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/sunburst.h"

namespace {

using RewardType = EventReward::RewardType;

// Translation keys for three event types; for the others the caption uses the template's own
// NameKey.
constexpr const char* _pvpKey = "PVP_Key";
constexpr const char* _pveKey = "PVE_Key";
constexpr const char* _rlKey = "Solo_Key";
constexpr const char* _crystalsLogo = "rewards/crystals";
constexpr Color _crystalsColor = Color::Hex(0xff9cf4);
constexpr float kLogoSize = 200;

// The two types differ just in how the amount is read: as a number of crystals, or as the input to
// the event's PrizeFundShare.
bool IsCrystals(RewardType type) {
  return type == RewardType::CRYSTALS_CONST_AMOUNT || type == RewardType::CRYSTALS_PRIZE_FUND_PERCENT;
}

}  // namespace

// The caption starts empty because its text depends on the event and is set by ShowReward.
EventRewardWindow::EventRewardWindow() : PopupWindow({.captionKey = "", .width = 620, .hasCloseButton = false}) {
  caption->SetStyle(caption->Style().Sized(34));
  Body().Add<LocalizedText>(At::Size(kFill, 40), "Event_Reward_Key", Theme::kLabel.Sized(26));
  auto& prize = Body().Add(At::Size(kFill, 250));
  prize.Add<Sunburst>(At::Center(380, 380));
  _rewardLogo = &prize.Add<Image>(At::Center(kLogoSize, kLogoSize).Named("logo"));
  _rewardAmount = &prize.Add<Label>(At::Bottom(kFill, 64).Named("amount"), "", Theme::kTitle.Sized(52));
  auto& take = Body().Add<TextButton>(At::Size(360, 112).Named("open"), Theme::kMainButton, "Collect", 42);
  take.OnClick.Connect(*this, &EventRewardWindow::OpenReward);
}

// The colour goes back to white first, since an earlier crystals reward may have tinted the label.
// A chest reward of 3 reads "x3", while crystals are shown as a grouped number without the "x".
void EventRewardWindow::ShowReward(std::shared_ptr<EventCurrent> event, const EventReward& reward) {
  _event = std::move(event);
  _reward = reward;
  _rewardAmount->color = Color::White();
  if (!IsCrystals(reward.Type)) {
    _rewardLogo->SetPicture(ChestsManager::GetRewardLogo(reward));
    _rewardAmount->SetText(fmt::format("x{0}", reward.Amount));
  } else {
    _rewardLogo->SetPicture(_crystalsLogo);
    _rewardAmount->color = _crystalsColor;
    if (reward.Type == RewardType::CRYSTALS_CONST_AMOUNT) {
      _rewardAmount->SetText(CurrencyExtensions::ToGroupedFormat(reward.Amount));
    } else if (const auto* equality = dynamic_cast<const EqualityEventCurrent*>(_event.get())) {
      _rewardAmount->SetText(CurrencyExtensions::ToGroupedFormat(equality->PrizeFundShare(reward.Amount)));
    }
  }
  caption->SetPlainText(CaptionText());
}

// Copes with a missing event, template or player row by leaving that part of the text empty.
std::string EventRewardWindow::CaptionText() const {
  const EventTemplate* eventTemplate = _event ? _event->Template.get() : nullptr;
  std::string kind;
  if (eventTemplate) {
    switch (eventTemplate->Type) {
      case EventTemplate::EventType::PVP_RATING_CHANGE: kind = LocalizationManager::GetTranslate(_pvpKey); break;
      case EventTemplate::EventType::PVE_WAVES_COMPLETED: kind = LocalizationManager::GetTranslate(_pveKey); break;
      case EventTemplate::EventType::ROGUE_LIKE_MAX_TIME: kind = LocalizationManager::GetTranslate(_rlKey); break;
      default: kind = LocalizationManager::GetTranslate(eventTemplate->NameKey); break;
    }
  }
  const std::string place = _event && _event->PlayerData ? std::to_string(_event->PlayerData->Place) : "";
  return fmt::format("<color=#FFD900>{0},</color> {1}: <color=#FFD900>{2}</color>", kind,
                     LocalizationManager::GetTranslate("Place_Key"), place);
}

// The reward is remembered as paid before it is granted, and its taken state is written without waiting for the
// answer.
void EventRewardWindow::OpenReward() {
  // Taking the event out of the member below makes a second tap stop here, so one reward is not
  // paid twice.
  if (!IsOpened() || !_event) return;
  Hide();
  const std::shared_ptr<EventCurrent> event = std::exchange(_event, nullptr);
  int crystals = 0;
  switch (_reward.Type) {
    case RewardType::CRYSTALS_PRIZE_FUND_PERCENT: {
      const auto* equality = dynamic_cast<const EqualityEventCurrent*>(event.get());
      if (!equality) return;
      // The same call gave the amount shown by ShowReward.
      crystals = equality->PrizeFundShare(_reward.Amount);
      break;
    }
    case RewardType::CRYSTALS_CONST_AMOUNT: crystals = _reward.Amount; break;
    // ApplyEventReward takes over completely; the steps after the switch run for crystals alone.
    default: OpenChestManager::Instance->ApplyEventReward(*event, _reward); return;
  }
  EventsController::TakePlaceReward(*event);
  PlayerData::PlusCrystals(crystals, _rewardLogo->CanvasPosition());
  // Comes last, because it drops rewards already paid and may fill this window again, replacing
  // the event and the reward.
  EventsMenu::SuggestOpenReward();
}

void PopupManager::ShowEventRewardWindow(std::shared_ptr<EventCurrent> event, const EventReward& reward) {
  auto& window = WindowIn<EventRewardWindow>(Slot::event_reward);
  ShowWindow(window);
  window.ShowReward(std::move(event), reward);
}
