#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

class Animator;
class Particles;
class Sprite;
struct Emote;

// The speech bubble in which a hero shows an emote for a moment. Its position is the tip, which points right.
class EmoteBubble final : public Node {
 public:
  EmoteBubble(std::string bubbleName, std::span<const Emote> emotes);

  // With the emote's sound. An unknown id throws.
  void Play(int id);
  int Count() const { return static_cast<int>(looks_.size()); }

 private:
  struct Look {
    Sprite* face;
    Particles* effect;
  };

  // Wobbles inside the bubble.
  Node& head_;
  Animator& animator_;
  std::vector<Look> looks_;
};
