/*
 * Shows the VIP pass as a ladder that climbs from the bottom of a scroll view to the final chest.
 * The widgets are built once, on the first ShowScreen, with empty boxes; UpdateScreen then places
 * and fills them. Its steps depend on each other: the layout gives the foot and the row positions,
 * the rows decide which skill points still show, and the rating uses both to place its tag before
 * it scrolls to a step. Vertical positions are measured upward from FootY, while y itself grows
 * downward.
 */
#include "progression/passes/ui/vip_pass_screen.h"

#include <optional>

#include "engine/ui/scroll_view.h"
#include "gamedata/chest_price_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "progression/chests/chest.h"
#include "progression/chests/chests_manager.h"
#include "progression/passes/player_vip_pass.h"
#include "progression/passes/ui/vip_pass_reward.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "progression/rank/player_rank.h"
#include "shell/currency/flying_reward.h"
#include "shell/pages/endless_background.h"
#include "shell/popup_manager.h"
#include "shell/screen_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/progress/smooth_progress_fill.h"
#include "shell/widgets/ribbon.h"
#include "shell/widgets/sunburst.h"

namespace {

using Manager = VIPPassRewardsManager;
using Rewards = std::vector<VIPPassRewardData>;

constexpr float kWidth = 720;
constexpr float kHeaderHeight = 204;
constexpr float rewardHeight = 190;
constexpr float barMinHeight = 40;
constexpr float barMaxHeightOffset = 28;
constexpr float maxRatingBarMaxHeightOffset = 28;
constexpr float backgroundBarBottomOffsetY = 48;
constexpr Vec2 activationPanelSize{kWidth, 214};
constexpr float kFinalHeight = 300;
constexpr float kTopGap = 24;
constexpr float kBarX = 360;
constexpr float kBackgroundBarWidth = 56;
constexpr float kBarWidth = 36;
constexpr float kMarkerSize = 140;
constexpr float kTagHeight = 48;
// From the bar's centre to the rating tag's left edge: past the widest medal on the bar.
constexpr float kTagGap = 52;
// The plaque at the ladder's foot, left of the bar, between the first step and the screen's lower edge.
constexpr float kFootPlaqueLeft = 24;
constexpr float kFootPlaqueGap = 48;
constexpr float kFootPlaqueTop = 12;
constexpr float kFootPlaqueBottom = 40;

bool PassIsActive() { return PlayerData::VIPPass && PlayerData::VIPPass->IsActive; }

int Rating() { return PlayerData::Rank ? PlayerData::Rank->Points : 0; }

// A box that stands on footY and grows upward: width 36 and height 200 on a foot at 1000 give x
// from 342 to 378 and y from 800 to 1000.
Rect BarBox(float width, float footY, float height) {
  return {{kBarX - width / 2, footY - height}, {kBarX + width / 2, footY}};
}

// SetPlace replaces the whole place, name included, so an empty name here means that the widget
// keeps the one it has.
void PlaceBox(Widget& widget, const Rect& box, std::string name = {}) {
  Place place = At::Box(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
  if (name.empty()) name = widget.GetPlace().name;
  place.name = std::move(name);
  widget.SetPlace(std::move(place));
}

}  // namespace

VIPPassScreen::VIPPassScreen() { name = "path_to_glory_screen"; }

// A null mainScroll marks the screen as not built yet; UpdateScreen relies on the same sign and
// does nothing before the first show.
void VIPPassScreen::ShowScreen() {
  if (!mainScroll) Build();
  UpdateScreen();
}

void VIPPassScreen::Build() {
  Add<EndlessBackground>(At::Fill());
  mainScroll = &Add<ScrollView>(At::Fill({0, kHeaderHeight, 0, 0}).Named("ladder"));
  _contentRect = &mainScroll->Content().Add(At::Size(kWidth, 0));
  BuildLadder();
  BuildHeader();
  BuildActivationPanel();
}

void VIPPassScreen::BuildHeader() {
  auto& header = Add<Image>(At::Top(kFill, kHeaderHeight), "ui/top_bar");
  header.blocksPointer = true;
  header.Add<Ribbon>(At::Top(470, Ribbon::kHeight).Offset(0, 24), "Path_To_Glory_Key");
  auto& back =
      header.Add<IconButton>(At::TopLeft(88, 88).Offset(16, 22).Named("back"), Theme::kIdleButton, "icons/back");
  back.OnClick.Connect(*this, &VIPPassScreen::BackCallback);
  TutorialController::Mark(TutorialElement::closeVipPassBtn, back);
  auto& sides = header.Add<Row>(At::Bottom(kFill, 84).Offset(0, -10), 0);
  sides.Add<LocalizedText>(At::Size(kFill, kFill).Named("free_caption"), "Vip_Free_Key", Theme::kHeading);
  // The skill points of the steps fly here while the screen shows.
  auto& skillPoints = sides.Add<Column>(At::Size(260, kFill), 2, Align::Center);
  skillPoints.Add<LocalizedText>(At::Size(kFill, 28).Named("skill_points_caption"), "Skill_Points_Amount_Key",
                                 Theme::kLabel);
  auto& counter = skillPoints.Add<Tag>(At::Size(kAuto, 50).Named("skill_points"), "icons/skill_point", "0",
                                       Theme::kValue.Sized(26));
  skillPointsCounter = &counter.content.label;
  UIController::Instance->AddSkillPointsCounter(*skillPointsCounter);
  UIController::Instance->AddFlyTarget(FlyingReward::VipPassSkillPoints, counter.content.icon);
  sides.Add<LocalizedText>(At::Size(kFill, kFill).Named("vip_caption"), "Vip_Side_Key",
                           Theme::kHeading.Colored(Color::Hex(0xf0b8ff)));
}

// The boxes of the bars, the logo and the plaque are empty because their places depend on the
// foot, which LayOutLadder works out. The bars are added from back to front: the track, the best
// rating, the current rating.
void VIPPassScreen::BuildLadder() {
  const int steps = static_cast<int>(Manager::FreeRewards.size());
  backgroundBarRect = &_contentRect->Add<Image>(At::Box(0, 0, 0, 0), "ui/pill", Theme::kInk);
  maxRatingBarRect = &_contentRect->Add<Image>(At::Box(0, 0, 0, 0), "ui/pill", Theme::kLabelColor.WithAlpha(0.45f));
  ratingBarRect = &_contentRect->Add<Image>(At::Box(0, 0, 0, 0).Named("rating_bar"), "ui/bar_fill_gold");
  firstRankLogo = &_contentRect->Add<Image>(At::Box(0, 0, 0, 0), PlayerData::RankLogos.front());
  // Below the first step the ladder would be bare: its foot tells how it is climbed.
  footPlaque_ = &_contentRect->Add<Image>(At::Box(0, 0, 0, 0).Named("foot"), "ui/panel");
  footPlaque_->Add<LocalizedText>(At::Fill({24, 18}).Named("hint"), "Vip_Start_Key", Theme::kBody);
  rewardsGrid = &_contentRect->Add(At::Fill());
  for (int i = 0; i < steps; ++i) {
    auto& row = rewardsGrid->Add<VIPPassReward>(At::Box(0, 0, kWidth, rewardHeight), i);
    row.SetData();
    _rewards.push_back(&row);
  }
  // A second loop, so that all markers come after the grid and the bars. Markers and rows share
  // their index, and LayOutLadder counts on both lists being equally long.
  for (int i = 0; i < steps; ++i) {
    auto& marker = _contentRect->Add<VIPPassRewardBarLevel>(At::Box(0, 0, kMarkerSize, kMarkerSize));
    const int points = Manager::FreeRewards[i].PointsRequired();
    // A medal appears only on a step whose points yield a rank level; the others get the plain
    // plate.
    marker.SetData(points, PlayerRank::GetLevelForPoints(points));
    _levels.push_back(&marker);
  }
  auto& tag = _contentRect->Add<Tag>(At::Box(0, 0, kAuto, kTagHeight).Named("current_rating"), "icons/trophy", "0",
                                     Theme::kValue.Sized(24));
  currentRatingPanel = &tag;
  currentRating = &tag.content.label;
  BuildFinalReward(*_contentRect);
}

void VIPPassScreen::BuildFinalReward(Widget& parent) {
  const Chest& chest = *Manager::FinalRewardChest;
  // Lit from behind once the top step is reached.
  _finalRewardLevelBar = &parent.Add<Image>(At::Box(20, kTopGap - 20, kWidth - 40, kFinalHeight + 40), "ui/window_glow",
                                            Theme::kValueColor.WithAlpha(0.8f));
  auto& panel = parent.Add<Image>(At::Box(40, kTopGap, kWidth - 80, kFinalHeight).Named("final"), "ui/panel");
  _finalRewardPanel = &panel;
  auto& row = panel.Add<Row>(At::Fill({28, 24}), 20);
  auto& holder = row.Add(At::Size(200, 200));
  holder.Add<Sunburst>(At::Center(300, 300));
  _finalRewardButton = &holder.Add<IconButton>(At::Fill().Named("final_chest"), Picture(), chest.Logo());
  _finalRewardButton->icon.SetLocalScale(Vec2(chest.LogoScale));
  _finalRewardButton->OnClick.Connect(*this, &VIPPassScreen::FinalRewardClick);
  _finalRewardNumber = &holder.Add<NumberPanel>(At::TopRight().Offset(0, 4).Named("badge"));

  auto& texts = row.Add<Column>(At::Size(kFill, kAuto), 10);
  _finalRewardCaption = &texts.Add<LocalizedText>(At::Size(kFill, 44).Named("caption"), chest.NameKey(),
                                                  Theme::kHeading.Sized(32).Left());
  texts.Add<LocalizedText>(At::Size(kFill, kAuto), "", Theme::kBody.Left())
      .Localize("Vip_Final_Info_Key", CurrencyExtensions::ToGroupedFormat(Manager::PointsRequiredForFinalReward));
  auto& progress = texts.Add<Row>(At::Size(kFill, 56), 8);
  progress.Add<Image>(At::Size(56, 56), chest.Logo());
  finalRewardProgress =
      &progress.Add<UI::CustomElements::SmoothProgressFill>(At::Size(kFill, 44).Named("progress"), "ui/bar_fill_gold");
}

// Fixed to the bottom of the screen over the scroll view, so BottomOffset adds its height below
// the ladder while it shows.
void VIPPassScreen::BuildActivationPanel() {
  auto& panel = Add<Image>(At::Bottom(kFill, activationPanelSize.y).Named("activation"), "ui/panel");
  panel.blocksPointer = true;
  activationPanel = &panel;
  auto& row = panel.Add<Row>(At::Fill({36, 28}), 20);
  row.Add<Image>(At::Size(96, 96), "icons/crown");
  row.Add<LocalizedText>(At::Size(kFill, kAuto), "Vip_Activate_Info_Key", Theme::kBody.Left());
  row.Add<TextButton>(At::Size(230, 116).Named("activate"), Theme::kSpecialButton, "Vip_Activate_Key", 30)
      .OnClick.Connect(*this, &VIPPassScreen::ActivateVipPass);
}

// 48 with the pass, 48 + 214 = 262 without it, so that the foot can scroll clear of the activation
// panel.
float VIPPassScreen::BottomOffset() const {
  return backgroundBarBottomOffsetY + (PassIsActive() ? 0 : activationPanelSize.y);
}

void VIPPassScreen::UpdateScreen() {
  if (!mainScroll) return;
  activationPanel->SetActive(!PassIsActive());
  // Spending on the skill tree tells no counter, so the screen reads the points as it opens.
  skillPointsCounter->SetText(CurrencyExtensions::ToGroupedFormat(PlayerData::Skills->Points));
  // This order matters. UpdateRating asks the rows where skill points wait, which needs their
  // places from LayOutLadder and their buttons from UpdateRewards.
  LayOutLadder();
  UpdateRewards();
  UpdateRating();
  if (UIController::Instance) UIController::Instance->OnRatingChanged();
}

// The ladder climbs from its foot at the bottom, one row a step, to the final chest at the top.
void VIPPassScreen::LayOutLadder() {
  const float steps = static_cast<float>(_rewards.size());
  const float height =
      BottomOffset() + barMinHeight + rewardHeight * (steps + 0.5f) + barMaxHeightOffset + kFinalHeight + kTopGap;
  // Must precede FootY, which reads the height back from the content's place.
  _contentRect->SetHeight(height);
  const float footY = FootY();
  for (std::size_t i = 0; i < _rewards.size(); ++i) {
    const float center = footY - barMinHeight - rewardHeight * static_cast<float>(i + 1);
    PlaceBox(*_rewards[i], {{0, center - rewardHeight / 2}, {kWidth, center + rewardHeight / 2}});
    PlaceBox(*_levels[i], {{kBarX - kMarkerSize / 2, center - kMarkerSize / 2},
                           {kBarX + kMarkerSize / 2, center + kMarkerSize / 2}});
  }
  // The track runs up behind the final panel to half its height, at y = 24 + 150 = 174.
  PlaceBox(*backgroundBarRect, BarBox(kBackgroundBarWidth, footY, footY - kTopGap - kFinalHeight / 2));
  PlaceBox(*firstRankLogo, {{kBarX - 40, footY - 24}, {kBarX + 40, footY + 56}});
  // The first step is centred a full row above the bar's minimum, which leaves half a row free
  // under it; the plaque uses that space.
  const float firstStepBottom = footY - barMinHeight - rewardHeight / 2;
  PlaceBox(*footPlaque_,
           {{kFootPlaqueLeft, firstStepBottom + kFootPlaqueTop}, {kBarX - kFootPlaqueGap, footY + kFootPlaqueBottom}},
           "foot");
}

// Rows report the area in their own coordinates, so the row's corner is added before comparing it
// with a box in the ladder's coordinates. Hidden points take up no room.
bool VIPPassScreen::CoversSkillPoints(const Rect& box) const {
  for (const VIPPassReward* row : _rewards) {
    const Vec2 rowCorner = row->GetPlace().offset;
    for (const PlayerVIPPass::Side side : {PlayerVIPPass::Side::Free, PlayerVIPPass::Side::Vip}) {
      const std::optional<Rect> points = row->SkillPointsArea(side);
      if (!points) continue;
      const Rect placed{rowCorner + points->min, rowCorner + points->max};
      if (!box.Intersection(placed).IsEmpty()) return true;
    }
  }
  return false;
}

float VIPPassScreen::FootY() const { return _contentRect->GetPlace().size.y - BottomOffset(); }

void VIPPassScreen::UpdateRewards() {
  if (_rewards.empty()) return;
  for (VIPPassReward* row : _rewards) row->UpdateUI();
  const bool isMax = Manager::IsMaxLevel();
  if (isMax) {
    _finalRewardCaption->Localize("Collect");
  } else {
    _finalRewardCaption->Localize(Manager::FinalRewardChest->NameKey());
  }
  // Both are filled in by the call below, as output parameters.
  int available = 0, price = 0;
  Manager::GetFinalRewardProgress(available, price);
  finalRewardProgress->SetProgress(available, price, true, false);
  _finalRewardLevelBar->SetActive(isMax);
  _finalRewardNumber->SetNumber(Manager::GetFinalRewardAvailableNumber());
}

void VIPPassScreen::UpdateRating() {
  // The best rating stops at MaxPoints, while the current one is passed on as it is.
  const int best = std::clamp(PlayerData::Rank ? PlayerData::Rank->MaxEarnedPoints : 0, 0, Manager::MaxPoints);
  const float footY = FootY();
  // Above the top step the current bar keeps growing, but it ends where its track does.
  const float room = footY - kTopGap - kFinalHeight / 2;
  // The smallest y the tag's centre may have: 24 + 300 + 48 = 372. The tag is 48 high, so its top
  // stays at 348 or lower, clear of the final panel that ends at 324.
  const float tagLowest = kTopGap + kFinalHeight + kTagHeight;
  const float current = SetBarHeight(*ratingBarRect, Rating(), barMaxHeightOffset, room);
  SetBarHeight(*maxRatingBarRect, best, maxRatingBarMaxHeightOffset, room);
  currentRatingPanel->BringToFront();
  const float tagY = std::max(footY - current, tagLowest);
  currentRating->SetText(CurrencyExtensions::ToGroupedFormat(Rating()));
  // Beside the bar, clear of the step labels and rank medals that sit on it: on the right, unless a step's skill
  // points wait there and not on the left.
  const float tagWidth = currentRatingPanel->PreferredSize(kUnlimited).x;
  const Rect right{{kBarX + kTagGap, tagY - kTagHeight / 2}, {kBarX + kTagGap + tagWidth, tagY + kTagHeight / 2}};
  const Rect left{{kBarX - kTagGap - tagWidth, right.min.y}, {kBarX - kTagGap, right.max.y}};
  // The right side wins when both are free and also when both are covered.
  const float tagX = CoversSkillPoints(right) && !CoversSkillPoints(left) ? left.min.x : right.min.x;
  Place tagPlace = At::Box(tagX, right.min.y, kAuto, kTagHeight);
  tagPlace.name = currentRatingPanel->GetPlace().name;
  currentRatingPanel->SetPlace(std::move(tagPlace));
  UpdateScrollValue();
}

// Returns the height after the cap, so that the tag is placed at the end of the bar as drawn.
float VIPPassScreen::SetBarHeight(Widget& rect, int rating, float maxHeightOffset, float room) const {
  const float height = std::min(BarHeight(rating, maxHeightOffset), room);
  PlaceBox(rect, BarBox(kBarWidth, FootY(), height));
  return height;
}

// Spreads the rating evenly between the centres of two steps. With steps at 100 and 250, a rating
// of 175 finds the second step, and its share is (175 - 100) / (250 - 100) = 0.5. The height is
// 190 * 0.5 + 190 + 40 = 325, halfway between the step centres at 230 and 420. A rating of exactly
// 100 gives 230, the first step itself.
float VIPPassScreen::BarHeight(int rating, float maxHeightOffset) const {
  const Rewards& steps = Manager::FreeRewards;
  const int clamped = std::clamp(rating, 0, PlayerRank::MaxLevelPoints());
  const auto above = std::ranges::find_if(steps, [&](const auto& step) { return step.PointsRequired() >= clamped; });
  // With no step at or above the rating the last one is used, and its share then exceeds 1.
  const int i = above == steps.end() ? static_cast<int>(steps.size()) - 1 : static_cast<int>(above - steps.begin());
  const int low = i == 0 ? 0 : steps[i - 1].PointsRequired();
  const int high = steps[i].PointsRequired();
  // Steps rise strictly from above 0, which the table checks as it loads; the guard only keeps a bad one finite.
  const float share = high > low ? static_cast<float>(clamped - low) / static_cast<float>(high - low) : 1;
  float height = rewardHeight * std::max(0.0f, share) + rewardHeight * static_cast<float>(i) + barMinHeight;
  // Adds 95 + 28 to get past the top row. With 10 steps, a rating right at the last one gives 40 +
  // 1900 + 123 = 2063, which ends at the lower edge of the final panel.
  if (clamped >= Manager::MaxPoints) height += rewardHeight * 0.5f + maxHeightOffset;
  return height;
}

// Looks for a free reward to take, then for a VIP one if the pass is active, and otherwise for the
// step the player has passed. A waiting free reward therefore wins even over a VIP reward on a
// lower step.
void VIPPassScreen::UpdateScrollValue() {
  const Rewards& free = Manager::FreeRewards;
  const Rewards& vip = Manager::VIPRewards;
  const auto takeable = [](const VIPPassRewardData& step) { return step.IsUnlocked() && !step.IsOpened(); };
  std::ptrdiff_t index = std::ranges::find_if(free, takeable) - free.begin();
  if (index == std::ssize(free) && PassIsActive()) index = std::ranges::find_if(vip, takeable) - vip.begin();
  if (index >= std::ssize(free)) {
    const int rating = Rating();
    // Searches from the top for the highest step strictly below the rating. With steps at 100, 250
    // and 400 and a rating of 300 it stops at 250; the distance to rend is 2, and less 1 that is
    // index 1. If there is none, the first step is used.
    const auto below =
        std::find_if(free.rbegin(), free.rend(), [&](const auto& step) { return step.PointsRequired() < rating; });
    index = below == free.rend() ? 0 : std::distance(below, free.rend()) - 1;
  }
  index = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_rewards) - 1);
  if (index >= 0 && index < std::ssize(_rewards)) SnapTo(*_rewards[index]);
}

