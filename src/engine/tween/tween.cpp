/*
 * Plays changes over time from pooled records. Begin takes a spare record or grows the storage and
 * lists it as playing, Step advances the running ones by the frame's time, and Sweep empties the
 * ended ones for reuse. A handle pairs the record's pointer with its life, so it no longer reaches
 * a record that has been reused. A sequence is a record too, which only measures time, while its
 * parts play by delays counted from its start.
 */
#include "engine/tween/tween.h"

#include <deque>
#include <vector>

#include "core/failure.h"
#include "core/time.h"
#include "engine/scene/node.h"

struct TweenState {
  // Every tweened value is carried in the four numbers of a colour.
  using Value = Color;

  bool IsRunning() const { return life.IsAlive() && ownerLife.IsAlive() && (!isPart || sequence.IsRunning()); }
  // Forever counts as one play here, so an endless part adds a single round to its sequence.
  float Length() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

  // The factories for nodes fill the fields from here to `write` by position, so their order must
  // stay.
  const Owner* owner = nullptr;
  Tween::Property property = Tween::Property::Other;
  float seconds = 0;
  Value to;
  Node* node = nullptr;
  Value (*read)(const Node& node) = nullptr;
  void (*write)(Node& node, const Value& value) = nullptr;

  Value from;
  std::function<void(float)> apply;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Tween::Looping looping = Tween::Looping::Restart;
  float delay = 0;
  float age = 0;
  bool hasBegun = false;
  bool isSequence = false;
  bool isPart = false;
  Tween sequence;
  Life life;
  Life ownerLife;
};

