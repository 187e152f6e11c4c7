#pragma once

#include <array>

#include "engine/ui/image.h"
#include "modifiers/skills/skill_progress.h"
#include "shell/widgets/buttons.h"

class Particles;

namespace UI::Screens::Skills {

// A skill's picture in a frame, over a star for each of its levels. A locked skill is dim under a padlock.
class SkillEmblem final : public Widget {
 public:
  explicit SkillEmblem(Color groundColor);

  void Show(const SkillSystem::ISkillProgress& skill);

 private:
  Color groundColor_;
  Image& ground_;
  Image& logo;
  Image& outline;
  Image& lockedPanel;
  Row& progress;
};

// One button of the tree. It keeps the skill, which outlives any load, and reads the player's progress in it each
// time: a cloud load replaces the whole tree of progresses.
class Skill final : public CustomUIButton {
 public:
  Skill(const SkillSystem::ISkill& skill, Color groundColor);

  const SkillSystem::ISkill& Definition() const { return skill_; }
  // The player's, as it is now.
  const SkillSystem::ISkillProgress& Progress() const;
  void SetHighlight(bool isOn) { selectionHighlight.SetActive(isOn); }
  void UpdateUI();
  void Click() { SkillSelected.Raise(*this); }
  // On the canvas.
  float BottomEdge() const { return CanvasRect().max.y; }

  Signal<Skill&> SkillSelected;

 private:
  Widget& selectionHighlight;
  SkillEmblem& emblem_;
  const SkillSystem::ISkill& skill_;
};

// The sheet under the tree that tells what the chosen skill does now and at its next level, and teaches it. Like the
// buttons, it keeps the skill and looks its progress up each time.
class SkillPanel final : public Image {
 public:
  SkillPanel();

  void ShowSkillData(const SkillSystem::ISkill& skill);
  void UpdateUI();
  void LevelUp();
  void ClosePanel();
  // On the canvas.
  float TopEdge() const { return CanvasRect().min.y; }

  bool Opened = false;
  Signal<> PanelOpened;
  Signal<> PanelClosed;

 private:
  class StatLine;

  void BuildHeading(Widget& row);
  void BuildStats(Widget& well);

  SkillEmblem* emblem_ = nullptr;
  LocalizedText* title_ = nullptr;
  LocalizedText* description = nullptr;
  StatLine* soloStatsPanel = nullptr;
  Widget* duoStatsPanel = nullptr;
  std::array<StatLine*, 2> duoStats_{};
  TextButton* levelUpBtn = nullptr;
  // Off while the tutorial waits for the learn button, which a closed panel would hide.
  IconButton* closeBtn_ = nullptr;
  Particles* levelUpEffect = nullptr;
  const SkillSystem::ISkill* _currentSkill = nullptr;
};

}  // namespace UI::Screens::Skills
