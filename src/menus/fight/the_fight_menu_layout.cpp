/*
 * Builds the fight page from top to bottom: the progress panels with the money box and the video
 * button below them, the two columns of side buttons, then the three mode buttons. Along the way
 * it stores the pointers through which the refreshes write and connects the clicks and timers to
 * their handlers. Once the widgets exist, Build registers the targets for flying rewards, marks
 * the buttons for the tutorial, subscribes to outside events and fills everything with a first
 * UpdateScreen.
 */
#include "battle/game.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "gamedata/player_data.h"
#include "menus/fight/fight_scenery.h"
#include "menus/fight/limited_game_mode_button.h"
#include "menus/fight/money_box_panel.h"
#include "menus/fight/rewards_progress_button.h"
#include "menus/fight/the_fight_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/panels/timer_panel.h"

namespace {

constexpr float kFriendsWidth = 232;
constexpr float kSideGap = 28;
constexpr float kSmallModeHeight = 148;
constexpr float kStreakFlameSize = 140;
// The flame rises from behind the swords, so that its tongues show above them.
constexpr float kStreakFlameLift = 14;
constexpr float kStreakFlickerTime = 0.45f;

// Makes a click handler out of a PopupManager method. Only the method pointer is captured; the
// instance is looked up at the moment of the click, not while the page is being built.
Action Opening(void (PopupManager::*show)()) {
  return [show] { (PopupManager::Instance->*show)(); };
}

// Places a button of the fixed size in a column and connects its click. The name and the handler
// are taken by value and moved on, so callers can pass temporaries. Offers pass a face of their
// own; the rest fall back on the idle one.
SideButton& AddSideButton(Column& side, SideButton::Edge edge, std::string name, Picture icon,
                          std::string_view captionKey, Action onClick, Picture face = Theme::kIdleButton) {
  const Place place = At::Size(SideButton::kSize.x, SideButton::kSize.y).Named(std::move(name));
  auto& button = side.Add<SideButton>(place, icon, captionKey, edge, face);
  button.OnClick.Connect(button, std::move(onClick));
  return button;
}

// Fits the plain mode button and the limited one alike, since it needs just OnClick and
// _bonusButton from Kind. The handlers are plain function pointers, so a method passed here has to
// be static.
template <class Kind>
Kind& AddModeButton(Widget& parent, Place place, const GameModeButton::Look& look, void (*onClick)(),
                    void (*onBonusClick)()) {
  auto& button = parent.Add<Kind>(std::move(place), look);
  button.OnClick.Connect(button, onClick);
  button._bonusButton.OnClick.Connect(button, onBonusClick);
  return button;
}

}  // namespace

void TheFightMenu::Build() {
  // Added first, so that it lies behind the rest of the page. The negative margins stretch it past
  // the page's edges and under the bars: a bar of 100 at the top gives a margin of -100.
  Add<FightScenery>(At::Fill({0, -kBars.top, 0, -kBars.bottom}));
  auto& page = Add<Column>(At::Fill({Theme::kMargin, 20, Theme::kMargin, 34}));
  BuildProgressPanels(page);
  BuildSideButtons(page);
  BuildModeButtons(page);

  // These calls dereference pointers that the three build steps above have set, so they can't move
  // up. Stars and friendship points fly to the icon inside their button, the rating to the button
  // as a whole.
  UIController::Instance->AddFlyTarget(FlyingReward::Stars, _seasonPassButton->icon);
  UIController::Instance->AddFlyTarget(FlyingReward::FriendshipPoints, _friendlyChestButton->icon);
  UIController::Instance->AddFlyTarget(FlyingReward::Rating, *pathToGloryBtn_);
  // Also needs the finished page, because it dereferences nearly every button pointer the page
  // holds.
  MarkForTutorial();

  // Covers data that is loaded later on; the first fill comes from the direct call at the end.
  PlayerData::OnDataLoaded.Connect(*this, &TheFightMenu::UpdateScreen);
  // Redraws nothing by itself. It only makes later refreshes pass over the season pass's bar until
  // the flag is true again.
  Game::OnGameEnded.Connect(*this, [] { CanUpdateSeasonPassProgress = false; });
  Engine::Instance->OnBackgroundChanged.Connect(*this, &TheFightMenu::OnBackgroundChanged);
  UpdateScreen();
}

