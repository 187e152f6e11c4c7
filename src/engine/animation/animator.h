#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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

 private:
  friend class Animator;

  struct TimedEvent {
    float time;
    Action action;
  };

  void Pose(float seconds) const;

  std::string state_;
  float length_ = 0;
  bool loops_ = false;
  std::string nextState_;
  std::vector<std::function<void(float seconds)>> tracks_;
  std::vector<TimedEvent> events_;  // By time; equals in the order in which they were added.
};

// Plays one named clip at a time while it runs. Switching it off forgets the state.
class Animator : public Component {
 public:
  Animator();

  Clip& AddClip(std::string state, float seconds);
  // The state that it enters by itself each time it begins to run.
  void SetDefaultState(std::string state);

  // Starts the state from its beginning and shows its first pose at once. An unknown state throws. Its time,
  // and so its first event, begins with the next frame. An animator that is off plays it only if it is switched on
  // within this frame.
  void Play(std::string_view state);
  void Stop();
  bool IsPlaying(std::string_view state) const;
  float Length(std::string_view state) const;

  float speed = 1;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  class Ticker;

  const std::shared_ptr<Clip>& ClipOf(std::string_view state) const;
  void Enter(std::shared_ptr<const Clip> clip);
  void Advance(float seconds);
  bool FireDueEvents(const Clip& clip);

  // Shared, so that an event may replace the clip that it is part of.
  std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips_;
  std::string defaultState_;
  Component& ticker_;

  std::shared_ptr<const Clip> playing_;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  std::int64_t playedInFrame_ = -1;
  std::uint32_t changes_ = 0;  // Counts entries and stops, to tell whether an event made one.
};
