#include "liveops/gifts/setup/push_report.h"

#include "core/log.h"

namespace PlayerRewards {

PushReport::PushReport(Component& owner, int rulesLine, Signal<bool>& onEnded)
    : owner_(owner), rulesLine_(rulesLine), onEnded_(onEnded) {}

Answer<Result<>> PushReport::AnswerOne() {
  ++state_->pending;
  return {owner_, [state = state_, line = rulesLine_, ended = &onEnded_](const Result<>& written) {
            if (!written) {
              // The push's one error line follows once every write has answered.
              Log::Warning("[Gifts] A write failed: {}", written.Error());
              state->failed = true;
            }
            --state->pending;
            if (state->allSent && state->pending == 0) {
              PushReport::Finish(line, !state->failed, *ended);
            }
          }};
}

void PushReport::AllSent() {
  state_->allSent = true;
  if (state_->pending == 0) Finish(rulesLine_, !state_->failed, onEnded_);
}

// A success logs nothing: the screen says so. A failure is one line at error level for the whole push.
void PushReport::Finish(int rulesLine, bool success, Signal<bool>& onEnded) {
  if (!success) {
    Log::Error(
        "Данные не были отправлены на сервер! Возможно, вы забыли разрешить отправку данных в правилах базы данных: "
        "раскомментируйте строку {} в правилах. Не забудьте в конце закомментировать ее обратно!",
        rulesLine);
  }
  onEnded.Raise(success);
}

}  // namespace PlayerRewards
