/*
 * Draws a skill in three forms: an emblem with a star for each level, a clickable tile, and a
 * panel with details and the learn button. The widgets store no level of their own but read it
 * from `PlayerData::Skills` when refreshed, so a change stays invisible until `UpdateUI` runs. In
 * the panel, `ShowSkillData` chooses the skill, `UpdateUI` fills in the texts and the button, and
 * `LevelUp` spends the points and refreshes both the screen and the panel.
 */
#include "modifiers/skills/ui/skill_widgets.h"

#include "engine/particles/particles.h"
#include "gamedata/player_data.h"
#include "menus/tutorial/tutorial_controller.h"
#include "modifiers/skills/player_skills.h"
#include "modifiers/skills/skill.h"
#include "modifiers/skills/ui/skills_screen.h"
#include "shell/localization_manager.h"
#include "shell/sounds_manager.h"
#include "shell/widgets/sunburst.h"

namespace UI::Screens::Skills {

using SkillSystem::ISkill;
using SkillSystem::ISkillProgress;

namespace {

const ISkillProgress& PlayersProgressIn(const ISkill& skill) { return PlayerData::Skills->ProgressOf(skill); }

}  // namespace

// `progress` is the row inside the pill, not the pill itself, because the chained `Add` returns
// the inner widget. `Show` can therefore treat the children of `progress` as the stars.
SkillEmblem::SkillEmblem(Color groundColor)
    : groundColor_(groundColor),
      ground_(Add<Image>(At::Fill(4), "ui/portrait_ground")),
      logo(Add<Image>(At::Fill({18, 14, 18, 22}))),
      outline(Add<Image>(At::Fill())),
      lockedPanel(Add<Image>(At::TopRight(44, 44).Offset(10, -10).Named("lock"), "icons/lock")),
      progress(Add<Image>(At::Bottom(kAuto, 34).Offset(0, 14), "ui/pill", Theme::kInk)
                   .Add<Row>(At::Center().Margin({8, 0}))) {}

void SkillEmblem::Show(const ISkillProgress& skill) {
  constexpr Color kLockedGround = Color::Hex(0x4a4278);
  constexpr Color kFaded = Color::Hex(0x8f88b8);
  constexpr Color kUnlitStar = Color::Hex(0x7468b0);
  const bool isLocked = !skill.Unlocked();
  ground_.color = isLocked ? kLockedGround : groundColor_;
  logo.SetPicture(skill.Skill.Logo);
  logo.color = outline.color = isLocked ? kFaded : Color::White();
  outline.SetPicture(isLocked ? "ui/frame_common" : "ui/frame_legendary");
  lockedPanel.SetActive(isLocked);

  while (std::ssize(progress.Children()) < skill.Skill.MaxLevel()) progress.Add<Image>(At::Size(28, 28), "icons/star");
  // Missing stars are added above and surplus ones are only hidden, so one emblem can serve skills
  // of different sizes. After a skill with five levels, an unlocked one with three at level 2
  // shows three stars, two of them lit, and hides the other two.
  int level = 0;
  for (Node* star : progress.Children()) {
    // The increment comes first in the condition, so stars count from 1 and a locked skill does
    // not stop the count. A locked skill has no lit star, whatever its saved level.
    const bool isLit = ++level <= skill.Level && !isLocked;
    star->SetActive(level <= skill.Skill.MaxLevel());
    star->color = isLit ? Color::White() : kUnlitStar;
    // The cast holds only as long as nothing but images is added to this row.
    static_cast<Image*>(star)->paint.grey = !isLit;
  }
}

Skill::Skill(const ISkill& skill, Color groundColor)
    : selectionHighlight(Add(At::Fill().Named("highlight"))),
      emblem_(Add<SkillEmblem>(At::Fill(), groundColor)),
      skill_(skill) {
  selectionHighlight.Add<Sunburst>(At::Fill(-64), Theme::kValueColor.WithAlpha(0.8f));
  selectionHighlight.Add<Image>(At::Fill(-6), "ui/rounded").paint.cornerScale = 2;
  OnClick.Connect(*this, &Skill::Click);
}

const ISkillProgress& Skill::Progress() const { return PlayersProgressIn(skill_); }

void Skill::UpdateUI() { emblem_.Show(Progress()); }

// The level, the value and the name of a skill's main number.
class SkillPanel::StatLine final : public Column {
 public:
  explicit StatLine(Color valueColor)
      : Column(0, Align::Center),
        level_(Add<Label>(At::Size(kFill, 26).Named("level"), "", Theme::kCaption)),
        value_(Add<Label>(At::Size(kFill, 44).Named("value"), "", Theme::kValue.Sized(38).Colored(valueColor))),
        name_(Add<LocalizedText>(At::Size(kFill, 26), "", Theme::kLabel)) {}

  // The level is passed in and not taken from the player's progress, so that a level not yet
  // learnt can be shown as well.
  void Show(const ISkill& skill, int level) {
    SkillSystem::IEffectAttribute& attribute = skill.GetEffect(level).MainAttribute();
    level_.SetText(fmt::format("{0} {1}", LocalizationManager::GetTranslate("Lvl_Key"), level));
    value_.SetText(attribute.GetValueText());
    name_.Localize(attribute.Name);
  }