void TheFightMenu::BuildProgressPanels(Column& page) {
  // The friends' button has a fixed width of 232, and the season pass takes what is left of the
  // row.
  auto& panels = page.Add<Row>(At::Size(kFill, 100), Theme::kGap);
  // Both faces are the same, so waiting rewards show in the glitter, the gift and the badge but
  // not in the button's colour.
  _seasonPassButton = &panels.Add<RewardsProgressButton>(At::Size(kFill, kFill).Named("open_season_pass"),
                                                         RewardsProgressButton::Look{
                                                             .face = Theme::kSpecialButton,
                                                             .faceWithRewards = Theme::kSpecialButton,
                                                             .icon = "icons/star",
                                                             .fill = "ui/bar_fill_gold",
                                                             .captionKey = "Fight_Season_Pass_Key",
                                                             .isSmooth = true,
                                                             .hasPrize = true,
                                                         });
  _seasonPassButton->OnClick.Connect(*this, SeasonPassClick);
  // The look leaves isSmooth and hasPrize at false, so this bar jumps to its new value and no gift
  // is added. Here the face does change when a chest can be bought.
  _friendlyChestButton = &panels.Add<RewardsProgressButton>(At::Size(kFriendsWidth, kFill).Named("friendly_chest"),
                                                            RewardsProgressButton::Look{
                                                                .face = Theme::kIdleButton,
                                                                .faceWithRewards = Theme::kSelectButton,
                                                                .icon = "chests/friendly",
                                                                .fill = "ui/bar_fill_green",
                                                                .captionKey = "Fight_Friends_Key",
                                                            });
  _friendlyChestButton->OnClick.Connect(*this, FriendlyChestClick);

  // A plain node and not a row: the money box hangs from the left and the video button from the
  // right, so the box can change its automatic width without pushing the button.
  auto& below = page.Add(At::Size(kFill, 52).Margin({0, 6, 0, 0}));
  moneyBox_ = &below.Add<MoneyBoxPanel>(At::Left(kAuto, 40).Offset(4, 0).Named("money_box"));
  moneyBox_->OnClick.Connect(*this, Opening(&PopupManager::ShowMoneyboxInfo));
  moneyBox_->_moneyBoxTimer.OnTimerEnd.Connect(*this, OnMoneyBoxTimerExpired);

  auto& video = below.Add<CustomUIButton>(At::Right(168, kFill).Named("friendship_video"), Theme::kBuyButton);
  friendshipVideoBtn_ = &video;
  video.paint.cornerScale = 0.6f;
  video.OnClick.Connect(*this, GetFriendshipPoints);
  auto& offer = video.Add<Row>(At::Center().Offset(0, -3), 6);
  // Read while the page is being built, so InitDataValues has to be filled in before Build runs.
  const std::string points = fmt::format("+{}", PlayerData::InitDataValues.FriendshipPointsForWatchedAd);
  offer.Add<IconText>(At::Size(), "icons/video", points, Theme::kHeading.Sized(26));
  offer.Add<Image>(At::Size(32, 32), "icons/friendship");
}

void TheFightMenu::BuildSideButtons(Column& page) {
  // Takes the height that the panels above and the mode buttons below leave free; the two columns
  // hang from its upper corners.
  auto& sides = page.Add(At::Size(kFill, kFill).Margin({2, 20, 2, 0}));

  auto& left = sides.Add<Column>(At::TopLeft(SideButton::kSize.x), kSideGap);
  _questsBtn = &AddSideButton(left, SideButton::Edge::Left, "open_quests", "icons/scroll", "Fight_Quests_Key",
                              Opening(&PopupManager::ShowQuestsWindow));
  pathToGloryBtn_ = &AddSideButton(left, SideButton::Edge::Left, "open_path_to_glory", "icons/trophy",
                                   "Fight_Glory_Key", PathToGloryClick);
  // The refresh methods don't touch this button; its pointer is kept for the tutorial's mark.
  legendaryOfferBtn_ = &AddSideButton(left, SideButton::Edge::Left, "legendary_offer", "icons/crown",
                                      "Fight_Legends_Key", New3LegendaryCardsClick, Theme::kSpecialButton);

  auto& right = sides.Add<Column>(At::TopRight(SideButton::kSize.x), kSideGap);
  dailyRewardsBtn_ = &AddSideButton(right, SideButton::Edge::Right, "open_daily_rewards", "icons/gift",
                                    "Fight_Daily_Key", Opening(&PopupManager::ShowDailyRewardsWindow));
  // This offer and the next two are all created here, whichever is on at the moment.
  // UpdatePromoButtons switches them through their pointers, so each of them must exist even while
  // it is hidden.
  _specialPromoBtn =
      &AddSideButton(right, SideButton::Edge::Right, "special_offer", "chests/legendary", "Fight_Offer_Key",
                     Opening(&PopupManager::ShowSpecialPromoWindow), Theme::kSpecialButton);
  _noAdsOfferBtn = &AddSideButton(right, SideButton::Edge::Right, "no_ads_offer", "icons/video", "Fight_No_Ads_Key",
                                  Opening(&PopupManager::ShowNoAdsRotationOffer), Theme::kSpecialButton);
  _topDonateOfferBtn =
      &AddSideButton(right, SideButton::Edge::Right, "donate_offer", "icons/crystal", "Fight_Offer_Key",
                     Opening(&PopupManager::ShowDonateOfferPromoWindow), Theme::kSpecialButton);
  // At 176 units the timer is 84 wider than its column of 92. It is aligned to the right, so that
  // the surplus spreads toward the middle of the page.
  _specialPromoTimer = &right.Add<TimerPanel>(At::Right(176, 34).Offset(12, -12).Named("promo_timer"),
                                              TimerPanelSetup{.style = Theme::kCaption});
  _specialPromoTimer->color = Theme::kInk.WithAlpha(0.7f);
  _specialPromoTimer->SetPadding({6, 0});
  _specialPromoTimer->OnTimerEnd.Connect(*this, OnSpeciaPromoTimerExpired);
}

