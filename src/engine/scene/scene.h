#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/single.h"
#include "engine/scene/node.h"

// Holds the hierarchy and gives its running components their steps. `Engine::Frame` sets the order of the steps.
class Scene : public Single<Scene> {
 public:
  // Creates a scene's contents, back to front, under its root.
  using Builder = std::function<void(Node& root)>;

  Scene();
  ~Scene();

  Node& Root() const { return *root_; }

  // At the start of the next frame, replaces everything in the scene by what `build` creates. An exception from
  // `build`, such as a bad asset, leaves that frame and ends the run.
  void Load(Builder build) { nextScene_ = std::move(build); }
  // Destroys and deletes everything at once. Not for use inside a frame.
  void Clear();

  void LoadIfAsked();
  void StartNewComponents();
  void Update();
  void LateUpdate();
  void EndFrame();

 private:
  friend class Component;
  friend class Node;

  struct Countdown {
    Handle<Node> node;
    float secondsLeft;
  };

  void Join(Component& component);
  void Leave(Component& component);
  void LeaveForGood(Component& component, Component::Step step);
  void RunStep(Component::Step step, void (Component::*work)());

  void DestroyAfter(Node& node, float seconds) { countdowns_.push_back({node, seconds}); }
  void DeleteAtEndOfFrame(Node& node) { destroyed_.push_back(&node); }
  void DeleteDestroyed();

  std::array<std::vector<Component*>, Component::kStepCount> steps_;  // Null where one left during the frame.
  std::vector<Handle<Component>> starting_;
  std::vector<Countdown> countdowns_;
  std::vector<Node*> destroyed_;
  std::vector<Node*> deleting_;
  Builder nextScene_;
  std::unique_ptr<Node> root_;
};
