#pragma once

#include "cards/kind.h"
#include "core/time.h"

// A behaviour that does something at intervals. The timer starts anew whenever a card of the kind arrives on the cell,
// and neither ice nor a web stops it.
template <class Definition>
class TimerBehaviour : public BehaviourOf<Definition> {
 public:
  using BehaviourOf<Definition>::BehaviourOf;

 protected:
  // In seconds. It is read for each round, so a power-up counts from the next one.
  virtual float Period() const = 0;
  // It may replace the card.
  virtual void OnTick() = 0;
  // While it answers false, a tick that is due waits.
  virtual bool MayTick() { return true; }
  virtual void OnArrived() {}

 private:
  // Long enough for a cast to land.
  static constexpr float kUntilArrival = 10;

  void ResetData() override { currentTick_ = kUntilArrival; }
  void OnCardCasted(Cell&) override { InitValues(); }
  void OnCardSummoned(Cell&) override { InitValues(); }
  void OnCardAfterMerge(Cell&) override { InitValues(); }
  void OnCardAfterSwap(Cell&) override { InitValues(); }

  void OnCardUpdate(Cell&) override {
    currentTick_ -= Time::Delta();
    if (currentTick_ >= 0 || !MayTick()) return;
    currentTick_ = Period();
    OnTick();
  }

  void InitValues() {
    currentTick_ = Period();
    OnArrived();
  }

  float currentTick_ = kUntilArrival;
};