void TheFightMenu::BuildModeButtons(Column& page) {
  _pvpGameModeBtn = &AddModeButton<GameModeButton>(
      page, At::Size(500, 140).Named("pvp"),
      {GameModeType::PVP, Theme::kMainButton, "Fight_Win_Streak_Key", 104, 62, 24}, PVPButtonClick, PVPBonusClick);
  // Takes over the emblem's place, so that the flame is centred on the emblem wherever the button
  // puts it.
  auto& behindEmblem = _pvpGameModeBtn->Add(_pvpGameModeBtn->emblem.GetPlace());
  // Moves the node in front of its siblings in the order of drawing, which puts it at the very
  // back. Left where it was added, it would cover the emblem.
  behindEmblem.SetSiblingIndex(0);
  // A drawn flame that flickers behind the swords, inside the button.
  auto& flame = behindEmblem.Add<Image>(
      At::Center(kStreakFlameSize, kStreakFlameSize).Offset(0, -kStreakFlameLift).Named("win_streak"),
      "icons/win_streak");
  // Stretches the flame by 6 percent in width and 10 in height, over and over. The tween is
  // started only here; refreshes just switch the flame on and off with the win streak.
  Tween::Scale(flame, Vec2(1.06f, 1.1f), kStreakFlickerTime).With(Ease::InOutQuad).Looped(Tween::kForever);
  _pvpWinstreakEffect = &flame;

  auto& row = page.Add<Row>(At::Size(kFill, kSmallModeHeight).Margin({0, 24, 0, 0}), Theme::kMargin);
  // Both small modes give only the first three values of their look and leave the others at their
  // defaults.
  _pveGameModeBtn = &AddModeButton<LimitedGameModeButton>(
      row, At::Fill().Named("pve"), {GameModeType::PVE, Theme::kSelectButton, "Fight_Best_Wave_Key"}, PVEBtnClick,
      PVEBonusClick);
  _rlGameModeBtn = &AddModeButton<LimitedGameModeButton>(
      row, At::Fill().Named("rogue"), {GameModeType::ROGUE_LIKE, Theme::kSpecialButton, "Fight_Best_Time_Key"},
      RogueLikeBtnClick, RogueLikeBonusClick);
  // One handler is enough for both timers, because it recalculates the timings and then refreshes
  // all the mode buttons.
  for (LimitedGameModeButton* button : {_pveGameModeBtn, _rlGameModeBtn}) {
    button->_timer.OnTimerEnd.Connect(*this, &TheFightMenu::OnGameModeCooldownTimerExpired);
  }
}

// The tutorial walks a new player through this page one button at a time; it locks all of them meanwhile.
void TheFightMenu::MarkForTutorial() {
  using enum TutorialElement;
  // A button added to this page needs a mark here as well, or the tutorial has no hold on it.
  TutorialController::Mark(seasonPassBtn, *_seasonPassButton);
  TutorialController::Mark(friendlyChestBtn, *_friendlyChestButton);
  TutorialController::Mark(moneyBoxBtn, *moneyBox_);
  TutorialController::Mark(friendshipVideoBtn, *friendshipVideoBtn_);
  TutorialController::Mark(questsBtn, *_questsBtn);
  // The tutorial calls this one after the VIP pass, from which the rewards on the path to glory
  // are counted.
  TutorialController::Mark(vipPassBtn, *pathToGloryBtn_);
  TutorialController::Mark(legendaryOfferBtn, *legendaryOfferBtn_);
  TutorialController::Mark(dailyRewardsBtn, *dailyRewardsBtn_);
  TutorialController::Mark(specialOfferBtn, *_specialPromoBtn);
  TutorialController::Mark(noAdsOfferBtn, *_noAdsOfferBtn);
  TutorialController::Mark(donateOfferBtn, *_topDonateOfferBtn);
  TutorialController::Mark(pvpBtn, *_pvpGameModeBtn);
  // The bonus buttons have clicks of their own, so they are marked separately from the mode
  // buttons that hold them.
  TutorialController::Mark(pvpBonusBtn, _pvpGameModeBtn->_bonusButton);
  // Despite its general name, this element stands for the PVE button; PVP has its own mark above.
  TutorialController::Mark(toBattleBtn, *_pveGameModeBtn);
  TutorialController::Mark(pveBonusBtn, _pveGameModeBtn->_bonusButton);
  TutorialController::Mark(_rlStartGameBtn, *_rlGameModeBtn);
  TutorialController::Mark(rogueLikeBonusBtn, _rlGameModeBtn->_bonusButton);
}
