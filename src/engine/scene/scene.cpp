#include "engine/scene/scene.h"

#include "core/failure.h"
#include "core/time.h"
#include "engine/tween/tween.h"

Scene::Scene() : root_(std::make_unique<Node>()) { Node::FinishConstruction(*root_); }

Scene::~Scene() {
  Clear();
  root_.reset();
}

void Scene::Clear() {
  // Nothing is deactivated first: with the whole scene going, no component should react to another's end.
  const std::vector<Node*> children(root_->children_);
  for (Node* child : children) child->ChangeLives(&Life::Release);
  DeleteDestroyed();
  while (!root_->children_.empty()) delete root_->children_.back();
}

void Scene::LoadIfAsked() {
  if (!nextScene_) return;
  const Builder build = std::exchange(nextScene_, nullptr);
  Clear();
  build(*root_);
}

void Scene::StartNewComponents() {
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* const component = starting_[i].Get();
    if (!component || !component->isRunning_ || component->hasStarted_) continue;
    component->hasStarted_ = true;
    Failures::Contain([component] { component->OnStart(); });
  }
  starting_.clear();
}

void Scene::Update() {
  RunStep(Component::kUpdate, &Component::OnUpdate);
  for (std::size_t i = 0; i < countdowns_.size(); ++i) {
    countdowns_[i].secondsLeft -= Time::Delta();
    if (countdowns_[i].secondsLeft <= 0 && countdowns_[i].node) countdowns_[i].node->Destroy();
  }
  std::erase_if(countdowns_, [](const Countdown& countdown) { return !countdown.node; });
}

void Scene::LateUpdate() { RunStep(Component::kLateUpdate, &Component::OnLateUpdate); }

void Scene::EndFrame() {
  RunStep(Component::kEndOfFrame, &Component::OnEndOfFrame);
  DeleteDestroyed();
}

// A new component takes its place at once, as one from a pool does, so that the order of the steps does not depend on
// how full the pools are.
void Scene::Join(Component& component) {
  if (!component.hasStarted_) starting_.push_back(component);
  for (int step = 0; step < Component::kStepCount; ++step) {
    if (component.placeInStep_[step] != Component::kNotListed) continue;
    component.placeInStep_[step] = static_cast<std::int32_t>(steps_[step].size());
    steps_[step].push_back(&component);
  }
}

void Scene::Leave(Component& component) {
  for (int step = 0; step < Component::kStepCount; ++step) {
    std::int32_t& place = component.placeInStep_[step];
    if (place >= 0) steps_[step][std::exchange(place, Component::kNotListed)] = nullptr;
  }
}

void Scene::LeaveForGood(Component& component, Component::Step step) {
  steps_[step][std::exchange(component.placeInStep_[step], Component::kNotOverridden)] = nullptr;
}

// Closes the gaps as it goes. A component that joins during the step gets its first turn in the next frame.
void Scene::RunStep(Component::Step step, void (Component::*work)()) {
  std::vector<Component*>& list = steps_[step];
  const std::size_t due = list.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* const component = std::exchange(list[i], nullptr);
    if (!component) continue;
    component->placeInStep_[step] = static_cast<std::int32_t>(kept);
    list[kept++] = component;
    if (i < due && component->hasStarted_) Failures::Contain([&] { (component->*work)(); });
  }
  list.resize(kept);
}

void Scene::DeleteDestroyed() {
  // Ended routines and tweens go first, so that what they hold is released while their owners' memory is still there.
  Routines::Sweep();
  Tweens::Sweep();
  while (!destroyed_.empty()) {
    // All are unhooked before any is deleted, because one may lie below another.
    // The two lists trade places, and keep their room for the next frame.
    deleting_.swap(destroyed_);
    for (Node* node : deleting_) std::erase(std::exchange(node->parent_, nullptr)->children_, node);
    for (Node* node : deleting_) delete node;
    deleting_.clear();
  }
}
