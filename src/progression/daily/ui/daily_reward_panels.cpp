/*
 * Draws what a day gives and grants it. The tile that owns these panels calls Show on the one that
 * fits its day, and TryGetReward on a tap. TryGetReward hands the reward over and reports through
 * the callback, which lets the tile record the claim. Resources, chests and runes report before
 * the call returns, while the card pick reports when its window is confirmed or closed.
 */
#include "progression/daily/ui/daily_reward_panels.h"

#include "gamedata/card.h"
#include "gamedata/definitions.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/chests/chest.h"
#include "progression/chests/open_chest_manager.h"
#include "progression/crafting/player_crafting.h"
#include "progression/crafting/rune.h"
#include "shell/popup_manager.h"
#include "shell/theme.h"
#include "shell/widgets/rewards/framed_portrait.h"

namespace DailyRewards::RewardsWindow {
namespace {

using CurrencyExtensions::ToGroupedFormat;

constexpr float kPictureHeight = 104;
constexpr float kSmallPortrait = 58;
// The wide tile's entries, with room between them for their amounts.
constexpr float kEntryPortrait = 66;
constexpr float kEntryGap = 14;
// Three runes with gaps of 8 make a row 3 * 54 + 2 * 8 = 178 wide.
constexpr float kRuneSize = 54;
constexpr TextStyle kAmountStyle = Theme::kValue.Sized(26);
// While the crafting database has no such rune.
constexpr const char* kUnknownRune = "runes/blank_usual";

}  // namespace

InfoPanel::InfoPanel()
    : Column(2, Align::Center),
      picture(Add(At::Size(kFill, kPictureHeight))),
      nameLabel(Add<LocalizedText>(At::Size(kFill, 32).Named("amount"), "", kAmountStyle)) {
  // A tile builds a panel of each kind in the same place, so they start hidden until the tile
  // picks one.
  SetActive(false);
}

// The base only turns the panel on; the overrides call it first and then fill in picture and
// label.
void InfoPanel::Show(const DailyRewardData&, const Track&) { SetActive(true); }

void InfoPanel::Hide() { SetActive(false); }

ResourcesPanel::ResourcesPanel() : logo_(picture.Add<Image>(At::Center(kPictureHeight, kPictureHeight))) {
  name = "resources";
}

void ResourcesPanel::Show(const DailyRewardData& day, const Track& track) {
  InfoPanel::Show(day, track);
  logo_.SetPicture(day.ResourcesLogo);
  nameLabel.SetPlainText(ToGroupedFormat(day.Resources.Amount));
}

// Coins are passed as open to buffs and crystals are not, so the coins that arrive may differ from
// the amount on the tile. The flight of either starts at the panel's centre.
void ResourcesPanel::TryGetReward(const DailyRewardData& day, const ResultCallback& result) {
  if (day.Resources.IsCoins()) {
    PlayerData::PlusCoins(day.Resources.Amount, Origin(), /*canBeBuffed=*/true);
  } else if (day.Resources.IsCrystals()) {
    PlayerData::PlusCrystals(day.Resources.Amount, Origin());
  } else {
    return;
  }
  result(true);
}

ChestPanel::ChestPanel() : logo_(picture.Add<Image>(At::Center(kPictureHeight, kPictureHeight))) { name = "chest"; }

// Lets a derived panel free the right side of the picture, since the logo itself is private to
// this class.
void ChestPanel::MoveLogoAside() { logo_.SetPlace(At::Left(kPictureHeight, kPictureHeight).Offset(40, 0)); }

// The derived chest panels call this for the logo and then replace the general label with their
// own.
void ChestPanel::Show(const DailyRewardData& day, const Track& track) {
  InfoPanel::Show(day, track);
  const Chest& chest = day.ChestDefinition();
  logo_.SetPicture(chest.Logo());
  logo_.SetLocalScale(Vec2(chest.LogoScale));
  nameLabel.Localize("Chest_Key");
}

// Serves the derived chest panels too. It reports true as soon as OpenChest returns, without
// waiting for word from the chest screen.
void ChestPanel::TryGetReward(const DailyRewardData& day, const ResultCallback& result) {
  OpenChestManager::Instance->OpenChest(day.ChestDefinition(), day.ChestsAmount);
  result(true);
}

void ChestAmountPanel::Show(const DailyRewardData& day, const Track& track) {
  ChestPanel::Show(day, track);
  nameLabel.SetPlainText(fmt::format("x{0}", day.ChestsAmount));
}

// Meant for a wide tile: the chest stands beside what it may hold.
MythicalChestPanel::MythicalChestPanel()
    : entries_(picture.Add<Row>(At::Right(kAuto, kEntryPortrait + 12).Offset(-24, 0), kEntryGap)) {
  name = "mythical_chest";
  MoveLogoAside();
}

// Runs again at each refresh of the tab, so the old entries are destroyed first; otherwise they
// would pile up. An entry of 5 cards reads "0~5" if it has a chance and "X5" if it is certain.
void MythicalChestPanel::Show(const DailyRewardData& day, const Track& track) {
  ChestPanel::Show(day, track);
  const Chest& chest = day.ChestDefinition();
  nameLabel.Localize(chest.NameKey());
  entries_.DestroyChildren();
  for (const Chest::CardsAmount& entry : chest.Cards()) {
    // As in the chest's own window: an entry that may be skipped, however likely it has grown.
    const std::string amount =
        entry.HasChance() ? fmt::format("0~{0}", entry.Amount()) : fmt::format("X{0}", entry.Amount());
    entries_.Add<FramedPortrait>(At::Size(kEntryPortrait, kEntryPortrait), kEntryPortrait)
        .ShowUnknown(entry.Rarity())
        .SetAmount(amount);
  }
}

CardPickPanel::CardPickPanel() {
  name = "card_pick";
  auto& row = picture.Add<Row>(At::Center(kAuto, kSmallPortrait + 12), 4);
  for (int i = 0; i < kSlots; ++i)
    cards_.push_back(&row.Add<FramedPortrait>(At::Size(kSmallPortrait, kSmallPortrait), kSmallPortrait));
}

// The portraits are made once and reused. A pool of two cards fills two and hides the third; cards
// past the third are not drawn.
void CardPickPanel::Show(const DailyRewardData& day, const Track& track) {
  InfoPanel::Show(day, track);
  for (int i = 0; i < kSlots; ++i) {
    const bool used = i < std::ssize(day.PickPool);
    cards_[i]->SetActive(used);
    if (used) cards_[i]->Show(Definitions::Instance->CardOf(day.PickPool[i]));
  }
  nameLabel.SetPlainText("x" + ToGroupedFormat(day.CardPointsAmount));
}

void CardPickPanel::TryGetReward(const DailyRewardData& day, const ResultCallback& result) {
  std::vector<const Card*> cards;
  cards.reserve(day.PickPool.size());
  for (const CardType type : day.PickPool) cards.push_back(&Definitions::Instance->CardOf(type));
  // The same points go with whichever card is chosen: three cards at 50 points give {50, 50, 50}.
  const std::vector<int> amounts(cards.size(), day.CardPointsAmount);
  PopupManager::Instance->ShowPickACardWindow(cards, amounts, [result](const Card* picked) {
    // The name is stored before the result is reported, because the report leads to the claim
    // being saved. A null card means the window was closed without a choice: the earlier name
    // stays and the day can still be taken.
    if (picked) DailyRewardsManager::PickedCardType = std::string(EnumName(picked->Type()));
    result(picked != nullptr);
  });
}

RunesForPickedCardPanel::RunesForPickedCardPanel() {
  name = "runes";
  auto& row = picture.Add<Row>(At::Center(kAuto, kRuneSize), 8);
  for (int i = 0; i < kSlots; ++i) runes_.push_back(&row.Add<Image>(At::Size(kRuneSize, kRuneSize)));
}

// Unlike the card slots, these stay visible: a pool of one rune shows its logo and two blank ones.
void RunesForPickedCardPanel::Show(const DailyRewardData& day, const Track& track) {
  InfoPanel::Show(day, track);
  const std::vector<const Crafting::Rune*> pool = day.RunesPool();
  for (int i = 0; i < kSlots; ++i) {
    runes_[i]->SetPicture(i < std::ssize(pool) ? pool[i]->Logo : Picture(kUnknownRune));
  }
  nameLabel.SetPlainText(fmt::format("x{0}", day.EachRuneAmount));
}

void RunesForPickedCardPanel::TryGetReward(const DailyRewardData& day, const ResultCallback& result) {
  const RuneCounts runes = day.RunesToGive();
  // Until the crafting database knows these runes, the day waits rather than give nothing.
  if (runes.empty()) return result(false);
  PlayerData::Crafting->AddRunesToCollection(runes, /*forceOverrideLimit=*/true, Origin());
  result(true);
}

}  // namespace DailyRewards::RewardsWindow
