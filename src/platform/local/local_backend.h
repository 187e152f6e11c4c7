#pragma once

#include "platform/backend.h"
#include "platform/local/stand_in.h"

class LocalDatabase;

// Signs in whoever brings the access code of a local account, and has the database run the server's functions.
class LocalBackend final : public Backend, public StandIn {
 public:
  explicit LocalBackend(LocalDatabase& database) : database_(database) {}

  void CheckDependencies(Answer<Result<>> answer) override;
  void SignIn(const std::string& accessCode, Answer<Result<User>> answer) override;
  // There is no session to end: the local database lets everybody in.
  void SignOut() override {}
  void CallFunction(const std::string& name, DatabaseValue argument, Answer<Result<DatabaseValue>> answer) override;

 private:
  LocalDatabase& database_;
};
