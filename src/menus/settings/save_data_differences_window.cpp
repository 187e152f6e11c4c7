/*
 * Builds two matching columns, one for the game read from the cloud and one for the game being
 * played, so that the player can compare them. The constructor lays out the widgets with blank
 * values, and Show fills both columns anew at each opening. Choosing is not carried out here: each
 * column's button opens a further window for its own game.
 */
#include "menus/settings/save_data_differences_window.h"

#include <boost/algorithm/string/replace.hpp>

#include "gamedata/player_data.h"
#include "gamedata/save/all_save_data.h"
#include "gamedata/save/general_data.h"
#include "gamedata/save/save_controller.h"
#include "gamedata/utils/currency_extensions.h"
#include "progression/rank/player_rank.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/widgets/buttons.h"
#include "shell/widgets/icon_text.h"
#include "shell/widgets/progress/sliced_filler.h"
#include "shell/widgets/rank_badge.h"
#include "shell/widgets/sunburst.h"

namespace {

constexpr float kBadgeSize = 150;

}  // namespace

// One of the two games.
class SaveDataDifferencesWindow::Side : public Column {
 public:
  Side(Picture icon, std::string_view titleKey, Picture face, std::string_view buttonKey) : Column(Theme::kGap) {
    auto& title = Add<Row>(At::Size(kFill, 52), 8);
    title.Add<Image>(At::Size(52, 52), icon);
    title.Add<LocalizedText>(At::Size(), titleKey, Theme::kValue);

    auto& well = Add<Image>(At::Size(kFill, kAuto), "ui/well");
    well.SetPadding({Theme::kMargin, 20});
    auto& facts = well.Add<Column>(At::Top(kFill, kAuto), Theme::kGap);
    name_ = &facts.Add<Label>(At::Size(kFill, 38).Named("name"), "", Theme::kHeading.WithoutMarkup());
    // The stage is as high as the badge, not as the sunburst: the rays, 210 across, reach 30 units
    // past it above and below.
    auto& stage = facts.Add(At::Size(kFill, kBadgeSize));
    stage.Add<Sunburst>(At::Center(210, 210));
    rank_ = &stage.Add<RankBadge>(At::Center(kBadgeSize, kBadgeSize).Named("rank"), kBadgeSize);
    ratingFill_ = &facts.Add<SlicedFiller>(At::Size(kFill, 36), "ui/bar_fill_gold");
    rating_ = &ratingFill_->Add<Label>(At::Fill({8, 0}).Named("rating"), "", Theme::kCaption);
    coins_ = &facts.Add<IconText>(At::Size().Named("coins"), "icons/coin", "");
    crystals_ = &facts.Add<IconText>(At::Size().Named("crystals"), "icons/crystal", "");
    criticalDamage_ = &facts.Add<Label>(At::Size(kFill, 56).Named("critical_damage"), "", Theme::kLabel.Wrapped());

    choose = &Add<TextButton>(At::Size(kFill, Theme::kButtonHeight).Named("choose"), face, buttonKey);
  }

  // Writes one game's facts into the column. It overwrites every varying text, so it can be called
  // again for another opening.
  void Fill(const GeneralData& general, int ratingPoints) {
    // A negative rating counts as 0 for the level, the text and the bar alike.
    const int points = std::max(ratingPoints, 0);
    const int level = PlayerRank::GetLevelForCurrentPoints(points);
    // The last level has no next one to ask the points of, so the goal becomes the points
    // themselves and the bar is full. For example, 120 points with the next level at 200 read
    // "120/200", while 5000 points at the last level read "5000/5000".
    const int goal = level == PlayerRank::MaxLevel ? points : PlayerRank::GetLevelPoints(level + 1);
    name_->SetText(general.PlayerName);
    rank_->SetLevel(level);
    rating_->SetText(fmt::format("{}/{}", points, goal));
    ratingFill_->SetFillAmount(points, goal);
    coins_->label.SetText(CurrencyExtensions::ToGroupedFormat(std::max(general.Coins, 0)));
    crystals_->label.SetText(CurrencyExtensions::ToGroupedFormat(std::max(general.Crystals, 0)));
    // The placeholder must be spelt "{Procent}" in each translation: a text without it shows no
    // number.
    criticalDamage_->SetText(boost::replace_all_copy(LocalizationManager::GetTranslate("Critical_Damage"), "{Procent}",
                                                     fmt::format("{}%", Truncate(general.TotalCriticalDamage))));
  }

  // Public, so that the window can connect a different action to each column's button.
  TextButton* choose;

 private:
  Label* name_;
  RankBadge* rank_;
  SlicedFiller* ratingFill_;
  Label* rating_;
  IconText* coins_;
  IconText* crystals_;
  Label* criticalDamage_;
};

void PopupManager::ShowSaveDataDifferencesWindow() {
  ShowWindow(WindowIn<SaveDataDifferencesWindow>(Slot::save_differences));
}

SaveDataDifferencesWindow::SaveDataDifferencesWindow()
    : PopupWindow({.captionKey = "Save_Differences_Caption_Key", .width = 684, .hasCloseButton = false}) {
  AddMessage("Save_Differences_Message_Key");
  auto& sides = Body().Add<Row>(At::Size(kFill, kAuto), Theme::kMargin);
  cloud_ = &sides.Add<Side>(At::Size(kFill, kAuto).Named("cloud"), "icons/cloud", "Cloud_Game_Key",
                            Theme::kSelectButton, "Load_Key");
  current_ = &sides.Add<Side>(At::Size(kFill, kAuto).Named("current"), "scenery/castle", "Current_Game_Key",
                              Theme::kBuyButton, "Save_Key");
  cloud_->choose->OnClick.Connect(*this, [] { PopupManager::Instance->ShowLoadCloudSaveWindow(); });
  current_->choose->OnClick.Connect(*this, [] { PopupManager::Instance->ShowSaveCurrentDataWindow(); });
}

void SaveDataDifferencesWindow::Show(Action showCallback, Action hideCallback) {
  PopupWindow::Show(std::move(showCallback), std::move(hideCallback));
  // The save must have been read before the window is shown, as it is dereferenced here without a
  // check.
  const AllSaveData& cloud = *SaveController::SaveData;
  // A save can lack its general part. The column then shows the values of a default GeneralData,
  // still with the rating from the save.
  cloud_->Fill(cloud.General ? *cloud.General : GeneralData(), cloud.RatingPoints);
  current_->Fill(PlayerData::GetSaveSnapshot(), PlayerData::Rank->Points);
}
