/*
 * Starts the remote configuration and, if that succeeds, signs in anonymously unless somebody is
 * signed in already.
 */
#include "services/services_initializer.h"

#include "platform/platform.h"
#include "platform/remote_config.h"

void ServicesInitializer::Initialize() {
  RemoteConfig& services = Platform::Instance->remoteConfig;
  const auto signIn = [&services](const Result<>& started) {
    if (started && !services.IsSignedIn()) services.SignInAnonymously();
  };
  services.Initialize(environment, {*Platform::Instance, signIn});
}
