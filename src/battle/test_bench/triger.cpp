/*
 * Fires the coin and crystal effects of a demo node when a press lands on it. The constructor
 * fixes the area, OnStart looks up the effects once, and OnUpdate then tests for a press on each
 * call. Crystals start from the coin effect's centre, so without coins they do not fly either.
 */
#include "battle/test_bench/triger.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "shell/currency/coin_collect.h"

namespace {

// The crystal effect is a coin effect too, so the coins are told apart by their exact kind.
template <class T>
T* FindExactly(Node& node) {
  for (Node* child : node.Children()) {
    if (typeid(*child) == typeid(T)) return static_cast<T*>(child);
    // Depth first: a child is tested, then its whole subtree, before the next sibling. The
    // starting node itself is not tested.
    if (T* found = FindExactly<T>(*child)) return found;
  }
  return nullptr;
}

Widget& AreaOf(Node& host) {
  auto* const area = dynamic_cast<Widget*>(&host);
  if (!area) throw std::logic_error("The collect demo needs a widget to hear presses on");
  return *area;
}

}  // namespace

Triger::Triger() : area_(AreaOf(Host())) {}

void Triger::OnStart() {
  animator_ = area_.Find<Animator>();
  coins_ = FindExactly<CoinCollect>(area_);
  crystals_ = FindExactly<AmeCollect>(area_);
}

void Triger::OnUpdate() {
  if (!IsPressedHere()) return;
  if (coins_) {
    const Vec2 from = coins_->CanvasRect().Center();
    coins_->AddCoins(from, kCoins);
    if (crystals_) crystals_->AddCoins(from, kCrystals);
  }
  if (animator_) animator_->Play(kCollectTrigger);
}

bool Triger::IsPressedHere() const {
  if (!Input::WasPointerPressed()) return false;
  // A press on a descendant counts too, since the walk climbs from the widget under the pointer
  // through its parents.
  for (const Node* under = Input::WidgetAt(Input::PointerPosition()); under; under = under->Parent()) {
    if (under == &area_) return true;
  }
  return false;
}
