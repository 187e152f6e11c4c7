/*
 * Shows one gift or the attendance bonus and grants it when the button is tapped. The two
 * PopupManager functions at the end open the window and fill it through ShowReward or
 * ShowAttendanceBonus; each keeps a copy of its own item and clears the other, which is how
 * Collect later knows what is being taken. ShowContent picks the picture and the amount by type.
 * Collect records the item as taken, applies the content and hides the window, and the end of the
 * hide animation may lead to the next gift.
 */
#include "liveops/gifts/ui/in_game_reward_window.h"

#include "battle/deck_manager.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "gamedata/utils/rarity_extensions.h"
#include "liveops/gifts/in_game_rewards_controller.h"
#include "progression/chests/chests_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/crafting/rune.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/rewards/framed_portrait.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kWindowWidth = 620;
constexpr float kEmblemHeight = 300;
constexpr float kRaysSize = 420;
constexpr float kPictureSize = 230;
constexpr float kPortraitSize = 190;
constexpr float kAmountHeight = 64;
constexpr float kAmountSize = 52;
constexpr float kCollectWidth = 340;
constexpr float kCollectHeight = 104;
constexpr float kCollectTypeSize = 40;

constexpr const char* kGiftTitleKey = "Gift_Title_Key";
constexpr const char* kBonusTitleKey = "Attendance_Bonus_Title_Key";

}  // namespace

// The members are references into the widget tree and are set in the order the header declares
// them, so _emblem has to stay ahead of the widgets added to it. The logo and the portrait share
// one centre, both moved by 64 / 4 = 16 units, because only one of them shows at a time.
InGameRewardWindow::InGameRewardWindow()
    : PopupWindow({.captionKey = kGiftTitleKey, .width = kWindowWidth, .hasCloseButton = false}),
      _emblem(Body().Add(At::Size(kFill, kEmblemHeight))),
      _logo(_emblem.Add<Image>(At::Center(kPictureSize, kPictureSize).Offset(0, -kAmountHeight / 4).Named("logo"))),
      _portrait(_emblem.Add<FramedPortrait>(
          At::Center(kPortraitSize, kPortraitSize).Offset(0, -kAmountHeight / 4).Named("portrait"), kPortraitSize)),
      _amount(
          _emblem.Add<Label>(At::Bottom(kFill, kAmountHeight).Named("amount"), "", Theme::kValue.Sized(kAmountSize))),
      _caption(AddMessageInWell()),
      _collect(Body().Add<TextButton>(At::Size(kCollectWidth, kCollectHeight).Named("collect"), Theme::kMainButton,
                                      "Collect", kCollectTypeSize)) {
  // The rays are added last, so they are moved to index 0 to come before the logo, the portrait
  // and the amount among the emblem's children.
  _emblem.Add<Sunburst>(At::Center(kRaysSize, kRaysSize)).SetSiblingIndex(0);
  _collect.OnClick.Connect(*this, &InGameRewardWindow::Collect);
}

// Keeps a copy, so the caller's gift need not outlive the call. The title is set each time because
// an earlier bonus may have changed it.
void InGameRewardWindow::ShowReward(const PlayerRewards::Reward& gift) {
  _attendanceBonus.reset();
  _reward = gift;
  if (caption) caption->Localize(kGiftTitleKey);
  _caption.Localize(gift.CaptionKey);
  ShowContent(gift.RewardContent);
}

void InGameRewardWindow::ShowAttendanceBonus(const InGameRewards::AttendanceBonus& bonus) {
  _reward.reset();
  _attendanceBonus = bonus;
  if (caption) caption->Localize(kBonusTitleKey);
  _caption.Localize(bonus.CaptionKey);
  ShowContent(bonus.RewardContent);
}

// The content is kept for Collect and OnHideAnimationEnded. The amount is cleared first, so a
// branch that finds no rune, card or hero leaves no number from the item before. A new type needs
// its own case here, or the previous picture stays.
void InGameRewardWindow::ShowContent(const Content& content) {
  _content = content;
  SetAmount("");
  switch (content.Type) {
    case Content::RewardType::GOLD:
    case Content::RewardType::CRYSTALS: return ShowResourceData(content);
    case Content::RewardType::CHEST: return ShowChestData(content);
    case Content::RewardType::RUNE: return ShowRuneData(content);
    case Content::RewardType::CARD: return ShowCardData(content);
    case Content::RewardType::HERO: return ShowHeroData(content);
  }
}

