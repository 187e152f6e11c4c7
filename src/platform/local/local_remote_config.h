#pragma once

#include <filesystem>

#include "platform/local/stand_in.h"
#include "platform/remote_config.h"

// Answers every environment with the one JSON object in its file, which is read anew for each fetch.
class LocalRemoteConfig final : public RemoteConfig, public StandIn {
 public:
  // An empty path gives the file supplied with the build.
  explicit LocalRemoteConfig(const std::filesystem::path& file);

  void Initialize(const std::string& environment, Answer<Result<>> answer) override;
  bool IsSignedIn() const override { return isSignedIn_; }
  void SignInAnonymously(Answer<Result<>> answer) override;
  void Fetch(const std::string& environmentId, const DatabaseValue& userAttributes, const DatabaseValue& appAttributes,
             Answer<Response> answer) override;

 private:
  Response ReadConfiguration() const;

  std::filesystem::path file_;
  bool isSignedIn_ = false;
};
