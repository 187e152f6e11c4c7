/*
 * Both requests are queued, so an access code depends on the outage and the sign-in as they stand
 * at its turn.
 */
#include "platform/local/local_games_services.h"

void LocalGamesServices::SignIn(SignInMode, Answer<Result<>> answer) {
  Enqueue(std::move(answer), [this] {
    isSignedIn_ = true;
    return Result<>();
  });
}

void LocalGamesServices::RequestServerAccessCode(Answer<std::string> answer) {
  Enqueue([this, answer] { answer.Send(IsWorking() && isSignedIn_ ? account_.AccessCode() : ""); });
}