 private:
  Label& level_;
  Label& value_;
  LocalizedText& name_;
};

SkillPanel::SkillPanel() : Image("ui/panel") {
  blocksPointer = true;
  auto& rows = Add<Column>(At::Fill({Theme::kPanelPadding, 28}), 22);
  BuildHeading(rows.Add<Row>(At::Size(kFill, kFill), 20));
  auto& lower = rows.Add<Row>(At::Size(kFill, 116), Theme::kGap);
  BuildStats(lower.Add<Image>(At::Size(kFill, kFill), "ui/well"));
  levelUpBtn = &lower.Add<TextButton>(At::Size(220, kFill).Named("learn"), Theme::kBuyButton, "Learn_Key", 30);
  levelUpBtn->OnClick.Connect(*this, &SkillPanel::LevelUp);
  TutorialController::Mark(TutorialElement::skillPanelLearnBtn, *levelUpBtn);
  closeBtn_ = &Add<IconButton>(At::TopRight(68, 68).Offset(4, -16).Named("close"), Theme::kCloseButton, "icons/close");
  closeBtn_->OnClick.Connect(*this, &SkillPanel::ClosePanel);
  // The level label is a finished string, put together from a translation, so it has to be built
  // again in the new language. This can fire before a skill has been chosen.
  LocalizationManager::OnLanguageChange.Connect(*this, &SkillPanel::UpdateUI);
  SetActive(false);
}

void SkillPanel::BuildHeading(Widget& row) {
  emblem_ = &row.Add<SkillEmblem>(At::Size(124, 124), Color::Hex(0xb070ff));
  levelUpEffect = &emblem_->Add<Particles>("common/sparkles");
  auto& texts = row.Add<Column>(At::Size(kFill, kFill), 4);
  title_ = &texts.Add<LocalizedText>(At::Size(kFill, 46).Margin({0, 0, 36, 0}).Named("name"), "",
                                     Theme::kHeading.Sized(36).Left());
  description = &texts.Add<LocalizedText>(At::Size(kFill, kFill), "", Theme::kBody.Sized(25).Left().Top());
}

void SkillPanel::BuildStats(Widget& well) {
  // One of two layouts: a single line for a skill that cannot be learnt now, or the current and
  // next levels side by side. `UpdateUI` shows exactly one of them.
  soloStatsPanel = &well.Add<StatLine>(At::Fill(8).Named("only"), Theme::kValueColor);
  duoStatsPanel = &well.Add<Row>(At::Fill(8));
  duoStats_[0] = &duoStatsPanel->Add<StatLine>(At::Size(kFill, kFill).Named("current"), Theme::kValueColor);
  duoStatsPanel->Add<Image>(At::Size(40, 40), "icons/arrow_right");
  duoStats_[1] = &duoStatsPanel->Add<StatLine>(At::Size(kFill, kFill).Named("next"), Theme::kGain);
}

void SkillPanel::ShowSkillData(const ISkill& skill) {
  Opened = true;
  // Keeps a pointer, so the skill must live as long as the panel may refresh.
  _currentSkill = &skill;
  UpdateUI();
  SetActive(true);
  // Raised last, so that listeners find the panel already filled and visible.
  PanelOpened.Raise();
}

void SkillPanel::UpdateUI() {
  // Stands before the check for a skill, so the close button follows the tutorial even while none
  // is chosen.
  closeBtn_->SetInteractable(!TutorialController::SkillsTutorialActive);
  if (!_currentSkill) return;
  const ISkill& skill = *_currentSkill;
  const ISkillProgress& progress = PlayersProgressIn(skill);
  // A saved level above the highest is displayed as the highest.
  const int level = progress.ActingLevel();
  emblem_->Show(progress);
  title_->Localize(skill.Name);
  description->Localize(skill.Description);

  const bool isLearnt = progress.IsMaxLevel();
  const bool canLearn = progress.Unlocked() && !isLearnt;
  const int price = skill.GetLevelUpPrice(level);
  // At the highest level the price is 0 and this says nothing about learning, which is why the
  // button also needs `canLearn`.
  const bool hasPoints = PlayerData::Skills->Points >= price;
  levelUpBtn->SetInteractable(canLearn && hasPoints);
  // An unlocked skill that is too dear keeps the "Learn_Key" caption: with a price of 3 and 2
  // points the button goes idle but still names the price.
  levelUpBtn->SetPicture(canLearn && hasPoints ? Theme::kBuyButton : Theme::kIdleButton);
  levelUpBtn->content.caption.Localize(canLearn ? "Learn_Key" : isLearnt ? "Learnt_Key" : "Unavailable_Key");
  levelUpBtn->content.SetPrice("icons/skill_point", isLearnt ? "" : std::to_string(price), hasPoints);

  soloStatsPanel->SetActive(!canLearn);
  duoStatsPanel->SetActive(canLearn);
  if (canLearn) {
    duoStats_[0]->Show(skill, level);
    // The next level exists here, since `canLearn` rules out the highest one.
    duoStats_[1]->Show(skill, level + 1);
  } else {
    // A locked skill that is not at its highest level previews level 1, so the player sees what it
    // would bring.
    soloStatsPanel->Show(skill, isLearnt ? level : 1);
  }
}

void SkillPanel::LevelUp() {
  if (!_currentSkill) return;
  // `LevelUpSkill` checks the points and the highest level but not the lock. That condition is
  // kept by the button, which `UpdateUI` enables only for an unlocked skill.
  PlayerData::Skills->LevelUpSkill(*_currentSkill);
  // Reaching the highest level unlocks the skill's children, so the change can concern other tiles
  // than this one.
  SkillsScreen::Instance->UpdateSkills();
  SoundsManager::PlaySFXOneShoot(_currentSkill->LevelUpSfx);
  levelUpEffect->Play();
  TutorialController::LearnedSkill();
  // Comes after the tutorial call, so that the close button reflects any change that call makes to
  // `SkillsTutorialActive`.
  UpdateUI();
}

void SkillPanel::ClosePanel() {
  // `_currentSkill` is left set, so a change of language still refreshes the hidden panel. Both
  // the flag and the visibility change before the event, and listeners see the panel as closed.
  Opened = false;
  SetActive(false);
  PanelClosed.Raise();
}

}  // namespace UI::Screens::Skills
