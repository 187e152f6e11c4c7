#pragma once

#include <memory>

#include "core/signal.h"
#include "engine/scene/component.h"
#include "platform/answer.h"

namespace PlayerRewards {

// The writes of one push of a gift tool. Once every write has answered it tells the screen whether all of them
// succeeded; when one failed it logs one error line, which names the line of the database's rules that lets the tool
// write.
class PushReport {
 public:
  PushReport(Component& owner, int rulesLine, Signal<bool>& onEnded);

  // The answer of one more write of the push.
  Answer<Result<>> AnswerOne();
  // Every write has been sent: a push that sent nothing ends at once.
  void AllSent();

 private:
  struct State {
    int pending = 0;
    bool failed = false;
    bool allSent = false;
  };

  static void Finish(int rulesLine, bool success, Signal<bool>& onEnded);

  Component& owner_;
  int rulesLine_;
  Signal<bool>& onEnded_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace PlayerRewards
