#pragma once

#include <array>
#include <cstdint>

#include "core/owner.h"

class Node;

// A part of the scene that takes part in its frames. It is created by `Node::Attach` or, when it is a node itself, by
// `Node::Add`; its constructor already finds it in the scene, and its destructor is the last that it hears.
//
// A component runs while it is enabled and its node is active. One that does not run costs nothing per frame, and
// neither does a per-frame step that it does not override. Deactivating its node stops its routines.
class Component : public Owner {
 public:
  Component();
  ~Component() override;

  // The node that it is attached to; a node is its own host.
  Node& Host() const { return *host_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return isEnabled_; }
  bool IsRunning() const { return isRunning_; }

 protected:
  // Once, before its first update, and after everything created along with it has been constructed.
  virtual void OnStart() {}
  // Each time it begins and stops running.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

 private:
  friend class Node;
  friend class Scene;

  enum Step { kUpdate, kLateUpdate, kEndOfFrame, kStepCount };
  static constexpr std::int32_t kNotListed = -1;
  static constexpr std::int32_t kNotOverridden = -2;

  // These defaults take the component off the step's list for good, which is why no override can call them.
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnEndOfFrame();

  void RefreshRunning();

  // Hands the host to the constructor, so that no subclass has to pass it on.
  static inline Node* nextHost_ = nullptr;

  Node* host_;
  std::array<std::int32_t, kStepCount> placeInStep_{kNotListed, kNotListed, kNotListed};
  bool isConstructed_ = false;
  bool isEnabled_ = true;
  bool isRunning_ = false;
  bool hasStarted_ = false;
};
