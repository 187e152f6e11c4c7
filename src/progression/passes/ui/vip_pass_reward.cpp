/*
 * Draws one step of the VIP pass ladder and the marker that stands on the bar beside it. A row
 * builds two mirrored sides, and UpdateUI sets each of them from the reward data found by side and
 * step index, so the row holds no reward state of its own. Clicks go to the player's pass, and the
 * row is redrawn only if the pass reports success. OnUpdate makes whatever can be collected
 * breathe.
 */
#include "progression/passes/ui/vip_pass_reward.h"

#include "core/time.h"
#include "gamedata/definitions.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chests_manager.h"
#include "progression/passes/vip_pass_rewards_manager.h"
#include "shell/widgets/rank_badge.h"
#include "shell/widgets/rewards/claimable_look.h"
#include "shell/widgets/rewards/reward_tile.h"

namespace {

using TrackSide = PlayerVIPPass::Side;
using RewardType = VIPPassRewardData::RewardType;

constexpr float kRowHeight = 190;
constexpr float kTileWidth = 192;
constexpr float kTileHeight = 176;
constexpr float kRewardSize = 104;
constexpr float kRewardTop = 10;
constexpr float kGlowSize = 132;
constexpr float kPointsWidth = 104;
constexpr float kPointsHeight = 84;
constexpr Color kLockShade = Color::Hex(0x1f1650);

// Grouped like every other amount, and nothing for 0.
std::string Grouped(int amount) { return amount == 0 ? "" : CurrencyExtensions::ToGroupedFormat(amount); }

// The default covers the common chest; ShowContent calls this for the four chest types alone.
const Chest& ChestOf(RewardType type) {
  switch (type) {
    case RewardType::CHEST_RARE: return ChestsManager::RareChest();
    case RewardType::CHEST_EPIC: return ChestsManager::EpicChest();
    case RewardType::CHEST_LEGENDARY: return ChestsManager::LegendaryChest();
    default: return ChestsManager::UsualChest();
  }
}

void ShowContent(RewardTile& tile, const VIPPassRewardData& reward) {
  switch (reward.Type()) {
    case RewardType::CHEST_COMMON:
    case RewardType::CHEST_RARE:
    case RewardType::CHEST_EPIC:
    case RewardType::CHEST_LEGENDARY: return tile.Show(ChestOf(reward.Type()), 0);
    case RewardType::CRYSTALS: return tile.ShowIcon("rewards/crystals", Grouped(reward.Amount()));
    case RewardType::GOLD: return tile.ShowIcon("rewards/coins", Grouped(reward.Amount()));
    case RewardType::SPECIAL_HERO:
      return tile.Show(Definitions::Instance->HeroOf(reward.SpecialHeroType()), reward.Amount());
    case RewardType::SPECIAL_CARD:
      return tile.Show(Definitions::Instance->CardOf(reward.SpecialCardType()), reward.Amount());
    case RewardType::RANDOM_HERO:
      // The hero's rarity is converted by its number, so it has to count in the same order as
      // CardRarity.
      return tile.ShowUnknown(static_cast<CardRarity>(reward.RandomHeroRarity()), reward.Amount());
    case RewardType::RANDOM_CARD: return tile.ShowUnknown(reward.RandomCardRarity(), reward.Amount());
  }
}

}  // namespace

// The sides hold references, so they must be built in the initializer list. The numbers mirror
// each other in a row 720 wide: the free tile spans 20 to 212 and its points 214 to 318, the VIP
// points 402 to 506 and the tile 508 to 700. That leaves 318 to 402 free for the bar, whose centre
// is 360.
VIPPassReward::VIPPassReward(int step)
    : step_(step), free_(AddSide(TrackSide::Free, 20, 214)), vip_(AddSide(TrackSide::Vip, 508, 402)) {
  name = fmt::format("step_{}", step + 1);
  SetMinSize({0, kRowHeight});
  free_.button.OnClick.Connect(*this, &VIPPassReward::GetFreeReward);
  vip_.button.OnClick.Connect(*this, &VIPPassReward::GetVIPReward);
  free_.skillPointsBtn.OnClick.Connect(*this, &VIPPassReward::GetFreeSkillPoints);
  vip_.skillPointsBtn.OnClick.Connect(*this, &VIPPassReward::GetVipSkillPoints);
}

VIPPassReward::Side VIPPassReward::AddSide(PlayerVIPPass::Side side, float x, float pointsX) {
  const char* sideName = side == TrackSide::Free ? "free" : "vip";
  const float top = (kRowHeight - kTileHeight) / 2;
  auto& button = Add<CustomUIButton>(At::Box(x, top, kTileWidth, kTileHeight).Named(sideName), "ui/tile");
  // Centres the glow on the picture: 10 + (104 - 132) / 2 = -4, so it starts just above the tile.
  const float glowTop = kRewardTop + (kRewardSize - kGlowSize) / 2;
  auto& collect = button.Add<ClaimableLook>(At::Fill().Named("collect"), kGlowSize, glowTop);
  auto& reward = button.Add<RewardTile>(At::Top(kRewardSize, kRewardSize).Offset(0, kRewardTop), kRewardSize);
  auto& locked = button.Add(At::Fill().Named("locked"));
  locked.Add<Image>(At::Fill(), "ui/rounded", kLockShade.WithAlpha(0.55f));
  locked.Add<Image>(At::TopRight(52, 52).Offset(-8, 8), "icons/lock");
  auto& taken = button.Add(At::Fill().Named("taken"));
  taken.Add<Image>(At::Fill(), "ui/rounded", kLockShade.WithAlpha(0.62f));
  taken.Add<Image>(At::Center(84, 84), "icons/check");
  // Index 0 puts the claimable look before the button's other children, so the picture and the
  // shades stay over it.
  collect.SetSiblingIndex(0);

  const Place pointsPlace = At::Box(pointsX, (kRowHeight - kPointsHeight) / 2, kPointsWidth, kPointsHeight)
                                .Named(fmt::format("{}_points", sideName));
  auto& points = Add<TextButton>(Place(pointsPlace), Theme::kSpecialButton, "", 22);
  points.paint.cornerScale = 0.75f;
  points.content.SetIcon("icons/skill_point");
  // The order must follow the fields of Side. Taken, locked and collect all bind to Widget
  // references, so a swap would compile and show the wrong panel.
  return {side, button, reward, taken, locked, collect, points};
}

