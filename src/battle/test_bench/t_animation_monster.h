#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Animator;

// Shows a monster's animation states by keyboard: while A is held it attacks, while S it is hit, while D it dies and
// while F it walks; with none of them it idles. Each state has its flag, and a flag that goes on plays its state on
// the animator of the same node.
class TAnimation_Monster final : public Component {
 public:
  static constexpr const char* kIdle = "isIdle";
  static constexpr const char* kAttack = "isAttack";
  static constexpr const char* kHit = "isHit";
  static constexpr const char* kDie = "isDie";
  static constexpr const char* kWalk = "isWalk";

  // The animator's state that each flag plays.
  static std::string_view StateOf(std::string_view flag);

  bool GetBool(std::string_view flag) const;
  // The flags that are on, in the order of their names, for the panel to show.
  std::string FlagsOn() const;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void SetBool(std::string_view flag, bool value);

  Animator* animator_ = nullptr;
  std::map<std::string, bool, std::less<>> flags_;
};
