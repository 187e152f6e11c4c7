/*
 * Builds and fills the parts that the card and hero windows have in common. The constructor makes
 * the header, and a subclass then calls AddAbilities and AddButtons. Both must run before
 * SetAbilityCount, ShowButtons or UpgradeButton, which use the pointers they set. The buttons call
 * the subclass's Upgrade and InUse. ShowButtons sets their look for a record, and CheckUpgrade
 * decides whether an upgrade may start.
 */
#include "menus/collection/windows/collectible_window.h"

#include "engine/ui/scroll_view.h"
#include "gamedata/collectible_data.h"
#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/collection/windows/menu_card_ability.h"
#include "shell/popup_manager.h"
#include "shell/widgets/rewards/rarity_look.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kWidth = 660;
constexpr float kHeaderHeight = 284;
constexpr float kTilePlaceWidth = 236;
// From the header out to the inner edge of the window's frame.
constexpr Insets kToFrame{-18, -52, -18, -16};
constexpr Color kGlow = Color::Hex(0xa24cf4);
constexpr float kRaysSize = 560;
constexpr float kRaysAlpha = 0.7f;
constexpr Color kShade = Theme::kInk.WithAlpha(0.6f);

constexpr int kColumns = 2;
constexpr Vec2 kCell{293, 104};
constexpr Vec2 kCellGap{10, 8};
// More than these scroll.
constexpr float kMostRows = 5;

constexpr float kButtonsHeight = 112;
constexpr const char* upgradeAvailableSpr = Theme::kBuyButton;
constexpr const char* upgradeNotAvailableSpr = Theme::kIdleButton;

}  // namespace

CollectibleWindow::CollectibleWindow() : PopupWindow({.width = kWidth, .lockableClose = true}) {
  Widget& header = Body().Add(At::Size(kFill, kHeaderHeight).Margin({0, -10, 0, -4}));
  AddBackdrop(header);
  auto& row = header.Add<Row>(At::Fill(), Theme::kMargin);
  tilePlace_ = &row.Add(At::Size(kTilePlaceWidth, kFill));
  tilePlace_->catchesInput = false;

  auto& about = row.Add<Column>(At::Fill(), 10);
  auto& rarityTag = about.Add<Image>(At::Left(kAuto, 46), "ui/pill", Theme::kInk);
  rarityFace_ = &rarityTag.Add<Image>(At::Fill(3), "ui/pill");
  auto& rarityLine = rarityTag.Add<Row>(At::Center().Margin({12, 0, 22, 0}), 8);
  rarityLine.Add<Image>(At::Size(30, 30), "icons/star");
  rarity = &rarityLine.Add<Label>(At::Size().Named("rarity"), "", Theme::kHeading.Sized(26));
  description = &about.Add<Image>(At::Fill(), "ui/rounded", kShade)
                     .Add<Label>(At::Fill({16, 10}).Named("description"), "", Theme::kBody.Sized(24).Left());
  // The pointer kept is the inner row, not the shaded image around it, so hiding strip_ alone
  // leaves the shade in place.
  strip_ = &about.Add<Image>(At::Size(kFill, 54), "ui/rounded", kShade).Add<Row>(At::Fill({14, 0}), 8, Align::Start);
}

void CollectibleWindow::AddBackdrop(Widget& header) {
  auto& glow = header.Add<Image>(At::Fill(kToFrame), "ui/window_glow", kGlow);
  // The rays are 560 high and the header only 284, so unclipped they would spill over the rest of
  // the window.
  glow.clipsChildren = true;
  // Centers the rays on the tile's place: (236 - 560) / 2 = -162 from the header's left edge. The
  // glow itself begins 18 further left, so the offset within it is -162 + 18 = -144.
  const float raysLeft = (kTilePlaceWidth - kRaysSize) / 2 - kToFrame.left;
  rays_ = &glow.Add<Sunburst>(At::Left(kRaysSize, kRaysSize).Offset(raysLeft, -10));
}