// The rows are told apart by their tiles and the bar's markers: a line between them would cross the bar.
void VIPPassReward::SetData() { UpdateUI(); }

// Both lists are read with the same index, so they need an entry for every step; at() throws if
// one is shorter.
const VIPPassRewardData& VIPPassReward::DataOf(const Side& side) const {
  return (side.side == TrackSide::Free ? VIPPassRewardsManager::FreeRewards : VIPPassRewardsManager::VIPRewards)
      .at(step_);
}

// The button is active while points remain to be taken, even on a locked side, so locked points
// count too. For the free side the area runs from (214, 53) to (318, 137).
std::optional<Rect> VIPPassReward::SkillPointsArea(TrackSide side) const {
  const TextButton& button = (side == TrackSide::Free ? free_ : vip_).skillPointsBtn;
  if (!button.IsActive()) return std::nullopt;
  const Place& place = button.GetPlace();
  return Rect{place.offset, place.offset + place.size};
}

void VIPPassReward::UpdateUI() {
  Show(free_);
  Show(vip_);
}

// Both sides use one pulse and so breathe together. The scale is written every frame, which brings
// a tile back to 1 after its reward is taken.
void VIPPassReward::OnUpdate() {
  const float pulse = ClaimableLook::Pulse(Time::Now());
  for (Side* side : {&free_, &vip_}) {
    const float scale = side->collectPanel.IsActive() ? pulse : 1;
    side->button.SetLocalScale({scale, scale});
  }
}

// Opened shows the tick, unlocked but not opened shows the claimable look, and not unlocked shows
// the lock. Only the middle state can be pressed.
void VIPPassReward::Show(Side& side) {
  const RewardData& reward = DataOf(side);
  ShowContent(side.reward, reward);
  const bool unlocked = reward.IsUnlocked();
  side.purchasedPanel.SetActive(reward.IsOpened());
  side.collectPanel.SetActive(unlocked && !reward.IsOpened());
  side.lockedPanel.SetActive(!unlocked);
  side.button.SetInteractable(unlocked && !reward.IsOpened());

  // Points are tracked apart from the reward, so they can still wait after it is opened. On a
  // locked side they show on the idle button, which can't be pressed.
  const bool hasPoints = reward.SkillPoints() > 0 && !reward.SkillPointsTaken();
  side.skillPointsBtn.SetActive(hasPoints);
  side.skillPointsBtn.SetPicture(unlocked ? Theme::kSpecialButton : Theme::kIdleButton);
  side.skillPointsBtn.SetInteractable(unlocked && hasPoints);
  side.skillPointsBtn.content.caption.SetPlainText("+" + std::to_string(reward.SkillPoints()));
}

// The centre is taken in canvas coordinates, outside the row's own. A refusal leaves the row as it
// was.
void VIPPassReward::Take(Side& side) {
  if (PlayerData::VIPPass->GetReward(side.side, step_, side.button.CanvasRect().Center())) UpdateUI();
}

void VIPPassReward::TakeSkillPoints(Side& side) {
  if (PlayerData::VIPPass->GetSkillPoints(side.side, step_, side.skillPointsBtn.CanvasRect().Center())) UpdateUI();
}

// Makes both looks, a plain plate and a medal with its own label, and SetData shows one. The
// labels are created inside plate_ and withMedal_, so those members must stay declared before
// them.
VIPPassRewardBarLevel::VIPPassRewardBarLevel()
    : plate_(Add<Image>(At::Center(84, 48), "ui/pill", Theme::kInk)),
      points(plate_.Add<Label>(At::Fill({8, 2}).Named("points"), "", Theme::kSmall.Sized(24))),
      withMedal_(Add(At::Center(128, 128))),
      pointsWithMedal(withMedal_.Add<Label>(At::Bottom(96, 34).Offset(0, 20).Named("points"), "",
                                            Theme::kSmall.Sized(24).Colored(Theme::kValueColor))),
      medal(withMedal_.Add<RankBadge>(At::Center(96, 96).Offset(0, -8).Named("medal"), 96)) {
  name = "marker";
}

void VIPPassRewardBarLevel::SetData(int value, std::optional<int> level) {
  const std::string text = CurrencyExtensions::ToGroupedFormat(value);
  plate_.SetActive(!level);
  withMedal_.SetActive(level.has_value());
  points.SetText(text);
  // Without a rank there is no level to read, and the medal's half is hidden anyway.
  if (!level) return;
  pointsWithMedal.SetText(text);
  medal.SetLevel(*level);
}
