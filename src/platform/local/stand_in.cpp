/*
 * Runs the queued requests in the order they were made; while hanging, they stay queued.
 */
#include "platform/local/stand_in.h"

#include "core/failure.h"

void StandIn::ServeRequests() {
  if (requests_.empty() || health_ == Health::Hanging) return;
  // The queue is emptied before the first request runs, so one that enqueues another neither
  // disturbs this loop nor is served until the next call.
  for (const Action& request : std::exchange(requests_, {})) Failures::Contain(request);
}
