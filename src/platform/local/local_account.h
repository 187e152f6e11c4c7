#pragma once

#include <optional>
#include <string>

// A player of the local games services. It is no more than a name: whoever can open the backend file can read all of
// it anyway, so there is no secret to check.
struct LocalAccount {
  // An empty name gives the user's login name.
  static LocalAccount Named(const std::string& name);
  static std::optional<LocalAccount> FromAccessCode(const std::string& code);

  // The same on every device, and fit to be a database key whatever the name is.
  std::string UserId() const;
  std::string AccessCode() const;

  std::string name;
};
