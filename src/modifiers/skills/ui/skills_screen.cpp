#include "modifiers/skills/ui/skills_screen.h"

namespace UI::Screens::Skills {

void SkillsScreen::UpdateSkills() {
  // TODO(unbuilt)
}

}  // namespace UI::Screens::Skills
