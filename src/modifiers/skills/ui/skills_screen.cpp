/*
 * Draws the skill tree as a scrolling field of buttons and lines, with a header of points and
 * offers above it and a sheet for the chosen skill below. The widgets are made on the first
 * OpenScreen; until then skillPanel is null, and that is the test for whether the screen is built.
 * A click reaches SkillSelected, which moves the highlight and hands the skill to the panel, whose
 * open and close signals resize the tree. A full refresh goes through UpdateScreen, which ends in
 * UpdateSkills.
 */
#include "modifiers/skills/ui/skills_screen.h"

#include "gamedata/player_data.h"
#include "gamedata/utils/currency_extensions.h"
#include "menus/collection/cards_menu.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skills_database.h"
#include "modifiers/skills/skills_settings.h"
#include "modifiers/skills/ui/skill_widgets.h"
#include "shell/localization_manager.h"
#include "shell/popup_manager.h"
#include "shell/ui_controller.h"
#include "shell/widgets/advanced_scroll_rect.h"
#include "shell/widgets/panels/number_panel.h"
#include "shell/widgets/rewards/reward_tile.h"
#include "shell/widgets/sunburst.h"
#include "shop/ads_manager.h"

namespace UI::Screens::Skills {
namespace {

using CurrencyExtensions::ToGroupedFormat;
using SkillSystem::ISkillProgress;
using SkillSystem::SkillsDatabase;

constexpr float kHeaderHeight = 228;
constexpr float kButtonSize = 128;
constexpr float kEntryY = 92;
constexpr float kLaneGap = 6;
constexpr float contentWidth = 688;
constexpr float baseHeight = 216;
constexpr float spacingY = 188;
// From the root down to where the branches part, and on from there to a side branch's first skill.
constexpr float initYSpacing = 121;
constexpr float additionalInitYSpacing = 109;
// Serves both as the height of the sheet and as the room added under the tree while the sheet is
// open, so the end of the tree can still be scrolled clear of it.
constexpr float skillPanelHeight = 324;
constexpr float skillsContentRepositionDeadZone = 25;
constexpr float kRepositionSeconds = 0.25f;

constexpr Color kEntryColor = Color::Hex(0xb070ff);
constexpr std::array kBranchColors{Color::Hex(0xff6a5c), Color::Hex(0x4fb4ff), Color::Hex(0x6fd84a)};
constexpr Color kUnlitLine = Color::Hex(0x574ba8);

// An upright or level bar between two points of the tree.
Image& AddBar(Widget& layer, Vec2 from, Vec2 to, float thickness, Color color) {
  // The box grows by half the thickness at each end, so two bars that meet at a bend fill its
  // corner. From (344, 92) to (344, 213) at thickness 20 it starts at (334, 82) and measures 20 by
  // 141. Taking the minimum and the absolute difference lets a bar run in either direction.
  const Vec2 corner = glm::min(from, to) - thickness / 2;
  const Vec2 size = glm::abs(to - from) + thickness;
  return layer.Add<Image>(At::Box(corner.x, corner.y, size.x, size.y), "ui/pill", color);
}

}  // namespace

SkillsScreen::SkillsScreen() {
  name = "skills";
  clipsChildren = true;
  SetActive(false);
}

int SkillsScreen::UpdateActionsNumber() {
  // The first skill's price stands for all of them: 7 points at a price of 2 count as 3 level-ups.
  // A price of zero gives 0 instead of a division by zero.
  const int price = SkillsDatabase::AllSkills().front()->GetLevelUpPrice(1);
  return price == 0 ? 0 : PlayerData::Skills->Points / price;
}

void SkillsScreen::Build() {
  mainScroll = &Add<AdvancedScrollRect>(At::Fill({0, kHeaderHeight - 8, 0, 0}).Named("tree"));
  skillsGrid = &mainScroll->Content().Add(At::Size(contentWidth, baseHeight));
  BuildTree();
  BuildHeader(Add<Image>(At::Top(kFill, kHeaderHeight).Margin({Theme::kMargin, 4}), "ui/panel"));
  // Has to exist before UpdateContentHeight runs, since that routine reads skillPanel->Opened
  // straight away.
  skillPanel = &Add<SkillPanel>(At::Bottom(kFill, skillPanelHeight).Margin({Theme::kMargin, 20}).Named("skill_panel"));
  skillPanel->PanelOpened.Connect(*this, [this] { Restart(resize_, UpdateContentHeight()); });
  skillPanel->PanelClosed.Connect(*this, [this] {
    Highlight(nullptr);
    Restart(resize_, UpdateContentHeight());
  });
  // The panel is still closed here, so this run sets the height and ends without waiting for a
  // frame.
  Start(UpdateContentHeight());
  PlayerData::OnDataLoaded.Connect(*this, &SkillsScreen::OnDataLoaded);
  LocalizationManager::OnLanguageChange.Connect(*this, &SkillsScreen::UpdateSkills);
}

void SkillsScreen::BuildHeader(Widget& panel) {
  const SkillSystem::SkillsSettings& settings = SkillsDatabase::Settings();
  panel.blocksPointer = true;
  auto& rows = panel.Add<Column>(At::Fill({28, 22, 28, 24}), 6);

  auto& points = rows.Add<Row>(At::Size(kFill, kFill), Theme::kGap);
  auto& emblem = points.Add(At::Size(72, 64));
  emblem.Add<Sunburst>(At::Center(120, 120));
  UIController::Instance->AddFlyTarget(FlyingReward::SkillPoints,
                                       emblem.Add<Image>(At::Center(60, 60), "icons/skill_point"));
  skillsAvailableNumber = &emblem.Add<NumberPanel>(At::TopRight().Offset(10, -8).Named("badge"));
  menuCaption = &points.Add<LocalizedText>(At::Size(), "", Theme::kHeading.Sized(34));
  totalPoints = &points.Add<Label>(At::Size().Named("points"), "", Theme::kValue.Sized(44));

  auto& buttons = rows.Add<Row>(At::Size(kFill, 104), 8);
  const auto addButton = [&buttons](const char* buttonName, Picture face, std::string_view captionKey) {
    return &buttons.Add<TextButton>(At::Size(kFill, kFill).Named(buttonName), face, captionKey, 26);
  };
  // The caption holds a count, so UpdateAdsStatus writes it at each full refresh.
  watchAdBtn = addButton("video", Theme::kBuyButton, "");
  watchAdBtn->content.SetIcon("icons/video");
  watchAdBtn->content.SetPrice("icons/skill_point", fmt::format("+{0}", settings.pointsPerAd));
  watchAdBtn->OnClick.Connect(*this, &SkillsScreen::ShowAd);

  buyOfferBtn = addButton("offer", Theme::kSpecialButton, "Skills_Offer_Key");
  buyOfferBtn->content.SetIcon("icons/gift");
  buyOfferBtn->content.SetPrice("icons/skill_point", "+" + ToGroupedFormat(settings.offerPoints));
  buyOfferBtn->OnClick.Connect(*this, ShowOffer);

  TextButton* const reset = addButton("reset", Theme::kSelectButton, "Skills_Reset_Key");
  const ChestPriceData& price = settings.resetSkillsPrice;
  reset->content.SetPrice(RewardTile::IconOf(price.Currency), ToGroupedFormat(price.Amount));
  reset->OnClick.Connect(*this, ResetPoints);
}

void SkillsScreen::BuildTree() {
  // Three layers under the buttons: the lanes, then all the dark outlines, then all the coloured
  // lines. With the outlines in a layer of their own, the outline of one stretch cannot cut across
  // the light of the next where they join.
  Widget& lanes = skillsGrid->Add(At::Fill());
  Widget& outlines = skillsGrid->Add(At::Fill());
  Widget& lights = skillsGrid->Add(At::Fill());
  const auto addLine = [&](Vec2 from, Vec2 to, const Skill& leadsTo) {
    AddBar(outlines, from, to, 20, Theme::kInk);
    lines.push_back({&AddBar(lights, from, to, 10, kUnlitLine), &leadsTo});
  };

  const ISkillProgress& entry = *PlayerData::Skills->Skills.front();
  const Vec2 start(contentWidth / 2, kEntryY);
  lanes.Add<Sunburst>(At::Top(340, 340).Offset(0, kEntryY - 170));
  // The root has to be the first skill added: SkillSelected takes _skillPrefabs.front() for it
  // during the tutorial.
  TutorialController::Mark(TutorialElement::entrySkill, AddSkill(entry, start, kEntryColor));

  // Each branch of the root has a column of its own, n equal columns across the content, and a line that leaves the
  // root straight down and, for a column off the middle, turns aside to it. Only the first child of each skill below
  // the root is drawn.
  const float width = contentWidth / static_cast<float>(entry.Children.size());
  for (std::size_t column = 0; column < entry.Children.size(); ++column) {
    const Color color = kBranchColors[column % kBranchColors.size()];
    // The distance of the column's middle from the root. Three branches are 229.3 wide each and
    // give -229.3, 0 and 229.3; two are 344 wide and give -172 and 172, so neither runs straight
    // down.
    const float posX = width * 0.5f - contentWidth * 0.5f + width * static_cast<float>(column);
    std::vector<Vec2> firstLeg{start};
    if (std::abs(posX) > 1) {
      firstLeg.push_back(start + Vec2(0, initYSpacing));
      firstLeg.push_back(start + Vec2(posX, initYSpacing));
      firstLeg.push_back(start + Vec2(posX, initYSpacing + additionalInitYSpacing));
    } else {
      firstLeg.push_back(start + Vec2(0, spacingY));
    }
    // Where the next stretch begins. In a side branch this is 230 below the root, while the first
    // button's centre is 188 below it. The button reaches down to 252, so the joint stays behind
    // it, and the same shift of 42 carries on down the branch.
    Vec2 last = firstLeg.back();
    int depth = 0;
    for (const ISkillProgress* progress = entry.Children[column]; progress;
         progress = progress->Children.empty() ? nullptr : progress->Children.front()) {
      const Skill& button = AddSkill(*progress, start + Vec2(posX, spacingY * static_cast<float>(++depth)), color);
      // All stretches of the first leg lead to the same button, so a bent line lights up as a
      // whole.
      if (depth == 1) {
        for (std::size_t point = 1; point < firstLeg.size(); ++point)
          addLine(firstLeg[point - 1], firstLeg[point], button);
      } else {
        const Vec2 next = last + Vec2(0, spacingY);
        addLine(last, next, button);
        last = next;
      }
    }
    const float left = start.x + posX - width / 2;
    const float top = start.y + initYSpacing - 24;
    // The subtraction of top makes the lane end at 188 * depth + 160, whatever its start. With
    // three skills that is 724, just below the last button, whose lower edge is at 92 + 564 + 64 =
    // 720.
    lanes.Add<Image>(
        At::Box(left + kLaneGap, top, width - 2 * kLaneGap, spacingY * static_cast<float>(depth) - top + 160),
        "ui/rounded", color.WithAlpha(0.18f));
    _maxDepth = std::max(_maxDepth, depth);
  }
}

Skill& SkillsScreen::AddSkill(const ISkillProgress& progress, Vec2 center, Color groundColor) {
  const Vec2 corner = center - kButtonSize / 2;
  auto& button = skillsGrid->Add<Skill>(At::Box(corner.x, corner.y, kButtonSize, kButtonSize).Named(progress.Skill.Id),
                                        progress.Skill, groundColor);
  button.SkillSelected.Connect(*this, &SkillsScreen::SkillSelected);
  _skillPrefabs.push_back(&button);
  return button;
}

void SkillsScreen::OpenScreen() {
  SetActive(true);
  // Building comes before the refresh, which fills in the texts and colours, and before the
  // tutorial is told, since BuildTree marks the entry skill for it.
  if (!skillPanel) Build();
  UpdateScreen();
  TutorialController::OpenedSkills();
}

void SkillsScreen::CloseScreen() {
  if (skillPanel && skillPanel->Opened) skillPanel->ClosePanel();
  SetActive(false);
}

// The tree of progresses has been replaced. The widgets look theirs up each time, so a refresh that reaches the screen
// before this one already reads the new tree.
void SkillsScreen::OnDataLoaded() {
  // Needs no null check, because the signal is connected only in Build, after the panel is made. A
  // hidden screen is not refreshed here; OpenScreen does that when it is next shown.
  if (skillPanel->Opened) skillPanel->ClosePanel();
  if (IsActive()) UpdateScreen();
}

void SkillsScreen::UpdateScreen() {
  // Before the first opening there are no widgets to refresh, but UpdateSkills still updates the
  // count in the cards menu.
  if (skillPanel) {
    UpdateAdsStatus();
    buyOfferBtn->SetActive(!PlayerData::Skills->OfferBought);
    Highlight(_selectedSkill);
    mainScroll->SetOffset(0);
  }
  UpdateSkills();
}

void SkillsScreen::UpdateSkills() {
  CardsMenu::Instance->UpdateActionsCount();
  if (!skillPanel) return;
  // The colon is joined to the translated text, so the caption is plain text and must be put
  // together again when the language changes. That is why OnLanguageChange is connected to this
  // method.
  menuCaption->SetPlainText(LocalizationManager::GetTranslate("Skill_Points_Amount_Key") + ":");
  totalPoints->SetText(ToGroupedFormat(PlayerData::Skills->Points));
  skillsAvailableNumber->SetNumber(UpdateActionsNumber());
  for (Skill* button : _skillPrefabs) button->UpdateUI();
  for (const auto& [light, leadsTo] : lines) {
    light->color = leadsTo->Progress().Unlocked() ? Theme::kValueColor : kUnlitLine;
  }
  skillPanel->UpdateUI();
}

void SkillsScreen::UpdateAdsStatus() {
  const SkillSystem::SkillsSettings& settings = SkillsDatabase::Settings();
  SkillSystem::PlayerSkills& skills = *PlayerData::Skills;
  const int leftTotal = settings.adsAvailableTotal - skills.AdsWatchedTotal;
  watchAdBtn->SetActive(leftTotal > 0);
  if (leftTotal <= 0) return;
  // Comes before AdsWatchedToday is read, so that the count below is the one that the date check
  // leaves.
  skills.CheckAdsDate(/*doSave=*/true);
  // The day's remainder cannot exceed what is left in total: with 5 a day, 1 watched today and 2
  // left in total, the caption reads "2 / 5". The early return above keeps leftTotal positive, as
  // std::clamp needs an upper bound that is not below the lower one.
  const int leftToday = std::clamp(settings.adsAvailablePerDay - skills.AdsWatchedToday, 0, leftTotal);
  watchAdBtn->SetPicture(leftToday > 0 ? Theme::kBuyButton : Theme::kIdleButton);
  watchAdBtn->SetInteractable(leftToday > 0 && !TutorialController::SkillsTutorialActive);
  watchAdBtn->content.caption.SetPlainText(fmt::format("{0} / {1}", leftToday, settings.adsAvailablePerDay));
}

void SkillsScreen::SkillSelected(Skill& skill) {
  // While the tutorial runs, the root is the one button that responds.
  if (TutorialController::SkillsTutorialActive && &skill != _skillPrefabs.front()) return;
  // Goes before the panel is shown, because UpdateContentHeight uses _selectedSkill without a null
  // check once the panel is open.
  Highlight(&skill);
  skillPanel->ShowSkillData(skill.Definition());
  TutorialController::OpenedEntrySkillPanel();
}

void SkillsScreen::Highlight(Skill* skill) {
  _selectedSkill = skill;
  for (Skill* button : _skillPrefabs) button->SetHighlight(button == skill);
}

// Makes room for the panel, and brings the chosen skill out from behind it.
Routine SkillsScreen::UpdateContentHeight() {
  skillsGrid->SetHeight(baseHeight + spacingY * static_cast<float>(_maxDepth) +
                        (skillPanel->Opened ? skillPanelHeight : 0));
  if (!skillPanel->Opened) co_return;
  // The new height gets two frames to settle before the edges on the canvas are read.
  co_await NextFrame();
  co_await NextFrame();
  // How far the button, with a margin of 25, reaches below the top of the panel; y grows
  // downwards. A button ending at 900 and a panel starting at 850 give 75, and the tree scrolls on
  // by that much. Zero or less means that the button is already clear, and the tree stays put.
  const float hidden = _selectedSkill->BottomEdge() + skillsContentRepositionDeadZone - skillPanel->TopEdge();
  if (hidden > 0) mainScroll->ScrollTo(mainScroll->Offset() + hidden, kRepositionSeconds);
}

void SkillsScreen::ShowAd() { AdsManager::GetSkillPoints(watchAdBtn->CanvasRect().Center()); }

void SkillsScreen::ShowOffer() { PopupManager::Instance->ShowSkillPointsOffer(); }

void SkillsScreen::ResetPoints() { PopupManager::Instance->ShowResetSkillsWindow(); }

}  // namespace UI::Screens::Skills
