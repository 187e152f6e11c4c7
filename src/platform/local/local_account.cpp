/*
 * Turns a player's name into an access code and back, and hashes it into a user id, so nothing
 * about an account has to be stored.
 */
#include "platform/local/local_account.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <span>

namespace {

constexpr std::string_view kCodePrefix = "local-account:";
constexpr std::size_t kIdBytes = 12;

}  // namespace

LocalAccount LocalAccount::Named(const std::string& name) {
  if (!name.empty()) return {name};
  const passwd* user = getpwuid(getuid());
  return {user ? user->pw_name : "Player"};
}

std::optional<LocalAccount> LocalAccount::FromAccessCode(const std::string& code) {
  // The prefix alone would be a player without a name.
  if (!code.starts_with(kCodePrefix) || code == kCodePrefix) return std::nullopt;
  return LocalAccount{code.substr(kCodePrefix.size())};
}

std::string LocalAccount::UserId() const {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(name.data()), name.size(), digest.data());
  // 12 bytes make 24 hex digits, so an id has 25 characters, none of them a slash.
  return fmt::format("u{:02x}", fmt::join(std::span(digest).first(kIdBytes), ""));
}

std::string LocalAccount::AccessCode() const { return std::string(kCodePrefix) + name; }
