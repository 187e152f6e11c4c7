#pragma once

#include <vector>

#include "core/signal.h"
#include "platform/answer.h"

// What every stand-in has in common: requests wait in line until the next frame begins, and it can be made to fail
// or to hang. Main thread only.
class StandIn {
 public:
  enum class Health { Working, Failing, Hanging };

  void SetHealth(Health health) { health_ = health; }
  // Serves the requests that were made before this call, unless it hangs.
  void ServeRequests();
  // How many requests all the stand-ins have been given so far: for the tools that watch what a tap sets off.
  static int RequestsMade() { return requestsMade_; }

 protected:
  static ServiceError Outage() { return {"InternalError"}; }

  bool IsWorking() const { return health_ == Health::Working; }
  void Enqueue(Action request) {
    ++requestsMade_;
    requests_.push_back(std::move(request));
  }

  // The usual request: its answer is what `work` returns, or the outage.
  template <class T, class Work>
  void Enqueue(Answer<Result<T>> answer, Work work) {
    Enqueue([this, answer, work] { answer.Send(IsWorking() ? Result<T>(work()) : Outage()); });
  }

 private:
  Health health_ = Health::Working;
  std::vector<Action> requests_;
  static inline int requestsMade_ = 0;
};