void InGameRewardWindow::ShowResourceData(const Content& content) {
  UsePortrait(false);
  const bool isGold = content.IsGold();
  // The limit itself still counts as small: 500 gold takes the first picture and 501 the second,
  // as do 50 and 51 crystals. Unlike the other types, an amount of 1 is written out as "x1".
  const bool isLarge = content.Amount > (isGold ? kSmallGold : kSmallCrystals);
  _logo.SetPicture((isGold ? _goldSprites : _crystalSprites)[isLarge ? 1 : 0]);
  SetAmount("x" + CurrencyExtensions::ToGroupedFormat(content.Amount));
}

void InGameRewardWindow::ShowChestData(const Content& content) {
  UsePortrait(false);
  _logo.SetPicture(ChestsManager::GetRewardChest(content.Rarity).Logo());
  ShowCount(content.Amount);
}

void InGameRewardWindow::ShowRuneData(const Content& content) {
  UsePortrait(false);
  // The database may not be there yet, and that is treated like an unknown rune: an empty picture
  // and no count.
  const Crafting::Database* database = Crafting::Controller::Database;
  const Crafting::Rune* rune =
      database ? database->GetRewardRune(Utils::RarityExtensions::ToRuneRarity(content.Rarity), content.RuneId())
               : nullptr;
  _logo.SetPicture(rune ? rune->Logo : Picture());
  if (rune) ShowCount(content.Amount);
}

void InGameRewardWindow::ShowCardData(const Content& content) {
  const std::shared_ptr<CardData> card = DeckManager::GetRewardCard(content.CardType);
  // Chosen before the check, so that a missing card switches back to the logo, which is then
  // emptied; otherwise the portrait of an earlier card would stay. ShowHeroData works the same
  // way.
  UsePortrait(card != nullptr);
  if (!card) return _logo.SetPicture({});
  _portrait.Show(card->CardInfo);
  ShowCount(content.Amount);
}

void InGameRewardWindow::ShowHeroData(const Content& content) {
  const std::shared_ptr<HeroData> hero = DeckManager::GetRewardHero(content.HeroType);
  UsePortrait(hero != nullptr);
  if (!hero) return _logo.SetPicture({});
  _portrait.Show(hero->Hero);
  ShowCount(content.Amount);
}

// An amount of 1 or less gives an empty text, which also hides the label; 3 gives "x3".
void InGameRewardWindow::ShowCount(int amount) { SetAmount(amount < 2 ? "" : fmt::format("x{}", amount)); }

void InGameRewardWindow::SetAmount(std::string_view text) {
  _amount.SetText(text);
  _amount.SetActive(!text.empty());
}

// Exactly one of the two is active afterwards, and Collect relies on this to find the picture on
// show.
void InGameRewardWindow::UsePortrait(bool isPortrait) {
  _portrait.SetActive(isPortrait);
  _logo.SetActive(!isPortrait);
}

void InGameRewardWindow::Collect() {
  // A second tap while the window closes must not grant again.
  InGameRewardsController* const controller = InGameRewardsController::Instance;
  // Without a controller nothing is granted and the window stays open, so the item is not lost.
  if (!IsOpened() || !controller) return;
  if (_reward) {
    controller->OnRewardTaken(*_reward);
  } else if (_attendanceBonus) {
    PlayerData::GotAttendanceBonus();
  }
  // The two widgets differ in type, so one is cast to the shared base to let the conditional yield
  // a reference to either.
  const Widget& picture = _portrait.IsActive() ? static_cast<const Widget&>(_portrait) : _logo;
  InGameRewardsController::ApplyContent(_content, picture.CanvasRect().Center());
  Hide();
}

void InGameRewardWindow::OnHideAnimationEnded() {
  PopupWindow::OnHideAnimationEnded();
  const bool followsAtOnce = _content.IsGold() || _content.IsCrystals() || _content.IsRune();
  // The gift is still held here, since hiding does not clear it. The attendance bonus leaves
  // _reward empty, so no further gift is suggested after it.
  if (_reward && followsAtOnce) InGameRewardsController::SuggestOpenReward();
}

void PopupManager::ShowInGameRewardWindow(const PlayerRewards::Reward& gift) {
  auto& window = WindowIn<InGameRewardWindow>(Slot::gift);
  ShowWindow(window);
  window.ShowReward(gift);
}

// Uses the same slot as a gift, so the window's two show methods have to replace everything the
// other one may have left.
void PopupManager::ShowAttendanceBonusWindow(const InGameRewards::AttendanceBonus& bonus) {
  auto& window = WindowIn<InGameRewardWindow>(Slot::gift);
  ShowWindow(window);
  window.ShowAttendanceBonus(bonus);
}
