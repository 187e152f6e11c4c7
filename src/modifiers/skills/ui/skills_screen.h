#pragma once

#include "core/single.h"
#include "engine/ui/widget.h"

namespace UI::Screens::Skills {

// The skill tree, on the collection page.
class SkillsScreen final : public Widget, public Single<SkillsScreen> {
 public:
  // The level-ups that the unspent points pay for. It needs no screen, since the menu's badge shows it from the start.
  static int UpdateActionsNumber();

  void OpenScreen();
  void CloseScreen();
  void UpdateSkills();
};

}  // namespace UI::Screens::Skills
