/*
 * Turns one held key per frame into stored on and off flags, which drive the animator. OnUpdate
 * compares the key with the flags and calls SetBool where they differ, and SetBool plays a state
 * when its flag goes from off to on. A key that stays held therefore starts its state once, not on
 * each frame. As no flag is stored at first, the first update without a key plays Idle.
 */
#include "battle/test_bench/t_animation_monster.h"

#include <fmt/format.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kStates{{{TAnimation_Monster::kIdle, "Idle"},
                                                                                {TAnimation_Monster::kAttack, "Attack"},
                                                                                {TAnimation_Monster::kHit, "Hit"},
                                                                                {TAnimation_Monster::kDie, "Die"},
                                                                                {TAnimation_Monster::kWalk, "Walk"}}};

// The first key that is held wins.
constexpr std::array<std::pair<Key, const char*>, 4> kKeys{{{Key::A, TAnimation_Monster::kAttack},
                                                            {Key::S, TAnimation_Monster::kHit},
                                                            {Key::D, TAnimation_Monster::kDie},
                                                            {Key::F, TAnimation_Monster::kWalk}}};

}  // namespace

std::string_view TAnimation_Monster::StateOf(std::string_view flag) {
  for (const auto& [name, state] : kStates) {
    if (name == flag) return state;
  }
  return {};
}

// A flag that was never set reads as off, and asking for it does not add it to the map.
bool TAnimation_Monster::GetBool(std::string_view flag) const {
  const auto found = flags_.find(flag);
  return found != flags_.end() && found->second;
}

std::string TAnimation_Monster::FlagsOn() const {
  std::vector<std::string_view> on;
  for (const auto& [flag, value] : flags_) {
    if (value) on.push_back(flag);
  }
  return fmt::format("{}", fmt::join(on, ", "));
}

void TAnimation_Monster::OnStart() { animator_ = Host().Find<Animator>(); }

void TAnimation_Monster::OnUpdate() {
  const char* held = nullptr;
  for (const auto& [key, flag] : kKeys) {
    if (Input::IsKeyHeld(key)) {
      held = flag;
      break;
    }
  }
  if (held) {
    if (!GetBool(held)) {
      SetBool(held, true);
      SetBool(kIdle, false);
    }
  } else if (!GetBool(kIdle)) {
    // The branch above turns off idle alone, so the flags of several keys may be on by now.
    // Turning a flag off plays nothing, which leaves Idle as the one state started here.
    for (const char* flag : {kHit, kAttack, kDie, kWalk}) SetBool(flag, false);
    SetBool(kIdle, true);
  }
}

void TAnimation_Monster::SetBool(std::string_view flag, bool value) {
  // A flag met for the first time is stored as off, so setting it to true counts as turning it on.
  bool& stored = flags_.try_emplace(std::string(flag), false).first->second;
  const bool turnsOn = value && !stored;
  stored = value;
  if (turnsOn && animator_) animator_->Play(StateOf(flag));
}
