/*
 * Holds one account, chosen at construction, and a flag that a sign-in sets; until then the user
 * name is empty.
 */
#pragma once

#include "platform/games_services.h"
#include "platform/local/local_account.h"
#include "platform/local/stand_in.h"

// Signs the player in to one local account, and asks nothing.
class LocalGamesServices final : public GamesServices, public StandIn {
 public:
  explicit LocalGamesServices(const std::string& accountName) : account_(LocalAccount::Named(accountName)) {}

  void SignIn(SignInMode mode, Answer<Result<>> answer) override;
  bool IsSignedIn() const override { return isSignedIn_; }
  std::string UserName() const override { return isSignedIn_ ? account_.name : ""; }
  void RequestServerAccessCode(Answer<std::string> answer) override;

  // Gives the account even before a sign-in, so a caller that needs a signed-in player must ask
  // IsSignedIn first.
  const LocalAccount& Account() const { return account_; }

 private:
  LocalAccount account_;
  bool isSignedIn_ = false;
};
