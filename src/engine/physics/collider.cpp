#include "engine/physics/collider.h"

#include <algorithm>

#include "core/failure.h"
#include "engine/physics/physics.h"

namespace {

// A listener that fails must not keep the other contacts from being reported.
void Report(const Signal<Collider&>& signal, Collider& body) {
  Failures::Contain([&] { signal.Raise(body); });
}

}  // namespace

Collider::Collider(Shape shape, Layers layer, Kind kind, Layers sensed)
    : shape_(std::move(shape)), layer_(layer), kind_(kind), sensed_(sensed) {}

// It still runs here only when the whole scene goes, and then nobody is told.
Collider::~Collider() {
  if (serial_ == 0) return;
  while (Collider* area = Physics::Instance->AreaTouching(Present())) std::erase(area->contacts_, Present());
  Physics::Instance->Remove(*this);
}

void Collider::SetShape(Shape shape) {
  shape_ = std::move(shape);
  if (serial_ != 0) Physics::Instance->MarkFresh(*this);
}

void Collider::OnEnable() { Physics::Instance->Add(*this); }

// Each exit is looked up anew, because the listener of the one before may have ended others.
void Collider::OnDisable() {
  const Presence ended = Present();
  Physics::Instance->Remove(*this);
  while (!contacts_.empty()) EndContact(contacts_.front());
  while (Collider* area = Physics::Instance->AreaTouching(ended)) area->EndContact(ended);
}

void Collider::Hear(const std::vector<Presence>& bodies) {
  const Presence self = Present();
  // Most frames an area holds what it held the frame before.
  if (bodies == contacts_) {
    for (const Presence body : bodies) {
      if (!self.Lasts()) return;
      if (body.Lasts()) Report(OnTriggerStay, *body.collider);
    }
    return;
  }
  const auto hasLeft = [&](Presence body) { return !std::binary_search(bodies.begin(), bodies.end(), body); };
  for (auto left = std::ranges::find_if(contacts_, hasLeft); left != contacts_.end();
       left = std::ranges::find_if(contacts_, hasLeft)) {
    EndContact(*left);
  }

  // An area usually meets a crowd: room for one at once spares growing one by one.
  if (contacts_.capacity() == 0 && !bodies.empty()) contacts_.reserve(kUsualContacts);
  for (const Presence body : bodies) {
    if (!self.Lasts()) return;
    if (!body.Lasts()) continue;
    const auto place = std::ranges::lower_bound(contacts_, body);
    const bool stays = place != contacts_.end() && *place == body;
    if (!stays) contacts_.insert(place, body);
    Report(stays ? OnTriggerStay : OnTriggerEnter, *body.collider);
  }
}

void Collider::EndContact(Presence body) {
  std::erase(contacts_, body);
  Report(OnTriggerExit, *body.collider);
}
