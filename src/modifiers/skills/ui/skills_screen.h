#pragma once

#include <vector>

#include "core/single.h"
#include "engine/ui/widget.h"
#include "shell/widgets/buttons.h"

class NumberPanel;
class ScrollView;
namespace SkillSystem {
class SkillProgress;
}

namespace UI::Screens::Skills {

class Skill;
class SkillPanel;

// The skill tree, on the collection page: the unspent points and the ways to get more, over a column of buttons for
// each branch. Its widgets are built when it is first opened.
class SkillsScreen final : public Widget, public Single<SkillsScreen> {
 public:
  SkillsScreen();

  // The level-ups that the unspent points pay for. It needs no screen, since the menu's badge shows it from the start.
  static int UpdateActionsNumber();

  void OpenScreen();
  void CloseScreen();
  // Everything, and back to the top.
  void UpdateScreen();
  // After a level-up or a change of points.
  void UpdateSkills();

  void ShowAd();
  static void ShowOffer();
  static void ResetPoints();

 private:
  // A stretch of line, which lights up once the skill that it leads to is unlocked.
  struct Line {
    Image* light;
    const Skill* leadsTo;
  };

  void Build();
  void BuildHeader(Widget& panel);
  void BuildTree();
  Skill& AddSkill(const SkillSystem::SkillProgress& progress, Vec2 center, Color groundColor);

  void OnDataLoaded();
  void UpdateAdsStatus();
  void SkillSelected(Skill& skill);
  void Highlight(Skill* skill);
  Routine UpdateContentHeight();

  NumberPanel* skillsAvailableNumber = nullptr;
  LocalizedText* menuCaption = nullptr;
  Label* totalPoints = nullptr;
  TextButton* buyOfferBtn = nullptr;
  TextButton* watchAdBtn = nullptr;
  ScrollView* mainScroll = nullptr;
  Widget* skillsGrid = nullptr;
  SkillPanel* skillPanel = nullptr;
  std::vector<Line> lines;
  // In the order of the player's progresses, the root first.
  std::vector<Skill*> _skillPrefabs;
  Skill* _selectedSkill = nullptr;
  int _maxDepth = 1;
  RoutineHandle resize_;
};

}  // namespace UI::Screens::Skills
