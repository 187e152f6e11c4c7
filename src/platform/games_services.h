#pragma once

#include "platform/answer.h"

// The player's account on the device's games platform.
class GamesServices {
 public:
  // A manual sign-in may show the platform's own screens.
  enum class SignInMode { Automatic, Manual };

  virtual ~GamesServices() = default;

  virtual void SignIn(SignInMode mode, Answer<Result<>> answer) = 0;
  virtual bool IsSignedIn() const = 0;
  // Empty until signed in.
  virtual std::string UserName() const = 0;
  // The code with which the backend signs the same player in; empty when there is none. Keep it out of the log.
  virtual void RequestServerAccessCode(Answer<std::string> answer) = 0;
};
