#pragma once

#include "core/single.h"
#include "engine/ui/widget.h"

namespace UI::Screens::Skills {

// The skill tree, on the collection page.
class SkillsScreen final : public Widget, public Single<SkillsScreen> {
 public:
  void UpdateSkills();
};

}  // namespace UI::Screens::Skills
