/*
 * Builds a face and a particle effect for each emote under one wobbling head, and plays them with
 * a single clip shared by all. Play picks the pair by its index in the list, and the clip's last
 * event switches the bubble off again.
 */
#include "battle/emotes/emote_bubble.h"

#include "battle/battle_layers.h"
#include "battle/emotes/emote.h"
#include "engine/animation/animator.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite.h"
#include "shell/sounds_manager.h"

namespace {

// In world units, from the tip.
constexpr float kBubbleWidth = 1.5f;
constexpr Vec2 kBubbleCenter{-0.73f, 0};
constexpr Vec2 kFaceSize{0.98f, 0.98f};
constexpr Vec2 kFaceCenter{-0.84f, -0.02f};

constexpr float kShowTime = 2.2f;

}  // namespace

EmoteBubble::EmoteBubble(std::string bubbleName, std::span<const Emote> emotes)
    : head_(Add<Sprite>("emotes/bubble", kBubbleWidth, kBubbleCenter).Add()), animator_(Attach<Animator>()) {
  name = std::move(bubbleName);
  sortingOrder = Depth::kNumbers;
  // The head is a child of the bubble sprite, so the sprite's centre is subtracted, leaving an
  // offset of (-0.11, -0.02).
  head_.SetLocalPosition(kFaceCenter - kBubbleCenter);
  for (const Emote& emote : emotes) {
    looks_.push_back({&head_.Add<Sprite>(emote.face, kFaceSize), &head_.Add<Particles>(emote.effect)});
  }

  // Scaling this node makes the bubble grow out of its tip, which is the node's origin. It is full
  // at 0.22 s, starts to shrink at 2 s and is gone at 2.2 s.
  animator_.AddClip("Show", kShowTime)
      .Scale(*this, {{0, 0}, {0.22f, 1, Ease::OutBack}, {kShowTime - 0.2f, 1}, {kShowTime, 0, Ease::InBack}})
      .Scale(head_,
             {{0.08f, 0.4f}, {0.32f, 1.12f}, {0.5f, 0.96f}, {0.75f, 1.06f}, {1, 0.97f}, {1.3f, 1.03f}, {1.6f, 1}})
      .Rotation(head_, {{0.1f, -18}, {0.4f, 12}, {0.7f, -9}, {1, 6}, {1.3f, -3}, {1.6f, 0}})
      .Event(kShowTime, [this] { SetActive(false); });
  SetActive(false);
}

void EmoteBubble::Play(int id) {
  // An unknown id throws here, before any sound or change to the bubble.
  const Look& look = looks_.at(id);
  SoundsManager::PlayEmotionSound(id);
  // Switching off clears the particles of an emote that is still showing.
  SetActive(false);
  SetActive(true);
  for (const Look& other : looks_) other.face->visible = &other == &look;
  look.effect->Play();
  animator_.Play("Show");
}
