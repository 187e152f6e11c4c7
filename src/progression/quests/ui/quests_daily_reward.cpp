/*
 * Runs a daily gift of the quests window, from drawing its reward to granting it on a press. The
 * button raises OnClick on pointer down, which leads to Click; that grants the item, reports the
 * gift's id to PlayerData::Quests, has the window refresh and finally shows the gift as taken.
 * While the tutorial is active, EnableButton does nothing, so SetData cannot switch a button on.
 */
#include "progression/quests/ui/quests_daily_reward.h"

#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/quests/player_quests.h"
#include "progression/quests/ui/quests_window.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/rewards/reward_tile.h"

namespace Quests {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;

}  // namespace

QuestDailyRewardButton::QuestDailyRewardButton(Picture face) : CustomUIButton(face) { HasPressAnimation = true; }

void QuestDailyRewardButton::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable || !GlobalInteractable) return;
  if (hasClickSound) SoundsManager::PlayButtonClick();
  OnClick.Raise();
  _pressAnimation.Stop();
  // Checked after OnClick, whose handlers may have switched the button off; the animation starts
  // only on a button that is still showing.
  if (HasPressAnimation && IsActiveInHierarchy()) _pressAnimation = Start(PressAnimation());
}

// Switching off ends the press animation, which must not leave the button small.
void QuestDailyRewardButton::OnDisable() {
  CustomUIButton::OnDisable();
  // A button that was never pressed has no stored scale and keeps the one it has.
  SetLocalScale(_normalScale.value_or(LocalScale()));
}

Routine QuestDailyRewardButton::PressAnimation() {
  // Stored once, on the first press. Read again during a quick second press, it would be 0.9 of
  // the true scale, and the button would shrink to 0.81 and stay too small.
  if (!_normalScale) _normalScale = LocalScale();
  SetLocalScale(*_normalScale * kPressedScale);
  co_await Seconds(kPressTime);
  SetLocalScale(*_normalScale);
}

}  // namespace Quests

namespace {

using Resource = ShopItemData::ResourceType;

constexpr const char* kGiftPicture = "quests/gift";
constexpr const char* kTakenGiftPicture = "quests/gift_taken";

}  // namespace

QuestsDailyReward::QuestsDailyReward(QuestsWindow& window, const ShopItemData& item, int rewardId)
    : btn(Add<Quests::QuestDailyRewardButton>(At::Fill().Named("gift"), kGiftPicture)),
      window(window),
      item(item),
      rewardId(rewardId),
      reward_(btn.Add<RewardTile>(At::Fill(14), kSize - 28, RewardTile::Plate::No)),
      check_(btn.Add<Image>(At::TopRight(48, 48).Offset(-6, 6).Named("taken"), "icons/check")) {
  btn.paint.cornerScale = 0.75f;
  switch (item.Type()) {
    case Resource::COINS: reward_.Show({ChestPriceData::CurrencyType::COINS, item.Amount()}); break;
    case Resource::CRYSTALS: reward_.Show({ChestPriceData::CurrencyType::CRYSTALS, item.Amount()}); break;
    // Common cards come here: the gift shows an unknown card of that rarity.
    default: reward_.ShowUnknown(CardRarity::COMMON, item.Amount()); break;
  }
  btn.OnClick.Connect(*this, &QuestsDailyReward::Click);
  // The tutorial hands the gifts out one at a time.
  if (TutorialController::IsActive) btn.SetInteractable(false);
}

void QuestsDailyReward::SetData(bool isTaken) {
  // Set before the button is touched, as Click relies on this flag and not on the button's state.
  _isTaken = isTaken;
  if (isTaken) {
    DisableButton();
  } else {
    EnableButton();
  }
  btn.SetPicture(isTaken ? kTakenGiftPicture : kGiftPicture);
  reward_.SetGrey(isTaken);
  check_.SetActive(isTaken);
}

void QuestsDailyReward::EnableButton() {
  if (!TutorialController::IsActive) btn.SetInteractable(true);
}

void QuestsDailyReward::DisableButton() { btn.SetInteractable(false); }

void QuestsDailyReward::Click() {
  // Click is public and can be called without the button, so a disabled button alone would not
  // prevent a second grant.
  if (_isTaken) return;
  const Vec2 origin = btn.CanvasPosition();
  switch (item.Type()) {
    case Resource::CARD_COMMON: OpenChestManager::Instance->CardReward(CardRarity::COMMON, item.Amount(), true); break;
    case Resource::CRYSTALS: PlayerData::PlusCrystals(item.Amount(), origin); break;
    case Resource::COINS: PlayerData::PlusCoins(item.Amount(), origin, true); break;
    default: break;
  }
  SoundsManager::PlayQuestRewardSound();
  // Recorded before the window refreshes its badges and rows, so that they are drawn with the gift
  // already taken.
  PlayerData::Quests->OnRewardTaken(rewardId);
  if (TutorialController::IsActive) TutorialController::GotQuestsDailyRewards();
  window.UpdateBadges();
  window.RefreshRows();
  SetData(true);
}