void CollectibleWindow::AddAbilities() {
  abilitiesScroll = &Body().Add<ScrollView>(At::Size(kFill, kCell.y).Margin({0, -4}).Named("abilities"));
  abilitiesGrid_ = &abilitiesScroll->Content().Add<Grid>(At::Size(kFill, kAuto), kColumns, kCell, kCellGap);
}

void CollectibleWindow::AddButtons() {
  buttonsPanel = &Body().Add<Row>(At::Size(kFill, kButtonsHeight), Theme::kMargin);
  inUseBtn = &buttonsPanel->Add<TextButton>(At::Fill().Named("use"), Theme::kSelectButton, "Use_Key");
  inUseBtn->OnClick.Connect(*this, &CollectibleWindow::InUse);
  upgradeBtn = &buttonsPanel->Add<TextButton>(At::Fill().Named("upgrade"), upgradeAvailableSpr, "Upgrade_Again_Key");
  upgradeBtn->OnClick.Connect(*this, &CollectibleWindow::Upgrade);
}

void CollectibleWindow::ShowHeader(std::string_view title, CardRarity rarityType, std::string_view rarityText,
                                   std::string_view text) {
  const RarityLook look = RarityLook::Of(rarityType);
  caption->SetPlainText(title);
  rays_->color = look.light.WithAlpha(kRaysAlpha);
  rarityFace_->color = look.deep;
  rarity->SetText(rarityText);
  description->SetText(text);
}

void CollectibleWindow::SetAbilityCount(std::size_t count) {
  // Cells are made once and then reused. After a call for 6 and one for 4, the vector still holds
  // 6, the last two inactive, so its size is not the number of cells shown.
  while (abilities.size() < count)
    abilities.push_back(&abilitiesGrid_->Add<MenuCardAbility>(At::Fill().Named("ability")));
  for (std::size_t i = 0; i < abilities.size(); ++i) abilities[i]->SetActive(i < count);
  // Five numbers in two columns take ceil(2.5) = 3 rows; without the cast, integer division would
  // drop the half. The height is then 3 * 112 - 8 = 328, as the last row needs no gap below it.
  // From 11 numbers on, the rows stay at 5 and the height at 552.
  const float rows = std::min(std::ceil(static_cast<float>(count) / kColumns), kMostRows);
  abilitiesScroll->SetHeight(rows * (kCell.y + kCellGap.y) - kCellGap.y);
  // The list may still be scrolled from the record shown before.
  abilitiesScroll->SetOffset(0);
}

CustomUIButton& CollectibleWindow::UpgradeButton() const { return *upgradeBtn; }

void CollectibleWindow::ShowButtons(const CollectibleData& record, bool showInUse) {
  upgradeBtn->SetActive(!record.IsMaxLevel());
  upgradeBtn->SetPicture(record.CanUpgrade() ? upgradeAvailableSpr : upgradeNotAvailableSpr);
  // Coins have no part in this: a player who is short of them can still press the button, and
  // CheckUpgrade is there to answer with the coins window.
  upgradeBtn->SetInteractable(record.CanUpgrade());
  const int upgradeCost = record.GetLevelUpCost();
  // A grey button's price is out of reach too, whether copies or coins are short.
  upgradeBtn->content.SetPrice("icons/coin", CurrencyExtensions::ToGroupedFormat(upgradeCost),
                               record.CanUpgrade() && PlayerData::Coins >= upgradeCost);
  // A locked record hides the button even when the caller asks for it.
  inUseBtn->SetActive(showInUse && record.IsUnlocked);
  // Comes last, as it depends on what was just set for both buttons; with neither shown, the whole
  // row goes.
  buttonsPanel->SetActive(upgradeBtn->IsActive() || inUseBtn->IsActive());
}

bool CollectibleWindow::CheckUpgrade(const CollectibleData& record) const {
  // Tested before the coins, so the coins window does not come up for a window that is not open or
  // a record that cannot be upgraded.
  if (!IsOpened() || !record.CanUpgrade()) return false;
  if (PlayerData::Coins >= record.GetLevelUpCost()) return true;
  PopupManager::Instance->ShowNotEnoughCoinsWindow();
  return false;
}
