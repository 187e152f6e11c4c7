/*
 * Keeps a component's place in the scene's per-frame lists in step with whether it should run.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

Component::Component() : host_(std::exchange(nextHost_, nullptr)) {}

Component::~Component() { Scene::Instance->Leave(*this); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  RefreshRunning();
}

void Component::OnUpdate() { Scene::Instance->LeaveForGood(*this, kUpdate); }

void Component::OnLateUpdate() { Scene::Instance->LeaveForGood(*this, kLateUpdate); }

void Component::OnEndOfFrame() { Scene::Instance->LeaveForGood(*this, kEndOfFrame); }

void Component::RefreshRunning() {
  const bool runs = isConstructed_ && isEnabled_ && host_->IsActiveInHierarchy();
  if (runs == isRunning_) return;
  // Set before the notices, so that an `OnEnable` or `OnDisable` that leads back here compares
  // against the new state.
  isRunning_ = runs;
  if (runs) {
    Scene::Instance->Join(*this);
    OnEnable();
  } else {
    Scene::Instance->Leave(*this);
    OnDisable();
  }
}
