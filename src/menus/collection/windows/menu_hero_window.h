#pragma once

#include <memory>

#include "menus/collection/windows/collectible_window.h"

class HeroData;
class MenuHero;

// Everything about one hero: health, the spell, and its numbers with what the next level adds.
class MenuHeroWindow final : public CollectibleWindow {
 public:
  MenuHeroWindow();

  void SetData(std::shared_ptr<HeroData> data, bool showInUse);

  void Upgrade() override;
  void InUse() override;

 private:
  void ShowAbilities();

  MenuHero* hero;
  std::vector<Image*> healthbar;
  Image* abilityLogo;
  Label* abilityName;
  Label* abilityDescription;
  std::shared_ptr<HeroData> _heroData;
};
