#pragma once

#include "platform/answer.h"
#include "platform/database/database_value.h"

// The hosted backend apart from its database: its start-up check, its sign-in and its callable functions.
class Backend {
 public:
  struct User {
    std::string id;
    std::string displayName;
  };

  virtual ~Backend() = default;

  virtual void CheckDependencies(Answer<Result<>> answer) = 0;
  // Takes a server access code of the games services.
  virtual void SignIn(const std::string& accessCode, Answer<Result<User>> answer) = 0;
  virtual void SignOut() = 0;
  virtual void CallFunction(const std::string& name, DatabaseValue argument,
                            Answer<Result<DatabaseValue>> answer = {}) = 0;
};
