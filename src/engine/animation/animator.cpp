/*
 * Samples keyed tracks and fires timed events for the clip that an animator is playing. Each frame
 * the ticker passes the scaled frame time to `Advance`, which moves `time_` on, poses the tracks
 * and fires due events through `FireDueEvents`, and then loops, moves on or stops at the clip's
 * end. Every change of clip goes through `Enter`, whose counter tells a running `Advance` that an
 * event has changed the state beneath it.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/time.h"

namespace {

// Before the first key its value holds, after the last key the last one's. In between, the later
// key's curve shapes the step: with keys at 0 and 0.4, second 0.1 eases a fraction of 0.25. Since
// `next` is strictly later than `seconds` and `last` is not, the divisor is above zero even where
// keys share a time.
template <class T>
T ValueAt(const std::vector<Keyframe<T>>& keys, float seconds) {
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<T>::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe<T>& last = *std::prev(next);
  return Lerp(last.value, next->value, Eased(next->ease, (seconds - last.time) / (next->time - last.time)));
}

// A track that hands the keys' values to `write` with a part, for as long as that part exists.
template <class T, class Write>
std::function<void(float)> KeyedTrack(Node& part, Write write, std::vector<Keyframe<T>> keys) {
  // `ValueAt` relies on both: it reads the front and back keys unasked, and its binary search
  // needs sorted times.
  if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
    throw std::invalid_argument("A track needs keys, in the order of their times");
  }
  return [&part, write, life = part.CurrentLife(), keys = std::move(keys)](float seconds) {
    if (life.ObjectExists()) write(part, ValueAt(keys, seconds));
  };
}

}  // namespace

Clip& Clip::Position(Node& part, std::vector<Keyframe<Vec2>> keys) {
  return Track(KeyedTrack(
      part, [](Node& node, Vec2 at) { node.SetLocalPosition(at); }, std::move(keys)));
}

Clip& Clip::Scale(Node& part, std::vector<Keyframe<float>> keys) {
  return Track(KeyedTrack(
      part, [](Node& node, float scale) { node.SetLocalScale(scale); }, std::move(keys)));
}

Clip& Clip::Stretch(Node& part, std::vector<Keyframe<Vec2>> keys) {
  return Track(KeyedTrack(
      part, [](Node& node, Vec2 scale) { node.SetLocalScale(scale); }, std::move(keys)));
}

Clip& Clip::Rotation(Node& part, std::vector<Keyframe<float>> keys) {
  return Track(KeyedTrack(
      part, [](Node& node, float degrees) { node.SetLocalRotation(degrees); }, std::move(keys)));
}

Clip& Clip::Tint(Node& part, std::vector<Keyframe<Color>> keys) {
  return Track(KeyedTrack(
      part, [](Node& node, Color color) { node.color = color; }, std::move(keys)));
}

Clip& Clip::Opacity(Node& part, std::vector<Keyframe<float>> keys) {
  return Track(KeyedTrack(
      part, [](Node& node, float opacity) { node.opacity = opacity; }, std::move(keys)));
}

Clip& Clip::Track(std::function<void(float seconds)> pose) {
  tracks_.push_back(std::move(pose));
  return *this;
}

Clip& Clip::Event(float time, Action action) {
  // `time_` stops at the clip's length, so a later event would never come due. In a clip of 0.6
  // seconds, an event at 0.9 fires at 0.6.
  time = std::min(time, length_);
  events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(action)});
  return *this;
}

Clip& Clip::Loop() {
  loops_ = true;
  return *this;
}

Clip& Clip::Then(std::string state) {
  nextState_ = std::move(state);
  return *this;
}

void Clip::Pose(float seconds) const {
  for (const auto& track : tracks_) track(seconds);
}

// Takes the frame's update in the animator's stead, and is enabled only while a clip plays.
class Animator::Ticker : public Component {
 public:
  explicit Ticker(Animator& animator) : animator_(animator) { SetEnabled(false); }

 private:
  void OnUpdate() override {
    // The frame of a `Play` already shows the first pose, so time starts to count in the next one.
    // A negative speed holds the clip still, as `nextEvent_` can only move forward.
    if (animator_.playedInFrame_ != Time::Frame()) animator_.Advance(Time::Delta() * std::max(animator_.speed, 0.0f));
  }

  Animator& animator_;
};

Animator::Animator() : ticker_(Host().Attach<Ticker>(*this)) {}

Clip& Animator::AddClip(std::string state, float seconds) {
  const auto clip = std::make_shared<Clip>();
  clip->state_ = state;
  // A clip added under a name already in use replaces the earlier one, which plays on if it is
  // current, because `playing_` shares it.
  clip->length_ = std::max(seconds, 0.0f);
  return *(clips_[std::move(state)] = clip);
}

void Animator::SetDefaultState(std::string state) {
  defaultState_ = std::move(state);
  if (IsRunning() && !playing_ && clips_.contains(defaultState_)) Play(defaultState_);
}

void Animator::Play(std::string_view state) {
  // An unknown state throws here, before anything has changed.
  Enter(ClipOf(state));
  playedInFrame_ = Time::Frame();
  ticker_.SetEnabled(IsRunning());
  playing_->Pose(0);
}

void Animator::Stop() {
  Enter(nullptr);
  ticker_.SetEnabled(false);
}

bool Animator::IsPlaying(std::string_view state) const { return IsRunning() && playing_ && playing_->state_ == state; }

float Animator::Length(std::string_view state) const { return ClipOf(state)->length_; }

// The default state may have been named before its clip was added.
void Animator::OnStart() {
  // A negative frame means that `Play` was never called; an explicit choice made before the start
  // is not overridden.
  if (playedInFrame_ < 0 && !defaultState_.empty()) Play(defaultState_);
}

void Animator::OnEnable() {
  // Picks up a `Play` made earlier in this frame while the animator was off. One from an older
  // frame gives way to the default state or, without one, is dropped.
  if (playing_ && playedInFrame_ == Time::Frame()) {
    ticker_.SetEnabled(true);
  } else if (defaultState_.empty()) {
    Stop();
  } else {
    Play(defaultState_);
  }
}

const std::shared_ptr<Clip>& Animator::ClipOf(std::string_view state) const {
  const auto found = clips_.find(state);
  if (found == clips_.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" has no animation state \"{}\"", Host().name, state));
  }
  return found->second;
}

void Animator::Enter(std::shared_ptr<const Clip> clip) {
  playing_ = std::move(clip);
  time_ = 0;
  nextEvent_ = 0;
  // Counts even when the same clip is entered again, so an event that restarts its own state is
  // noticed too.
  ++changes_;
}

// A long frame may pass the ends of several clips; what is left of it goes to the one that follows.
void Animator::Advance(float seconds) {
  // The local pointer keeps the clip alive while its own events replace it. With a length of 0.6,
  // `time_` at 0.5 and a step of 0.3, the clip is posed at 0.6 and the remaining 0.2 goes to the
  // next round.
  while (const std::shared_ptr<const Clip> clip = playing_) {
    const float reached = time_ + seconds;
    time_ = std::min(reached, clip->length_);
    if (!FireDueEvents(*clip) || reached < clip->length_) return;
    if (!clip->loops_ && clip->nextState_.empty()) return Stop();

    Enter(clip->loops_ ? clip : ClipOf(clip->nextState_));
    // Clips without length would use none of the frame up.
    if (clip->length_ == 0) return playing_->Pose(0);
    seconds = reached - clip->length_;
  }
}

// Events see the pose of the moment. False when one of them has changed the state.
bool Animator::FireDueEvents(const Clip& clip) {
  const std::uint32_t changes = changes_;
  clip.Pose(time_);
  // The counter is tested first, because after a change `nextEvent_` belongs to another clip. It
  // is also advanced before the action runs; doing so afterwards would skip the first event of a
  // newly entered clip.
  while (changes == changes_ && nextEvent_ < clip.events_.size() && clip.events_[nextEvent_].time <= time_) {
    if (const Action& action = clip.events_[nextEvent_++].action) action();
  }
  return changes == changes_;
}
