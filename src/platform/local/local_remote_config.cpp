/*
 * Serves the configuration from a JSON file, with the sign-in and each fetch queued. The
 * environment and the attributes passed in play no part in the answer.
 */
#include "platform/local/local_remote_config.h"

#include "core/files.h"
#include "core/log.h"

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& file)
    : file_(file.empty() ? Folders::Assets() / "data/remote_config.json" : file) {}

void LocalRemoteConfig::Initialize(const std::string&, Answer<Result<>> answer) {
  Enqueue(std::move(answer), [] { return Result<>(); });
}

void LocalRemoteConfig::SignInAnonymously(Answer<Result<>> answer) {
  Enqueue(std::move(answer), [this] {
    isSignedIn_ = true;
    return Result<>();
  });
}

void LocalRemoteConfig::Fetch(const std::string&, const DatabaseValue&, const DatabaseValue&, Answer<Response> answer) {
  // The file is read when the request's turn comes, so an edit made before then is already in the
  // answer.
  Enqueue([this, answer] { answer.Send(IsWorking() ? ReadConfiguration() : Response()); });
}

RemoteConfig::Response LocalRemoteConfig::ReadConfiguration() const {
  try {
    return {Origin::Remote, DatabaseValue::FromJson(ReadFile(file_))};
  } catch (const std::exception& error) {
    // A file that can't be read or parsed gives the same default response as an outage; only the
    // log tells them apart.
    Log::Error("[RemoteConfig] {}: {}", file_.string(), error.what());
    return {};
  }
}
