#pragma once

#include "cards/kind.h"
#include "core/time.h"

// The behaviour of a kind whose bonus is on or off by the state of the field. The bonus follows each change of the
// field at once, and its look follows in the next frame: so a state that lasts only through the steps of a merge or a
// swap is neither seen nor heard.
//
// `Base` is `BehaviourOf` the kind's definition, or derived from it.
template <class Base>
class SwitchingBehaviour : public Base {
 public:
  using Base::Base;

  bool IsBuffActive() const final { return isBuffActive_; }

 protected:
  // Looks at the field, and tells whether the card has earned its bonus.
  virtual bool Evaluate() = 0;
  virtual void SwitchOn() = 0;
  virtual void SwitchOff() = 0;

  void Check() { isBuffActive_ = Evaluate(); }

  void Activate() {
    isActive = true;
    Check();
  }

  // Switches the look to the state, even where it shows that already.
  void ShowState() {
    prevState = isBuffActive_;
    if (!isBuffActive_) return SwitchOff();
    SwitchOn();
    muteAfterSwap = false;
  }

  // A card that only gets its bonus back after a swap keeps quiet about it.
  bool MayBeHeard() const {
    return this->IsLocalPlayers() && !(muteAfterSwap && Time::Now() - activationTime <= timeout);
  }

  void ResetData() override {
    Base::ResetData();
    isActive = isBuffActive_ = prevState = muteAfterSwap = false;
  }

  void OnCardCasted(Cell&) override { Activate(); }
  void OnCardSummoned(Cell&) override { Activate(); }
  void OnCardAfterMerge(Cell&) override { Activate(); }

 private:
  // In seconds.
  static constexpr double timeout = 2;

  void EnableActivity() final {
    activationTime = Time::Now();
    isActive = muteAfterSwap = true;
  }

  void OnFieldUpdate(Cell&) final {
    if (isActive) Check();
  }

  void OnCardUpdate(Cell&) final {
    if (isBuffActive_ != prevState) ShowState();
  }

  void OnGameEnd() final { isActive = false; }

  // The card has landed, and follows the field.
  bool isActive = false;
  bool isBuffActive_ = false;
  // The state that the look shows.
  bool prevState = false;
  bool muteAfterSwap = false;
  double activationTime = 0;
};
