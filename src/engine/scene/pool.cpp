/*
 * Keeps nodes for reuse instead of deleting them. Create records a node in members_, and once
 * destroyed it comes back through TakeBack into idle_, from where SpawnNode wakes it again. Both
 * lists pair the node with a Life, which tells whether the pointer may still be used.
 */
#include "engine/scene/pool.h"

#include <algorithm>

#include "core/time.h"

NodePool::NodePool(Node& home, std::function<Node&(Node& parent)> create) : home_(home), create_(std::move(create)) {}

void NodePool::Reserve(int count) {
  while (std::ssize(idle_) < count) {
    Create(*home_).Destroy();
    // Destroy has just put the node at the back of idle_. Without this mark, TakeIdle would pass
    // it over for the rest of the frame.
    idle_.back().idleSinceFrame = -1;
  }
}

void NodePool::TakeAllBack() {
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].life.ObjectIsAwake()) members_[i].node->Destroy();
  }
}

void NodePool::DestroyIdle() {
  for (const Member& member : std::exchange(idle_, {})) {
    if (!member.life.ObjectExists()) continue;
    Node& node = *member.node;
    // It wakes to a life of its own, which its destruction ends.
    node.pool_ = {};
    node.ChangeLives(&Life::Wake);
    node.Destroy();
  }
  std::erase_if(members_, [](const Member& member) { return !member.life.ObjectIsAwake(); });
}

int NodePool::CountInUse() const {
  return static_cast<int>(std::ranges::count_if(members_, &Life::ObjectIsAwake, &Member::life));
}

Node& NodePool::SpawnNode(Vec2 worldPosition, Node& parent) {
  Node* node = TakeIdle();
  if (!node) {
    // A new object goes through the same steps as a used one, so that a warm pool changes nothing.
    node = &Create(parent);
    node->Destroy();
    // Destroy put the new node into idle_, and it must leave before it is in use, or it could be
    // spawned twice.
    idle_.pop_back();
  }
  node->ChangeLives(&Life::Wake);
  node->SetParent(parent);
  node->SetWorldPosition(worldPosition);
  node->SetActive(true);
  return *node;
}

Node& NodePool::Create(Node& parent) {
  Node& node = create_(parent);
  node.pool_ = this;
  members_.push_back({&node, node.CurrentLife()});
  return node;
}

Node* NodePool::TakeIdle() {
  for (auto member = idle_.end(); member != idle_.begin();) {
    if ((--member)->idleSinceFrame == Time::Frame()) continue;
    const Member taken = *member;
    member = idle_.erase(member);
    if (taken.life.ObjectExists()) return taken.node;
  }
  return nullptr;
}

void NodePool::TakeBack(Node& node) { idle_.push_back({&node, node.CurrentLife(), Time::Frame()}); }