namespace {

using Value = TweenState::Value;

// A deque keeps its elements in place as it grows at the end, which the pointers in the lists and
// handles rely on.
std::deque<TweenState> storage;
std::vector<TweenState*> spare;
std::vector<TweenState*> playing;

Value Pack(Vec2 vector) { return {vector.x, vector.y}; }

Vec2 Unpack(const Value& value) { return {value.r, value.g}; }

void Show(TweenState& tween, float progress) {
  // The start is read at the first showing, after any delay, so a later part of a sequence sets
  // out from where the earlier ones left the node. Without `read`, the given `from` stands.
  if (!std::exchange(tween.hasBegun, true) && tween.read) tween.from = tween.read(*tween.node);
  const Value value = progress == 1 ? tween.to : Lerp(tween.from, tween.to, Eased(tween.ease, progress));
  if (tween.write) tween.write(*tween.node, value);
  if (tween.apply) tween.apply(value.r);
}

void Advance(TweenState& tween) {
  constexpr float kTolerance = 1e-5f;  // So that frames which add up to the length on paper end the tween.
  tween.age += Time::Delta();
  if (tween.age + kTolerance < tween.delay) return;

  const bool isOver = tween.loops != Tween::kForever && tween.age + kTolerance >= tween.Length();
  // With a delay of 0.2, a length of 0.5 and an age of 1.3, this is 2.2: loop 2, at progress 0.2.
  // A length of zero must not divide.
  const float played = tween.seconds > 0 ? std::max(tween.age - tween.delay, 0.0f) / tween.seconds : 0;
  // The end counts as the last loop at full progress. Two loops back and forth therefore end in
  // loop 1, which goes back, and show the start value.
  const int loop = isOver ? tween.loops - 1 : Truncate(played);
  const float progress = isOver ? 1 : played - static_cast<float>(loop);
  const bool goesBack = tween.looping == Tween::Looping::BackAndForth && loop % 2 == 1;
  Show(tween, goesBack ? 1 - progress : progress);

  // The callback in Show may have stopped the tween or ended its owner, and then completion must
  // not be reported.
  if (!isOver || !tween.IsRunning()) return;
  // Released first, so that handles already report the end while the callback runs.
  tween.life.Release();
  if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween Tween::Move(Node& target, Vec2 position, float seconds) {
  return Tweens::Begin({&target, Property::Position, seconds, Pack(position), &target,
                        [](const Node& node) { return Pack(node.LocalPosition()); },
                        [](Node& node, const Value& value) { node.SetLocalPosition(Unpack(value)); }});
}

Tween Tween::MoveInWorld(Node& target, Vec2 worldPosition, float seconds) {
  return Tweens::Begin({&target, Property::Position, seconds, Pack(worldPosition), &target,
                        [](const Node& node) { return Pack(node.WorldPosition()); },
                        [](Node& node, const Value& value) { node.SetWorldPosition(Unpack(value)); }});
}

Tween Tween::Scale(Node& target, Vec2 scale, float seconds) {
  return Tweens::Begin({&target, Property::Scale, seconds, Pack(scale), &target,
                        [](const Node& node) { return Pack(node.LocalScale()); },
                        [](Node& node, const Value& value) { node.SetLocalScale(Unpack(value)); }});
}

Tween Tween::Rotate(Node& target, float degrees, float seconds) {
  return Tweens::Begin({&target, Property::Rotation, seconds, Value{degrees}, &target,
                        [](const Node& node) { return Value{node.LocalRotation()}; },
                        [](Node& node, const Value& value) { node.SetLocalRotation(value.r); }});
}

Tween Tween::Tint(Node& target, Color color, float seconds) {
  return Tweens::Begin({&target, Property::Color, seconds, color, &target, [](const Node& node) { return node.color; },
                        [](Node& node, const Value& value) { node.color = value; }});
}

// The alpha travels in the first number. Only the alpha is written back, so the rest of the colour
// may change meanwhile.
Tween Tween::Alpha(Node& target, float alpha, float seconds) {
  return Tweens::Begin({&target, Property::Color, seconds, Value{alpha}, &target,
                        [](const Node& node) { return Value{node.color.a}; },
                        [](Node& node, const Value& value) { node.color.a = value.r; }});
}

Tween Tween::Fade(Node& target, float opacity, float seconds) {
  return Tweens::Begin({&target, Property::Opacity, seconds, Value{opacity}, &target,
                        [](const Node& node) { return Value{node.opacity}; },
                        [](Node& node, const Value& value) { node.opacity = value.r; }});
}

Tween Tween::Number(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Tweens::Begin({.owner = &owner, .seconds = seconds, .to = {to}, .from = {from}, .apply = std::move(apply)});
}

// Shows nothing: the wait is the tween's length, and the action is its completion.
Tween Tween::After(const Owner& owner, float seconds, Action action) {
  return Tweens::Begin({.owner = &owner, .seconds = seconds}).OnComplete(std::move(action));
}

// Only ends lives and leaves the list alone, so a callback may call this during Step.
void Tween::StopAll(const Owner& target) {
  for (TweenState* tween : playing) {
    if (tween->owner == &target) tween->life.Release();
  }
}

// A sequence counts as Other, so stopping one of its parts by property leaves the sequence running
// for its full length.
void Tween::StopAll(const Owner& target, Property property) {
  for (TweenState* tween : playing) {
    if (tween->owner == &target && tween->property == property) tween->life.Release();
  }
}

Tween& Tween::With(Ease ease) {
  if (State()) state_->ease = ease;
  return *this;
}

// Replaces the delay, so call it before Append or Join, which add the part's start to it and
// measure its length just once.
Tween& Tween::Delayed(float seconds) {
  if (State()) state_->delay = seconds;
  return *this;
}

Tween& Tween::Looped(int count, Looping looping) {
  if (!State()) return *this;
  state_->loops = count;
  state_->looping = looping;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (State()) state_->onComplete = std::move(action);
  return *this;
}

void Tween::Stop() { life_.Release(); }

bool Tween::IsRunning() const { return State() && state_->IsRunning(); }

Sequence::Sequence(const Owner& owner) : Tween(Tweens::Begin({.owner = &owner, .isSequence = true})), owner_(&owner) {}

Sequence& Sequence::Append(Tween tween) {
  lastStart_ = length_;
  return Join(tween);
}

Sequence& Sequence::Join(Tween tween) {
  TweenState* const part = tween.State();
  if (!part) return *this;
  part->isPart = true;
  part->sequence = *this;
  // After one second of parts, an appended tween with a delay of 0.2 and a length of 0.5 gets a
  // delay of 1.2 and ends at 1.7, so the sequence grows by 0.7. A shorter joined part adds
  // nothing.
  part->delay += lastStart_;
  return Wait(std::max(part->Length() - length_, 0.0f));
}

// Leaves the last start alone, so a Join after a Wait still begins with the part appended last.
Sequence& Sequence::Wait(float seconds) {
  length_ += seconds;
  if (State()) state_->seconds = length_;
  return *this;
}

Sequence& Sequence::Call(Action action) { return Append(After(*owner_, 0, std::move(action))); }

void Tweens::Step() {
  // Sequences go last, so that they end after their parts. A tween begun by a callback starts in the next frame.
  const std::size_t count = playing.size();
  for (const bool sequences : {false, true}) {
    for (std::size_t i = 0; i < count; ++i) {
      // Callbacks may grow the list and move its pointers, but this reference to the record itself
      // stays valid.
      TweenState& tween = *playing[i];
      if (tween.isSequence != sequences || !tween.IsRunning()) continue;
      if (!Failures::Contain([&] { Advance(tween); })) tween.life.Release();
    }
  }
}

void Tweens::Sweep() {
  std::erase_if(playing, [](TweenState* tween) {
    if (tween->IsRunning()) return false;
    // The tween may have ended through its owner or sequence with its own life still running. Old
    // handles would then reach the next tween in this record.
    tween->life.Release();
    *tween = {};
    spare.push_back(tween);
    return true;
  });
}

void Tweens::Clear() {
  for (TweenState* tween : playing) tween->life.Release();
  Sweep();
}

Tween Tweens::Begin(const TweenState& start) {
  if (spare.empty()) spare.push_back(&storage.emplace_back());
  TweenState& state = *spare.back() = start;
  spare.pop_back();
  state.life = Life::Begin();
  // Every start needs an owner, as it is read here without a check.
  state.ownerLife = state.owner->CurrentLife();
  playing.push_back(&state);

  Tween tween;
  tween.state_ = &state;
  tween.life_ = state.life;
  return tween;
}
