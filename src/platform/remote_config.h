#pragma once

#include "platform/answer.h"
#include "platform/database/database_value.h"

// Settings that the operators can change without a new build, and the anonymous session that fetching them needs.
class RemoteConfig {
 public:
  // `Default`: the service has no configuration, neither fetched nor remembered.
  enum class Origin { Default, Cached, Remote };

  struct Response {
    bool HasKey(std::string_view key) const { return values.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return values.TryInt(key).value_or(fallback); }
    std::string GetString(std::string_view key) const { return values.TryText(key).value_or(""); }

    Origin origin = Origin::Default;
    DatabaseValue values;
  };

  virtual ~RemoteConfig() = default;

  virtual void Initialize(const std::string& environment, Answer<Result<>> answer) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignInAnonymously(Answer<Result<>> answer = {}) = 0;

  // The service may choose a configuration by the two records of attributes.
  virtual void Fetch(const std::string& environmentId, const DatabaseValue& userAttributes,
                     const DatabaseValue& appAttributes, Answer<Response> answer) = 0;
};
