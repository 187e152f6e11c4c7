/*
 * Draws one level of the season pass as a row, with its free reward, its badge and its paid
 * reward, and turns taps into claims. SetData stores the level, and UpdateUI compares it with the
 * player's progress to choose a look for each side and whether it pulses. ShowSide paints that
 * look, and OnUpdate animates the sides that pulse. A claim goes through the player's progress,
 * after which UpdateUI draws the row again from the stored flags.
 */
#include "progression/passes/ui/season_pass_reward.h"

#include <cmath>

#include "battle/deck_manager.h"
#include "core/time.h"
#include "engine/particles/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamedata/card_data.h"
#include "gamedata/hero_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "gamedata/utils/rarity_extensions.h"
#include "menus/tutorial/tutorial_controller.h"
#include "progression/chests/chests_manager.h"
#include "progression/crafting/crafting_controller.h"
#include "progression/crafting/crafting_database.h"
#include "progression/passes/season_pass_controller.h"
#include "progression/passes/season_pass_general_data.h"
#include "progression/passes/ui/season_pass_screen.h"
#include "shell/popup_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/rewards/claimable_look.h"
#include "shell/widgets/rewards/reward_tile.h"

namespace SeasonPass {
namespace {

constexpr float kRowHeight = ::SeasonPassScreen::_rewardHeight;
constexpr float kSideWidth = 250;
constexpr float kSideHeight = kRowHeight - 16;
constexpr float kTileSize = 112;
// A reward that can be taken rises, smaller, to make room for its Collect pill.
constexpr float kReadyTileSize = 104;
constexpr float kReadyTileTop = 8;
constexpr float kGlowSize = 132;
constexpr Color kReachedPanel = Color::Hex(0xc8c0e8);
constexpr Color kTakenPanel = Color::Hex(0x8fa0b8);
constexpr Color kLockedPanel = Color::Hex(0x5a5290);
constexpr float kTakenRewardOpacity = 0.45f;

Progress& ProgressOfPlayer() { return *PlayerData::SeasonPass; }

}  // namespace

void ShowReward(RewardTile& tile, const Content::LevelData::Reward& reward) {
  using Type = Content::LevelData::Reward::RewardType;
  // A single item carries no number: 1 gives an empty text and 3 gives x3. Gold and crystals show
  // their amount even when it is 1.
  const std::string count = reward.Amount >= 2 ? fmt::format("x{0}", reward.Amount) : "";
  switch (reward.Type) {
    case Type::GOLD:
      return tile.ShowIcon(reward.Amount <= kSmallGold ? "icons/coin" : "rewards/coins",
                           CurrencyExtensions::ToGroupedFormat(reward.Amount));
    case Type::CRYSTALS:
      return tile.ShowIcon(reward.Amount <= kSmallCrystals ? "icons/crystal" : "rewards/crystals",
                           CurrencyExtensions::ToGroupedFormat(reward.Amount));
    case Type::CHEST: return tile.ShowIcon(ChestsManager::GetRewardChest(reward.Rarity).Logo(), count);
    case Type::RUNE: {
      const Crafting::Database* database = Crafting::Controller::Database;
      const Crafting::Rune* rune =
          database ? database->GetRewardRune(Utils::RarityExtensions::ToRuneRarity(reward.Rarity), reward.RuneId())
                   : nullptr;
      // A rune that is not found leaves an empty picture without a count; the progress refuses to
      // grant such a reward.
      return tile.ShowIcon(rune ? rune->Logo : Picture(), rune ? count : "");
    }
    case Type::CARD:
      if (const auto card = DeckManager::GetRewardCard(reward.CardType)) tile.Show(card->CardInfo, reward.Amount);
      // Set even when no card was found, so that a reused tile does not keep the count of its last
      // reward.
      return tile.SetAmountText(count);
    case Type::HERO:
      if (const auto hero = DeckManager::GetRewardHero(reward.HeroType)) tile.Show(hero->Hero, reward.Amount);
      return tile.SetAmountText(count);
  }
}

SeasonPassRewardBarLevel::SeasonPassRewardBarLevel()
    : Image("ui/round_button"), level_(Add<Label>(At::Fill({12, 10, 12, 16}), "", Theme::kOutlined.Sized(40))) {}

void SeasonPassRewardBarLevel::SetData(int level) { level_.SetNumber(level); }

// Each initializer adds a child as it runs, so the order in which the members are declared
// matters: the badge and the level-up button need the middle part, and the effect needs the badge.
SeasonPassReward::SeasonPassReward()
    : Row(0),
      free_(AddSide("free", "rewards/panel_blue")),
      middle_(Add(At::Size(kFill, kRowHeight))),
      levelBadge_(middle_.Add<SeasonPassRewardBarLevel>(At::Center(92, 92).Named("level"))),
      levelUp_(middle_.Add<CustomUIButton>(At::Bottom(156, 58).Offset(0, 22).Named("level_up"), Theme::kBuyButton)),
      levelUpEffect_(levelBadge_.Add<Particles>("rewards/level_up")),
      vip_(AddSide("vip", "rewards/panel_violet")) {
  SetDefaultPlace(At::Size(kFill, kRowHeight));
  levelUp_.paint.cornerScale = 0.75f;
  auto& price = levelUp_.Add<Row>(At::Fill({14, 6, 14, 12}), 4);
  price.Add<Image>(At::Size(34, 34), "icons/up");
  levelUpPrice_ = &price.Add<IconText>(At::Size(), "icons/crystal", "", Theme::kHeading.Sized(26));
  levelUp_.OnClick.Connect(*this, &SeasonPassReward::ClickLevelUp);
  free_.button->OnClick.Connect(*this, &SeasonPassReward::ClickFreeReward);
  vip_.button->OnClick.Connect(*this, &SeasonPassReward::ClickVipReward);
  // Only the paid side has a lock, so it is added here and not in AddSide.
  vip_.lock = &vip_.button->Add<Image>(At::TopRight(56, 56).Offset(10, -6).Named("lock"), "icons/lock");
}

SeasonPassReward::Side SeasonPassReward::AddSide(const char* sideName, Picture face) {
  Side side;
  side.button = &Add<CustomUIButton>(At::Size(kSideWidth, kSideHeight).Named(sideName), face);
  // Centres the glow on the raised tile: 8 + (104 - 132) / 2 is -6, so the glow starts 6 above the
  // side's top, and both have their centre 60 below it.
  const float glowTop = kReadyTileTop + (kReadyTileSize - kGlowSize) / 2;
  side.collect = &side.button->Add<ClaimableLook>(At::Fill().Named("collect"), kGlowSize, glowTop);
  side.tile = &side.button->Add<RewardTile>(At::Center(kTileSize, kTileSize), kTileSize);
  side.got = &side.button->Add<Image>(At::BottomRight(60, 60).Offset(-8, -6).Named("got"), "icons/check");
  return side;
}

void SeasonPassReward::SetData(const Content::LevelData& level, const Progress::RewardData& flags) {
  level_ = level;
  flags_ = flags;
  UpdateUI();
  SetActive(true);
}

Widget& SeasonPassReward::FreeRewardIcon() const { return *free_.tile; }

void SeasonPassReward::UpdateUI() {
  const Progress& progress = ProgressOfPlayer();
  // The stored flags win over those given to SetData, because a claim or a new level changes them
  // in the progress. The given ones remain only when the progress has none for this level.
  if (const Progress::RewardData* stored = progress.RewardsOf(level_.Level)) flags_ = *stored;
  // OnUpdate scales only a side that pulses, so without this reset a side that has just stopped
  // would keep the size of its last beat.
  free_.button->SetLocalScale(1);
  vip_.button->SetLocalScale(1);
  free_.pulses = flags_.CanTakeFree();
  vip_.pulses = flags_.CanTakeVip() && progress.SeasonPassActive;

  levelBadge_.SetData(level_.Level);
  const bool reached = progress.CurrentLevel >= level_.Level;
  levelBadge_.color = reached ? Color() : Color::Hex(0x8a80c8);
  vip_.lock->SetActive(!progress.SeasonPassActive);
  // The button belongs to the row of the level already reached: at level 4, row 4 offers level 5.
  levelUp_.SetActive(!progress.IsMaxLevel() && level_.Level == progress.CurrentLevel);
  const int price = PlayerData::SeasonPassData->SeasonPassLevelUpCrystalsCost;
  levelUpPrice_->Set("icons/crystal", std::to_string(price));
  levelUpPrice_->label.color = PlayerData::Crystals >= price ? Color::Hex(0xffffff) : Theme::kTooDear;

  ShowSide(free_, level_.FreeReward, Look(flags_.FreeUnlocked, flags_.FreeGot, free_.pulses));
  // ShowSide lets a side be tapped only when it is ready, so the paid button's wider rule has to
  // come after it.
  ShowSide(vip_, level_.VipReward, Look(flags_.VipUnlocked, flags_.VipGot, vip_.pulses));
  // Without the pass a tap on the paid side offers it.
  vip_.button->SetInteractable(vip_.pulses || !progress.SeasonPassActive);
}

SeasonPassReward::SideLook SeasonPassReward::Look(bool unlocked, bool taken, bool canTake) {
  // A taken reward is still unlocked, so this test comes first. Reached is left for a reward that
  // is unlocked but cannot be taken, which happens on the paid side without the pass.
  if (taken) return SideLook::Taken;
  if (canTake) return SideLook::Ready;
  return unlocked ? SideLook::Reached : SideLook::Locked;
}

// Each state has its own look at a glance: a ready reward glows, breathes and offers Collect, a reached one that waits
// for the pass keeps its colours behind the lock, a taken one fades behind its tick, and one not yet reached is grey on
// a dark panel.
void SeasonPassReward::ShowSide(Side& side, const Reward& reward, SideLook look) {
  side.got->SetActive(look == SideLook::Taken);
  const bool ready = look == SideLook::Ready;
  side.collect->SetActive(ready);
  // The distance from the side's middle to the raised tile's centre, 8 + 52 below the top. On a
  // side 150 high that is 60 - 75, so the tile moves up by 15.
  const float readyShift = kReadyTileTop + kReadyTileSize / 2 - kSideHeight / 2;
  side.tile->SetPlace(At::Center(kTileSize, kTileSize).Offset(0, ready ? readyShift : 0));
  // The tile is built at 112, so a ready one is scaled by 104 / 112, about 0.93.
  side.tile->SetLocalScale(Vec2(ready ? kReadyTileSize / kTileSize : 1));
  switch (look) {
    case SideLook::Ready: side.button->color = Color(); break;
    case SideLook::Reached: side.button->color = kReachedPanel; break;
    case SideLook::Taken: side.button->color = kTakenPanel; break;
    case SideLook::Locked: side.button->color = kLockedPanel; break;
  }
  side.button->SetInteractable(look == SideLook::Ready);
  ShowReward(*side.tile, reward);
  // Grey and opacity are set for each look, also back to normal, because SetData can give the same
  // row another level.
  side.tile->SetGrey(look == SideLook::Locked);
  side.tile->opacity = look == SideLook::Taken ? kTakenRewardOpacity : 1;
}

void SeasonPassReward::OnUpdate() {
  // Both sides take their size from one pulse, so they beat together.
  const float pulse = ClaimableLook::Pulse(Time::Now());
  if (free_.pulses) free_.button->SetLocalScale({pulse, pulse});
  if (vip_.pulses) vip_.button->SetLocalScale({pulse, pulse});
}

void SeasonPassReward::ClickFreeReward() {
  // During the tutorial only the free reward of the first row answers a tap.
  if (TutorialController::IsActive && ::SeasonPassScreen::Instance->FirstRowLevel() != level_.Level) return;
  if (!flags_.CanTakeFree()) return;
  // Read while the tile is still raised; UpdateUI moves it back to the middle after the claim.
  const Vec2 origin = free_.tile->CanvasPosition();
  ProgressOfPlayer().TakeReward(level_.Level, false, origin);
  UpdateUI();
  if (TutorialController::IsActive) TutorialController::ClickedSeasonPassReward();
  // Chests, cards and heroes are handed to the chest manager, so the tutorial is not told here
  // that they arrived. For gold, crystals and runes it is told at once.
  const bool chestScreenReports =
      level_.FreeReward.IsChest() || level_.FreeReward.IsCard() || level_.FreeReward.IsHero();
  if (TutorialController::IsTakingSeasonPassReward && !chestScreenReports) TutorialController::GotSeasonPassReward();
}

void SeasonPassReward::ClickVipReward() {
  if (TutorialController::IsActive) return;
  // Tested before the flags, so that without the pass a tap leads to the offer whatever the state
  // of the reward.
  if (!ProgressOfPlayer().SeasonPassActive) return PopupManager::Instance->ShowSeasonPassPromo();
  if (!flags_.CanTakeVip()) return;
  ProgressOfPlayer().TakeReward(level_.Level, true, vip_.tile->CanvasPosition());
  UpdateUI();
}

void SeasonPassReward::ClickLevelUp() {
  if (TutorialController::IsActive) return;
  const Progress& progress = ProgressOfPlayer();
  // The level may have changed since the row was drawn, so the conditions that showed the button
  // are tested again.
  if (level_.Level != progress.CurrentLevel || progress.IsMaxLevel()) return;
  UpgradeClickedLevel = level_.Level;
  // The level-up window tests the crystals once more when it buys, as they may change while it is
  // open.
  if (PlayerData::Crystals < PlayerData::SeasonPassData->SeasonPassLevelUpCrystalsCost) {
    return PopupManager::Instance->ShowNotEnoughCrystalsWindow();
  }
  PopupManager::Instance->ShowSeasonPassLevelUpWindow();
}

void SeasonPassReward::PlayLevelUpEffect() {
  levelUpEffect_.Play();
  SoundsManager::PlaySeasonPassLevelUpSound();
}

}  // namespace SeasonPass
