#pragma once

#include <array>
#include <string_view>

#include "core/signal.h"
#include "engine/ui/panel_group.h"

class Dropdown;
class Label;
class TestController;
class TextInput;
class Toggle;

// The bench's form: both sides' heroes, hands, fields and skills, the rogue-like buffs and the four start buttons.
// Scripts know its fields by name: "player_hero", "player_card_0", "player_level_0", "player_field", "enemy_skills",
// "buffs", "pvp" and so on.
class TestBenchMenu final : public PanelGroup {
 public:
  TestBenchMenu();

  // Fills the form from the bench's values.
  void Load(const TestController& bench);
  // Writes the form into the bench; false, with the problems shown, when a field names something unknown.
  bool Apply(TestController& bench);

  // Open the other panels.
  Signal<> OnResourcesClicked;
  Signal<> OnChestClicked;
  Signal<> OnDemosClicked;

 private:
  struct Side {
    Dropdown* hero = nullptr;
    TextInput* heroLevel = nullptr;
    TextInput* rank = nullptr;
    Toggle* randomHero = nullptr;
    Toggle* invincible = nullptr;
    std::array<Dropdown*, 5> cards{};
    std::array<TextInput*, 5> levels{};
    TextInput* field = nullptr;
    TextInput* skills = nullptr;
  };

  void AddSide(Widget& parent, Side& side, std::string_view name, std::string_view titleKey);
  void Start(void (TestController::*play)());

  Side player_;
  Side enemy_;
  Toggle* enableAI_ = nullptr;
  Toggle* randomCards_ = nullptr;
  Toggle* setCrit_ = nullptr;
  TextInput* crit_ = nullptr;
  TextInput* buffs_ = nullptr;
  Label* problems_ = nullptr;
};
