#include "platform/local/local_backend.h"

#include "platform/local/local_account.h"
#include "platform/local/local_database.h"

void LocalBackend::CheckDependencies(Answer<Result<>> answer) {
  Enqueue(std::move(answer), [] { return Result<>(); });
}

void LocalBackend::SignIn(const std::string& accessCode, Answer<Result<User>> answer) {
  // The code is parsed at once, and the queued work holds only the outcome, an account or nothing.
  Enqueue(std::move(answer), [account = LocalAccount::FromAccessCode(accessCode)]() -> Result<User> {
    if (!account) return ServiceError{"The access code is not valid"};
    return User{account->UserId(), account->name};
  });
}

void LocalBackend::CallFunction(const std::string& name, DatabaseValue argument, Answer<Result<DatabaseValue>> answer) {
  database_.Call(name, std::move(argument), std::move(answer));
}