void VIPPassScreen::SnapTo(const Widget& target) {
  // The rows were given new places earlier in the same update, so the layout has to settle before
  // an offset is read from it.
  SettleLayout();
  mainScroll->SetOffset(mainScroll->OffsetOf(target, Align::Center));
}

// The tutorial is told before the menu is shown.
void VIPPassScreen::BackCallback() {
  if (TutorialController::IsActive) TutorialController::ClosedPathToGlory();
  ScreenManager::Instance->ShowScrollMenu();
}

void VIPPassScreen::ActivateVipPass() {
  if (!TutorialController::IsActive) PopupManager::Instance->ShowPathToGloryPromo();
}

void VIPPassScreen::FinalRewardClick() {
  // Its window would open over a menu that the tutorial keeps locked.
  if (TutorialController::IsActive) return;
  // The price is in rating points and is the same number that the final panel's text names.
  const ChestPriceData price{ChestPriceData::CurrencyType::RATING_POINTS, Manager::PointsRequiredForFinalReward};
  PopupManager::Instance->ShowChestWindow(ChestsManager::GloriousChest(), price, 1, {}, false, false);
}

// Null until the ladder is built, which happens on the first ShowScreen.
Widget* VIPPassScreen::GetFirstRewardButton() const {
  return _rewards.empty() ? nullptr : &_rewards.front()->FreeBtn();
}
