#include "modifiers/skills/ui/skills_screen.h"

namespace UI::Screens::Skills {

int SkillsScreen::UpdateActionsNumber() {
  // TODO(unbuilt)
  return 0;
}

void SkillsScreen::OpenScreen() {
  // TODO(unbuilt)
}

void SkillsScreen::CloseScreen() {
  // TODO(unbuilt)
}

void SkillsScreen::UpdateSkills() {
  // TODO(unbuilt)
}

}  // namespace UI::Screens::Skills
