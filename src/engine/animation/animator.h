#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

// A value at a moment of a clip, and the curve that leads to it from the key before.
template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::InOutQuad;
};

// A timeline over the parts of one object: tracks for the eye, and events that may carry rules.
//
//   animator.AddClip("Show", 0.6f).Scale(logo, {{0, 0}, {0.4f, 1, Ease::OutBack}}).Event(0.6f, [this] { OnShown(); });
class Clip {
 public:
  Clip& Position(Node& part, std::vector<Keyframe<Vec2>> keys);
  Clip& Scale(Node& part, std::vector<Keyframe<float>> keys);
  Clip& Stretch(Node& part, std::vector<Keyframe<Vec2>> keys);
  Clip& Rotation(Node& part, std::vector<Keyframe<float>> keys);
  Clip& Tint(Node& part, std::vector<Keyframe<Color>> keys);
  Clip& Opacity(Node& part, std::vector<Keyframe<float>> keys);
  // Anything else, as a function of the seconds into the clip.
  Clip& Track(std::function<void(float seconds)> pose);
  // Fires once each time the clip passes that moment, however long the frame, and whether or not anything is drawn.
  Clip& Event(float time, Action action);

  Clip& Loop();
  // The state that follows when this one has played out. Without one, the last pose stays.
  Clip& Then(std::string state);
};

// Plays one named clip at a time while it runs. Switching it off forgets the state.
class Animator : public Component {
 public:
  Clip& AddClip(std::string state, float seconds);
  // The state that it enters by itself each time it begins to run.
  void SetDefaultState(std::string state);

  // Starts the state from its beginning and shows its first pose at once. An unknown state throws.
  void Play(std::string_view state);
  void Stop();
  bool IsPlaying(std::string_view state) const;
  float Length(std::string_view state) const;

  float speed = 1;
};
