/*
 * Keeps the scene's tree: who owns whom, which nodes are active, where they stand and when they
 * end. A change of activity runs down from the node that changed, while a world transform is
 * worked out on demand from the parents above. Destroying a node first switches it off, then ends
 * the lives below it, and then hands it to its pool or to the scene for deletion.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/pool.h"
#include "engine/scene/scene.h"

// The base constructor has left the parent in `host_`; the exchange takes it from there and makes
// the node its own host. A node without a parent is a root and starts active.
Node::Node()
    : parent_(std::exchange(host_, this)), isActiveInHierarchy_(parent_ == nullptr || parent_->isActiveInHierarchy_) {
  if (parent_) parent_->children_.push_back(this);
}

Node::~Node() {
  while (!components_.empty()) components_.pop_back();
  while (!children_.empty()) {
    Node* const child = children_.back();
    children_.pop_back();
    // The child is already off the list, and without a parent its destructor does not search for
    // itself there.
    child->parent_ = nullptr;
    delete child;
  }
  if (parent_) std::erase(parent_->children_, this);
}

void Node::SetParent(Node& parent) {
  if (&parent == parent_) return;
  std::erase(parent_->children_, this);
  // The old parent hears of the change once the child is off its list and points to the new
  // parent.
  std::exchange(parent_, &parent)->OnChildrenChanged();
  parent.children_.push_back(this);
  Moved();
  parent.OnChildrenChanged();
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  parent_->OnChildrenChanged();
}

void Node::BringToFront() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

void Node::SetActive(bool active) {
  // A node whose life is over can still be switched off, but not on again.
  if (active == isActive_ || (active && !CurrentLife().IsAlive())) return;
  isActive_ = active;
  if (parent_) parent_->OnChildrenChanged();
  RefreshActivity();
}

void Node::Destroy() {
  if (!CurrentLife().IsAlive()) return;
  // Components hear `OnDisable` while they can still be told apart by their handles.
  SetActive(false);
  // An `OnDisable` called by the line above may itself have destroyed this node.
  if (!CurrentLife().IsAlive()) return;
  if (pool_) {
    ChangeLives(&Life::Rest);
    pool_->TakeBack(*this);
  } else {
    ChangeLives(&Life::Release);
    Scene::Instance->DeleteAtEndOfFrame(*this);
  }
}

void Node::DestroyAfter(float seconds) { Scene::Instance->DestroyAfter(*this, seconds); }

void Node::DestroyChildren() {
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Destroy();
}

void Node::RefreshWorldTransform() const {
  // A world layer starts a space of its own, so its transform stays out of the world places below
  // it.
  if (isWorldLayer_) {
    world_ = {};
    worldIsStale_ = false;
    return;
  }
  world_ = LocalTransform();
  if (parent_) {
    const Affine& above = parent_->WorldTransform();
    world_ = above * world_;
  }
  // Reading the parent's transform has just refreshed it, so a parent that is still stale is a
  // widget or lies below one. This node then stays stale too and is worked out at each read.
  worldIsStale_ = isWidget_ || (parent_ && parent_->worldIsStale_);
}

Vec2 Node::PositionFor(Vec2 worldPoint) const {
  SettleLayout();
  // `LocalTransform` adds the resting place, so it is taken off here: (50, 20) in the parent's
  // space with a resting place of (10, 0) gives (40, 20).
  return parent_->WorldTransform().Inverse().Point(worldPoint) - restingPlace_;
}

Affine Node::CanvasTransform() const {
  Affine transform = LocalTransform();
  // Unlike the world transform, this goes on through a world layer and applies that layer's own
  // transform.
  for (const Node* above = parent_; above; above = above->parent_) above->ApplyLocalTransform(transform);
  return transform;
}

void Node::FinishConstruction(Component& component) {
  component.isConstructed_ = true;
  component.RefreshRunning();
  Node& host = *component.host_;
  // Only a node is its own host, so attached components do not count as a change of children. The
  // parent is told now because the child's constructor has finished.
  if (&host == &component && host.parent_) host.parent_->OnChildrenChanged();
}

// The loops go by index because the notices may add components and children.
void Node::RefreshActivity() {
  const bool active = isActive_ && (parent_ == nullptr || parent_->isActiveInHierarchy_);
  // An unchanged node ends the walk, since nothing below it can have changed through it.
  if (active == isActiveInHierarchy_) return;
  isActiveInHierarchy_ = active;
  if (!active) StopAllRoutines();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!active) components_[i]->StopAllRoutines();
    components_[i]->RefreshRunning();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
  RefreshRunning();
}

void Node::ChangeLives(void (Life::*change)()) {
  (MutableLife().*change)();
  for (const auto& component : components_) (component->MutableLife().*change)();
  for (Node* child : children_) {
    // A pooled child has lives of its own: it goes back when this node does, and only its pool wakes it.
    if (child->pool_ && change == &Life::Rest) child->Destroy();
    // A release reaches pooled children as well, because they are deleted along with this node.
    if (!child->pool_ || change == &Life::Release) child->ChangeLives(change);
  }
}
